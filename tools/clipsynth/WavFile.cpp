/*
 * Builds the whole WAV in memory, a 44-byte header and then the samples, and writes it in one go.
 */
#include "tools/clipsynth/WavFile.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace velmora {

namespace {

// Low byte first on any machine, as the format asks: 44100 in four bytes is 44 AC 00 00.
void Put(std::vector<char>& out, uint32_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
}

void Put(std::vector<char>& out, const char* tag) { out.insert(out.end(), tag, tag + 4); }

}  // namespace

bool WavFile::Write(const std::string& path, const AudioClip& clip) {
  const auto samples = static_cast<uint32_t>(clip.sampleCount());
  const uint32_t data = samples * 2, rate = static_cast<uint32_t>(clip.frequency());
  std::vector<char> out;
  out.reserve(44 + data);
  Put(out, "RIFF");
  // Counts what follows this field: 36 more header bytes and the samples.
  Put(out, 36 + data, 4);
  Put(out, "WAVE");
  Put(out, "fmt ");
  Put(out, 16, 4);
  Put(out, 1, 2);  // PCM
  Put(out, 1, 2);  // mono
  Put(out, rate, 4);
  Put(out, rate * 2, 4);
  Put(out, 2, 2);
  Put(out, 16, 2);
  Put(out, "data");
  Put(out, data, 4);
  for (float v : clip.samples()) {
    // Clamping first keeps the product within 16 bits; -1 becomes -32767, mirroring 1.
    auto q = static_cast<int16_t>(std::lround(std::clamp(v, -1.0f, 1.0f) * 32767.0f));
    Put(out, static_cast<uint16_t>(q), 2);
  }
  std::ofstream f(path, std::ios::binary);
  f.write(out.data(), static_cast<std::streamsize>(out.size()));
  // A failed open shows here too, as the write then fails.
  return static_cast<bool>(f);
}

}  // namespace velmora
