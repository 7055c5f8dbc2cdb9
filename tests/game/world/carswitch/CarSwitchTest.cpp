#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/physics/RigidBody.h"
#include "game/garage/PlayerCarsMaster.h"
#include "game/shell/ui/cards/Markers.h"
#include "game/world/carswitch/Gameplay_PlayerCars_Master.h"
#include "game/world/start/Gameplay_Master.h"
#include "support/MapWorldFixture.h"

using namespace velmora;

namespace {

// The player's car driving on the map with its owned cars read, and the garage spot's list.
class CarSwitch : public MapWorldFixture {
 protected:
  void SetUp() override {
    MapWorldFixture::SetUp();
    GameObject* driven = SpawnPlayerCar(glm::vec3(10.0f, 0.3f, 20.0f));
    driven->tag = "Player";
    driven->transform()->SetEulerAngles(glm::vec3(0.0f, 70.0f, 0.0f));
    driver = GameObject::Create("Gameplay")->AddComponent<Gameplay_Master>();
    // Only its list is used here: the file behind it has tests of its own.
    owned = GameObject::Create("Cars")->AddComponent<PlayerCarsMaster>();
    owned->SetEnabled(false);
    garage = GameObject::Create("Garage")->AddComponent<Gameplay_PlayerCars_Master>();
    garage->PlayerCar_Card = TemplateRef{"UI/Gameplay/PlayerCarCard"};
    garage->PlayerCars_ScrollViewContent = GameObject::Create("Content");
    Run(2.0f);  // the map's start finds the car
    ASSERT_EQ(driver->Player.get(), driven);
  }
  // The owned-cars list as its master read it, with the first car active.
  void Own(const std::vector<std::pair<std::string, std::string>>& cars) {
    CarsProfiles_Database& list = owned->CarsProfiles_Database;
    for (size_t i = 0; i < cars.size(); ++i) {
      PlayerCarProfile car;
      car.Player_CarBrand = cars[i].first;
      car.Player_CarName = cars[i].second;
      car.Player_CarID = static_cast<int>(i) + 1;
      list.playerCars_Profiles.push_back(car);
    }
    list.playerActiveCar_Database.ActiveCarBrand = cars[0].first;
    list.playerActiveCar_Database.ActiveCarName = cars[0].second;
    list.playerActiveCar_Database.ActiveCarID = 1;
    owned->isPlayerCarsDataRead = true;
    Run(1.2f);
  }
  std::vector<GameObject*> Players() { return GameObject::FindGameObjectsWithTag("Player"); }
  std::string Driven() {
    auto* profile = driver->Player ? driver->Player->GetComponent<Car_Profile>() : nullptr;
    return profile ? profile->CarName : "";
  }
  bool Marked(int i) {
    return garage->boxes[static_cast<size_t>(i)]->GetComponentInChildren<Card_Status_Ref>(true)->gameObject()->activeSelf();
  }

