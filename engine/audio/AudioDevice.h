#pragma once
#include <map>
#include <memory>

namespace velmora {

class AudioClip;

// An open OpenAL device with its context: the system's default output, or a loopback device
// that renders into a buffer on request (for tests).
class AudioDevice {
 public:
  ~AudioDevice();
  AudioDevice(const AudioDevice&) = delete;
  AudioDevice& operator=(const AudioDevice&) = delete;

  // None when there is no output device.
  static std::unique_ptr<AudioDevice> OpenDefault();
  // None when the OpenAL library lacks the loopback extension.
  static std::unique_ptr<AudioDevice> OpenLoopback(int frequency);

  bool loopback() const { return loopback_; }
  int frequency() const { return frequency_; }
  // Every OpenAL call after this goes to this device.
  void MakeCurrent();
  // Loopback only: mixes the next frames into interleaved stereo floats.
  void Render(float* stereo, int frames);
  // The device's buffer holding the clip's samples, uploaded on first use.
  unsigned Buffer(const AudioClip& clip);

 private:
  AudioDevice() = default;
  bool CreateContext(const int* attributes);

  void* device_ = nullptr;
  void* context_ = nullptr;
  bool loopback_ = false;
  int frequency_ = 0;
  std::map<long, unsigned> buffers_;
};

}  // namespace velmora
