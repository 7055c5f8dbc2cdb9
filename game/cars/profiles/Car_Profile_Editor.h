#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/reflect/Record.h"

namespace velmora {

// Design-time, on AI car templates: reads the car level that the score files hold back into
// the car's profile.
class Car_Profile_Editor : public Component {
 public:
  std::string AiCars_ScoreFilesPath;
  bool Get_ScoreData_Now = false;
  bool Apply_ScoreData_Now = false;
  std::vector<std::string> Scores_DatabaseFiles;

  VELMORA_FIELDS(Car_Profile_Editor, Get_ScoreData_Now, Apply_ScoreData_Now)

  void Update() override;

 private:
  void GetScoreData();
  void ApplyScoreData();
};

}  // namespace velmora
