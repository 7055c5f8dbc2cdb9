#pragma once

namespace velmora {

// Driven axles of a car.
enum class Drive { FWD = 0, RWD = 1, AWD = 2 };

}  // namespace velmora
