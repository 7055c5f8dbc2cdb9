#pragma once
#include <string>
#include <vector>

#include "engine/core/DocumentContext.h"
#include "engine/reflect/Record.h"
#include "game/world/markers/HiddenMarker.h"
#include "game/world/speedcams/SpeedTrap_CameraLevelsProfile.h"

namespace velmora {

class SpeedTrap_Icon_Ref;

// A speed camera's zone across the road: its id (which names its record file), its levels in
// ascending order, the icon holding its stars, and its best recorded speed, kept in its own file.
class SpeedTrapCamera_Ref : public HiddenMarker {
 public:
  // Records beyond any car's reach are no records.
  static constexpr int kMaxRecordKmh = 999;

  std::string SpeedtrapID;
  Ref<GameObject> SpeedTrapIcon;
  std::vector<SpeedTrap_CameraLevelsProfile> SpeedTraps;
  int RecordedSpeed = 0;  // km/h
  std::vector<Ref<SpeedTrap_Icon_Ref>> speedTrap_Icon_Refs;
  std::string Speedtraps_Database_Path;
  std::string Speedtraps_Database_EndPoint;
  bool SetupPathNow = false;
  bool Save_Speedtrap_DataNow = false;
  bool RetriveDataNow = false;
  int SpeedLevel = 0;  // the level the stored record holds
  VELMORA_FIELDS(SpeedTrapCamera_Ref, SpeedtrapID, SpeedTrapIcon, SpeedTraps, RecordedSpeed, SetupPathNow,
                 Save_Speedtrap_DataNow, RetriveDataNow, SpeedLevel)

  // The record file: folder + id + "_" + end-point + ".json".
  std::string RecordFile() const;
  // Every star icon lights the given number of stars.
  void LightStars(int level);

  void Start() override;
  void Update() override;

 private:
  void Speedtraps_Data_Setup();
  void Speedtraps_SaveData();
  void Speedtraps_RetriveData();
};

}  // namespace velmora
