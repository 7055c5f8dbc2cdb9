/*
 * Records a car's pose and axes, one entry per physics step, and replays them through a chain of
 * steps that FixedUpdate runs in a fixed order, each acting only while its flag is set. Recording
 * appends to carInputsProfiles, playback reads it through RecordsIndx, saving writes it with the
 * start pose, and loading replaces both. A new take goes clear, record, rewind, play. Recording
 * and playing stay on until a clear or a rewind drops them, while clear, rewind, save and load
 * requests last one step.
 */
#include "game/cars/recorder/carRecorder.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/io/Assets.h"
#include "engine/io/Files.h"
#include "engine/io/SaveFile.h"
#include "engine/physics/RigidBody.h"
#include "engine/platform/Application.h"
#include "engine/reflect/Codecs.h"
#include "engine/ui/Slider.h"
#include "game/cars/physics/CarController.h"
#include "game/cars/recorder/CarInputsProfile_Database.h"

namespace velmora {

VELMORA_COMPONENT(carRecorder);

namespace {

// Half a step of the recording per playback step: one entry per physics step of 0.02 s.
constexpr float kPlaybackDivisor = 6.667f;
constexpr float kFarthest = 100000.0f;

// The limit is inclusive and holds for each component, not for the vector's length.
bool Sound(const Vector3Record& v, float limit) {
  return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z) && std::fabs(v.x) <= limit &&
         std::fabs(v.y) <= limit && std::fabs(v.z) <= limit;
}

}  // namespace

// Takes go to the save root rather than beside the game's own files.
void carRecorder::Start() {
  Project_TimeStep_ToCaptureInputs = 0.02f;
  TrailerRecordingsPath = Application::persistentDataPath() + "/0-Trailers/";
  if (!TrailerRecordingsPath.empty() && !Files::IsDirectory(TrailerRecordingsPath))
    Files::CreateDirectories(TrailerRecordingsPath);
}

// Clearing comes before recording, rewinding and playing, so dropping their flags cancels them
// within the same step. Rewinding cancels playing in the same way: a play request has to arrive in
// a later step than the rewind. Loading is last, so a new take is first used in the next step.
void carRecorder::FixedUpdate() {
  SliderSetup();
  SliderFollow();
  Clear();
  Record();
  Rewind();
  Play();
  Save();
  Load();
}

// The maximum is set once per request, so it has to be requested again after the take grows or is
// replaced.
void carRecorder::SliderSetup() {
  if (!inputsSlider_Setup) return;
  if (Slider* s = inputsSlider.get()) s->maxValue = static_cast<float>(carInputsProfiles.size());
  inputsSlider_Setup = false;
}

void carRecorder::SliderFollow() {
  Slider* s = inputsSlider.get();
  if (!inputsSlider_Debug || !s || carInputsProfiles.empty()) return;
  // The slider's maximum is the entry count, one past the last index: with 5 entries a value of 5
  // is brought down to 4, and 2.7 truncates to 2. An empty take must be ruled out first, as the
  // upper bound would be -1.
  const auto i = static_cast<size_t>(std::clamp(static_cast<int>(s->value), 0, static_cast<int>(carInputsProfiles.size()) - 1));
  Debug_carInputsProfile = carInputsProfiles[i];
  Place(Debug_carInputsProfile.CarPosition.vec(), Debug_carInputsProfile.CarRotation.vec());
}

// Takes the same pair that Record stores, a position and local Euler angles. The body is given the
// pose the transform ends up with, so the two do not disagree.
void carRecorder::Place(const glm::vec3& position, const glm::vec3& euler) {
  Transform* t = transform();
  t->SetPosition(position);
  t->SetLocalEulerAngles(euler);
  if (auto* body = gameObject()->GetComponent<RigidBody>()) {
    body->SetPosition(t->position());
    body->SetRotation(t->rotation());
  }
}

void carRecorder::Clear() {
  if (!Clear_Records_Now) return;
  Clear_Records_Now = Start_Recording_Now = Replay_Records_Now = Play_Records_Now = false;
  // The pose at the moment of clearing becomes the start pose, which Save writes and Rewind
  // returns to.
  CarPosition = transform()->position();
  CarRotation = transform()->localEulerAngles();
  if (auto* body = gameObject()->GetComponent<RigidBody>()) body->isKinematic = false;
  if (auto* hub = gameObject()->GetComponent<CarController>()) hub->AiInput = false;
  ClipTimer = ClipTimer_Rounded = Timer = 0.0f;
  RecordsIndx = 0;
  carInputsProfiles.clear();
}

// The clock is kept to the millisecond, halves to the even one.
void carRecorder::Record() {
  auto* hub = gameObject()->GetComponent<CarController>();
  if (!Start_Recording_Now || !hub) return;
  ClipTimer += Time::fixedDeltaTime();
  // Only the stored copy is rounded; ClipTimer keeps the full sum, so rounding errors do not build
  // up. For example 0.0625 s gives 62.5, then 62, and is stored as 0.062.
  ClipTimer_Rounded = static_cast<float>(std::nearbyint(static_cast<double>(ClipTimer) * 1000.0) / 1000.0);
  _SteerAxis = hub->_SteerAxis;
  _ThrottleAxis = hub->_ThrottleAxis;
  _ThrottleAndBrakeAxis = hub->_ThrottleAndBrakeAxis;
  _BrakeAxis = hub->_BrakeAxis;
  _HandbrakeAxis = hub->_HandbrakeAxis;
  carInputsProfiles.push_back({ClipTimer_Rounded, Vector3Record(transform()->position()),
                               Vector3Record(transform()->localEulerAngles()), _SteerAxis, _ThrottleAxis,
                               _ThrottleAndBrakeAxis, _BrakeAxis, _HandbrakeAxis});
}

