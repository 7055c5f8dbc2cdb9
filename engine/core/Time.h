#pragma once

namespace velmora {

// Game clock. The fixed step follows the time scale (0.02 s × scale), so no step runs at scale 0.
// Clocks are double: a float stops resolving the fixed step after hours of scaled time.
class Time {
 public:
  static constexpr float kBaseFixedDelta = 0.02f;
  static constexpr float kMaximumDeltaTime = 1.0f / 3.0f;

  static float deltaTime() { return inFixed_ ? fixedDeltaTime_ : deltaTime_; }
  static float unscaledDeltaTime() { return unscaledDeltaTime_; }
  static double time() { return inFixed_ ? fixedTime_ : time_; }
  static double unscaledTime() { return unscaledTime_; }
  static double fixedTime() { return fixedTime_; }
  static float timeScale() { return timeScale_; }
  static float fixedDeltaTime() { return fixedDeltaTime_; }
  static double realtimeSinceStartup() { return unscaledTime_; }
  static long frameCount() { return frameCount_; }
  static bool inFixedTimeStep() { return inFixed_; }

  // Sets the scale and the fixed step with it.
  static void SetTimeScale(float scale);

 private:
  friend class Engine;
  static void Reset();

  static inline float deltaTime_ = 0, unscaledDeltaTime_ = 0;
  static inline double time_ = 0, unscaledTime_ = 0, fixedTime_ = 0;
  static inline float timeScale_ = 1, fixedDeltaTime_ = kBaseFixedDelta;
  static inline long frameCount_ = 0;
  static inline bool inFixed_ = false;
};

}  // namespace velmora
