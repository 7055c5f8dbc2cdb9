#pragma once

namespace velmora {

// The dissolve from the paint a body shows to the one coming. It steps once a frame, not by the
// frame's time, so it ends on the same frame whatever the frame rate (the 85th after it starts).
class PaintFade {
 public:
  static constexpr float kTransitionFactor = 0.045f, kEnd = 0.98f;

  // From the start.
  void Restart();
  // From where it stands (at once when it is not running).
  void Resume() { running_ = true; }
  void Stop();
  // One frame's step; true on the frame the fade ends, which leaves it stopped at 0.
  bool Step();

  float value() const { return value_; }
  bool running() const { return running_; }

 private:
  float value_ = 0.0f;
  bool running_ = false;
};

}  // namespace velmora
