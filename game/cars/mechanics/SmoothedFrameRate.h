#pragma once

namespace velmora {

// The frame rate that per-frame rates divide by, so that a rate per second holds at any frame
// rate: the settings hub's smoothed estimate, or this frame's rate in a scene without the hub.
class SmoothedFrameRate {
 public:
  static float fps();
};

}  // namespace velmora
