#pragma once

namespace velmora {

// The open and close motion the cards and their arrows share: each frame a fixed fraction of the
// way to the end (0 closed, 1 open), snapping there once within 0.02 of it.
class CardMotion {
 public:
  // Moves motion toward target; true on the frame it arrives.
  static bool Toward(float& motion, float target, float step) {
    motion += (target - motion) * step;
    const bool arrived = target > 0.5f ? motion >= 0.98f : motion <= 0.02f;
    if (arrived) motion = target;
    return arrived;
  }
};

}  // namespace velmora
