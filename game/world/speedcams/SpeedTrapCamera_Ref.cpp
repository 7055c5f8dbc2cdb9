/*
 * Keeps a camera's best speed in its own file. Request flags polled in Update drive the work:
 * Start asks for the folder setup, which waits for Paths_Master and then asks for the read, while
 * Gameplay_SpeedTrap_Master asks for a save after a new record. The star icons get their level
 * through LightStars and redraw in their own Update.
 */
#include "game/world/speedcams/SpeedTrapCamera_Ref.h"

#include <algorithm>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/io/SaveFile.h"
#include "engine/reflect/Codecs.h"
#include "game/shell/saves/Paths_Master.h"
#include "game/world/speedcams/SpeedTrap_Icon_Ref.h"
#include "game/world/speedcams/SpeedtrapCamera_Database.h"

namespace velmora {

VELMORA_COMPONENT(SpeedTrapCamera_Ref);

void SpeedTrapCamera_Ref::Start() {
  HiddenMarker::Start();
  SetupPathNow = true;
}

void SpeedTrapCamera_Ref::Update() {
  Speedtraps_Data_Setup();
  Speedtraps_SaveData();
  Speedtraps_RetriveData();
}

std::string SpeedTrapCamera_Ref::RecordFile() const {
  return Paths_Master::FileIn(Speedtraps_Database_Path, SpeedtrapID + "_" + Speedtraps_Database_EndPoint);
}

void SpeedTrapCamera_Ref::LightStars(int level) {
  for (const Ref<SpeedTrap_Icon_Ref>& icon : speedTrap_Icon_Refs)
    if (icon) {
      icon->SpeedLevel = level;
      icon->SetupStarsNow = true;
    }
}

void SpeedTrapCamera_Ref::Speedtraps_Data_Setup() {
  // The request stays set until the folder's path is known, so the setup is tried again on the
  // next frame.
  if (!SetupPathNow) return;
  Paths_Master* paths = Paths_Master::instance.get();
  // The account's folders are not built yet.
  if (!paths || paths->Speedtraps_Database_Path.empty()) return;
  Speedtraps_Database_Path = paths->Speedtraps_Database_Path;
  Speedtraps_Database_EndPoint = paths->SpeedTraps_EndPoint;
  speedTrap_Icon_Refs.clear();
  if (GameObject* icon = SpeedTrapIcon.get())
    for (SpeedTrap_Icon_Ref* i : icon->GetComponentsInChildren<SpeedTrap_Icon_Ref>(true)) speedTrap_Icon_Refs.emplace_back(i);
  // A folder created just now holds no records, so a read is asked for only when the folder was
  // already there.
  if (!Files::IsDirectory(Speedtraps_Database_Path)) Files::CreateDirectories(Speedtraps_Database_Path);
  else Invoke(0.25f, [this] { RetriveDataNow = true; });
  SetupPathNow = false;
}

void SpeedTrapCamera_Ref::Speedtraps_SaveData() {
  // A record asked for before the folder is known waits for it.
  if (!Save_Speedtrap_DataNow || Speedtraps_Database_Path.empty()) return;
  SpeedtrapCamera_Database record(SpeedtrapID, RecordedSpeed);
  if (SaveFile::Write(RecordFile(), record)) Log::Info("speed camera record saved: ", reflect::WriteText(record));
  else Log::Error("the speed camera record ", RecordFile(), " could not be written");
  // Dropped after a failed write too, so the error is logged once per request and not on each
  // frame.
  Save_Speedtrap_DataNow = false;
}

void SpeedTrapCamera_Ref::Speedtraps_RetriveData() {
  if (!RetriveDataNow) return;
  RetriveDataNow = false;
  SpeedtrapCamera_Database record;
  // Unless the file loads, the speed and the stars stay as they are.
  if (SaveFile::Read(RecordFile(), record) != LoadResult::Loaded) return;
  // A stored 1200 becomes 999 and a stored -5 becomes 0; the file itself is not rewritten here.
  int speed = std::clamp(record.RecordedSpeed, 0, kMaxRecordKmh);
  if (speed != record.RecordedSpeed)
    Log::Warning("speed camera record ", RecordFile(), " holds ", record.RecordedSpeed, " km/h; kept within 0 and ",
                 kMaxRecordKmh);
  RecordedSpeed = speed;
  SpeedLevel = SpeedTrap_CameraLevelsProfile::HeldBy(SpeedTraps, RecordedSpeed);
  LightStars(SpeedLevel);
}

}  // namespace velmora
