/*
 * Copies a saved car level from a score folder into the car's profile, in two stages that Update
 * starts from flags. The first stage lists the folder and raises the flag of the second, so one
 * request can run through both in the same Update.
 */
#include "game/cars/profiles/Car_Profile_Editor.h"

#include <filesystem>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/io/SaveFile.h"
#include "game/cars/profiles/Car_Profile.h"

namespace velmora {

VELMORA_COMPONENT(Car_Profile_Editor);

void Car_Profile_Editor::Update() {
  if (Get_ScoreData_Now) GetScoreData();
  if (Apply_ScoreData_Now) ApplyScoreData();
}

void Car_Profile_Editor::GetScoreData() {
  const Car_Profile* profile = gameObject()->GetComponent<Car_Profile>();
  if (!profile) return;
  AiCars_ScoreFilesPath = Car_Profile::ScoreFilesFolder(profile->CarBrand, profile->CarName);
  Scores_DatabaseFiles = Files::ListFiles(AiCars_ScoreFilesPath);
  Get_ScoreData_Now = false;
  Apply_ScoreData_Now = true;
}

void Car_Profile_Editor::ApplyScoreData() {
  // An empty list leaves the request pending until files are listed.
  if (Scores_DatabaseFiles.empty()) return;
  Car_Profile* profile = gameObject()->GetComponent<Car_Profile>();
  for (const std::string& file : Scores_DatabaseFiles) {
    // The stem drops the extension: for an object named "A", "A.json" matches and "AB.json" does
    // not.
    if (std::filesystem::path(file).stem().string() != gameObject()->name) continue;
    Car_Profile::AiCarsScorProfile_Database score;
    if (!profile || SaveFile::Read(AiCars_ScoreFilesPath + file, score) != LoadResult::Loaded) continue;
    // Written as a negated range so that NaN, which fails both comparisons, is refused too.
    if (!(score.CarLevel >= 0 && score.CarLevel <= 1000)) {
      Log::Warning(Car_Profile::LabelOf(gameObject()), ": score file ", file, " holds CarLevel ", score.CarLevel,
                   ", outside 0 to 1000: left out");
      continue;
    }
    profile->CarLevel = score.CarLevel;
  }
  Apply_ScoreData_Now = false;
}

}  // namespace velmora
