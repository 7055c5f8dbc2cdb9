#pragma once

namespace velmora {

// Whether a GL context is current. GPU objects upload only while one is, and free their
// names only while the context that made them is still alive; headless there is none.
class GraphicsDevice {
 public:
  static bool available() { return generation_ != 0; }
  // Changes with every context, so an object can tell its names belong to a gone context.
  static unsigned generation() { return generation_; }
  static void ContextCreated() { generation_ = ++counter_; }
  static void ContextDestroyed() { generation_ = 0; }

 private:
  static inline unsigned generation_ = 0, counter_ = 0;
};

}  // namespace velmora