  Gameplay_Master* driver = nullptr;
  PlayerCarsMaster* owned = nullptr;
  Gameplay_PlayerCars_Master* garage = nullptr;
};

// After every pick exactly one car is the player's, the driven one, in the old car's place and
// heading half a metre up, held still for the first second.
TEST_F(CarSwitch, EveryPickLeavesExactlyOnePlayerCar) {
  Own({{"Velmora", "Sandstorm"}, {"Velmora", "Simoom"}, {"Arvik", "Pell"}});
  ASSERT_EQ(garage->boxes.size(), 3u);
  EXPECT_TRUE(Marked(0)) << "the active car's card";
  struct Pick {
    const char* what;
    bool openFirst;  // the list was opened from the prompt, handing over the driven car
    bool strayCar;   // another car still tagged as the player's
    int card;
    const char* drives;
  };
  const Pick picks[] = {
      {"from the prompt", true, false, 1, "Simoom"},
      {"without the driven car handed over", false, false, 2, "Pell"},
      {"with a stray car tagged as the player's", true, true, 0, "Sandstorm"},
  };
  for (const Pick& p : picks) {
    SCOPED_TRACE(p.what);
    if (p.strayCar) GameObject::Create("Stray")->tag = "Player";
    if (p.openFirst) garage->OpenGarage();
    else garage->Player = nullptr;
    const glm::vec3 was = driver->Player->transform()->position();
    const float heading = driver->Player->transform()->eulerAngles().y;
    garage->GPPCM_GetCarSelection(p.card);
    Run(0.05f);
    ASSERT_EQ(Players().size(), 1u);
    EXPECT_EQ(Players()[0], driver->Player.get());
    EXPECT_EQ(Driven(), p.drives);
    EXPECT_TRUE(Marked(p.card));
    EXPECT_TRUE(driver->Player->GetComponent<RigidBody>()->isKinematic);
    Run(0.6f);
    const glm::vec3 at = driver->Player->transform()->position();
    EXPECT_NEAR(glm::distance(at, was + glm::vec3(0.0f, 0.5f, 0.0f)), 0.0f, 0.01f);
    EXPECT_NEAR(driver->Player->transform()->eulerAngles().y, heading, 0.1f);
    Run(0.6f);
    EXPECT_FALSE(driver->Player->GetComponent<RigidBody>()->isKinematic) << "released after a second";
    Run(3.0f);
    EXPECT_EQ(Players().size(), 1u);
  }
  EXPECT_EQ(owned->CarsProfiles_Database.playerActiveCar_Database.ActiveCarName, "Sandstorm")
      << "a swap changes no stored active car";
}

// Brand and name from the save only pick a packaged car: anything else is refused and the
// driven car stays.
TEST_F(CarSwitch, AnOwnedCarThatNamesNoPackagedCarIsRefused) {
  Own({{"Velmora", "Sandstorm"}, {"Nova", "Falcon"}, {"..", "PlayerCars/Velmora/Simoom"},
       {"Velmora", "Sandstorm Components/DriftBuild"}});
  GameObject* driven = driver->Player.get();
  for (int card : {1, 2, 3}) {
    SCOPED_TRACE(card);
    garage->OpenGarage();
    garage->GPPCM_GetCarSelection(card);
    Run(0.1f);
    EXPECT_EQ(driver->Player.get(), driven);
    ASSERT_EQ(Players().size(), 1u);
    EXPECT_EQ(Players()[0], driven);
    EXPECT_FALSE(fade->FadeIn) << "no fade for a refused pick";
  }
  EXPECT_TRUE(log->Contains("\"Nova/Falcon\" is not a packaged car"));
}

// Closing the list while the car still stands in the spot brings the prompt back.
TEST_F(CarSwitch, ClosingTheListInTheSpotBringsThePromptBack) {
  ui->Gameplay_Garage_Container = Container(false);
  for (bool inSpot : {true, false}) {
    SCOPED_TRACE(inSpot);
    garage->isGameplay_MyGarage_OnHold = inSpot;
    ui->Gameplay_Garage_InfoContainer->SetActive(inSpot);
    garage->OpenGarage();
    EXPECT_TRUE(Shown(ui->Gameplay_Garage_Container));
    EXPECT_FALSE(Shown(ui->Gameplay_Garage_InfoContainer));
    EXPECT_TRUE(garage->isGameplay_MyGarage_Stage);
    garage->CloseGarage();
    EXPECT_FALSE(Shown(ui->Gameplay_Garage_Container));
    EXPECT_EQ(Shown(ui->Gameplay_Garage_InfoContainer), inSpot);
    EXPECT_FALSE(garage->isGameplay_MyGarage_Stage);
  }
}

TEST_F(CarSwitch, WithOneOwnedCarNoCardIsMarkedAndAPickDoesNothing) {
  Own({{"Velmora", "Sandstorm"}});
  ASSERT_EQ(garage->boxes.size(), 1u);
  EXPECT_FALSE(Marked(0));
  GameObject* driven = driver->Player.get();
  garage->OpenGarage();
  garage->GPPCM_GetCarSelection(0);
  Run(0.1f);
  EXPECT_EQ(driver->Player.get(), driven);
}

}  // namespace
