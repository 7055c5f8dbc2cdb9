#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/input/ScriptedInput.h"
#include "engine/physics/RigidBody.h"
#include "game/cars/physics/CarController.h"
#include "game/racing/hud/DragRace_HUD.h"
#include "game/racing/results/GamePlay_RacingStatus_Master.h"
#include "engine/spline/Spline.h"
#include "game/racing/progress/SplineInfo.h"
#include "game/racing/template/Markers.h"
#include "game/racing/template/Waypoints_Ref.h"
#include "game/racing/types/RaceTypeComponent.h"
#include "support/GarageSceneFixture.h"

// The game's scenes with a race driven as a scripted player would drive it.
class RaceSceneFixture : public GarageSceneFixture {
 protected:
  // The car put over each waypoint in turn, then over the finish line, a moment at each.
  void DriveThrough(velmora::GameObject& car, velmora::RaceTypeComponent& race) { DriveLaps(car, race, 1, 0.0f); }
  // The car put over every marker of the route in order (waypoints and the gates between them),
  // then over the finish line, lap after lap; through a speed trap it rolls at trapSpeed (m/s).
  void DriveLaps(velmora::GameObject& car, velmora::RaceTypeComponent& race, int laps, float trapSpeed) {
    using namespace velmora;
    GameObject* root = race.gameObject();
    auto* body = car.GetComponent<RigidBody>();
    auto put = [&](GameObject* marker, float speed) {
      const glm::vec3 ahead = marker->transform()->forward();
      body->SetPosition(marker->transform()->position() + glm::vec3(0, 0.6f, 0) - ahead * (speed * 0.1f));
      body->SetRotation(marker->transform()->rotation());
      body->SetVelocity(ahead * speed);
      Run(0.25f);
    };
    const SplineInfo* line = root->GetComponentInChildren<SplineInfo>(true);
    const Spline* spline = line ? line->_ProgressSpline.get() : nullptr;
    std::vector<std::pair<float, GameObject*>> route;
    auto add = [&](Component* c) {
      route.push_back({spline ? spline->NearestDistance(c->transform()->position()) : 0.0f, c->gameObject()});
    };
    for (Waypoints_Ref* w : root->GetComponentsInChildren<Waypoints_Ref>(true)) add(w);
    for (Checkpoint_Ref* g : root->GetComponentsInChildren<Checkpoint_Ref>(true)) add(g);
    for (SpeedTrap_Ref* g : root->GetComponentsInChildren<SpeedTrap_Ref>(true)) add(g);
    std::stable_sort(route.begin(), route.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<FinishLine*> finish = root->GetComponentsInChildren<FinishLine>(true);
    ASSERT_FALSE(finish.empty());
    for (int lap = 0; lap < laps; ++lap) {
      for (const auto& [at, marker] : route) put(marker, marker->GetComponent<SpeedTrap_Ref>() ? trapSpeed : 0.0f);
      put(finish[0]->gameObject(), 0.0f);
    }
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
