/*
 * Checks the levels, pitches and play states that SoundController gives its audio sources while a
 * real simulated car drives on flat ground. The usual path is SpawnWithSound, optional changes to
 * the controller, Run to let it create and update its sources, then driving through AccelerateTo
 * and Drive. Expected values are mostly recomputed from the car's live state at the moment of the
 * check, so the tests pin the formulas and not one particular drive. Collisions are fed straight
 * into the callbacks, and the last test renders real samples through a loopback device.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collision.h"
#include "game/cars/mechanics/CarEffect_Master.h"
#include "game/cars/profiles/Car_Profile.h"
#include "game/cars/sound/SoundController.h"
#include "tests/support/CarOnFlatGroundFixture.h"

using namespace velmora;

namespace {

class SoundControllerTest : public CarOnFlatGroundFixture {
 protected:
  // The ground is marked as the map marks it; the car classifies it as the player's car does.
  void SpawnWithSound(const char* ground = "AsphaltRef", bool player = true) {
    // The effect master and the ground's marker are in place before the car is spawned, and
    // isPlayer is set before the test first calls Run.
    GameObject::Create("Effects")->AddComponent<CarEffect_Master>();
    engine->FindByPath("Ground")->AddComponent(ground);
    Spawn();
    car->gameObject()->GetComponent<Car_Profile>()->isPlayer = player;
    sound = car->gameObject()->GetComponent<SoundController>();
    // Fatal asserts need a function returning void, so the controller is handed over through the
    // sound field and not as a result.
    ASSERT_NE(sound, nullptr);
  }
  // Hands the controller a collision with one contact at a point given in the car's frame.
  Collision Hit(float speed, glm::vec3 local) const {
    Collision c;
    c.relativeVelocity = glm::vec3(speed, 0.0f, 0.0f);
    ContactPoint p;
    // Collision contacts are in world space, so the local point is transformed by where the car
    // stands at this moment.
    p.point = car->transform()->TransformPoint(local);
    c.contacts.push_back(p);
    return c;
  }
  // The car's own set-up logs plenty; only a complaint about a clip counts here.
  bool NoSoundProblemLogged() const {
    return std::none_of(log->lines().begin(), log->lines().end(),
                        [](const std::string& l) { return l.find("clip") != std::string::npos; });
  }

  SoundController* sound = nullptr;
};

TEST_F(SoundControllerTest, TemplateCreatesItsSourcesUnderAContainer) {
  SpawnWithSound();
  Run(0.1f);
  EXPECT_EQ(Audio::Get().device(), nullptr);  // headless: no device, the sources keep time all the same
  Transform* c = car->transform()->Find("AudioSourceContainer");
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(sound->container.get(), c->gameObject());
  ASSERT_TRUE(sound->windSource && sound->asphaltSkidSource && sound->turboDumpSource && sound->scrapeSource);
  EXPECT_EQ(sound->windSource->gameObject()->name, "audio_Windrush");
  EXPECT_EQ(sound->windSource->transform()->parent(), c);
  // Three-dimensional, logarithmic falloff is required of each source in the list, not just of the
  // ones named above.
  for (const auto& s : sound->audioSource) {
    ASSERT_TRUE(s);
    EXPECT_EQ(s->spatialBlend, 1.0f);
    EXPECT_EQ(s->rolloffMode, AudioRolloffMode::Logarithmic);
  }
  EXPECT_TRUE(sound->windSource->loop && sound->windSource->isPlaying());
  // The turbo dump is a one-shot, unlike the wind, which loops and is already running while the
  // car stands still.
  EXPECT_FALSE(sound->turboDumpSource->loop);
  EXPECT_FALSE(sound->scrapeSource->isPlaying());  // a scrape waits for a collision
  ASSERT_TRUE(sound->powerSamples[0].source && sound->coastSamples[0].source);
  sound->ToggleAudioSourceUpdateMode(true);
  EXPECT_EQ(sound->windSource->velocityUpdateMode, AudioVelocityUpdateMode::Fixed);
  sound->ToggleAudioSourceUpdateMode(false);
  EXPECT_EQ(sound->windSource->velocityUpdateMode, AudioVelocityUpdateMode::Dynamic);
  EXPECT_TRUE(NoSoundProblemLogged());
}

TEST_F(SoundControllerTest, BasicEngineFollowsRpmAndThrottleAndLeavesTheRestSilent) {
  SpawnWithSound();
  // The mode and clip are set before the first Run, after which engineSource has to exist.
  sound->controllerType = SoundControllerType::basic;
  sound->engine = AudioClips::Get("EngineLoop");
  Run(1.5f);
  ASSERT_TRUE(sound->engineSource);
  // With no throttle this comes to 0.5 * 0.4 = 0.2, and with full throttle to 0.5.
  EXPECT_NEAR(sound->engineSource->volume, 0.5f * (car->newThrottle * 0.6f + 0.4f), 1e-5f);
  const float idlePitch = sound->engineSource->pitch;
  // The wider tolerance is for the lag between rpm and smoothRpm. Under acceleration the pitch is
  // compared with smoothRpm itself, so that check can be tight.
  EXPECT_NEAR(idlePitch, 0.2f + car->rpm / car->limitRPM, 0.02f);
  ASSERT_GT(AccelerateTo(60.0f), 0.0f);
  EXPECT_NEAR(sound->engineSource->volume, 0.5f * (car->newThrottle * 0.6f + 0.4f), 1e-5f);
  EXPECT_GT(car->newThrottle, 0.5f);
  EXPECT_GT(sound->engineSource->pitch, idlePitch);
  EXPECT_NEAR(sound->engineSource->pitch, 0.2f + sound->smoothRpm / car->limitRPM, 1e-5f);
  // Only the advanced mode swells in; every level that carries the fade-in stays at 0.
  EXPECT_EQ(sound->fadeIn, 0.0f);
  EXPECT_EQ(sound->windSource->volume, 0.0f);
  EXPECT_EQ(sound->vibrationSource->volume, 0.0f);
  EXPECT_EQ(sound->turboWhineSource->volume, 0.0f);
}

TEST_F(SoundControllerTest, AdvancedEngineBlendsPowerAndCoastByLoad) {
  SpawnWithSound();
  sound->testEngine = true;
  sound->testSmoorh = 1e-4f;
  sound->testRpm = 3000.0f;
  Run(2.5f);
  // The rows below read fadeIn once and reuse it, so it must have stopped growing by now.
  ASSERT_GE(sound->fadeIn, 1.0f);
  // At a fadeIn of 1 the ceilings are 0.3 for power and 0.2 for coast.
  const float power = 0.6f * 0.5f * sound->fadeIn, coast = 0.4f * 0.5f * sound->fadeIn;
  // The rows fit a power input of load / 0.6 and a coast input of 1 - (load - 0.3) / 0.7, both
  // held to 0..1. At load 0.6 power is already full while coast is still at about 0.57, so the two
  // sets overlap and do not simply swap.
  const struct {
    float load, powerInput, coastInput;
  } rows[] = {{1.0f, 1.0f, 0.0f}, {0.6f, 1.0f, 1.0f - 0.3f / 0.7f}, {0.3f, 0.5f, 1.0f}, {0.0f, 0.0f, 1.0f}};
  for (auto r : rows) {
    sound->testLoad = r.load;
    Run(1.0f / 60.0f);
    EXPECT_NEAR(sound->powerSamples[0].source->volume, std::min(r.powerInput * power, 1.0f), 1e-5f) << r.load;
    EXPECT_NEAR(sound->coastSamples[0].source->volume, std::min(r.coastInput * coast, 1.0f), 1e-5f) << r.load;
    // A power source with no input has to be stopped, not left running at zero volume.
    EXPECT_EQ(sound->powerSamples[0].source->isPlaying(), r.powerInput > 0.0f) << r.load;
    EXPECT_NEAR(sound->powerSamples[0].source->pitch, 0.75f, 1e-5f);  // 3000 of a 4000 rpm recording
  }
  // Without the coast set the power set plays at full input whatever the load.
  sound->useCoastSamples = false;
  sound->testLoad = 0.0f;
  Run(1.0f / 60.0f);
  EXPECT_NEAR(sound->powerSamples[0].source->volume, power, 1e-5f);
}

TEST_F(SoundControllerTest, LimiterHandsOverWithinTenRpmAndZeroNaturalRpmIsSilentPitch) {
  SpawnWithSound();
  auto clip = AudioClips::Get("EngineLoop");
  SampleMix low, mid, top;
  // All three samples share one clip because only their blend levels and pitch are checked.
  low.sample = mid.sample = top.sample = clip;
  low.minRpm = 500, low.maxRpm = 4000;
  mid.minRpm = 4500, mid.maxRpm = 9000;
  top.minRpm = 9000, top.maxRpm = 12000;
  mid.useLocalAttackDecay = top.useLocalAttackDecay = true;
  // A natural rpm of zero would be a divisor in the pitch, so the top sample doubles as the test
  // for that case.
  top.naturalRpm = 0.0f;
  // The sets are replaced before the first Run so that the new samples get sources of their own.
  sound->powerSamples = {low, mid, top};
  sound->useCoastSamples = false;
  sound->useLimiter = true;
  sound->attackDecay.useAttackAndDecay = true;
  sound->testEngine = true;
  sound->testSmoorh = 1e-4f;
  sound->testLoad = 1.0f;
  Run(0.1f);
  // The handover to the top sample is centred here and follows the car's own limit, not the minRpm
  // given to the sample.
  const float limiter = car->limitRPM - sound->limiterRange;
  const struct {
    float rpm, mid, top;
  } rows[] = {{limiter - 10.0f, 1.0f, 0.0f},
              {limiter - 5.0f, 1.0f, 0.5f},
              {limiter, 1.0f, 1.0f},
              {limiter + 5.0f, 0.5f, 1.0f},
              {limiter + 10.0f, 0.0f, 1.0f}};
  for (auto r : rows) {
    sound->testRpm = r.rpm;
    Run(1.0f / 60.0f);
    EXPECT_NEAR(sound->powerSamples[1].curVol, r.mid, 1e-3f) << r.rpm;
    EXPECT_NEAR(sound->powerSamples[2].curVol, r.top, 1e-3f) << r.rpm;
  }
  EXPECT_EQ(sound->powerSamples[2].source->pitch, 0.0f);
  EXPECT_EQ(sound->calculateFrequency(sound->powerSamples[2], 5000.0f), 0.0f);
}

TEST_F(SoundControllerTest, FormulaOperations) {
  SpawnWithSound();
  Run(0.1f);
  SampleMix s;
  s.naturalRpm = 4000.0f;
  SampleMix flat = s;
  flat.naturalRpm = 0.0f;
  sound->Base_frequency = 48000.0f;
  // The divisor is 44000, not 44100: 48000 * 2000 / 4000 / 44000 is about 0.545.
  EXPECT_NEAR(sound->calculateFrequency(s, 2000.0f), 48000.0f * 0.5f / 44000.0f, 1e-6f);
  EXPECT_EQ(sound->calculateFrequency(flat, 2000.0f), 0.0f);
  EXPECT_NEAR(sound->calculatePitch(s, 44100.0f, 2000.0f), 22050.0f, 1e-2f);
  // Here a zero natural rpm leaves the frequency as it was, whereas calculateFrequency answers 0
  // for the same sample.
  EXPECT_EQ(sound->calculatePitch(flat, 44100.0f, 2000.0f), 44100.0f);
  EXPECT_NEAR(sound->calculateFrequencyReverse(s, 44100.0f, 44100.0f, 2000.0f), 0.5f, 1e-6f);
  // With no natural rpm the rpm ratio drops out and only the ratio of the two frequencies is left:
  // 22050 / 44100 = 0.5.
  EXPECT_NEAR(sound->calculateFrequencyReverse(flat, 22050.0f, 44100.0f, 2000.0f), 0.5f, 1e-6f);
  // At 1500 the ramp up gives (1500 - 1000) / (2000 - 1000) = 0.5, and at 4500 the ramp down gives
  // (5000 - 4500) / (5000 - 4000) = 0.5. The first sample has no neighbour below and the last none
  // above, so that ramp is left out and the level stays at 1.
  const struct {
    float rpm;
    bool first, last;
    float expected;
  } rows[] = {{1500.0f, false, false, 0.5f}, {1500.0f, true, false, 1.0f}, {3500.0f, false, false, 1.0f},
              {4500.0f, false, false, 0.5f}, {4500.0f, false, true, 1.0f}, {6000.0f, false, false, 0.0f}};
  for (auto r : rows)  // band 1000..5000, neighbours handing over at 2000 and 4000
    EXPECT_NEAR(SoundController::BlendVolume(r.rpm, r.first, r.last, 2000.0f, 1000.0f, 5000.0f, 4000.0f), r.expected,
                1e-6f)
        << r.rpm;
  sound->PlayClip(sound->collisionSource.get(), sound->collisionHeavy, 1, 1.0f);
  EXPECT_FALSE(sound->collisionSource->isPlaying());  // no second heavy clip
  sound->PlayClip(sound->collisionSource.get(), sound->collisionHeavy, 0, 1.0f);
  EXPECT_TRUE(sound->collisionSource->isPlaying());
  sound->StopAudioSource(sound->collisionSource.get());
  EXPECT_FALSE(sound->collisionSource->isPlaying());
  // An empty list must be accepted and start nothing.
  sound->PlayRandomClip(sound->collisionSource.get(), {}, 1.0f);
  EXPECT_FALSE(sound->collisionSource->isPlaying());
}

TEST_F(SoundControllerTest, TyreSqualRisesWithSlip) {
  SpawnWithSound();
  Run(1.0f);
  ASSERT_GT(AccelerateTo(70.0f), 0.0f);
  Drive(0.3f, 0);
  Run(0.5f);
  // The level of ordinary rolling is kept as the baseline that the squeal must clearly exceed
  // later.
  const float rolling = sound->asphaltSkidSource->volume;
  EXPECT_LT(rolling, 0.05f);
  Drive(0, 0, 0.8f, 1);
  float squeal = 0.0f, scrub = 0.0f;
  for (int i = 0; i < 60; ++i) {
    Run(1.0f / 60.0f);
    const float ratio = std::fabs(car->SlipRatio());
    const float A = std::min(std::fabs(car->SlipAngle()) / 45.0f, 1.0f);
    // Nothing is heard until the slip ratio passes 3, and the last factor is full at 13. A ratio
    // of 8 with no slip angle gives 0.5 * 0.5 = 0.25. A growing slip angle takes the squeal away,
    // down to silence at 45 degrees.
    ASSERT_NEAR(sound->asphaltSkidSource->volume, (1.0f - A) * 0.5f * std::clamp(ratio * 0.1f - 0.3f, 0.0f, 1.0f),
                1e-5f);
    // The pitch starts at 0.8 and reaches its cap of 1 at a slip ratio of 20.
    ASSERT_NEAR(sound->asphaltSkidSource->pitch, std::clamp(0.8f + ratio * 0.01f, 0.0f, 1.0f), 1e-5f);
    // The slide comes and goes within the second, so the peaks are kept instead of the values of
    // the last frame.
    squeal = std::max(squeal, sound->asphaltSkidSource->volume);
    scrub = std::max(scrub, sound->scrubSource->volume);
  }
  EXPECT_GT(squeal, rolling + 0.1f);
  EXPECT_GT(scrub, 0.0f);
  EXPECT_EQ(sound->dirtSkidSource->volume, 0.0f);
  EXPECT_FALSE(sound->rollingDirtSource->isPlaying());
}

TEST_F(SoundControllerTest, DirtSilencesTheAsphaltSoundsAndTheAirStopsTheRolling) {
  SpawnWithSound("DirtRef");
  Run(1.0f);
  ASSERT_GT(AccelerateTo(70.0f), 0.0f);
  Drive(0, 0, 0.8f, 1);
  Run(0.3f);
  EXPECT_GT(sound->dirtSkidSource->volume, 0.0f);
  EXPECT_EQ(sound->asphaltSkidSource->volume, 0.0f);
  EXPECT_EQ(sound->scrubSource->volume, 0.0f);
  ASSERT_TRUE(sound->rollingDirtSource->isPlaying());
  // The level grows up to 100 km/h and then stays: at 50 km/h with a fadeIn of 1 it is 0.5 * 0.5 *
  // 0.9 = 0.225.
  EXPECT_NEAR(sound->rollingDirtSource->volume, sound->fadeIn * 0.5f * std::min(car->Speed / 100.0f, 1.0f) * 0.9f,
              1e-5f);
  // Speed is in km/h already: the rolling pitch is Speed / 100 + 0.1.
  EXPECT_NEAR(sound->rollingDirtSource->pitch, car->Speed / 100.0f + 0.1f, 1e-5f);
  // In the air the car keeps the surface it last touched; only the rolling stops.
  body->SetPosition(body->position() + glm::vec3(0.0f, 5.0f, 0.0f));
  Run(0.1f);
  for (const auto& w : car->wheels) ASSERT_FALSE(w->onGround);
  const float ratio = std::fabs(car->SlipRatio());
  EXPECT_NEAR(sound->dirtSkidSource->pitch, std::clamp(0.8f + ratio * 0.01f, 0.0f, 1.0f), 1e-5f);
  EXPECT_EQ(sound->asphaltSkidSource->volume, 0.0f);
  EXPECT_FALSE(sound->rollingDirtSource->isPlaying());
}

TEST_F(SoundControllerTest, ACarWithoutGroundClassificationMakesNoTyreSounds) {
  SpawnWithSound("AsphaltRef", false);
  Run(1.0f);
  ASSERT_GT(AccelerateTo(70.0f), 0.0f);
  Drive(0, 0, 0.8f, 1);
  float loudest = 0.0f;
  for (int i = 0; i < 60; ++i) {
    Run(1.0f / 60.0f);
    loudest = std::max({loudest, sound->asphaltSkidSource->volume, sound->scrubSource->volume});
  }
  // A ratio above 3 is where the squeal formula starts to give sound, so the silence below cannot
  // be put down to too little slip.
  EXPECT_GT(std::fabs(car->SlipRatio()), 3.0f);  // it does slide
  EXPECT_EQ(loudest, 0.0f);
}

TEST_F(SoundControllerTest, WindFollowsSpeed) {
  SpawnWithSound();
  // Long enough for the fade-in, so the near silence here is due to standing still and not to a
  // level that has yet to swell in.
  Run(2.5f);
  EXPECT_NEAR(sound->windSource->volume, 0.0f, 1e-3f);
  ASSERT_GT(AccelerateTo(100.0f), 0.0f);
  EXPECT_NEAR(sound->windSource->volume, std::min(car->Speed / 200.0f, 1.0f) * 0.5f * sound->fadeIn, 1e-5f);
  // At 100 km/h the formula gives 0.5 * 0.5 = 0.25, so this also fails if the fade-in is not
  // complete.
  EXPECT_GT(sound->windSource->volume, 0.24f);
  // Speed is in km/h already: about 0.6 at 100 km/h, not 3.7.
  EXPECT_NEAR(sound->windSource->pitch, car->Speed / 200.0f + 0.1f, 1e-5f);
  EXPECT_LT(sound->windSource->pitch, 0.7f);
  EXPECT_GT(sound->vibrationSource->volume, 0.0f);
}

TEST_F(SoundControllerTest, BrakesHissAndTheExhaustBackfires) {
  SpawnWithSound();
  Run(2.5f);
  EXPECT_NEAR(sound->brakeHissSource->volume, 0.0f, 1e-3f);
  EXPECT_FALSE(sound->backfireSource->isPlaying());
  car->SetBackfire(true);
  Run(1.0f / 60.0f);
  EXPECT_TRUE(sound->backfireSource->isPlaying());
  ASSERT_GT(AccelerateTo(60.0f), 0.0f);
  Drive(0, 0.6f);
  Run(0.2f);
  // The expected hiss is worked out from this one wheel.
  const CarWheel& w = *car->wheels[3];
  // A locked wheel does not turn, which would bring the expected hiss to zero and make the check
  // empty.
  ASSERT_FALSE(w.blocked);
  EXPECT_GT(sound->brakeHissSource->volume, 0.0f);
  EXPECT_NEAR(sound->brakeHissSource->volume,
              std::clamp(w.brake * std::fabs(w.angularVelocity) / 100.0f, 0.0f, 1.0f) * 0.5f * sound->fadeIn, 1e-5f);
  // The rise in pitch is slight: an angular velocity of 100 gives 50 / 2000 + 1 = 1.025.
  EXPECT_NEAR(sound->brakeHissSource->pitch, std::fabs(w.angularVelocity) * 0.5f / 2000.0f + 1.0f, 1e-5f);
}

TEST_F(SoundControllerTest, TurboWhinesUnderThrottleAndBlowsOffOnLift) {
  SpawnWithSound();
  Run(0.5f);
  // The boost is given to the car here so that the test does not depend on what the template is
  // fitted with.
  car->turboMaxBoost = 1.0f;
  Drive(1, 0);
  Run(3.0f);
  ASSERT_GT(car->Boost(), 0.0f);
  const float s = std::clamp(car->rpm / sound->maxRPM, 0.0f, 1.0f);
  // Boost, engine speed and throttle are multiplied, so the whine vanishes as soon as one of them
  // is zero.
  EXPECT_NEAR(sound->turboWhineSource->volume, car->Boost() * s * car->throttle * 0.5f * sound->fadeIn, 1e-5f);
  EXPECT_GT(sound->turboWhineSource->volume, 0.0f);
  // A boost of 1 gives a pitch of 1.5.
  EXPECT_NEAR(sound->turboWhineSource->pitch, car->Boost() * 0.5f + 1.0f, 1e-5f);
  EXPECT_FALSE(sound->turboDumpSource->isPlaying());
  Drive(0, 0);
  bool dumped = false;
  // The dump is a one-shot that may start a few frames after the lift and be over soon after, so
  // it is looked for frame by frame for up to half a second. Stopping at the first hit lets the
  // levels below be read while it sounds.
  for (int i = 0; i < 30 && !dumped; ++i) {
    Run(1.0f / 60.0f);
    dumped = sound->turboDumpSource->isPlaying();
  }
  EXPECT_TRUE(dumped);
  EXPECT_GT(sound->turboDumpSource->volume, 0.0f);
  EXPECT_GT(sound->turboHissSource->volume, 0.0f);  // off throttle the boost bleeds as hiss
}

TEST_F(SoundControllerTest, UpshiftPlaysTheGearChange) {
  SpawnWithSound();
  Run(1.0f);
  Drive(1, 0);
  int shifts = 0;
  // Up to ten seconds at full throttle, with the automatic gearbox choosing when to shift.
  for (int i = 0; i < 600 && car->gear < 3; ++i) {
    const int before = car->gear;
    Run(1.0f / 60.0f);
    // Leaving neutral or reverse is not counted; only a change between forward gears has to sound.
    if (car->gear > before && before > 0) {
      ++shifts;
      EXPECT_TRUE(sound->gearUpSource->isPlaying()) << before;
    }
  }
  // Without a counted shift the check inside the loop would never have run.
  EXPECT_GT(shifts, 0);
  EXPECT_FALSE(sound->gearDownSource->isPlaying());
}

TEST_F(SoundControllerTest, ManualShiftsPlayTheirGearSoundOnce) {
  SpawnWithSound();
  Run(1.0f);
  // Keeps the gearbox from choosing gears itself while the rows write them directly.
  car->automatic = false;
  const struct {
    int from, to;
    // Going from 1 to -1 counts as a downshift, and staying in 2 plays nothing.
    bool up, down;
  } rows[] = {{3, 4, true, false}, {4, 3, false, true}, {1, -1, false, true}, {2, 2, false, false}};
  for (auto r : rows) {
    // Setting the starting gear can be a change in its own right, as from 3 to 1 before the third
    // row, and may play a sound that has to end first.
    car->gearbox->gear = r.from;
    Run(0.5f);  // the last change has died away
    ASSERT_FALSE(sound->gearUpSource->isPlaying() || sound->gearDownSource->isPlaying());
    car->gearbox->gear = r.to;
    Run(1.0f / 60.0f);
    EXPECT_EQ(sound->gearUpSource->isPlaying(), r.up) << r.from << " to " << r.to;
    EXPECT_EQ(sound->gearDownSource->isPlaying(), r.down) << r.from << " to " << r.to;
  }
}

TEST_F(SoundControllerTest, WhineFollowsTheDriveShaftAndIsSilentInNeutral) {
  SpawnWithSound();
  SampleMix whine;
  whine.sample = AudioClips::Get("TurboWhine");
  // A band this wide keeps the shaft speed inside it, so silence later comes from neutral and not
  // from leaving the band.
  whine.minRpm = 0.0f, whine.maxRpm = 20000.0f;
  sound->gearWhinePower = {whine};
  sound->gearWhineCoast = {whine};
  Run(1.0f);
  ASSERT_GT(AccelerateTo(50.0f), 0.0f);
  AudioSource* power = sound->gearWhinePower[0].source.get();
  ASSERT_TRUE(power && sound->gearWhineCoast[0].source);
  EXPECT_GT(power->volume, 0.0f);
  EXPECT_GT(power->pitch, 0.0f);
  car->automatic = false;
  car->gearbox->gear = 0;
  Drive(0, 0);
  Run(0.5f);
  // The ratio is exactly zero in neutral, so a pitch derived by dividing by it would not be
  // finite.
  ASSERT_EQ(car->GearRatio(), 0.0f);
  for (const auto& set : {sound->gearWhinePower, sound->gearWhineCoast}) {
    EXPECT_EQ(set[0].source->volume, 0.0f);
    EXPECT_TRUE(std::isfinite(set[0].source->pitch));
    EXPECT_FALSE(set[0].source->isPlaying());
  }
}

TEST_F(SoundControllerTest, ImpactsPlayByBandFromBodyContactsOnly) {
  SpawnWithSound();
  Run(1.0f);
  // Copies of the template's clips, since the rows empty the controller's own lists.
  const auto light = sound->collisionLight, med = sound->collisionMed, heavy = sound->collisionHeavy;
  const glm::vec3 bodyPoint(0.0f, 0.6f, 2.0f), tyrePoint(0.8f, 0.1f, 1.3f);
  // A speed of 0.5 is too weak, 1.5 is light, 2.5 is medium and 12 is heavy, while exactly 2.0
  // falls between two bands and plays nothing. The row at 2.5 without medium clips shows that a
  // band with no clips does not borrow from its neighbours. The tyre point stays silent even at 12
  // with all clips present.
  const struct {
    float speed;
    bool withLight, withMed, withHeavy;
    glm::vec3 point;
    bool plays, scrapes;
  } rows[] = {
      {0.5f, true, true, true, bodyPoint, false, false},  {1.5f, true, false, false, bodyPoint, true, false},
      {2.0f, true, true, true, bodyPoint, false, false},  {2.5f, false, true, false, bodyPoint, true, false},
      {2.5f, true, false, true, bodyPoint, false, false}, {12.0f, false, false, true, bodyPoint, true, true},
      {12.0f, true, true, true, tyrePoint, false, false},
  };
  for (auto r : rows) {
    sound->collisionLight = r.withLight ? light : std::vector<SoundController::Clip>{};
    sound->collisionMed = r.withMed ? med : std::vector<SoundController::Clip>{};
    sound->collisionHeavy = r.withHeavy ? heavy : std::vector<SoundController::Clip>{};
    sound->collisionSource->Stop();
    // Ending the previous contact stops its scrape, so what plays after the next call belongs to
    // this row.
    sound->OnCollisionExit(Collision{});
    sound->OnCollisionEnter(Hit(r.speed, r.point));
    EXPECT_EQ(sound->collisionSource->isPlaying(), r.plays) << r.speed;
    EXPECT_EQ(sound->scrapeSource->isPlaying(), r.scrapes) << r.speed;
    if (r.scrapes) {
      EXPECT_NEAR(sound->scrapeSource->volume, 0.5f * 0.24f, 1e-5f);
    }
  }
  sound->OnCollisionStay(Hit(5.0f, bodyPoint));
  // At 5 the ongoing contact is louder, at 0.25, than the first touch was at 12, at 0.12, so the
  // two callbacks scale speed differently.
  EXPECT_NEAR(sound->scrapeSource->volume, 0.5f * 0.5f, 1e-5f);
  EXPECT_NEAR(sound->scrapeSource->pitch, 1.25f, 1e-5f);
  sound->OnCollisionExit(Collision{});
  EXPECT_FALSE(sound->scrapeSource->isPlaying());
}

TEST_F(SoundControllerTest, CarWithoutClipsDrivesSilently) {
  Spawn();
  // The template's controller is switched off and a bare one added, so no clips are left over from
  // the template.
  car->gameObject()->GetComponent<SoundController>()->SetEnabled(false);
  sound = car->gameObject()->AddComponent<SoundController>();
  sound->controllerType = SoundControllerType::advanced;
  // One sample without a clip, which is a different case from an empty set: it has to be passed
  // over without getting a source.
  sound->powerSamples = {SampleMix{}};
  sound->useCoastSamples = true;
  ASSERT_GT(AccelerateTo(60.0f), 0.0f);
  Drive(0, 0, 0.8f, 1);
  Run(1.0f);
  // The callbacks run on a controller that has no sources at all, so each has to cope with a
  // missing one.
  sound->OnCollisionEnter(Hit(12.0f, glm::vec3(0.0f, 0.6f, 2.0f)));
  sound->OnCollisionStay(Hit(12.0f, glm::vec3(0.0f, 0.6f, 2.0f)));
  sound->OnCollisionExit(Collision{});
  EXPECT_TRUE(sound->audioSource.empty());
  EXPECT_FALSE(sound->powerSamples[0].source);
  EXPECT_TRUE(Finite());
  EXPECT_TRUE(NoSoundProblemLogged());
}

// Every level carries the car's master level: a muted car renders silence.
TEST_F(SoundControllerTest, MutedCarIsSilentOnTheLoopbackDevice) {
  auto device = AudioDevice::OpenLoopback(44100);
  if (!device) GTEST_SKIP() << "OpenAL has no loopback device";
  // The device is put in use before the car is spawned, so the sources are created with it already
  // there.
  Audio::Get().UseDevice(std::move(device));
  SpawnWithSound();
  car->gameObject()->AddComponent<AudioListener>();
  Run(1.0f);
  ASSERT_GT(AccelerateTo(80.0f), 0.0f);
  Drive(0, 0, 0.8f, 1);
  Run(0.3f);
  auto peak = [] {
    // Two floats per frame for stereo. The first 2048 frames are rendered and thrown away so that
    // a change of level has settled, and the peak is then taken over 4410 frames, which is 0.1 s.
    std::vector<float> settle(2 * 2048), stereo(2 * 4410);
    Audio::Get().device()->Render(settle.data(), 2048);
    Audio::Get().device()->Render(stereo.data(), 4410);
    float p = 0.0f;
    for (float v : stereo) p = std::max(p, std::fabs(v));
    return p;
  };
  // The car has to be heard first; otherwise the silence below would prove nothing.
  EXPECT_GT(peak(), 0.01f);
  sound->volume = 0.0f;
  // The new master level reaches the sources only when the controller updates them, so time has to
  // pass before the second measurement.
  Run(0.1f);
  EXPECT_LT(peak(), 1e-6f);
}

}  // namespace
