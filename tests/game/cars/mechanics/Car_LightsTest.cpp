/*
 * Steps a car with three lamps frame by frame and checks what Car_Lights writes to the lamp
 * materials, the beam under the front lamp and the sound volume at switch-off; the horn is tested
 * on an object of its own. Frame puts speed, gear and brake on the input hub and then steps the
 * engine. Brake light builds up and fades over frames, so each result depends on the frames before
 * it in the same test. Value and Glow read the material the lamp's renderer holds at that moment.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/render/Light.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "game/cars/markers/Car_Lights_Ref.h"
#include "game/cars/mechanics/Car_Lights.h"
#include "game/cars/mechanics/Horn.h"
#include "game/cars/physics/CarController.h"
#include "game/cars/profiles/Car_Profile.h"
#include "game/cars/sound/SoundController.h"
#include "tests/support/EngineFixture.h"

using namespace velmora;

namespace {

// A car of three lamps whose input hub takes the speed, gear and pedals a test gives it.
class CarLightsTest : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    GameObject* car = GameObject::Create("Car");
    car->AddComponent<Car_Profile>()->isPlayer = true;
    hub = car->AddComponent<CarController>();
    hub->disableInput = true;
    sound = car->AddComponent<SoundController>();
    sound->SetEnabled(false);
    // The order fixes the indices used by the tests: lamps[0] is front, lamps[1] rear and lamps[2]
    // reverse.
    for (auto kind : {Car_Lights_Ref::Lamp::Front, Car_Lights_Ref::Lamp::Rear, Car_Lights_Ref::Lamp::Reverse}) {
      GameObject* lamp = GameObject::Create("Lamp");
      lamp->transform()->SetParent(car->transform(), false);
      auto mesh = std::make_shared<Mesh>();
      // Two points and no triangles are enough to give the lamp bounds, here 1.6 wide, 0.1 high
      // and 0.1 deep.
      mesh->vertices = {{-0.8f, 0.6f, 2.1f}, {0.8f, 0.7f, 2.2f}};
      mesh->RecalculateBounds();
      lamp->AddComponent<MeshFilter>()->SetMesh(mesh);
      // Each lamp gets its own material, so a value written for one cannot show up on another.
      lamp->AddComponent<MeshRenderer>()->sharedMaterials = {std::make_shared<Material>()};
      lamp->AddComponent<Car_Lights_Ref>()->lamp = kind;
      lamps.push_back(lamp->GetComponent<MeshRenderer>());
    }
    lights = car->AddComponent<Car_Lights>();
    lights->TurnOnCar = true;
  }
  void Frame(int speed, int gear, float brake, int frames = 1) {
    hub->Speed = speed;
    hub->Gear = gear;
    hub->_BrakeAxis = brake;
    for (int i = 0; i < frames; ++i) engine->Step(1.0f / 60.0f);
  }
  float Value(int lamp, const char* property) { return lamps[static_cast<size_t>(lamp)]->material()->GetFloat(property); }
  float Glow(int lamp) { return Value(lamp, "_EmissionStrength"); }

  CarController* hub = nullptr;
  SoundController* sound = nullptr;
  Car_Lights* lights = nullptr;
  std::vector<MeshRenderer*> lamps;
};

TEST_F(CarLightsTest, BrakeLightsRiseInStepsFadeOnReleaseAndShowWhenStanding) {
  // The steps run in sequence on the same car. Four braked frames give 0.4, ten more stop at 1.0,
  // three released ones leave 0.7 and ten more stop at 0. Braking in gear 0 at 80 km/h lights
  // nothing, while standing in first gear lights fully without the brake.
  struct Step {
    int speed, gear;
    float brake;
    int frames;
    float value;
  };
  // Factor 0.1 a frame: ten frames from dark to full.
  for (Step s : {Step{80, 3, 1, 4, 0.4f}, Step{80, 3, 1, 10, 1.0f}, Step{80, 3, 0, 3, 0.7f}, Step{80, 3, 0, 10, 0.0f},
                 Step{80, 0, 1, 5, 0.0f}, Step{0, 1, 0, 10, 1.0f}}) {
    SCOPED_TRACE(testing::Message() << s.speed << " km/h, gear " << s.gear << ", brake " << s.brake);
    Frame(s.speed, s.gear, s.brake, s.frames);
    EXPECT_NEAR(lights->BrakeEmissionValue, s.value, 1e-4f);
    EXPECT_NEAR(Value(1, "_RearLights"), s.value, 1e-4f);
    // The glow runs from 1 when dark to 6 at full, so a brake value of 0.4 gives 1 + 5 x 0.4 = 3.
    EXPECT_NEAR(Glow(1), 1.0f + 5.0f * s.value, 1e-3f);
  }
}

TEST_F(CarLightsTest, ReversingShowsReverseLightsAndNoBrakeLights) {
  // Lights the brake lamp fully by standing still, so the next frame shows that reversing puts it
  // out at once: a normal fade would leave 0.9.
  Frame(0, 1, 0, 10);
  ASSERT_EQ(Value(1, "_RearLights"), 1.0f);
  Frame(3, -1, 0);
  EXPECT_EQ(Value(1, "_RearLights"), 0.0f);
  EXPECT_EQ(Value(2, "_ReverseLights"), 1.0f);
  EXPECT_EQ(Glow(2), 6.0f);
  EXPECT_EQ(Glow(1), 1.0f);
  EXPECT_EQ(lights->isReversing, 1);
  Frame(3, 1, 0);
  EXPECT_EQ(Value(2, "_ReverseLights"), 0.0f);
  EXPECT_EQ(Glow(2), 1.0f);
  EXPECT_EQ(lights->isReversing, 0);
}

TEST_F(CarLightsTest, FrontLightsToggleOnceWithinTheirBlockAndLightTheRoad) {
  Frame(0, 0, 0);
  // SetUp adds no Light, so the beam has to exist by the end of the first frame, still switched
  // off.
  auto* beam = lamps[0]->gameObject()->GetComponentInChildren<Light>(true);
  ASSERT_NE(beam, nullptr);
  EXPECT_EQ(beam->type, Light::Spot);
  EXPECT_FALSE(beam->enabled());
  lights->TurnOn_Off_DayLights = true;
  Frame(0, 0, 0);
  EXPECT_TRUE(lights->DayLightsActive);
  EXPECT_EQ(Value(0, "_FrontLights"), 1.0f);
  EXPECT_EQ(Glow(0), 6.0f);
  EXPECT_TRUE(beam->enabled());
  // A request made too early is kept, not dropped: after 3 frames the flag is still raised, and by
  // 11 frames, about 0.18 s, it has been carried out.
  lights->TurnOn_Off_DayLights = true;  // within the block: waits
  Frame(0, 0, 0, 3);
  EXPECT_TRUE(lights->DayLightsActive);
  EXPECT_TRUE(lights->TurnOn_Off_DayLights);
  Frame(0, 0, 0, 8);
  EXPECT_FALSE(lights->DayLightsActive);
  EXPECT_FALSE(beam->enabled());
  EXPECT_EQ(Glow(0), 1.0f);
}

// A repaint or a skin hands a lamp a new material: the lights carry on on that one, and a lamp
// whose renderer went keeps the others going.
TEST_F(CarLightsTest, LampsFollowASwappedMaterialAndOutliveALostRenderer) {
  Frame(0, 1, 0, 10);
  // Holding the old material keeps it alive, so the end of the test can check that nothing more
  // was written to it.
  auto old = lamps[1]->sharedMaterials[0];
  lamps[1]->sharedMaterials = {std::make_shared<Material>()};
  // Only the renderer goes; the lamp object and its marker stay. lamps[2] must not be read after
  // this.
  Destroy(lamps[2]);
  // Three released frames from 1.0 give 0.7 on the new material, so the level is carried over and
  // does not restart from what that material held.
  Frame(80, 3, 0, 3);
  EXPECT_NEAR(Value(1, "_RearLights"), 0.7f, 1e-4f);
  EXPECT_NEAR(Glow(1), 1.0f + 5.0f * 0.7f, 1e-3f);
  EXPECT_EQ(old->GetFloat("_RearLights"), 1.0f) << "the material it had is left alone";
}

TEST_F(CarLightsTest, SwitchingTheCarOffDarkensEveryLampAndSilencesIt) {
  lights->TurnOn_Off_DayLights = true;
  Frame(0, 1, 0, 10);
  lights->TurnOffCar = true;
  Frame(0, 1, 0);
  EXPECT_FALSE(lights->TurnOffCar) << "a switch-off while the car is on is dropped";
  // TurnOnCar has to be lowered first, otherwise this request would be dropped like the one above.
  lights->TurnOnCar = false;
  lights->TurnOffCar = true;
  // Starts from full volume so that the drop to 0 can be seen.
  sound->volume = 1.0f;
  Frame(0, 1, 0);
  EXPECT_EQ(sound->volume, 0.0f);
  // Dark means the base glow of 1, not 0.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(Glow(i), 1.0f);
  EXPECT_FALSE(lights->DayLightsActive);
  EXPECT_FALSE(lights->TurnOnCar || lights->TurnOffCar);
}

TEST_F(CarLightsTest, TheHornSoundsWhileItsFlagIsSet) {
  GameObject* o = GameObject::Create("Horn");
  auto* source = o->AddComponent<AudioSource>();
  // Without this the source could start by itself, and the first check would not show that the
  // horn is silent until its flag is set.
  source->playOnAwake = false;
  source->clip = AudioClips::Get("Horn");
  auto* horn = o->AddComponent<Horn>();
  horn->HornAudio = source;
  Frame(0, 0, 0);
  EXPECT_FALSE(source->isPlaying());
  horn->isHornPlaying = true;
  Frame(0, 0, 0, 90);  // longer than the clip: it loops
  EXPECT_TRUE(source->isPlaying());
  EXPECT_TRUE(source->loop);
  EXPECT_EQ(horn->PlayHornIndx, 1);
  horn->isHornPlaying = false;
  Frame(0, 0, 0);
  EXPECT_FALSE(source->isPlaying());
  EXPECT_EQ(horn->PlayHornIndx, 0);
}

}  // namespace
