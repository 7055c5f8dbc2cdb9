#include "engine/audio/ClipSynth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace velmora {
namespace {

constexpr float kTwoPi = 6.28318530718f;
constexpr float kRate = static_cast<float>(ClipSynth::kFrequency);

class Noise {
 public:
  explicit Noise(const std::string& seed) : state_(static_cast<uint32_t>(std::hash<std::string>{}(seed)) | 1u) {}
  float White() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return static_cast<float>(state_) / 2147483648.0f - 1.0f;
  }
  // One-pole low-pass white noise.
  float Low(float cutoffHz) {
    float a = 1.0f - std::exp(-kTwoPi * cutoffHz / kRate);
    low_ += a * (White() - low_);
    return low_;
  }

 private:
  uint32_t state_;
  float low_ = 0;
};

int Samples(float seconds) { return std::max(1, static_cast<int>(std::lround(seconds * kRate))); }

// A tone's frequency nudged so that the loop holds a whole number of its periods.
float LoopFrequency(float hz, int samples) {
  float cycles = std::max(1.0f, std::round(hz * samples / kRate));
  return cycles * kRate / samples;
}

void Normalise(std::vector<float>& s, float peak) {
  float m = 0;
  for (float v : s) m = std::max(m, std::fabs(v));
  if (m > 0) for (float& v : s) v *= peak / m;
}

// Blends the tail of a noise loop into its head so the seam does not click.
std::vector<float> SeamlessNoise(Noise& noise, int samples, float cutoffHz) {
  int fade = std::min(samples / 4, 2048);
  std::vector<float> raw(static_cast<size_t>(samples + fade));
  for (float& v : raw) v = noise.Low(cutoffHz);
  std::vector<float> out(raw.begin(), raw.begin() + samples);
  for (int i = 0; i < fade; ++i) {
    float t = static_cast<float>(i) / fade;
    out[static_cast<size_t>(i)] = raw[static_cast<size_t>(samples + i)] * (1 - t) + raw[static_cast<size_t>(i)] * t;
  }
  return out;
}

// Harmonics of the firing frequency falling as 1/k, with a half-order rumble of uneven
// cylinders and a little combustion noise.
std::vector<float> Engine(const AudioClipRecipe& r, Noise& noise) {
  int n = Samples(r.seconds);
  float f = LoopFrequency(ClipSynth::FiringFrequency(r.rpm, r.cylinders) * 0.5f, n) * 2.0f;
  std::vector<float> s(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) {
    float t = i / kRate;
    float v = 0.3f * std::sin(kTwoPi * 0.5f * f * t);
    for (int k = 1; k <= 8; ++k) v += std::sin(kTwoPi * k * f * t + 0.7f * k) / k;
    s[static_cast<size_t>(i)] = v + 0.05f * noise.White();
  }
  return s;
}

std::vector<float> Whistle(const AudioClipRecipe& r, Noise& noise) {
  int n = Samples(r.seconds);
  float f = LoopFrequency(r.frequency, n);
  std::vector<float> s(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) {
    float t = i / kRate;
    s[static_cast<size_t>(i)] = std::sin(kTwoPi * f * t) + 0.25f * std::sin(kTwoPi * 2 * f * t) + 0.1f * noise.White();
  }
  return s;
}

// A rubber squeal: a tone with a fast wobble of a whole number of cycles per loop.
std::vector<float> Squeal(const AudioClipRecipe& r, Noise& noise) {
  int n = Samples(r.seconds);
  float f = LoopFrequency(r.frequency, n), wobble = LoopFrequency(7.0f, n);
  std::vector<float> s(static_cast<size_t>(n));
  float phase = 0;
  for (int i = 0; i < n; ++i) {
    float t = i / kRate;
    phase += kTwoPi * f * (1.0f + 0.03f * std::sin(kTwoPi * wobble * t)) / kRate;
    s[static_cast<size_t>(i)] = std::sin(phase) + 0.4f * std::sin(2 * phase) + 0.3f * noise.Low(4000);
  }
  return s;
}

// Released boost: a burst of bright noise that decays with a falling whistle.
std::vector<float> BlowOff(const AudioClipRecipe& r, Noise& noise) {
  int n = Samples(r.seconds);
  std::vector<float> s(static_cast<size_t>(n));
  float phase = 0;
  for (int i = 0; i < n; ++i) {
    float t = static_cast<float>(i) / n;
    float env = std::min(1.0f, i / (0.01f * kRate)) * std::exp(-4.0f * t);
    phase += kTwoPi * (2500.0f - 1500.0f * t) / kRate;
    s[static_cast<size_t>(i)] = env * (noise.Low(r.lowpass) * 3.0f + 0.3f * std::sin(phase));
  }
  return s;
}

