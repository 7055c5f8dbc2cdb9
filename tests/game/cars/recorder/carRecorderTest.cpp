/*
 * Drives a carRecorder on a bare car through fixed 0.02 s steps and checks recording, playback,
 * saving, loading and the staged start of a take. Requests are made by setting the recorder's
 * flags, and a step has to run before their effect can be read, so the tests alternate between
 * setting fields and calling Steps. A take is the list in carInputsProfiles, which is recorded,
 * filled by hand through Entry or read from a JSON file. The last test hands the flags over to
 * carRecorder_Manager, which loads, rewinds and plays on a timer.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/physics/RigidBody.h"
#include "game/cars/physics/Car.h"
#include "game/cars/physics/CarController.h"
#include "game/cars/recorder/CarInputsProfile_Database.h"
#include "game/cars/recorder/carRecorder.h"
#include "game/cars/recorder/carRecorder_Manager.h"
#include "tests/support/EngineFixture.h"

using namespace velmora;

namespace {

// A body without gravity or colliders that stays where the recorder puts it.
class CarRecorderTest : public EngineFixture {
 protected:
  // Leaves hub and recorder pointing at the new car, so a second call within one test drops the
  // handles to the first.
  GameObject* MakeCar(const char* name = "Car") {
    GameObject* o = GameObject::Create(name);
    o->AddComponent<RigidBody>()->useGravity = false;
    hub = o->AddComponent<CarController>();
    hub->disableInput = true;
    recorder = o->AddComponent<carRecorder>();
    return o;
  }
  void Steps(int n) {
    for (int i = 0; i < n; ++i) engine->Step(0.02f);
  }
  // Gives the entry a throttle of 0.5 so that playback shows in the controller as well as in the
  // position; the other axes keep their defaults.
  static CarInputsProfile Entry(float t, glm::vec3 at) {
    CarInputsProfile e;
    e.ClipTime = t;
    e.CarPosition = Vector3Record(at);
    e._ThrottleAxis = 0.5f;
    return e;
  }

  CarController* hub = nullptr;
  carRecorder* recorder = nullptr;
};

TEST_F(CarRecorderTest, ASecondRecordedAtTheStepIsFiftyEntriesToTheMillisecond) {
  MakeCar();
  Steps(1);
  // Clearing gets a step of its own before recording starts, so the count below comes from the
  // fifty recorded steps alone.
  recorder->Clear_Records_Now = true;
  Steps(1);
  hub->_SteerAxis = -0.3f;
  hub->_ThrottleAxis = 0.8f;
  recorder->Start_Recording_Now = true;
  Steps(50);
  recorder->Start_Recording_Now = false;
  ASSERT_EQ(recorder->carInputsProfiles.size(), 50u);
  // Recording begins in the first step after the flag is set, so entry 0 already carries 0.02 and
  // entry 49 carries 1.0.
  for (size_t i = 0; i < 50; ++i) ASSERT_FLOAT_EQ(recorder->carInputsProfiles[i].ClipTime, 0.02f * (i + 1)) << i;
  // Compared exactly, unlike in the loop: adding up 0.02f fifty times in float can miss 1.0, so
  // the stored time must not carry that drift.
  EXPECT_EQ(recorder->carInputsProfiles.back().ClipTime, 1.0f);
  EXPECT_EQ(recorder->carInputsProfiles[10]._SteerAxis, -0.3f);
  EXPECT_EQ(recorder->carInputsProfiles[10]._ThrottleAxis, 0.8f);
}

TEST_F(CarRecorderTest, PlaybackPlacesTheCarAStepAnEntryAndStopsBeforeTheLast) {
  GameObject* car = MakeCar();
  Steps(1);
  recorder->carInputsProfiles = {Entry(0.02f, {1, 0, 0})};
  recorder->Replay_Records_Now = true;
  recorder->Play_Records_Now = true;
  Steps(3);
  EXPECT_EQ(recorder->RecordsIndx, 0) << "a one-entry take plays nothing";
  EXPECT_NE(car->transform()->position().x, 1.0f);

  recorder->carInputsProfiles = {Entry(0.02f, {1, 0, 0}), Entry(0.04f, {2, 0, 0}), Entry(0.06f, {3, 0, 0})};
  // Rewinding gets a step without a play request, which shows that it alone makes the body
  // kinematic and switches the controller to AiInput.
  recorder->Replay_Records_Now = true;
  Steps(1);
  EXPECT_TRUE(car->GetComponent<RigidBody>()->isKinematic);
  EXPECT_TRUE(hub->AiInput);
  recorder->Play_Records_Now = true;
  Steps(1);
  EXPECT_EQ(car->transform()->position().x, 1.0f);
  EXPECT_EQ(hub->_ThrottleAxis, 0.5f);
  Steps(1);
  EXPECT_EQ(car->transform()->position().x, 2.0f);
  // More steps than the take has left: the index must come to rest at 2, the last of three
  // entries, and the body must be handed back to physics.
  Steps(3);
  EXPECT_EQ(recorder->RecordsIndx, 2);
  EXPECT_FALSE(car->GetComponent<RigidBody>()->isKinematic);
}

TEST_F(CarRecorderTest, ATakeIsSavedUnderItsNameAndReadsBackTheSame) {
  MakeCar();
  Steps(1);
  recorder->CarPosition = {4, 0.5f, -2};
  recorder->CarRotation = {0, 90, 0};
  recorder->carInputsProfiles = {Entry(0.02f, {4, 0.5f, -2}), Entry(0.04f, {4, 0.5f, -1.5f})};
  recorder->FileName = "Opening Shot";
  recorder->Save_Records_Now = true;
  Steps(1);
  const std::string path = recorder->TrailerRecordingsPath + "Opening Shot.json";
  ASSERT_TRUE(Files::Exists(path));
  // The assert on the file's existence comes first because the text is dereferenced below without
  // a check.
  auto text = Files::ReadText(path);
  // Searching backwards from position 0 can only match at the very start, so this is a prefix
  // test. It pins the key order and the way whole numbers keep a decimal, as in 4.0.
  EXPECT_EQ(text->rfind("{\"CarPosition\":{\"x\":4.0,\"y\":0.5,\"z\":-2.0},\"CarRotation\":", 0), 0u) << *text;

  GameObject* other = MakeCar("Other");
  Steps(1);
  recorder = other->GetComponent<carRecorder>();
  recorder->CarInputsFile = path;
  recorder->Get_Records_Now = true;
  Steps(1);
  EXPECT_EQ(recorder->CarRotation, glm::vec3(0, 90, 0));
  ASSERT_EQ(recorder->carInputsProfiles.size(), 2u);
  EXPECT_EQ(recorder->carInputsProfiles[1], Entry(0.04f, {4, 0.5f, -1.5f}));
}

TEST_F(CarRecorderTest, ANameThatWouldLeaveTheFolderOrNoNameWritesNothing) {
  MakeCar();
  Steps(1);
  recorder->carInputsProfiles = {Entry(0.02f, {0, 0, 0})};
  struct Case {
    const char* name;
    const char* logged;
  };
  for (Case c : {Case{"", "FileName is empty !"}, Case{"../Stolen", "cannot name a take"},
                 Case{"a/b", "cannot name a take"}, Case{"a\\b", "cannot name a take"},
                 Case{"..", "cannot name a take"}}) {
    SCOPED_TRACE(c.name);
    // A fresh capture for each name, so a message logged for an earlier case cannot satisfy a
    // later one.
    LogCapture log;
    recorder->FileName = c.name;
    recorder->Save_Records_Now = true;
    Steps(1);
    EXPECT_TRUE(log.Contains(c.logged));
    // The request is dropped even when the save is refused; otherwise it would be tried again in
    // the next step.
    EXPECT_FALSE(recorder->Save_Records_Now);
  }
  EXPECT_TRUE(Files::ListFiles(recorder->TrailerRecordingsPath).empty());
  EXPECT_FALSE(Files::Exists(dataDir + "/Stolen.json"));
}

TEST_F(CarRecorderTest, ATakeOutOfTheWorldIsRefusedAndAxesAreKeptToTheirTravel) {
  MakeCar();
  Steps(1);
  recorder->carInputsProfiles = {Entry(0.02f, {1, 0, 0})};
  const std::string far = dataDir + "/far.json", wild = dataDir + "/wild.json";
  // The list in this file is empty, so a size of 1 after the load proves that the held take was
  // not replaced.
  Files::WriteAtomic(far, R"({"CarPosition":{"x":1e9,"y":0,"z":0},"carInputsProfiles":[]})");
  Files::WriteAtomic(wild, R"({"carInputsProfiles":[{"ClipTime":0.02,"_SteerAxis":5,"_BrakeAxis":-3}]})");
  LogCapture log;
  recorder->CarInputsFile = far;
  recorder->Get_Records_Now = true;
  Steps(1);
  EXPECT_TRUE(log.Contains("out of the world"));
  EXPECT_EQ(recorder->carInputsProfiles.size(), 1u) << "the take held stays";
  recorder->CarInputsFile = wild;
  recorder->Get_Records_Now = true;
  Steps(1);
  ASSERT_EQ(recorder->carInputsProfiles.size(), 1u);
  // The size is 1 for both the old take and the new one, so it is these limits that show the file
  // was read: 5 becomes 1 and -3 becomes -1.
  EXPECT_EQ(recorder->carInputsProfiles[0]._SteerAxis, 1.0f);
  EXPECT_EQ(recorder->carInputsProfiles[0]._BrakeAxis, -1.0f);
}

TEST_F(CarRecorderTest, TheStagingLoadsRewindsAndPlaysEachCarOnItsCountdown) {
  GameObject* holder = GameObject::Create("Holder");
  GameObject* car = MakeCar();
  car->AddComponent<Car>();
  // The profile names the holder and not the car, so the recorder has to be found on a child of
  // CarObject.
  car->transform()->SetParent(holder->transform(), false);
  // Starting from zero means the 7 expected below can only have come from the file.
  recorder->CarPosition = {0, 0, 0};
  const std::string take = dataDir + "/take.json";
  Files::WriteAtomic(take, R"({"CarPosition":{"x":7,"y":0,"z":0},"carInputsProfiles":[
    {"ClipTime":0.02,"CarPosition":{"x":7,"y":0,"z":1}},{"ClipTime":0.04,"CarPosition":{"x":7,"y":0,"z":2}}]})");
  auto* stage = GameObject::Create("Stage")->AddComponent<carRecorder_Manager>();
  CarRecordProfile p;
  p.PlayAfter = 0.6f;
  p.CarInputsFile = take;
  p.CarObject = holder;
  stage->CarRecordProfiles = {p};
  stage->Activate_CarRecorder_Manager = true;
  // The stages are checked at 0.2 s (loaded and detached), 0.5 s (rewound) and 0.7 s (playing),
  // around a countdown of 0.6 s.
  engine->RunFor(0.2f, 1.0f / 60.0f);
  EXPECT_EQ(car->transform()->parent(), nullptr) << "taken out of its holder to play";
  EXPECT_EQ(recorder->CarPosition.x, 7.0f);
  engine->RunFor(0.3f, 1.0f / 60.0f);
  EXPECT_EQ(car->transform()->position().x, 7.0f) << "rewound to the take's start";
  engine->RunFor(0.2f, 1.0f / 60.0f);
  EXPECT_TRUE(recorder->Play_Records_Now);
  // Read from the stage's list because p was copied into it. The countdown has to stop at exactly
  // zero and not run on below it.
  EXPECT_EQ(stage->CarRecordProfiles[0].PlayAfter, 0.0f);
}

}  // namespace
