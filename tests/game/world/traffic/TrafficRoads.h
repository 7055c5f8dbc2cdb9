#pragma once
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/spline/Spline.h"
#include "game/shell/session/MapSession.h"
#include "game/world/roads/MapRoad.h"
#include "game/world/roads/MapRoadJunction.h"
#include "game/world/roads/MapRoadLane.h"
#include "game/world/traffic/Spline_Traffic_Lane_Director.h"
#include "game/world/traffic/TrafficController.h"
#include "game/world/traffic/TrafficTurnPath.h"
#include "support/EngineFixture.h"

// Roads laid by hand for the traffic: each a map road with lanes, junctions with their directors,
// and a traffic controller whose pool is the packaged traffic hatchback.
class TrafficRoads : public EngineFixture {
 protected:
  velmora::MapRoad* Road(const std::string& id) {
    auto* road = velmora::GameObject::Create(id)->AddComponent<velmora::MapRoad>();
    road->roadId = id;
    return road;
  }
  velmora::Spline* Lane(velmora::MapRoad* road, std::vector<glm::vec3> points, bool closed = false) {
    velmora::GameObject* o = velmora::GameObject::Create("Lane");
    o->transform()->SetParent(road->transform(), false);
    o->AddComponent<velmora::MapRoadLane>();
    auto* spline = o->AddComponent<velmora::Spline>();
    spline->SetPoints(std::move(points), closed);
    return spline;
  }
  velmora::MapRoadJunction* Junction(glm::vec3 at, float radius, velmora::MapRoad* minor, velmora::MapRoad* major) {
    velmora::GameObject* o = velmora::GameObject::Create("Junction");
    o->transform()->SetPosition(at);
    auto* j = o->AddComponent<velmora::MapRoadJunction>();
    j->Roads = {minor, major};
    j->radius = radius;
    return j;
  }
  // A director that sends its lane's cars straight on.
  velmora::Spline_Traffic_Lane_Director* Straight(velmora::Spline* lane, glm::vec3 at, velmora::MapRoadJunction* j) {
    velmora::GameObject* o = velmora::GameObject::Create("Director");
    o->transform()->SetPosition(at);
    auto* d = o->AddComponent<velmora::Spline_Traffic_Lane_Director>();
    d->Lane = lane;
    d->Junction = j;
    d->isStraight = true;
    d->Spline_Straight = lane;
    return d;
  }
  // The controller around a centre, with no car wanted unless a test asks.
  velmora::TrafficController* Controller(int pool, glm::vec3 centreAt = glm::vec3(0)) {
    velmora::GameObject* o = velmora::GameObject::Create("RoadTraffic");
    auto* c = o->AddComponent<velmora::TrafficController>();
    c->Cars = {{"Cars/OtherCars/Traffic/Arvik/Pell"}};
    c->poolSize = pool;
    c->targetDensity = 0;
    velmora::GameObject* centre = velmora::GameObject::Create("Centre");
    centre->transform()->SetPosition(centreAt);
    c->centre = centre;
    return c;
  }
  // The player's car as the traffic sees it: a place on the map.
  velmora::GameObject* Player(glm::vec3 at) {
    velmora::GameObject* o = velmora::GameObject::Create("Map");
    auto* session = o->AddComponent<velmora::MapSession>();
    velmora::MapSession::current = session;
    velmora::GameObject* car = velmora::GameObject::Create("PlayerCar");
    car->transform()->SetPosition(at);
    session->Player = car;
    return car;
  }
  void TearDown() override {
    velmora::MapSession::current = nullptr;
    EngineFixture::TearDown();
  }
  // A car of the pool put on a lane, driving; the controller keeps the ones placed and adds none.
  velmora::TrafficCar* Drive(velmora::TrafficController* c, size_t i, const velmora::Spline* lane, float at, float speed) {
    velmora::TrafficCar* car = c->pool()[i].get();
    car->gameObject()->SetActive(true);
    car->Place(c->network(), c->network().LaneOf(lane), at, speed);
    c->targetDensity = c->currentDensity();  // the cars placed, and no more
    return car;
  }
};
