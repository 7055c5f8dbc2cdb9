#pragma once
#include <glm/glm.hpp>

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/DocumentContext.h"
#include "engine/core/Ref.h"
#include "engine/reflect/GlmCodecs.h"
#include "engine/reflect/Record.h"
#include "game/cars/recorder/CarInputsProfile.h"
#include "game/shell/saves/Paths_Master.h"

namespace velmora {

class Slider;

// A filming tool: records a car's pose and inputs every physics step while someone drives it,
// saves the take as JSON, loads a take and plays it back on the car. Driven by request flags.
class carRecorder : public Component {
 public:
  std::vector<CarInputsProfile> carInputsProfiles;
  glm::vec3 CarPosition{0.0f}, CarRotation{0.0f};
  float Project_TimeStep_ToCaptureInputs = 0.02f;
  bool Clear_Records_Now = false, Start_Recording_Now = false, Replay_Records_Now = false, Play_Records_Now = false,
       Save_Records_Now = false, Get_Records_Now = false;
  std::string FileName;
  // The packaged take to load.
  std::string CarInputsFile;
  std::string TrailerRecordingsPath;
  int RecordsIndx = 0;
  float Timer = 0, ClipTimer = 0, ClipTimer_Rounded = 0;
  float _SteerAxis = 0, _ThrottleAxis = 0, _ThrottleAndBrakeAxis = 0, _BrakeAxis = 0, _HandbrakeAxis = 0;
  Ref<Slider> inputsSlider;
  bool inputsSlider_Setup = false, inputsSlider_Debug = false;
  CarInputsProfile Debug_carInputsProfile;
  VELMORA_FIELDS(carRecorder, Clear_Records_Now, Start_Recording_Now, Replay_Records_Now, Play_Records_Now,
                 Save_Records_Now, Get_Records_Now, FileName, CarInputsFile, inputsSlider, inputsSlider_Setup,
                 inputsSlider_Debug)

  // The take's file in the recordings folder.
  std::string TakePath() const { return Paths_Master::FileIn(TrailerRecordingsPath, FileName); }

  void Start() override;
  void FixedUpdate() override;

 private:
  void SliderSetup();
  void SliderFollow();
  void Clear();
  void Record();
  void Rewind();
  void Play();
  void Save();
  void Load();
  void Place(const glm::vec3& position, const glm::vec3& euler);
};

}  // namespace velmora