// Exhaust pops: short loud cracks with a low thump, spread over the clip.
std::vector<float> Pops(const AudioClipRecipe& r, Noise& noise) {
  int n = Samples(r.seconds);
  std::vector<float> s(static_cast<size_t>(n), 0.0f);
  int count = std::max(1, r.count);
  for (int p = 0; p < count; ++p) {
    int start = static_cast<int>((p + 0.2f * (noise.White() + 1.0f)) * n / (count + 0.5f));
    int len = std::min(n - start, static_cast<int>(0.06f * kRate));
    for (int i = 0; i < len; ++i) {
      float t = i / kRate;
      float env = std::exp(-t * 70.0f);
      s[static_cast<size_t>(start + i)] += env * (noise.Low(r.lowpass) * 4.0f + 0.8f * std::sin(kTwoPi * 90.0f * t));
    }
  }
  return s;
}

// A knock: a decaying thump at the given frequency under a short crack of noise.
std::vector<float> Impact(const AudioClipRecipe& r, Noise& noise) {
  int n = Samples(r.seconds);
  std::vector<float> s(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) {
    float t = i / kRate;
    float body = std::exp(-t * 6.0f / r.seconds) * std::sin(kTwoPi * r.frequency * t);
    float crack = std::exp(-t * 60.0f) * noise.White();
    s[static_cast<size_t>(i)] = body + crack;
  }
  return s;
}

// A car horn: two band-limited square tones a third apart, each a whole number of periods long.
std::vector<float> Horn(const AudioClipRecipe& r, Noise&) {
  int n = Samples(r.seconds);
  float low = LoopFrequency(r.frequency, n), high = LoopFrequency(r.frequency * 1.26f, n);
  std::vector<float> s(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) {
    float t = i / kRate, v = 0;
    for (int k = 1; k <= 9; k += 2) v += (std::sin(kTwoPi * k * low * t) + std::sin(kTwoPi * k * high * t)) / k;
    s[static_cast<size_t>(i)] = v;
  }
  return s;
}

// Gas rushing out: white noise with its low end taken away, and a faint high whistle.
std::vector<float> Hiss(const AudioClipRecipe& r, Noise& noise) {
  int n = Samples(r.seconds);
  std::vector<float> low = SeamlessNoise(noise, n, r.lowpass);
  std::vector<float> white = SeamlessNoise(noise, n, 20000.0f);
  float f = LoopFrequency(r.frequency, n);
  std::vector<float> s(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i)
    s[static_cast<size_t>(i)] = white[static_cast<size_t>(i)] - low[static_cast<size_t>(i)] +
                                0.05f * std::sin(kTwoPi * f * i / kRate);
  return s;
}

// Something flashing past: noise swelling and fading while its brightness rises and falls.
std::vector<float> Sweep(const AudioClipRecipe& r, Noise& noise) {
  int n = Samples(r.seconds);
  std::vector<float> s(static_cast<size_t>(n));
  float low = 0;
  for (int i = 0; i < n; ++i) {
    float t = static_cast<float>(i) / n;
    float arch = std::sin(3.14159265f * t);
    float cutoff = 200.0f + (r.lowpass - 200.0f) * arch;
    float a = 1.0f - std::exp(-kTwoPi * cutoff / kRate);
    low += a * (noise.White() - low);
    s[static_cast<size_t>(i)] = low * arch * arch;
  }
  return s;
}

}  // namespace

std::string ClipSynth::Problem(const AudioClipRecipe& r) {
  struct Range {
    const char* name;
    float value, lo, hi;
  };
  const Range ranges[] = {{"seconds", r.seconds, 0.01f, 30.0f},      {"frequency", r.frequency, 20.0f, 20000.0f},
                          {"lowpass", r.lowpass, 20.0f, 22000.0f},   {"rpm", r.rpm, 100.0f, 20000.0f},
                          {"cylinders", static_cast<float>(r.cylinders), 1, 16},
                          {"count", static_cast<float>(r.count), 1, 32}};
  for (const Range& x : ranges)
    if (!(x.value >= x.lo && x.value <= x.hi))
      return std::string(x.name) + " " + std::to_string(x.value) + " is outside " + std::to_string(x.lo) + " to " +
             std::to_string(x.hi);
  static const char* const kinds[] = {"engine", "whistle", "noise", "squeal", "blowoff", "pops",
                                      "impact", "horn",    "hiss",  "sweep"};
  for (const char* k : kinds)
    if (r.kind == k) return {};
  return "the kind \"" + r.kind + "\" is unknown";
}

std::shared_ptr<AudioClip> ClipSynth::Make(const AudioClipRecipe& r) {
  if (!Problem(r).empty()) return nullptr;
  Noise noise(r.name);
  std::vector<float> s;
  if (r.kind == "engine") s = Engine(r, noise);
  else if (r.kind == "whistle") s = Whistle(r, noise);
  else if (r.kind == "noise") s = SeamlessNoise(noise, Samples(r.seconds), r.lowpass);
  else if (r.kind == "squeal") s = Squeal(r, noise);
  else if (r.kind == "blowoff") s = BlowOff(r, noise);
  else if (r.kind == "pops") s = Pops(r, noise);
  else if (r.kind == "impact") s = Impact(r, noise);
  else if (r.kind == "horn") s = Horn(r, noise);
  else if (r.kind == "hiss") s = Hiss(r, noise);
  else s = Sweep(r, noise);
  Normalise(s, 0.8f);
  return std::make_shared<AudioClip>(r.name, kFrequency, std::move(s));
}

}  // namespace velmora
