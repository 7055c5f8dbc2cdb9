/*
 * Keeps a car's sound settings next to its running state, so the methods work on both through one
 * object. The settings are the members named in VELMORA_FIELDS; the sources, the car handles, the
 * smoothed values and the gear memory stay outside that list. CreateAudioSource turns a clip into
 * a source, and the play methods take a source with a level of its own. Apart from MixSamples and
 * BodyContact the private methods take no arguments, so whatever one leaves for another passes
 * through the members.
 */
#pragma once
#include <memory>
#include <vector>

#include "engine/audio/AudioClips.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Record.h"
#include "game/cars/sound/SampleAttackDecay.h"
#include "game/cars/sound/SampleMix.h"
#include "game/cars/sound/SoundControllerType.h"

namespace velmora {

// Forward declarations are enough while the header uses these types just in handles and
// references; code that reaches into them needs their full headers.
class Car;
class Car_Handler;
class GameObject;
struct ContactPoint;

// The sound of one car: 3D sources under a child of the car, voiced each frame from the
// simulation's read-outs and from the car's collisions.
class SoundController : public Component {
 public:
  using Clip = std::shared_ptr<AudioClip>;

  SoundControllerType controllerType = SoundControllerType::basic;
  bool useLimiter = false;
  float limiterRange = 600.0f;
  float powerBlendIn = 0.3f;
  float coastBlendOut = 0.6f;
  bool useCoastSamples = false;
  SampleAttackDecay attackDecay;
  std::vector<SampleMix> powerSamples, coastSamples;
  float smoothRpmFactor = 0.1f;
  bool testEngine = false;
  float testRpm = 0.0f, testLoad = 0.0f, testSmoorh = 0.0f;
  float engineStartPitchRate = 0.2f;
  float enginePitchRate = 1.0f;
  // Clips are held by shared_ptr: the data lives as long as any holder does, and an unset clip is
  // null.
  Clip engine;
  float Out_frequency = 44000.0f, Base_frequency = 44000.0f;
  Clip gearchangeUp, gearchangeDown;
  std::vector<SampleMix> gearWhinePower, gearWhineCoast;
  float maxRPM = 10000.0f;
  float gearWhineTransmissionTorque = 300.0f;
  float skidPitchRate = 0.8f;
  Clip rollingDirt_Audio, skid_Asphalt_Audio, skid_Dirt_Audio, scrub_Audio;
  // The defaults rise in even steps, 1, 2 and 3; keep that order when tuning.
  float minImpactMag = 1.0f, medImpactMag = 2.0f, maxImpactMag = 3.0f;
  std::vector<Clip> collisionLight, collisionMed, collisionHeavy, scrape;
  Clip BrakesHiss_Audio, Windrush_Audio, vibration;
  std::vector<Clip> backFire, suspensionBump;
  Clip turboWhine, turboHiss, turboDump;
  float volume = 1.0f;
  // These defaults add up to 1.0 (0.6 + 0.4).
  float powerVolume = 0.6f, coastVolume = 0.4f;
  float engineVolume = 0.5f, transmissionVolume = 0.5f, gearWhineVolume = 0.5f, turboVolume = 0.5f,
        backfireVolume = 0.5f, skidVolume = 0.5f, tireVolume = 0.5f, bumpVolume = 0.5f, brakeVolume = 0.5f,
        windVolume = 0.5f, collisionVolume = 0.5f, collisionScrapeVolume = 0.5f;
  // The one object handle in the field list; the other handles are running state.
  Ref<GameObject> container;
  // A new setting has to be named here as well as declared. Members left out are not part of the
  // component's reflected record.
  VELMORA_FIELDS(SoundController, controllerType, useLimiter, limiterRange, powerBlendIn, coastBlendOut,
                 useCoastSamples, attackDecay, powerSamples, coastSamples, smoothRpmFactor, testEngine, testRpm,
                 testLoad, testSmoorh, engineStartPitchRate, enginePitchRate, engine, Out_frequency, Base_frequency,
                 gearchangeUp, gearchangeDown, gearWhinePower, gearWhineCoast, maxRPM, gearWhineTransmissionTorque,
                 skidPitchRate, rollingDirt_Audio, skid_Asphalt_Audio, skid_Dirt_Audio, scrub_Audio, minImpactMag,
                 medImpactMag, maxImpactMag, collisionLight, collisionMed, collisionHeavy, scrape, BrakesHiss_Audio,
                 Windrush_Audio, vibration, backFire, suspensionBump, turboWhine, turboHiss, turboDump, volume,
                 powerVolume, coastVolume, engineVolume, transmissionVolume, gearWhineVolume, turboVolume,
                 backfireVolume, skidVolume, tireVolume, bumpVolume, brakeVolume, windVolume, collisionVolume,
                 collisionScrapeVolume, container)

