#include "tools/cargen/TrafficCarTemplate.h"

#include <algorithm>

#include "tools/cargen/CarDerivation.h"

namespace velmora {

namespace {

using Json = reflect::Json;

Json Num(float v) { return reflect::ShortestDouble(v); }

// Supercars are no everyday traffic.
constexpr const char* kStyles[] = {"hatch", "sedan", "coupe", "suv"};

}  // namespace

std::string TrafficCarTemplate::Path(const CarSpec& spec) { return kFolder + spec.Brand + "/" + spec.Name; }

std::vector<const CarSpec*> TrafficCarTemplate::Models(const std::vector<CarSpec>& roster) {
  std::vector<const CarSpec*> out;
  for (const CarSpec& c : roster) {
    const bool everyday = std::find(std::begin(kStyles), std::end(kStyles), c.Style) != std::end(kStyles);
    const bool taken = std::any_of(out.begin(), out.end(), [&](const CarSpec* o) { return o->Style == c.Style; });
    if (everyday && !taken) out.push_back(&c);
  }
  return out;
}

Json TrafficCarTemplate::Car(const CarSpec& spec) {
  Json body = CarDerivation(spec).BodyParameters();
  body.erase("wheels");  // the body carries its wheels: nothing turns them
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
  return Json{{"objects", Json::array({Json{{"name", "Traffic_" + spec.Name},
                                            {"components", components},
                                            {"children", Json::array({visual})}}})}};
}

}  // namespace velmora
