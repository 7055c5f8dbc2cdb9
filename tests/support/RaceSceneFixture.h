#pragma once
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/input/ScriptedInput.h"
#include "engine/physics/RigidBody.h"
#include "game/cars/physics/CarController.h"
#include "game/racing/hud/DragRace_HUD.h"
#include "game/racing/results/GamePlay_RacingStatus_Master.h"
#include "game/racing/template/Markers.h"
#include "game/racing/template/Waypoints_Ref.h"
#include "game/racing/types/RaceTypeComponent.h"
#include "support/GarageSceneFixture.h"

// The game's scenes with a race driven as a scripted player would drive it.
class RaceSceneFixture : public GarageSceneFixture {
 protected:
  // The car put over each waypoint in turn, then over the finish line, a moment at each.
  void DriveThrough(velmora::GameObject& car, velmora::RaceTypeComponent& race) {
    velmora::GameObject* root = race.gameObject();
    auto put = [&](velmora::GameObject* marker) {
      auto* body = car.GetComponent<velmora::RigidBody>();
      body->SetPosition(marker->transform()->position() + glm::vec3(0, 0.6f, 0));
      body->SetRotation(marker->transform()->rotation());
      body->SetVelocity(glm::vec3(0));
      Run(0.25f);
    };
    for (velmora::Waypoints_Ref* w : root->GetComponentsInChildren<velmora::Waypoints_Ref>(true)) put(w->gameObject());
    std::vector<velmora::FinishLine*> finish = root->GetComponentsInChildren<velmora::FinishLine>(true);
    ASSERT_FALSE(finish.empty());
    put(finish[0]->gameObject());
  }
  // Holds the throttle and, when asked, shifts up in the gauge's band until the results come;
  // false when the limit of game time passed first.
  bool DriveTheDrag(velmora::GameObject& car, bool shift, float limit) {
    velmora::DragRace_HUD* gauge = velmora::DragRace_HUD::instance.get();
    auto* hub = car.GetComponent<velmora::CarController>();
    velmora::GamePlay_RacingStatus_Master* results = velmora::GamePlay_RacingStatus_Master::instance.get();
    velmora::ScriptedInput::Set("Vehicle/Throttle", 1.0f);
    const bool done = RunUntil(
        [&] {
          velmora::ScriptedInput::Clear("Vehicle/ShiftUp");
          if (shift && gauge->isPerfectShift && hub->Gear >= 1) velmora::ScriptedInput::Set("Vehicle/ShiftUp", 1.0f);
          return results->isRaceFinishLine_Stage;
        },
        limit);
    velmora::ScriptedInput::ClearAll();
    return done;
  }
};