  // Every created source, in creation order.
  std::vector<Ref<AudioSource>> audioSource;
  Ref<AudioSource> engineSource, brakeHissSource, windSource, vibrationSource, turboWhineSource, turboHissSource,
      turboDumpSource, gearUpSource, gearDownSource, rollingDirtSource, asphaltSkidSource, dirtSkidSource, scrubSource,
      backfireSource, bumpSource, collisionSource, scrapeSource;
  Ref<Car> car;
  Ref<Car_Handler> car_Handler;
  // Smoothed values have to outlive a frame, so they are members; as locals they would restart
  // with each update.
  float smoothRpm = 0.0f;
  float fadeIn = 0.0f;
  float loadInput = 0.0f, smoothLoad = 0.0f;
  int gear = 0, lastGear = 0;
  bool tempDump = false;
  bool isRollingDirtActive = false;
  int isRollingDirtActiveIndx = 0;

  void ToggleAudioSourceUpdateMode(bool velocityUpdateMode);
  Ref<AudioSource> CreateAudioSource(const Clip& clip, bool loop);
  void PopulateSources(std::vector<SampleMix>& samples);
  void PlayClip(AudioSource* source, const std::vector<Clip>& clips, int clipNum, float level);
  void PlayRandomClip(AudioSource* source, const std::vector<Clip>& clips, float level);
  void StopAudioSource(AudioSource* source);

  float calculateFrequency(const SampleMix& s, float rpm) const;
  float calculatePitch(const SampleMix& s, float clipRate, float rpm) const;
  float calculateFrequencyReverse(const SampleMix& s, float clipRate, float outputRate, float rpm) const;
  // Static, so the result depends on the arguments alone: the caller passes in the limits of the
  // neighbouring samples too.
  static float BlendVolume(float currentRPM, bool first, bool last, float prevMaxRPM, float minRPM, float maxRPM,
                           float nextMinRPM);
  float RPM() const;

  void Start() override;
  void Update() override;
  void OnCollisionEnter(const Collision& c) override;
  void OnCollisionStay(const Collision& c) override;
  void OnCollisionExit(const Collision& c) override;

 private:
  void SetUp();
  void WheelSounds();
  void Skids();
  void Scrub();
  void WindAndVibration();
  void RollingOnDirt();
  void BackfireSound();
  void TurboSound();
  void Transmission();
  void EngineBasic();
  void EngineAdvanced();
  // Takes the bank by reference and may change its entries. Any of the four SampleMix lists fits:
  // power, coast and both gear whines.
  void MixSamples(std::vector<SampleMix>& samples, float rpm, float volumeInput, float level);
  // Contacts of the car's body, not its tyres: more than 0.2 m above its origin.
  bool BodyContact(const ContactPoint& p) const;
  bool OnAsphalt() const;
  bool OnDirt() const;
  bool OnGround() const;

  // Outside the field list, so a new component starts with it false.
  bool setUp_ = false;
};

}  // namespace velmora
