#pragma once

namespace velmora {

// How a force added to a rigid body is read: a force (N) or an acceleration (m/s^2) acting
// over the step, or an impulse (N s) or a velocity change (m/s) applied at once.
enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

}  // namespace velmora
