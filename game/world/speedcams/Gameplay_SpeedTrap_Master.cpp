/*
 * Turns a camera entry into a pass: a screen flash, a panel of beaten levels and perhaps a new
 * record. A set triggerSpeedTrapCamera is taken up by the next Update, which reads the HUD's
 * speed, starts the pass and drives the flash. Timers then run the panel: it opens 0.5 seconds
 * after entry, turns to its result at 1.5 and closes at 2.5, and the flash ends for good at 2.75.
 * The timers carry a copy of the pass, whose id, compared with lastPass_, keeps an older pass from
 * changing what a newer one shows.
 */
#include "game/world/speedcams/Gameplay_SpeedTrap_Master.h"

#include <cmath>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Time.h"
#include "engine/render/PostProcessVolume.h"
#include "game/shell/settings/GameThemes_Master.h"
#include "game/shell/settings/Settings_Master.h"
#include "game/world/hud/Gameplay_HUD_Master.h"
#include "game/world/speedcams/SpeedTrapCamera_Ref.h"

namespace velmora {

VELMORA_COMPONENT(Gameplay_SpeedTrap_Master);

namespace {

void Write(const Ref<Text>& label, const std::string& text) {
  if (label) label->text = text;
}

}  // namespace

// Divides by the HUD's factor and drops the fraction: 100 km/h at a factor of 1.6 gives 62.
// Without a HUD or a positive factor the number stays in km/h.
std::string Gameplay_SpeedTrap_Master::SpeedInHudUnit(int kmh) {
  Gameplay_HUD_Master* hud = Gameplay_HUD_Master::instance.get();
  float factor = hud && hud->SpeedMileFactor > 0.0f ? hud->SpeedMileFactor : 1.0f;
  std::string unit = hud && hud->Digital_SpeedUnitText ? hud->Digital_SpeedUnitText->text : std::string("KPH");
  return std::to_string(static_cast<int>(static_cast<float>(kmh) / factor)) + " " + unit;
}

void Gameplay_SpeedTrap_Master::Awake() {
  if (!instance) instance = this;
  MinSpeed = kMinSpeed;
}

// A camera entered while this was switched off (the tutorial's steps) is no pass.
void Gameplay_SpeedTrap_Master::OnEnable() { triggerSpeedTrapCamera = false; }

void Gameplay_SpeedTrap_Master::OnDestroy() {
  // Destroyed in mid-flash, it would otherwise leave the volume at the raised exposure.
  if (flashing_) SetExposure(restExposure_);
}

void Gameplay_SpeedTrap_Master::Update() { SpeedTrap_Flash_Manager(); }

// The speed is read first so that the pass starts with this frame's value, and Flash comes last so
// that the peak begins in the same frame. The trigger drops even when the car was too slow, so
// speeding up later does not revive that entry.
void Gameplay_SpeedTrap_Master::SpeedTrap_Flash_Manager() {
  ReadPlayerSpeed();
  if (triggerSpeedTrapCamera && hudSpeed_ >= MinSpeed && speedTrapCamera_Ref) StartPass();
  triggerSpeedTrapCamera = false;
  Flash();
}

void Gameplay_SpeedTrap_Master::ReadPlayerSpeed() {
  Gameplay_HUD_Master* hud = Gameplay_HUD_Master::instance.get();
  if (!hud) return;
  hudSpeed_ = static_cast<int>(std::trunc(hud->Speed));
  PlayerSpeed = static_cast<int>(std::trunc(hud->Speed * hud->SpeedMileFactor));
}

// The pass keeps its camera and its speed at entry, so braking after the camera or entering
// another one before this pass is shown changes nothing of it.
void Gameplay_SpeedTrap_Master::StartPass() {
  Pass pass{speedTrapCamera_Ref, PlayerSpeed, 0, ++lastPass_};
  pass.level = SpeedTrap_CameraLevelsProfile::BeatenBy(speedTrapCamera_Ref->SpeedTraps, PlayerSpeed);
  SpeedLevel = pass.level;
  // During a flash the volume may hold the peak instead of the player's exposure, so a second pass
  // keeps the value saved by the first.
  if (!flashing_) {
    PostProcessVolume* volume = PostProcessVolume::Active();
    restExposure_ = volume ? volume->postExposure : 0.0f;
  }
  NewFlashValue = kFlashPeakExposure;
  enableSpeedTrapCamera_Flash = disableSpeedTrapCamera_Flash = flashing_ = true;
  Invoke(2.75f, [this, id = pass.id] {
    // A newer pass has its own timer and ends the flash itself.
    if (id != lastPass_) return;
    enableSpeedTrapCamera_Flash = disableSpeedTrapCamera_Flash = false;
    SetExposure(restExposure_);
    flashing_ = false;
  });
  Invoke(0.5f, [this, pass] { Setup_SpeedTrapCamera_Levels(pass); });
}

void Gameplay_SpeedTrap_Master::SetExposure(float stops) {
  if (PostProcessVolume* volume = PostProcessVolume::Active()) volume->postExposure = stops;
}

// The peak lasts until its timer, which grows by frame time over frame rate, reaches 0.125.
void Gameplay_SpeedTrap_Master::Flash() {
  if (enableSpeedTrapCamera_Flash) {
    FlashValue = NewFlashValue;
    SetExposure(FlashValue);
  }
  if (!disableSpeedTrapCamera_Flash) return;
  // At 60 fps, with frames of 1/60 second, the timer grows by about 0.049 a frame and passes 0.125
  // on the third; the fourth frame sets the resting value and the fifth writes it to the volume.
  if (timer < kFlashPeakTime) {
    Settings_Master* settings = Settings_Master::instance.get();
    float fps = settings && settings->fps > 0.0f ? settings->fps : 60.0f;
    timer += Time::deltaTime() * 175.0f / fps;
  } else {
    timer = 0.0f;
    disableSpeedTrapCamera_Flash = false;
    NewFlashValue = restExposure_;
  }
}

void Gameplay_SpeedTrap_Master::ColourLevels(int lit) {
  GameThemes_Master* theme = GameThemes_Master::instance.get();
  if (!theme) return;
  for (size_t i = 0; i < SpeedTrap_CameraLevels.size(); ++i)
    if (Image* level = SpeedTrap_CameraLevels[i].get())
      level->color = static_cast<int>(i) < lit ? theme->ThemeColor : theme->Palette(1);
}

// Only a pass that beat a level shows the panel and may set a record.
void Gameplay_SpeedTrap_Master::Setup_SpeedTrapCamera_Levels(const Pass& pass) {
  // Scheduled before the early return: a pass that beat nothing has still taken over lastPass_, so
  // this timer must close the panel an earlier pass left open.
  Invoke(2.0f, [this, pass] { Reset_SpeedTrapCamera_Levels(pass); });
  SpeedTrapCamera_Ref* camera = pass.camera.get();
  if (pass.level < 1 || !camera) return;
  ColourLevels(pass.level);
  // Equalling the best speed is no new record.
  const bool record = camera->RecordedSpeed < pass.speedKmh;
  if (record) {
    camera->RecordedSpeed = pass.speedKmh;
    camera->Save_Speedtrap_DataNow = true;
    Write(SpeedTrap_NewRecordText, "");
    Invoke(1.0f, [this, pass] { Display_NewRecord(pass); });
  } else {
    Write(SpeedTrap_CurrentRecordText, SpeedInHudUnit(pass.speedKmh));
    Invoke(1.0f, [this, pass] { Display_BestRecord(pass); });
  }
  SetActive(SpeedTrap_NewRecordContainer, record);
  SetActive(SpeedTrap_CurrentRecordContainer, !record);
  SetActive(SpeedTrap_BestRecordContainer, false);
  SetActive(SpeedTrap_CameraContainer, true);
  isSpeedTrapCamera_Stage = true;
}

void Gameplay_SpeedTrap_Master::Display_NewRecord(const Pass& pass) {
  SpeedTrapCamera_Ref* camera = pass.camera.get();
  if (!camera) return;
  if (pass.id == lastPass_) Write(SpeedTrap_NewRecordText, SpeedInHudUnit(camera->RecordedSpeed));
  // The stars belong to the camera, so they are lit even when a newer pass has the panel.
  camera->LightStars(pass.level);
}

void Gameplay_SpeedTrap_Master::Display_BestRecord(const Pass& pass) {
  SpeedTrapCamera_Ref* camera = pass.camera.get();
  if (!camera || pass.id != lastPass_) return;
  Write(SpeedTrap_BestRecordText, SpeedInHudUnit(camera->RecordedSpeed));
  SetActive(SpeedTrap_BestRecordContainer, true);
  SetActive(SpeedTrap_CurrentRecordContainer, false);
  SetActive(SpeedTrap_NewRecordContainer, false);
}

// A later pass keeps the panel for itself.
void Gameplay_SpeedTrap_Master::Reset_SpeedTrapCamera_Levels(const Pass& pass) {
  if (pass.id != lastPass_) return;
  ColourLevels(0);
  SetActive(SpeedTrap_CameraContainer, false);
  SetActive(SpeedTrap_BestRecordContainer, false);
  SetActive(SpeedTrap_CurrentRecordContainer, false);
  isSpeedTrapCamera_Stage = false;
}

}  // namespace velmora
