#pragma once
#include <string>

namespace velmora {

// Reports what OpenGL finds wrong, as log errors naming the place: the driver's debug messages
// where it offers them, the error flags drained after each frame while checks are on (debug
// builds and tests), and every framebuffer's completeness when it is made.
class GlErrors {
 public:
  // Needs a current context; checks of the error flags run from here on when asked for.
  static void Install(bool checks);
  static bool checking() { return checks_; }
  // Drains the error flags; the number found, each one logged with the place.
  static int Check(const char* where);
  // Whether the bound framebuffer is complete; when not, one log error with its name and why.
  static bool CheckFramebuffer(const std::string& name);
  // Errors reported since start, for tests.
  static int reported() { return reported_; }

 private:
  static inline bool checks_ = false;
  static inline int reported_ = 0;
};

}  // namespace velmora
