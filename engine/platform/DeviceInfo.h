#pragma once
#include <string>

namespace velmora {

// What the device says about itself: the processor, the graphics chip and the memory. The
// graphics name comes from the window's GL context, so a headless run has none.
class DeviceInfo {
 public:
  // The processor's model name, "" when the system does not tell.
  static std::string processorType();
  static const std::string& graphicsDeviceName() { return graphicsDeviceName_; }
  // Installed memory in megabytes, 0 when unknown.
  static int systemMemorySize();

  // The window sets the name when its context is made and clears it when it closes.
  static void SetGraphicsDeviceName(const std::string& name) { graphicsDeviceName_ = name; }
  // Above 0, the memory to report instead of the system's (a test of a device class).
  static void SetSystemMemorySize(int megabytes) { memoryOverride_ = megabytes; }

 private:
  static inline std::string graphicsDeviceName_;
  static inline int memoryOverride_ = 0;
};

}  // namespace velmora
