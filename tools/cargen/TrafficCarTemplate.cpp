/*
 * Chooses the roster cars that stand for the road traffic and builds a template document for a
 * car. Models makes the choice, Path says where a car's document belongs and Car fills it: physics
 * and driving on the root object, the mesh and the passing volume on two children. Models hands
 * out pointers into the roster it is given, so that vector has to outlive them and must not grow
 * meanwhile.
 */
#include "tools/cargen/TrafficCarTemplate.h"

#include <algorithm>
#include <cmath>

#include "engine/reflect/Fields.h"
#include "tools/cargen/CarDerivation.h"

namespace velmora {

namespace {

using Json = reflect::Json;

// To the millimetre, so that sums of the roster's values read as they would be written.
Json Num(float v) { return reflect::ShortestDouble(std::round(v * 1000) / 1000); }

// Added on both sides: a car 1.8 m wide gets a zone of 1.8 + 2 x 3 = 7.8 m.
constexpr float kPassReach = 3.0f;  // metres beside the car

// Supercars are no everyday traffic.
constexpr const char* kStyles[] = {"hatch", "sedan", "coupe", "suv"};

}  // namespace

std::string TrafficCarTemplate::Path(const CarSpec& spec) { return kFolder + spec.Brand + "/" + spec.Name; }

std::vector<const CarSpec*> TrafficCarTemplate::Models(const std::vector<CarSpec>& roster) {
  std::vector<const CarSpec*> out;
  for (const CarSpec& c : roster) {
    const bool everyday = std::find(std::begin(kStyles), std::end(kStyles), c.Style) != std::end(kStyles);
    // Compares with the cars already chosen, so a later car of the same style is passed over and
    // at most four come out.
    const bool taken = std::any_of(out.begin(), out.end(), [&](const CarSpec* o) { return o->Style == c.Style; });
    if (everyday && !taken) out.push_back(&c);
  }
  return out;
}

Json TrafficCarTemplate::Car(const CarSpec& spec) {
  Json body = CarDerivation(spec).BodyParameters();
  body.erase("wheels");  // the body carries its wheels: nothing turns them
  // The collider leaves the gap under the car open: with a height of 1.4 and a clearance of 0.2
  // the box is 1.2 high around y = 0.8, from 0.2 to 1.4.
  const float clearance = body["clearance"].get<float>();
  const Json components = Json::array(
      {Json{{"type", "RigidBody"}, {"mass", Num(spec.Mass)}, {"isKinematic", true}},
       Json{{"type", "BoxCollider"},
            {"center", Json::array({0, Num((spec.Height + clearance) * 0.5f), 0})},
            {"size", Json::array({Num(spec.Width), Num(spec.Height - clearance), Num(spec.Length)})}},
       Json{{"type", "TrafficCar"}, {"length", Num(spec.Length)}, {"width", Num(spec.Width)}},
       Json{{"type", "AiTraffic_CarManager"}}});
  const Json visual{{"name", "Visual"},
                    {"components", Json::array({Json{{"type", "ProceduralMesh"}, {"generator", "CarBody"}, {"parameters", body}}})}};
  // A car passing within a few metres meets this volume: the player's car whooshes by.
  const Json passing{{"name", "PassZone"},
                     {"layer", "Triggers"},
                     {"components", Json::array({Json{{"type", "BoxCollider"},
                                                      {"isTrigger", true},
                                                      {"center", Json::array({0, Num(spec.Height * 0.5f), 0})},
                                                      {"size", Json::array({Num(spec.Width + 2 * kPassReach), Num(spec.Height),
                                                                            Num(spec.Length + 1)})}}})}};
  // A layer is set per object, which is why the passing volume is a child of its own.
  return Json{{"objects", Json::array({Json{{"name", "Traffic_" + spec.Name},
                                            {"layer", "Traffic"},
                                            {"components", components},
                                            {"children", Json::array({visual, passing})}}})}};
}

}  // namespace velmora
