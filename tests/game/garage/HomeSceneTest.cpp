/*
 * Starts the garage from saved files alone and compares what appears on screen and in the scene
 * with those files. The files have to be written before StartGarage, since the scene is expected
 * to pick them up as it starts.
 */
#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "game/cars/profiles/Car_Profile.h"
#include "game/garage/Garage_Master.h"
#include "game/garage/PlayerCarsMaster.h"
#include "support/GarageSceneFixture.h"

using namespace velmora;

using HomeScene = GarageSceneFixture;

// A returning player at home: the header shows the stored wallet, and the turntable holds the
// player's own car standing on it (no stand-in car beside it).
TEST_F(HomeScene, TheHeaderShowsTheWalletAndTheTurntableThePlayersCar) {
  SeedGuest("Player_#7");
  WriteText(Root() + "Player_#7//Tutorial/GameTutorial.json", R"({"IntroRaceTutorialsIndx":1,"TutorialsCompleteIndx":1})");
  // The active id 3 has to match an entry in the car list; the id counter is 3 as well, though
  // only one car is listed.
  WriteText(Root() + "Player_#7/PlayerCars/PlayerCarsData.json",
            R"({"playerCarsID_Database":{"Car_ID_Count":3},)"
            R"("playerActiveCar_Database":{"ActiveCarBrand":"Qasr","ActiveCarName":"Wadi","ActiveCarID":3},)"
            R"("playerCars_Profiles":[{"Player_CarBrand":"Qasr","Player_CarName":"Wadi","Player_CarID":3}]})");
  WriteText(Root() + "Player_#7/PlayerData/PlayerData.json", R"({"Player_Money":25000,"Player_Golds":40})");
  StartGarage();
  ASSERT_TRUE(RunUntil([&] { return Shown("Canvas/HomeMenu"); }, 12.0f));
  EXPECT_EQ(Find("Canvas/HomeHeaderMenu/PlayerMoney")->GetComponent<Text>()->text, "25,000");
  EXPECT_EQ(Find("Canvas/HomeHeaderMenu/PlayerGolds")->GetComponent<Text>()->text, "40");

  EXPECT_EQ(engine->FindByPath("Garage/ShowroomCar"), nullptr);
  GameObject* car = PlayerCarsMaster::instance->Player.get();
  ASSERT_NE(car, nullptr);
  EXPECT_EQ(car->GetComponent<Car_Profile>()->CarName, "Wadi");
  // Gives the car time to be parked and come to rest; a car without ground under it would by then
  // be far below the height limit checked at the end.
  Run(3.0f);
  const glm::vec3 spot = Garage_Master::instance->CarParkingPosition->transform()->position();
  const glm::vec3 at = car->transform()->position();
  EXPECT_LT(glm::distance(glm::vec2(at.x, at.z), glm::vec2(spot.x, spot.z)), 0.2f);
  EXPECT_NEAR(at.y, spot.y, 0.3f) << "it stands on the floor, it does not fall through";
}