void carRecorder::Rewind() {
  if (!Replay_Records_Now) return;
  Replay_Records_Now = Start_Recording_Now = Play_Records_Now = false;
  // A kinematic body stays at the start pose until Play makes it dynamic again, and zeroed axes
  // keep earlier input from lasting into the wait.
  if (auto* body = gameObject()->GetComponent<RigidBody>()) body->isKinematic = true;
  if (auto* hub = gameObject()->GetComponent<CarController>()) {
    hub->AiInput = true;
    hub->_SteerAxis = hub->_ThrottleAxis = hub->_ThrottleAndBrakeAxis = hub->_BrakeAxis = hub->_HandbrakeAxis = 0.0f;
  }
  Place(CarPosition, CarRotation);
  Timer = 0.0f;
  RecordsIndx = 0;
}

// One entry a step, the pace the take was recorded at; the last entry is not played.
void carRecorder::Play() {
  if (!Play_Records_Now) return;
  if (auto* body = gameObject()->GetComponent<RigidBody>()) body->isKinematic = false;
  Timer += Time::fixedDeltaTime();
  // With 3 entries, indexes 0 and 1 are played and index 2 returns here: the car is no longer
  // placed, and the axes written last stay on the controller.
  if (carInputsProfiles.empty() || RecordsIndx >= static_cast<int>(carInputsProfiles.size()) - 1) return;
  const CarInputsProfile& step = carInputsProfiles[static_cast<size_t>(RecordsIndx)];
  Place(step.CarPosition.vec(), step.CarRotation.vec());
  if (auto* hub = gameObject()->GetComponent<CarController>()) {
    hub->_SteerAxis = step._SteerAxis;
    hub->_ThrottleAxis = step._ThrottleAxis;
    hub->_BrakeAxis = step._BrakeAxis;
    hub->_HandbrakeAxis = step._HandbrakeAxis;
  }
  // 0.02 / 6.667 is about 0.003 s, less than one physics step of 0.02 s, so the index advances on
  // each step. The timer is zeroed, not reduced, so a longer step still advances one entry.
  if (Timer >= Project_TimeStep_ToCaptureInputs / kPlaybackDivisor) {
    Timer = 0.0f;
    ++RecordsIndx;
  }
}

// The name becomes a file name: one without separators or "..", so a take stays in its folder.
void carRecorder::Save() {
  if (!Save_Records_Now) return;
  // Dropped before the checks, so a failed save is reported once instead of on each step.
  Save_Records_Now = false;
  if (FileName.empty()) {
    Log::Error("FileName is empty !");
    return;
  }
  if (!SafePath::IsSafeName(FileName) || !SafePath::IsInside(TrailerRecordingsPath, TakePath())) {
    Log::Error("FileName \"", FileName, "\" cannot name a take in ", TrailerRecordingsPath);
    return;
  }
  const CarInputsProfile_Database take(CarPosition.x, CarPosition.y, CarPosition.z, CarRotation.x, CarRotation.y,
                                       CarRotation.z, carInputsProfiles);
  if (!SaveFile::Write(TakePath(), take)) Log::Error("the take ", TakePath(), " could not be written");
}

// A take that does not parse, or places the car out of the world, is refused and the one held
// stays; axes beyond their travel are brought back to it.
void carRecorder::Load() {
  if (!Get_Records_Now) return;
  Get_Records_Now = false;
  auto text = Assets::ReadText(CarInputsFile);
  // Parsing and repair work on this local take; the members change only after the last check.
  CarInputsProfile_Database take;
  if (!text || !reflect::ReadText(*text, take)) {
    Log::Error("the take \"", CarInputsFile, "\" is missing or does not parse");
    return;
  }
  bool sound = Sound(take.CarPosition, kFarthest) && Sound(take.CarRotation, 360.0f * 4);
  for (CarInputsProfile& step : take.carInputsProfiles) {
    sound = sound && std::isfinite(step.ClipTime) && Sound(step.CarPosition, kFarthest) && Sound(step.CarRotation, 360.0f * 4);
    // clamp would let a NaN through, so finiteness is tested first: 1.5 becomes 1, while NaN and
    // infinity become 0.
    for (float* axis : {&step._SteerAxis, &step._ThrottleAxis, &step._ThrottleAndBrakeAxis, &step._BrakeAxis,
                        &step._HandbrakeAxis})
      *axis = std::isfinite(*axis) ? std::clamp(*axis, -1.0f, 1.0f) : 0.0f;
  }
  if (!sound) {
    Log::Error("the take \"", CarInputsFile, "\" places the car out of the world; not loaded");
    return;
  }
  // RecordsIndx is left alone, so the new take needs a rewind to play from its first entry.
  CarPosition = take.CarPosition.vec();
  CarRotation = take.CarRotation.vec();
  carInputsProfiles = std::move(take.carInputsProfiles);
}

}  // namespace velmora
