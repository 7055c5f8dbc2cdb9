#pragma once
#include <string>

namespace velmora {

class AudioClip;

// A clip as a mono 16-bit PCM WAV file, to listen to.
class WavFile {
 public:
  static bool Write(const std::string& path, const AudioClip& clip);
};

}  // namespace velmora
