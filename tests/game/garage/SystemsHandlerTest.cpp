/*
 * Checks that requests to switch systems on and to initialise them are held while the download
 * flag is set, then taken up once it clears. Activation lands on the next frame, while
 * initialisation reaches the shop and garage components about two seconds later.
 */
#include <gtest/gtest.h>

#include "game/garage/CarBuilds_Master.h"
#include "game/customisation/TiresSystem.h"
#include "game/garage/CarBrand_Master.h"
#include "game/garage/Garage_Master.h"
#include "game/garage/PlayerCarsMaster.h"
#include "game/garage/SystemsHandler_Master.h"
#include "game/garage/Velmora_Master.h"
#include "support/EngineFixture.h"

using namespace velmora;

namespace {

using SystemsHandler = EngineFixture;

TEST_F(SystemsHandler, RequestsWaitWhileTheSaveDownloads) {
  GameObject* masters = GameObject::Create("Masters");
  auto* vm = masters->AddComponent<Velmora_Master>();
  auto* handler = masters->AddComponent<SystemsHandler_Master>();
  auto* builds = masters->AddComponent<CarBuilds_Master>();
  builds->SetEnabled(false);  // the screen's own steps would take the request in the same frame
  auto* tires = masters->AddComponent<TiresSystem>();
  tires->SetEnabled(false);
  auto* garage = masters->AddComponent<Garage_Master>();
  auto* brand = masters->AddComponent<CarBrand_Master>();
  auto* cars = masters->AddComponent<PlayerCarsMaster>();
  // Only this component is given the car, so the garage's matching Player at the end has to come
  // from the initialise request.
  cars->Player = GameObject::Create("ShownCar");
  GameObject* lights = GameObject::Create("Lights");
  lights->SetActive(false);
  handler->Systems = {lights};

  vm->isGameDownloading_Updating = true;
  handler->ActivateSystemsNow = true;
  handler->TriggerInitializeSystems = true;
  // Longer than the two-second initialise delay, so a countdown wrongly started during the
  // download would have run out here.
  Run(3.0f);
  EXPECT_FALSE(lights->activeSelf());
  EXPECT_TRUE(handler->ActivateSystemsNow && handler->TriggerInitializeSystems);

  vm->isGameDownloading_Updating = false;
  engine->Step(1 / 60.f);
  EXPECT_TRUE(lights->activeSelf());
  EXPECT_FALSE(handler->ActivateSystemsNow || handler->TriggerInitializeSystems);
  // With the single step before it this makes about 1.92 s, just short of the delay; the next 0.2
  // s reaches about 2.12 s, just past it.
  Run(1.9f);
  EXPECT_FALSE(builds->Initialize);
  Run(0.2f);
  EXPECT_TRUE(builds->Initialize && tires->Initialize && brand->CarBrand_SetupNow);
  EXPECT_EQ(garage->Player, cars->Player) << "the garage takes the shown car again";

  handler->DisableSystemsNow = true;
  engine->Step(1 / 60.f);
  EXPECT_FALSE(lights->activeSelf());
}

}  // namespace
