/*
 * Names the three shift states, with Default as the zero value.
 */
#pragma once

namespace velmora {

enum class ShiftingState { Default = 0, Up = 1, Down = 2 };

}  // namespace velmora
