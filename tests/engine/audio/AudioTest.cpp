/*
 * Tests clip synthesis, audio sources and their mixed output. Clips are checked on their raw
 * samples, mostly by finding the strongest frequency in a band. Source timing, roll-off and
 * velocity run without a device, where engine frames alone move the sound on. Output is checked on
 * a loopback device: a test changes a source, runs a frame to pass the change on, then renders and
 * measures the two channels. Without that frame between change and render, a test would measure
 * the earlier state.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClips.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/ClipSynth.h"
#include "engine/core/Documents.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/reflect/Fields.h"
#include "support/EngineFixture.h"

using namespace velmora;

namespace {

constexpr int kRate = 44100;

// The strongest frequency between lo and hi Hz, by a DFT scan in 1 Hz steps.
float DominantFrequency(const std::vector<float>& s, float lo, float hi) {
  // Power is never negative, so starting at -1 lets the first frequency win even on silence, for
  // which the result is lo.
  float best = 0, bestPower = -1;
  for (float f = lo; f <= hi; f += 1.0f) {
    // The angle per sample: a tone of f Hz turns by 2 * pi * f / kRate from one sample to the
    // next.
    double re = 0, im = 0, w = 2 * M_PI * f / kRate;
    for (size_t i = 0; i < s.size(); ++i) {
      re += s[i] * std::cos(w * i);
      im += s[i] * std::sin(w * i);
    }
    double p = re * re + im * im;
    if (p > bestPower) bestPower = p, best = f;
  }
  return best;
}

float Rms(const std::vector<float>& s) {
  double sum = 0;
  for (float v : s) sum += v * v;
  // An empty buffer gives 0 instead of a division by zero.
  return s.empty() ? 0.0f : static_cast<float>(std::sqrt(sum / s.size()));
}

float Peak(const std::vector<float>& s) {
  float m = 0;
  for (float v : s) m = std::max(m, std::fabs(v));
  return m;
}

}  // namespace

// Without a device, as headless runs are.
class AudioTest : public EngineFixture {
 protected:
  // Makes a sound object at the given place. AddComponent has already run Awake when the clip is
  // set, so tests that need sound call Play or PlayOneShot themselves.
  AudioSource* Source(const std::string& clip, bool loop, glm::vec3 at = glm::vec3(0.0f)) {
    GameObject* o = GameObject::Create("Sound");
    o->transform()->SetPosition(at);
    auto* s = o->AddComponent<AudioSource>();
    s->clip = AudioClips::Get(clip);
    s->loop = loop;
    return s;
  }
  void Frame() { engine->Step(1.0f / 60); }
};

// Through the OpenAL Soft loopback device, rendered into buffers.
class AudioLoopbackTest : public AudioTest {
 protected:
  void SetUp() override {
    AudioTest::SetUp();
    auto device = AudioDevice::OpenLoopback(kRate);
    // A skip in SetUp also skips the test body, so no test renders through a missing device.
    if (!device) GTEST_SKIP() << "OpenAL has no loopback device";
    Audio::Get().UseDevice(std::move(device));
    GameObject::Create("Ears")->AddComponent<AudioListener>();
  }
  // Renders the given seconds after the ramps of a change have passed; left and right.
  std::pair<std::vector<float>, std::vector<float>> Render(float seconds) {
    // Samples are interleaved, two floats a frame. These 2048 frames, about 46 ms, are thrown away
    // but still move the sound on, so Render(0.1f) uses up about 0.146 s of it.
    std::vector<float> settle(2 * 2048);
    Audio::Get().device()->Render(settle.data(), 2048);
    int frames = static_cast<int>(seconds * kRate);
    std::vector<float> stereo(2 * static_cast<size_t>(frames));
    Audio::Get().device()->Render(stereo.data(), frames);
    std::vector<float> left(static_cast<size_t>(frames)), right(static_cast<size_t>(frames));
    for (int i = 0; i < frames; ++i) {
      left[static_cast<size_t>(i)] = stereo[2 * static_cast<size_t>(i)];
      right[static_cast<size_t>(i)] = stereo[2 * static_cast<size_t>(i) + 1];
    }
    return {left, right};
  }
};

TEST_F(AudioTest, EveryTableClipIsMadeAndTheEngineSoundsAtItsFiringFrequency) {
  ASSERT_FALSE(AudioClips::Names().empty());
  for (const std::string& name : AudioClips::Names()) {
    auto clip = AudioClips::Get(name);
    ASSERT_TRUE(clip) << name;
    EXPECT_EQ(clip->frequency(), ClipSynth::kFrequency);
    EXPECT_GT(clip->sampleCount(), 0) << name;
    EXPECT_NEAR(Peak(clip->samples()), 0.8f, 1e-3f) << name;
  }
  EXPECT_EQ(AudioClips::Get("EngineLoop"), AudioClips::Get("EngineLoop"));  // made once
  auto engineLoop = AudioClips::Get("EngineLoop");
  // The first 4096 samples, about 93 ms, are enough to place the peak and keep the scan short, as
  // its cost grows with samples times frequencies.
  std::vector<float> part(engineLoop->samples().begin(), engineLoop->samples().begin() + 4096);
  EXPECT_NEAR(DominantFrequency(part, 40, 600), ClipSynth::FiringFrequency(4000, 4), 3.0f);

  LogCapture log;
  std::shared_ptr<AudioClip> c;
  // Reading an unknown clip name fails, and the log must carry the name so that the bad document
  // can be found.
  EXPECT_FALSE(reflect::FromJson(reflect::Json("NoSuchClip"), c));
  EXPECT_TRUE(log.Contains("NoSuchClip"));
}

TEST_F(AudioTest, TheHornSoundsItsTwoTonesAndRecipesOutOfRangeMakeNoClip) {
  AudioClipRecipe horn{"Horn", "horn"};
  horn.frequency = 370;
  auto clip = ClipSynth::Make(horn);
  ASSERT_TRUE(clip);
  std::vector<float> part(clip->samples().begin(), clip->samples().begin() + 8192);
  // The tones lie at 370 and 370 * 1.26 = 466.2 Hz. Splitting the scan at 420 leaves one in each
  // band, so the louder cannot hide the other.
  const float low = DominantFrequency(part, 300, 420), high = DominantFrequency(part, 420, 520);
  EXPECT_NEAR(low, 370.0f, 3.0f);
  EXPECT_NEAR(high, 370.0f * 1.26f, 3.0f);
  // A loop joins its end to its start no harder than any two neighbouring samples.
  const auto& v = clip->samples();
  float steepest = 0;
  for (size_t i = 1; i < v.size(); ++i) steepest = std::max(steepest, std::fabs(v[i] - v[i - 1]));
  EXPECT_LE(std::fabs(v.front() - v.back()), steepest);

  struct Case {
    const char* kind;
    float seconds, frequency;
    int cylinders;
    const char* problem;  // null: fine
  };
  // Each refused recipe has one value out of range, and the message must contain the word for that
  // value. Problem and Make have to agree: an empty problem goes with a clip, any other with none.
  for (Case c : {Case{"hiss", 2, 7000, 4, nullptr}, Case{"sweep", 0.9f, 1000, 4, nullptr},
                 Case{"noise", 1e9f, 1000, 4, "seconds"}, Case{"noise", -1, 1000, 4, "seconds"},
                 Case{"whistle", 1, 0, 4, "frequency"}, Case{"engine", 1, 1000, 400, "cylinders"},
                 Case{"violin", 1, 1000, 4, "kind"}}) {
    SCOPED_TRACE(c.kind);
    AudioClipRecipe r{"Test", c.kind};
    r.seconds = c.seconds;
    r.frequency = c.frequency;
    r.cylinders = c.cylinders;
    const std::string problem = ClipSynth::Problem(r);
    if (c.problem) {
      EXPECT_NE(problem.find(c.problem), std::string::npos) << problem;
      EXPECT_FALSE(ClipSynth::Make(r));
    } else {
      EXPECT_EQ(problem, "");
      EXPECT_TRUE(ClipSynth::Make(r));
    }
  }
}

TEST_F(AudioTest, DocumentsNameClipsAndPlayOnAwakeStarts) {
  Template t{"Test/Horn", reflect::Json::parse(R"({"objects":[{"name":"Horn","components":[{"type":"AudioSource",
      "clip":"TurboWhine","loop":true,"spatialBlend":1,"rolloffMode":1}]}]})")};
  // No Play call and no frame follow, so the source must have started while the template was being
  // built, with its clip already read.
  GameObject* horn = Instantiate(&t);
  ASSERT_TRUE(horn);
  auto* s = horn->GetComponent<AudioSource>();
  ASSERT_TRUE(s && s->clip);
  EXPECT_EQ(s->clip->name(), "TurboWhine");
  EXPECT_EQ(s->rolloffMode, AudioRolloffMode::Linear);
  EXPECT_TRUE(s->isPlaying());
}

TEST_F(AudioTest, RollOffCurves) {
  auto* s = Source("EngineLoop", true);
  s->minDistance = 2;
  s->maxDistance = 20;
  struct Case {
    AudioRolloffMode mode;
    float distance, gain;
  };
  // Logarithmic gain is minDistance / distance, held within the two limits: 2 / 8 = 0.25, 1 at
  // distance 1, and 2 / 20 = 0.1 from 20 on. Linear gain falls from 1 at 2 to 0 at 20, so 11 gives
  // (20 - 11) / 18 = 0.5.
  for (const Case& c : {Case{AudioRolloffMode::Logarithmic, 1, 1}, Case{AudioRolloffMode::Logarithmic, 8, 0.25f},
                        Case{AudioRolloffMode::Logarithmic, 100, 0.1f}, Case{AudioRolloffMode::Linear, 2, 1},
                        Case{AudioRolloffMode::Linear, 11, 0.5f}, Case{AudioRolloffMode::Linear, 30, 0}}) {
    s->rolloffMode = c.mode;
    EXPECT_NEAR(s->Attenuation(c.distance), c.gain, 1e-5f) << "distance " << c.distance;
  }
}

TEST_F(AudioTest, SilentRunsKeepTimeSoOneShotsEnd) {
  EXPECT_EQ(Audio::Get().device(), nullptr);
  auto* s = Source("EngineLoop", false);
  s->PlayOneShot(AudioClips::Get("GearChange"));  // 0.15 s
  EXPECT_TRUE(s->isPlaying());
  // Six frames are 0.1 s, short of the clip's 0.15 s; the next six bring it to 0.2 s, past its
  // end.
  for (int i = 0; i < 6; ++i) Frame();
  EXPECT_TRUE(s->isPlaying());
  for (int i = 0; i < 6; ++i) Frame();
  EXPECT_FALSE(s->isPlaying());

  // Pitch 0 holds a sound; a loop never ends; disabling stops it.
  s->loop = true;
  s->Play();
  s->pitch = 0;
  // Two seconds pass at pitch 0 and the position must not leave 0, yet the source counts as
  // playing when the pitch returns.
  for (int i = 0; i < 120; ++i) Frame();
  EXPECT_EQ(s->time(), 0.0f);
  s->pitch = 1;
  for (int i = 0; i < 120; ++i) Frame();
  EXPECT_TRUE(s->isPlaying());
  s->SetEnabled(false);
  EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioTest, VelocityFollowsTheObject) {
  auto* dynamic = Source("EngineLoop", true);
  auto* fixed = Source("EngineLoop", true);
  fixed->velocityUpdateMode = AudioVelocityUpdateMode::Fixed;
  // Both objects move 10 / 60 a frame at 60 frames a second, which is 10 units a second.
  for (int i = 0; i < 10; ++i) {
    dynamic->transform()->Translate(glm::vec3(0, 0, 10.0f / 60), true);
    fixed->transform()->Translate(glm::vec3(0, 0, 10.0f / 60), true);
    Frame();
  }
  EXPECT_NEAR(dynamic->velocity().z, 10.0f, 1e-3f);
  // Measured per fixed step of 0.02 s, a step sees one frame's move or two.
  EXPECT_GT(fixed->velocity().z, 8.0f);
  // One move within a step reads as (10 / 60) / 0.02, about 8.3, and two as about 16.7; the limits
  // lie just outside these.
  EXPECT_LT(fixed->velocity().z, 17.0f);
}

TEST_F(AudioLoopbackTest, PitchRaisesTheEngineDominantFrequency) {
  auto* s = Source("EngineLoop", true);
  s->Play();
  Frame();
  EXPECT_EQ(Audio::Get().outputSampleRate(), kRate);
  float base = DominantFrequency(Render(0.1f).first, 40, 600);
  EXPECT_NEAR(base, ClipSynth::FiringFrequency(4000, 4), 4.0f);
  s->pitch = 2;
  Frame();
  // Twice the pitch doubles the frequency and with it the error allowed. The scan's upper end has
  // to stay above 2 * base.
  EXPECT_NEAR(DominantFrequency(Render(0.1f).first, 40, 600), 2 * base, 8.0f);
}

TEST_F(AudioLoopbackTest, VolumeZeroMuteAndListenerVolumeZeroAreSilent) {
  auto* s = Source("EngineLoop", true);
  s->Play();
  Frame();
  EXPECT_GT(Rms(Render(0.1f).first), 0.05f);
  // One control silences the sound in each round, volume, mute or listener volume, while the other
  // two are set back to audible values.
  for (int i = 0; i < 3; ++i) {
    s->volume = i == 0 ? 0.0f : 1.0f;
    s->mute = i == 1;
    AudioListener::SetVolume(i == 2 ? 0.0f : 1.0f);
    Frame();
    EXPECT_LT(Peak(Render(0.1f).first), 1e-6f) << "case " << i;
  }
}

TEST_F(AudioLoopbackTest, OneShotsEndAndStopSilences) {
  auto* s = Source("EngineLoop", true);
  s->PlayOneShot(AudioClips::Get("CollisionLight"));  // 0.3 s
  Frame();
  EXPECT_GT(Peak(Render(0.1f).first), 0.01f);
  // With the settling frames, both renders use up about 0.59 s, well past the 0.3 s clip. The
  // frame after them lets the source notice its end.
  Render(0.4f);
  Frame();
  EXPECT_FALSE(s->isPlaying());
  EXPECT_LT(Peak(Render(0.1f).first), 1e-6f);

  s->Play();
  Frame();
  EXPECT_GT(Peak(Render(0.1f).first), 0.01f);
  s->Stop();
  Frame();
  EXPECT_FALSE(s->isPlaying());
  EXPECT_LT(Peak(Render(0.1f).first), 1e-6f);
}

TEST_F(AudioLoopbackTest, SpatialSourcesArePannedAndFadeWithDistance) {
  auto* s = Source("EngineLoop", true, glm::vec3(1, 0, 0));
  s->spatialBlend = 1;
  s->Play();
  Frame();
  auto [left, right] = Render(0.1f);
  float nearRms = Rms(right);
  EXPECT_GT(nearRms, 2 * Rms(left));  // to the listener's right
  s->transform()->SetPosition(glm::vec3(10, 0, 0));
  Frame();
  // The source went from 1 to 10 units away, so the inverse-distance curve leaves a tenth of the
  // level. The right ear is compared because it faces the source.
  EXPECT_NEAR(Rms(Render(0.1f).second) / nearRms, 0.1f, 0.01f);
  // A flat sound is the same in both ears wherever it is.
  s->spatialBlend = 0;
  Frame();
  auto [l, r] = Render(0.1f);
  EXPECT_NEAR(Rms(l), Rms(r), 1e-3f);
}
