/*
 * Puts trigger zones in the way of the player's car and checks the prompts, hold flags and
 * warnings that follow. A zone is a trigger box with a marker component on the same object, and
 * the marker decides what the contact does. The first test calls the car trigger's contact
 * callbacks directly, so speed and state can be set exactly; the second drives the car and lets
 * the physics deliver the contacts. Both read the outcome from the shared UI containers and from
 * the flags on the masters that the fixture creates.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "game/world/carswitch/Gameplay_PlayerCars_Master.h"
#include "game/world/markers/Markers.h"
#include "game/world/story/ObjectivesTrigger.h"
#include "game/world/respawn/GameplayPlayerRespawn_Master.h"
#include "game/world/station/GameplayGasStation_Master.h"
#include "support/MapWorldFixture.h"

using namespace velmora;

namespace {

class Zones : public MapWorldFixture {
 protected:
  void SetUp() override {
    MapWorldFixture::SetUp();
    station = GameObject::Create("Station")->AddComponent<GameplayGasStation_Master>();
    garage = GameObject::Create("Garage")->AddComponent<Gameplay_PlayerCars_Master>();
    respawn = GameObject::Create("Respawn")->AddComponent<GameplayPlayerRespawn_Master>();
    SpawnPlayerCar();
    carProfile->isCarActive = true;
  }
  // Returns the collider because the contact callbacks take one; the marker is reached through its
  // game object.
  template <class Marker>
  BoxCollider* Zone(glm::vec3 at, glm::vec3 size) {
    GameObject* o = GameObject::Create("Zone");
    o->transform()->SetPosition(at);
    auto* box = o->AddComponent<BoxCollider>();
    box->SetTrigger(true);
    box->SetSize(size);
    o->AddComponent<Marker>();
    return box;
  }
  GameplayGasStation_Master* station = nullptr;
  Gameplay_PlayerCars_Master* garage = nullptr;
  GameplayPlayerRespawn_Master* respawn = nullptr;
};

enum class Contact { Enter, Stay, Exit };

}  // namespace

// Stop zones act only once the car has nearly stopped inside, each prompt once per stop; the
// border acts on entry at any speed; a car that is not the active player's is ignored.
TEST_F(Zones, DispatchFollowsTheZoneTable) {
  // The boxes are 10 m wide and 100 m apart, so none overlaps another. Contact comes from the
  // calls below, not from where the car stands.
  BoxCollider* stationZone = Zone<GasStation_Ref>(glm::vec3(500.0f, 0.0f, 0.0f), glm::vec3(10.0f));
  BoxCollider* garageZone = Zone<Gameplay_MyGarage_Ref>(glm::vec3(600.0f, 0.0f, 0.0f), glm::vec3(10.0f));
  BoxCollider* border = Zone<Boarder_Ref>(glm::vec3(700.0f, 0.0f, 0.0f), glm::vec3(10.0f));
  struct Case {
    const char* name;
    BoxCollider* zone;
    Contact contact;
    // The two entry rows pin the limit: 3 still counts as stopped, 4 as moving.
    int speed;
    // Hold means the prompt has already been raised for this stop.
    bool onHoldBefore;
    bool stationDisabled;
    bool playerCar;
    bool promptAfter;  // the zone's prompt (the border: the warning)
    bool onHoldAfter;
  };
  // Entering while stopped shows the prompt but leaves the hold off; staying while stopped does
  // both, and leaving clears the hold. In "station stay while up" the hold is on and the prompt
  // starts hidden, so a prompt that is still hidden afterwards proves that no second one was
  // raised.
  const Case cases[] = {
      {"station entry stopped", stationZone, Contact::Enter, 3, false, false, true, true, false},
      {"station entry moving", stationZone, Contact::Enter, 4, false, false, true, false, false},
      {"station stay stopped", stationZone, Contact::Stay, 0, false, false, true, true, true},
      {"station stay while up", stationZone, Contact::Stay, 0, true, false, true, false, true},
      {"station stay moving", stationZone, Contact::Stay, 10, false, false, true, false, false},
      {"station exit", stationZone, Contact::Exit, 0, true, false, true, false, false},
      {"station ignored in the intro", stationZone, Contact::Stay, 0, false, true, true, false, false},
      {"garage stay stopped", garageZone, Contact::Stay, 2, false, false, true, true, true},
      {"garage exit", garageZone, Contact::Exit, 2, true, false, true, false, false},
      {"garage works in the intro", garageZone, Contact::Enter, 0, false, true, true, true, false},
      {"border at full speed", border, Contact::Enter, 250, false, false, true, true, false},
      {"not the player's car", border, Contact::Enter, 0, false, false, false, false, false},
  };
  for (const Case& c : cases) {
    // UI and flags carry over from row to row, so they are reset here before the callback.
    ui->GasStationInfoContainer->SetActive(false);
    ui->Gameplay_Garage_InfoContainer->SetActive(false);
    ui->Controller_Nitrous->SetActive(true);
    station->isGasStationOnHold = garage->isGameplay_MyGarage_OnHold = c.onHoldBefore;
    respawn->isCrossBoarderWarning = false;
    trigger->disableGasStationTrigger = c.stationDisabled;
    carProfile->isPlayer = c.playerCar;
    // No frame runs between this and the callback, so the car's motion cannot replace the speed.
    trigger->Speed = c.speed;
    if (c.contact == Contact::Enter) trigger->OnTriggerEnter(c.zone);
    else if (c.contact == Contact::Stay) trigger->OnTriggerStay(c.zone);
    else trigger->OnTriggerExit(c.zone);

    bool prompt = c.zone == stationZone   ? Shown(ui->GasStationInfoContainer)
                  : c.zone == garageZone ? Shown(ui->Gameplay_Garage_InfoContainer)
                                         : respawn->isCrossBoarderWarning;
    // For the border this reads the garage's flag, which the check below leaves out.
    bool onHold = c.zone == stationZone ? station->isGasStationOnHold : garage->isGameplay_MyGarage_OnHold;
    EXPECT_EQ(prompt, c.promptAfter) << c.name;
    if (c.zone != border) {
      EXPECT_EQ(onHold, c.onHoldAfter) << c.name;
      EXPECT_EQ(Shown(ui->Controller_Nitrous), !c.promptAfter) << c.name << ": the nitrous button makes room";
    }
  }
}

// Driven through with the physics: the car crosses an objective at speed, stops in the station's
// zone and drives off again.
TEST_F(Zones, TheCarEntersStaysAndLeavesAZone) {
  auto* objective = Zone<ObjectivesTrigger>(glm::vec3(0.0f, 1.0f, 12.0f), glm::vec3(20.0f, 4.0f, 1.0f))
                        ->gameObject()
                        ->GetComponent<ObjectivesTrigger>();
  // Spans z 30 to 60, well past the objective's thin box at 12.
  Zone<GasStation_Ref>(glm::vec3(0.0f, 1.0f, 45.0f), glm::vec3(20.0f, 4.0f, 30.0f));
  Run(0.5f);
  carProfile->isCarActive = true;
  hub->AiInput = true;
  Drive(1.0f, 0.0f);
  // At 36 the car is 6 m past the near edge, so a missing prompt is due to its speed and not to a
  // late entry.
  ASSERT_TRUE(RunUntil([&] { return car->transform()->position().z > 36.0f; }, 10.0f));
  EXPECT_TRUE(objective->ActivateObjective) << "an objective acts on entry at any speed";
  EXPECT_FALSE(Shown(ui->GasStationInfoContainer)) << "no prompt while moving";
  Drive(0.0f, 1.0f);
  // Waits for the hold because entry alone does not set it: it takes a stop inside the zone. The
  // car has 24 m left to brake in.
  ASSERT_TRUE(RunUntil([&] { return station->isGasStationOnHold; }, 10.0f));
  EXPECT_TRUE(Shown(ui->GasStationInfoContainer));
  EXPECT_LE(trigger->Speed, 3);
  Drive(1.0f, 0.0f);
  // 64 is 4 m beyond the far edge; the short run after it gives the exit contact time to arrive.
  ASSERT_TRUE(RunUntil([&] { return car->transform()->position().z > 64.0f; }, 10.0f));
  Run(0.2f);
  EXPECT_FALSE(station->isGasStationOnHold);
  EXPECT_FALSE(Shown(ui->GasStationInfoContainer));
  EXPECT_TRUE(Shown(ui->Controller_Nitrous));
}
