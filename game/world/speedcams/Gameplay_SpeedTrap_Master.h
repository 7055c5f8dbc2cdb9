#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/DocumentContext.h"
#include "engine/core/GameObject.h"
#include "engine/reflect/Record.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace velmora {

class SpeedTrapCamera_Ref;

// The map's speed cameras: a car entering a camera's zone fast enough flashes the screen, lights
// the levels its speed beat on the camera panel and, when faster than the camera's best, records
// the new best and lights the camera's stars. Speeds are kept in km/h and shown in the HUD's unit;
// the least speed of a pass is 50 in the HUD's unit (50 km/h, or 50 mph when the HUD shows miles).
class Gameplay_SpeedTrap_Master : public Component {
 public:
  static constexpr int kMinSpeed = 50;
  static constexpr float kFlashPeakExposure = 3.0f;
  static constexpr float kFlashPeakTime = 0.125f;

  static inline Ref<Gameplay_SpeedTrap_Master> instance;

  Ref<SpeedTrapCamera_Ref> speedTrapCamera_Ref;  // the camera last entered
  int PlayerSpeed = 0;                           // km/h, truncated
  int MinSpeed = kMinSpeed;  // in the HUD's unit
  Ref<GameObject> SpeedTrap_CameraContainer;
  Ref<GameObject> SpeedTrap_CurrentRecordContainer, SpeedTrap_BestRecordContainer, SpeedTrap_NewRecordContainer;
  Ref<Text> SpeedTrap_CurrentRecordText, SpeedTrap_BestRecordText, SpeedTrap_NewRecordText;
  std::vector<Ref<Image>> SpeedTrap_CameraLevels;
  bool triggerSpeedTrapCamera = false;
  bool enableSpeedTrapCamera_Flash = false, disableSpeedTrapCamera_Flash = false;
  float NewFlashValue = 0.0f, FlashValue = 1.15f;
  float timer = 0.0f;
  int SpeedLevel = 0;  // levels the last pass beat
  // The camera panel is up (the pause hides and restores it).
  bool isSpeedTrapCamera_Stage = false;

  VELMORA_FIELDS(Gameplay_SpeedTrap_Master, MinSpeed, SpeedTrap_CameraContainer, SpeedTrap_CurrentRecordContainer,
                 SpeedTrap_BestRecordContainer, SpeedTrap_NewRecordContainer, SpeedTrap_CurrentRecordText,
                 SpeedTrap_BestRecordText, SpeedTrap_NewRecordText, SpeedTrap_CameraLevels, triggerSpeedTrapCamera,
                 PlayerSpeed, SpeedLevel, isSpeedTrapCamera_Stage)

  // A speed in km/h as the HUD shows speeds: in its unit, followed by the unit's text.
  static std::string SpeedInHudUnit(int kmh);

  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;
  void Update() override;

 private:
  // One pass of one camera: what it was entered at, fixed at entry.
  struct Pass {
    Ref<SpeedTrapCamera_Ref> camera;
    int speedKmh = 0;
    int level = 0;
    long id = 0;
  };

  void SpeedTrap_Flash_Manager();
  void ReadPlayerSpeed();
  void StartPass();
  void Flash();
  void Setup_SpeedTrapCamera_Levels(const Pass& pass);
  void Display_NewRecord(const Pass& pass);
  void Display_BestRecord(const Pass& pass);
  void Reset_SpeedTrapCamera_Levels(const Pass& pass);
  void ColourLevels(int lit);
  void SetExposure(float stops);

  long lastPass_ = 0;
  int hudSpeed_ = 0;  // the speed as the HUD shows it, truncated
  float restExposure_ = 0.0f;  // the player's exposure, put back after the flash
  bool flashing_ = false;
};

}  // namespace velmora
