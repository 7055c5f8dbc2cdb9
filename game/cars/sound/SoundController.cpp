/*
 * Builds audio sources for the configured clips under one container object, then each frame turns
 * the car's rpm, load, slip, speed and gear into their pitch and volume. SetUp has to run first:
 * Update and the collision enter and stay callbacks do nothing until setUp_ is true. Continuous
 * sounds loop and are shaped by their level, while shifts, backfires, bumps and impacts are
 * triggered by events. The layered engine and the gear whine both go through MixSamples, which
 * cross-fades samples by rpm. Many levels share volume and fadeIn, which EngineAdvanced raises.
 */
#include "game/cars/sound/SoundController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collision.h"
#include "engine/physics/RigidBody.h"
#include "game/cars/mechanics/CarEffect_Master.h"
#include "game/cars/mechanics/Car_Handler.h"
#include "game/cars/physics/Car.h"

namespace velmora {

VELMORA_COMPONENT(SoundController);

namespace {

// Limited to 0..1; a value that is not a number counts as 0.
float Limited(float x) { return x > 0.0f ? std::min(x, 1.0f) : 0.0f; }

// limited(x / width), or a step at 0 when there is no width to fade over.
float Fade(float x, float width) {
  // With a width of 600, 300 gives 0.5. A width of 0 or less would divide by zero or turn the
  // slope round, hence the step.
  if (width > 0.0f) return Limited(x / width);
  return x >= 0.0f ? 1.0f : 0.0f;
}

}  // namespace

void SoundController::ToggleAudioSourceUpdateMode(bool velocityUpdateMode) {
  for (auto& s : audioSource)
    if (s)
      s->velocityUpdateMode = velocityUpdateMode ? AudioVelocityUpdateMode::Fixed : AudioVelocityUpdateMode::Dynamic;
}

// Gives null for a missing clip, so users of the sources test them first. A loop starts playing at
// once at volume 0 and waits for a frame method to raise it; a one-shot starts at full volume but
// silent until it is triggered. Each source is also listed in audioSource, which
// ToggleAudioSourceUpdateMode walks.
Ref<AudioSource> SoundController::CreateAudioSource(const Clip& clip, bool loop) {
  if (!clip) return nullptr;
  GameObject* o = GameObject::Create("audio_" + clip->name());
  GameObject* parent = container ? container.get() : gameObject();
  o->transform()->SetParent(parent->transform(), false);
  o->transform()->SetLocalPosition(glm::vec3(0.0f));
  o->transform()->SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
  auto* s = o->AddComponent<AudioSource>();
  s->playOnAwake = false;
  s->clip = clip;
  s->loop = loop;
  s->volume = loop ? 0.0f : 1.0f;
  s->spatialBlend = 1.0f;
  s->rolloffMode = AudioRolloffMode::Logarithmic;
  s->velocityUpdateMode = AudioVelocityUpdateMode::Dynamic;
  audioSource.emplace_back(s);
  if (loop) s->Play();
  return s;
}

void SoundController::PopulateSources(std::vector<SampleMix>& samples) {
  for (auto& s : samples) {
    // The set ends at its first entry without a clip. Entries after it get no source, and
    // MixSamples passes over them, though their rpm bands still shape their neighbours' fades.
    if (!s.sample) return;
    s.source = CreateAudioSource(s.sample, !s.oneShot);
  }
}

void SoundController::PlayClip(AudioSource* source, const std::vector<Clip>& clips, int clipNum, float level) {
  if (!source || clipNum < 0 || clipNum >= static_cast<int>(clips.size())) return;
  source->PlayOneShot(clips[static_cast<size_t>(clipNum)], level);
}

void SoundController::PlayRandomClip(AudioSource* source, const std::vector<Clip>& clips, float level) {
  if (!source || clips.empty()) return;
  source->PlayOneShot(clips[static_cast<size_t>(Random::Range(0, static_cast<int>(clips.size())))], level);
}

void SoundController::StopAudioSource(AudioSource* source) {
  if (source) source->Stop();
}

// Gives the pitch that moves a sample from its natural rpm to the wanted one: with equal base and
// output frequencies, a sample of 4000 rpm heard at 6000 gets 1.5. An output frequency of 0 makes
// the result infinite or not a number, which is turned into 0.
float SoundController::calculateFrequency(const SampleMix& s, float rpm) const {
  if (s.naturalRpm <= 0.0f) return 0.0f;
  const float f = Base_frequency * rpm / s.naturalRpm / Out_frequency;
  return std::isfinite(f) ? f : 0.0f;
}

float SoundController::calculatePitch(const SampleMix& s, float clipRate, float rpm) const {
  if (s.naturalRpm <= 0.0f) return clipRate;
  return clipRate * rpm / s.naturalRpm;
}

float SoundController::calculateFrequencyReverse(const SampleMix& s, float clipRate, float outputRate,
                                                 float rpm) const {
  if (s.naturalRpm <= 0.0f) return clipRate / outputRate;
  return 1.0f - clipRate * rpm / s.naturalRpm / outputRate;
}

// The level rises from minRPM to the previous sample's maximum, holds, then falls from the next
// sample's minimum to maxRPM. With 1000, 1500, 3000 and 4000 for those four points, 1250 rpm gives
// 0.5 and 3250 gives 0.75.
float SoundController::BlendVolume(float currentRPM, bool first, bool last, float prevMaxRPM, float minRPM,
                                   float maxRPM, float nextMinRPM) {
  // With no neighbour on that side the ramp has no width. Outside the band the division then gives
  // an infinity whose sign leads to 0 after limiting, so the end is a hard edge.
  if (first) prevMaxRPM = minRPM;
  if (last) nextMinRPM = maxRPM;
  float v = 1.0f;
  if (currentRPM < prevMaxRPM)
    v = (currentRPM - minRPM) / (prevMaxRPM - minRPM);
  else if (currentRPM > nextMinRPM)
    v = 1.0f - (currentRPM - nextMinRPM) / (maxRPM - nextMinRPM);
  return Limited(v);
}

// The test rpm takes precedence over the car, so the engine can be heard without one.
float SoundController::RPM() const {
  if (testEngine) return testRpm;
  return car ? car->rpm : 0.0f;
}

void SoundController::Start() { SetUp(); }

void SoundController::SetUp() {
  // Only the list is emptied; an existing container is kept and reused.
  audioSource.clear();
  if (!container) {
    GameObject* c = GameObject::Create("AudioSourceContainer");
    c->transform()->SetParent(transform(), false);
    c->transform()->SetLocalPosition(glm::vec3(0.0f));
    c->transform()->SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    container = c;
  }
  if (controllerType == SoundControllerType::advanced) {
    PopulateSources(powerSamples);
    PopulateSources(gearWhinePower);
    // Without coast samples the coast whine gets no sources either, so mixing it in Transmission
    // sets no sound.
    if (useCoastSamples) {
      PopulateSources(coastSamples);
      PopulateSources(gearWhineCoast);
    }
  } else {
    engineSource = CreateAudioSource(engine, true);
  }
  brakeHissSource = CreateAudioSource(BrakesHiss_Audio, true);
  windSource = CreateAudioSource(Windrush_Audio, true);
  vibrationSource = CreateAudioSource(vibration, true);
  turboWhineSource = CreateAudioSource(turboWhine, true);
  turboHissSource = CreateAudioSource(turboHiss, true);
  turboDumpSource = CreateAudioSource(turboDump, false);
  gearUpSource = CreateAudioSource(gearchangeUp, false);
  gearDownSource = CreateAudioSource(gearchangeDown, false);
  rollingDirtSource = CreateAudioSource(rollingDirt_Audio, true);
  asphaltSkidSource = CreateAudioSource(skid_Asphalt_Audio, true);
  dirtSkidSource = CreateAudioSource(skid_Dirt_Audio, true);
  scrubSource = CreateAudioSource(scrub_Audio, true);
  // The bump and scrape sources are loops and so already playing when made; they are stopped here
  // to wait for their events.
  auto stopped = [](AudioSource* s, float level) {
    s->volume = level;
    s->Stop();
  };
  // The first clip only serves to make the source, as the clip played is drawn from the whole list
  // later. An empty list, or a first entry without a clip, leaves the source null and the sound
  // off.
  if (!backFire.empty() && (backfireSource = CreateAudioSource(backFire.front(), false)))
    stopped(backfireSource.get(), backfireVolume * volume);
  if (!suspensionBump.empty() && (bumpSource = CreateAudioSource(suspensionBump.front(), true)))
    stopped(bumpSource.get(), bumpVolume * volume);
  if (!collisionLight.empty() && (collisionSource = CreateAudioSource(collisionLight.front(), false)))
    stopped(collisionSource.get(), collisionVolume * volume);
  if (!scrape.empty() && (scrapeSource = CreateAudioSource(scrape.front(), true)))
    stopped(scrapeSource.get(), collisionScrapeVolume);
  car = gameObject()->GetComponent<Car>();
  car_Handler = gameObject()->GetComponent<Car_Handler>();
  setUp_ = true;
}

void SoundController::Update() {
  if (!setUp_) return;
  WheelSounds();
  Skids();
  Scrub();
  WindAndVibration();
  RollingOnDirt();
  BackfireSound();
  TurboSound();
  Transmission();
  // The engine comes last, so the fade-in that EngineAdvanced raises has one value for the other
  // sounds of the frame.
  if (controllerType == SoundControllerType::advanced)
    EngineAdvanced();
  else
    EngineBasic();
}

void SoundController::EngineBasic() {
  if (!engineSource || !car) return;
  const float dt = Time::deltaTime();
  // Closes a share of the gap each frame: with a factor of 0.1 and a frame of 0.02 s, a fifth of
  // it. The share is limited to 1, so a long frame lands on the target instead of overshooting.
  smoothRpm += (car->rpm - smoothRpm) * Limited(dt / smoothRpmFactor);
  engineSource->pitch = engineStartPitchRate + enginePitchRate * smoothRpm / car->limitRPM;
  // The engine keeps 40% of its level with the throttle closed and reaches 100% at full throttle.
  engineSource->volume = engineVolume * volume * (car->newThrottle * 0.6f + 0.4f);
}

void SoundController::EngineAdvanced() {
  const float dt = Time::deltaTime();
  const size_t n = powerSamples.size();
  // The last sample serves as the limiter sound and needs one before it to take over from. With a
  // limit of 7000 and a range of 200, both bands meet at 6800: when fading by neighbours the gap
  // has no width, so the sound switches there at once. The samples' own values are overwritten
  // each frame, following the car's limit.
  if (useLimiter && n >= 2 && car) {
    powerSamples[n - 2].decay = 10.0f;
    powerSamples[n - 2].maxRpm = car->limitRPM - limiterRange;
    powerSamples[n - 1].attack = 10.0f;
    powerSamples[n - 1].minRpm = car->limitRPM - limiterRange;
  }
  // The load follows the throttle by twice the frame time: a frame of 0.02 s closes 4% of the gap.
  smoothLoad += ((car ? car->newThrottle : 0.0f) - smoothLoad) * Limited(2.0f * dt);
  loadInput = smoothLoad;
  if (testEngine) {
    loadInput = testLoad;
    smoothRpmFactor = testSmoorh;
  }
  smoothRpm += (RPM() - smoothRpm) * Limited(dt / smoothRpmFactor);
  if (useCoastSamples) {
    // Power fades in up to coastBlendOut and coast fades out from powerBlendIn. With both at 0.5,
    // a load of 0.25 gives power 0.5 and coast 1, and a load of 0.75 gives power 1 and coast 0.5.
    MixSamples(powerSamples, smoothRpm, Limited(loadInput / coastBlendOut),
               volume * powerVolume * engineVolume * fadeIn);
    MixSamples(coastSamples, smoothRpm, Limited(1.0f - (loadInput - powerBlendIn) / (1.0f - powerBlendIn)),
               volume * coastVolume * engineVolume * fadeIn);
  } else {
    MixSamples(powerSamples, smoothRpm, 1.0f, volume * powerVolume * engineVolume * fadeIn);
  }
  // From 0 the fade takes 2 s; the last step may end slightly above 1.
  if (fadeIn < 1.0f) fadeIn += dt * 0.5f;
}

// Here r is the rpm, v the weight of the whole set and L its loudness. Each sample gets a rise and
// a fall over rpm, joined into one level, and its source is pitched and set to match.
void SoundController::MixSamples(std::vector<SampleMix>& samples, float r, float v, float L) {
  const size_t n = samples.size();
  for (size_t i = 0; i < n; ++i) {
    SampleMix& s = samples[i];
    float in, out;
    if (attackDecay.useAttackAndDecay) {
      const float a = s.useLocalAttackDecay ? s.attack : attackDecay.attack;
      const float d = s.useLocalAttackDecay ? s.decay : attackDecay.decay;
      in = Fade(r - (s.minRpm - a), a);
      // The fades lie outside the band: with a minimum of 2000 and an attack of 500, the sample
      // starts at 1500 and is at half level at 1750.
      out = 1.0f - Fade(r - s.maxRpm, d);
    } else {
      // The rise spans the gap after the previous sample's band, the same gap over which that
      // sample falls, so the two add up to 1. With one band ending at 3000 and the next starting
      // at 3500, each is at 0.5 at 3250. The first sample rises from 0 rpm.
      const float p = i > 0 ? samples[i - 1].maxRpm : 0.0f;
      in = Fade(r - p, s.minRpm - p);
      // The top sample has no neighbour to hand over to and holds its level above its band.
      out = i + 1 < n ? 1.0f - Fade(r - s.maxRpm, samples[i + 1].minRpm - s.maxRpm) : 1.0f;
    }
    // Inside the band both parts are 1 and the sum gives 1; with one part at 0.5 it gives 0.5, and
    // with one at 0 it gives 0.
    const float mix = Limited(in + out - 1.0f);
    if (!s.sample || !s.source) continue;
    AudioSource* src = s.source.get();
    src->pitch = std::max(calculateFrequency(s, r), 0.0f);
    // The sample's own volume is applied after the limit, so a volume above 1 still raises it.
    const float level = Limited(mix * v * L) * s.volume;
    src->volume = level;
    // A silent sample is stopped, and starts again once its level rises above 0.
    if (level <= 0.0f)
      src->Stop();
    else if (!src->isPlaying())
      src->Play();
    s.curVol = Limited(v) * mix;
  }
}

void SoundController::Transmission() {
  if (!car) return;
  // The gear of the previous frame is kept before the new one is read, so a shift shows as a
  // difference for one frame. A shift sound still playing is not restarted.
  lastGear = gear;
  gear = car->gear;
  const float level = transmissionVolume * volume;
  if (gearUpSource) {
    gearUpSource->volume = level;
    if (!gearUpSource->isPlaying() && gear > lastGear) gearUpSource->Play();
  }
  if (gearDownSource) {
    gearDownSource->volume = level;
    if (!gearDownSource->isPlaying() && gear < lastGear) gearDownSource->Play();
  }
  // A clutch value of 1 takes the whine rpm to 0, and a value of 0 passes it in full. A driveshaft
  // at 3000 with a ratio quotient of 2 gives 300.
  const float w = car->driveshaftRpm * 0.2f * (1.0f - car->clutch) / std::fabs(car->GearRatio() / car->finalDriveRatio);
  const float t = Limited(std::fabs(car->Torque()) / gearWhineTransmissionTorque);
  const float L = volume * gearWhineVolume * fadeIn;
  // In neutral the ratio is 0 and the whine rpm is not finite: the whine is silent then.
  const bool turning = std::isfinite(w);
  // The torque share weights the two sets so that they add up to 1: at 30% of the reference
  // torque, power gets 0.3 and coast 0.7. When not turning, both weights are 0 and MixSamples
  // stops the sources.
  MixSamples(gearWhinePower, turning ? w : 0.0f, turning ? t : 0.0f, L);
  MixSamples(gearWhineCoast, turning ? w : 0.0f, turning ? 1.0f - t : 0.0f, L);
}

void SoundController::TurboSound() {
  if (!car) return;
  const float s = Limited(car->rpm / maxRPM);
  const float b = car->Boost();
  const float h = car->throttle;
  const float pitch = std::fabs(b) * 0.5f + 1.0f;
  if (turboWhineSource) {
    turboWhineSource->pitch = pitch;
    // The throttle shares the boost sound between whine and hiss: at 0.3 the whine gets 30% and
    // the hiss 70%.
    turboWhineSource->volume = b * s * h * turboVolume * volume * fadeIn;
  }
  if (turboHissSource) {
    turboHissSource->pitch = pitch;
    turboHissSource->volume = b * s * (1.0f - h) * turboVolume * volume * fadeIn;
  }
  const bool bov = car->BoostBOV();
  float dump = 0.0f;
  if (bov) {
    tempDump = true;
    dump = b * s * turboVolume * fadeIn;
  }
  // A dump still sounding clears the request, so the clip is not restarted on each frame the valve
  // stays open.
  if (turboDumpSource && turboDumpSource->isPlaying()) tempDump = false;
  if (bov && tempDump && turboDumpSource) {
    turboDumpSource->volume = dump * volume * fadeIn;
    turboDumpSource->pitch = dump * 0.25f + 0.8f;
    turboDumpSource->Play();
  }
}

void SoundController::BackfireSound() {
  if (car && car->Backfire()) PlayRandomClip(backfireSource.get(), backFire, volume * backfireVolume);
}

void SoundController::Skids() {
  if (!car) return;
  // The slip angle splits tyre noise between two methods: Skids scales with 1 - A and Scrub with
  // A, so at 45 degrees or more only the scrub is left.
  const float A = std::min(std::fabs(car->SlipAngle()) / 45.0f, 1.0f);
  const float ratio = std::fabs(car->SlipRatio());
  const float pitch = Limited(skidPitchRate + ratio * 0.01f);
  // The last factor is silent up to a slip ratio of 3, gives 0.5 at 8 and is full from 13.
  const float level = (1.0f - A) * skidVolume * volume * Limited(ratio * 0.1f - 0.3f);
  auto silence = [](AudioSource* s) {
    if (!s) return;
    s->pitch = 0.0f;
    s->volume = 0.0f;
  };
  if (asphaltSkidSource && OnAsphalt()) {
    asphaltSkidSource->pitch = pitch;
    asphaltSkidSource->volume = level;
    silence(dirtSkidSource.get());
  }
  if (dirtSkidSource && OnDirt()) {
    dirtSkidSource->pitch = pitch;
    dirtSkidSource->volume = level;
    silence(asphaltSkidSource.get());
  }
}

void SoundController::Scrub() {
  if (!car || !scrubSource) return;
  if (OnAsphalt()) {
    const float A = std::min(std::fabs(car->SlipAngle()) / 45.0f, 1.0f);
    const float slide = std::fabs(car->slipVelo);
    scrubSource->pitch = Limited(skidPitchRate + slide / 100.0f + 0.5f);
    // Silent up to a slide of 3 and at full strength from 13, before the slip angle's share.
    scrubSource->volume = A * skidVolume * volume * Limited(slide * 0.1f - 0.3f);
  } else {
    scrubSource->pitch = 0.0f;
    scrubSource->volume = 0.0f;
  }
}

void SoundController::WindAndVibration() {
  if (!car) return;
  if (windSource) {
    // The level stops rising at a speed of 200 but the pitch goes on: 100 gives a level factor of
    // 0.5 and a pitch of 0.6, and 300 gives 1 and 1.6.
    windSource->volume = std::min(std::fabs(car->Speed / 200.0f), 1.0f) * windVolume * volume * fadeIn;
    // Speed is already in km/h; a further × 3.6 would put the pitch near 4 at 100 km/h.
    windSource->pitch = std::fabs(car->Speed / 200.0f) + 0.1f;
  }
  if (vibrationSource) {
    float spin = 0.0f;
    // The spins are summed with their signs and the sum is made positive afterwards, so wheels
    // turning in opposite directions cancel. Four wheels at 25 each reach the full level.
    for (const auto& w : car->wheels) spin += w->angularVelocity;
    vibrationSource->volume = std::min(std::fabs(spin) / 100.0f, 1.0f) * volume * fadeIn;
  }
}

void SoundController::RollingOnDirt() {
  if (!car || !car_Handler) return;
  if (!OnGround()) {
    isRollingDirtActive = false;
  } else if (!OnDirt()) {
    StopAudioSource(rollingDirtSource.get());
    isRollingDirtActive = false;
  } else {
    if (rollingDirtSource && !rollingDirtSource->clip && CarEffect_Master::instance)
      rollingDirtSource->clip = CarEffect_Master::instance->rollingDirt;
    isRollingDirtActive = true;
  }
  if (!rollingDirtSource) return;
  if (isRollingDirtActive) {
    if (!rollingDirt_Audio) return;
    rollingDirtSource->volume = fadeIn * volume * skidVolume * std::min(std::fabs(car->Speed / 100.0f), 1.0f) * 0.9f;
    // Speed is already in km/h, as for the wind.
    rollingDirtSource->pitch = std::fabs(car->Speed / 100.0f) + 0.1f;
    // The index remembers that the loop was started, so Play runs once on reaching dirt and not
    // each frame. Leaving the dirt or the ground resets it.
    if (isRollingDirtActiveIndx == 0) {
      rollingDirtSource->Play();
      isRollingDirtActiveIndx = 1;
    }
  } else {
    rollingDirtSource->Stop();
    rollingDirtSource->volume = 0.0f;
    rollingDirtSource->pitch = 0.0f;
    isRollingDirtActiveIndx = 0;
  }
}

void SoundController::WheelSounds() {
  if (!car) return;
  for (const auto& w : car->wheels) {
    const float omega = std::fabs(w->angularVelocity);
    // The wheels share one source, so the last unblocked wheel in the list decides its pitch and
    // level.
    if (!w->blocked && brakeHissSource) {
      brakeHissSource->pitch = omega * 0.5f / 2000.0f + 1.0f;
      brakeHissSource->volume = Limited(w->brake * omega / 100.0f) * brakeVolume * volume * fadeIn;
    }
    // A bump is not triggered again while the source is playing, so a wheel held at its stop does
    // not stack clips.
    if (w->suspension.bumpReached && bumpSource && !bumpSource->isPlaying())
      PlayRandomClip(bumpSource.get(), suspensionBump, volume * bumpVolume * fadeIn);
  }
}

bool SoundController::BodyContact(const ContactPoint& p) const {
  // The height is measured in the car's own frame, so it holds when the car is tilted or rolled: a
  // contact at 0.15 above the origin is ignored, one at 0.3 counts.
  return transform()->InverseTransformPoint(p.point).y > 0.2f;
}

void SoundController::OnCollisionEnter(const Collision& c) {
  if (!setUp_) return;
  const float s = glm::length(c.relativeVelocity);
  const bool body = gameObject()->GetComponent<RigidBody>() != nullptr;
  for (const auto& p : c.contacts) {
    if (!BodyContact(p)) continue;
    if (collisionSource) {
      const float level = volume * collisionVolume;
      // The impact speed picks light, medium or heavy clips. The comparisons are strict, so a
      // speed at or below the minimum, or equal to one of the other two thresholds, plays none.
      if (minImpactMag < s && s < medImpactMag)
        PlayRandomClip(collisionSource.get(), collisionLight, level);
      else if (medImpactMag < s && s < maxImpactMag)
        PlayRandomClip(collisionSource.get(), collisionMed, level);
      else if (s > maxImpactMag)
        PlayRandomClip(collisionSource.get(), collisionHeavy, level);
    }
    // Scraping starts only here, for impacts faster than 10; at 25 the level factor is 0.5.
    // OnCollisionStay then adjusts the running loop and OnCollisionExit stops it.
    if (scrapeSource && body && s > 10.0f) {
      scrapeSource->volume = collisionScrapeVolume * s / 50.0f * volume;
      scrapeSource->Play();
    }
  }
}

void SoundController::OnCollisionStay(const Collision& c) {
  if (!setUp_ || !gameObject()->GetComponent<RigidBody>()) return;
  const float s = glm::length(c.relativeVelocity);
  for (const auto& p : c.contacts) {
    if (!BodyContact(p) || !scrapeSource) continue;
    // At a sliding speed of 10 the level factor is 1 and the pitch 1.5; neither is capped here.
    scrapeSource->volume = collisionScrapeVolume * s / 10.0f * volume;
    scrapeSource->pitch = s / 20.0f + 1.0f;
  }
}

void SoundController::OnCollisionExit(const Collision&) { StopAudioSource(scrapeSource.get()); }

// The surface flags are the car state's copies of the ground classification, which runs for
// the player's car and remote copies only: other cars make no tyre sounds.
bool SoundController::OnGround() const { return car_Handler && car_Handler->isCarOnGround; }
bool SoundController::OnAsphalt() const { return car_Handler && car_Handler->isCarOnAsphalt; }
bool SoundController::OnDirt() const { return car_Handler && car_Handler->isCarOnDirt; }

}  // namespace velmora
