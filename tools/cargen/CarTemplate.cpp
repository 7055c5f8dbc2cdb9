/*
 * Builds the JSON documents of one drivable car: the car itself with its components and child
 * objects, its stock rim, and the builds that replace its tuning record. Measures come from the
 * designer's values directly or through CarDerivation, which places axles, body and cameras. The
 * parts find each other by names and paths spelled out as text, such as the car's name followed by
 * a wheel's name, so a renamed object must be renamed wherever its path is built. The functions
 * keep no state, and the same inputs give the same document.
 */
#include "tools/cargen/CarTemplate.h"

#include <cmath>

#include "engine/reflect/Fields.h"
#include "game/cars/body/TireIndx.h"
#include "game/cars/wheels/PartWheelTag.h"
#include "game/cars/wheels/WheelPartsGenerator.h"
#include "game/customisation/CarRimsData.h"
#include "tools/cargen/CarDerivation.h"
#include "tools/cargen/PlateMounts.h"

namespace velmora {

namespace {

using Json = reflect::Json;

// The order is a rule: Wheel reads the side from an odd or even index and the axle from an index
// below 2 or not. Car builds its model and hub paths from the same names.
const char* const kWheels[4] = {"WheelFL", "WheelFR", "WheelRL", "WheelRR"};

// On-car components every drivable car carries, after its simulation and before its sound. Launch
// control and fuel wait off until the switchboard or the hand-over switches them on, so an AI copy
// never burns the player's tank.
struct OnCar {
  const char* type;
  // Written into the document only when false; an enabled component carries no such key.
  bool enabled;
};
constexpr OnCar kOnCar[] = {{"Car_World_Integrations", true}, {"Car_GroundVFXManager", true},
                            {"Car_Handler", true},            {"Car_BrakeAssistant", true},
                            {"Car_LaunchController", false},  {"Car_VisualEffects_Handler", true},
                            {"Car_Nitrous", true},            {"Car_Gas", false},
                            {"Car_Lights", true},             {"Car_DriftingProfile", true},
                            {"Car_ActionsTrigger", true}};

// A float widened straight to double shows its binary tail when printed, 0.1f as
// 0.10000000149011612. Measures pass through here to keep the documents short and steady.
Json Num(float v) { return reflect::ShortestDouble(v); }

// One axle's settings in the keys of the Car component, picked from the front or rear fields of
// the same profile. Two values are fixed for the rear: it never steers, so maxSteer is 0, and
// ackerman is 1.
Json Axle(const StockPerformanceProfile& p, bool rear) {
  return Json{{"maxSteer", Num(rear ? 0 : p.SteerAngle)},
              {"radius", Num(rear ? p.RearWheelsRadius : p.FrontWheelsRadius)},
              {"mass", Num(rear ? p.RearWheelsMass : p.FrontWheelsMass)},
              {"ackerman", Num(rear ? 1 : p.Ackerman)},
              {"bumpTravel", Num(rear ? p.RearWheels_BumpTravel : p.FrontWheels_BumpTravel)},
              {"reboundTravel", Num(rear ? p.RearWheels_ReboundTravel : p.FrontWheels_ReboundTravel)},
              {"springK", Num(rear ? p.RideRearSprings : p.RideFrontSprings)},
              {"rideHeight", Num(rear ? p.RideRearHeight : p.RideFrontHeight)},
              {"slowBump", Num(rear ? p.RearSlowBump : p.FrontSlowBump)},
              {"fastBump", Num(rear ? p.RearFastBump : p.FrontFastBump)},
              {"slowRebound", Num(rear ? p.RearSlowRebound : p.FrontSlowRebound)},
              {"fastRebound", Num(rear ? p.RearFastRebound : p.FrontFastRebound)},
              {"antirollK", Num(rear ? p.RideRearAntirollsK : p.RideFrontAntirollsK)},
              {"brakeTq", Num(rear ? p.RearWheelsBrakes : p.FrontWheelsBrakes)},
              {"grip", Num(rear ? p.RearWheelsGrip : p.FrontWheelsGrip)}};
}

Json Sound() {
  // One loop serves as both the power and the coast list below, so a change to its range affects
  // the sound on and off the throttle alike.
  const Json engine = Json::array({{{"sample", "EngineLoop"}, {"minRpm", 500}, {"maxRpm", 9000}, {"naturalRpm", 4000}}});
  return Json{{"type", "SoundController"},
              {"controllerType", 1},
              {"useCoastSamples", true},
              {"powerSamples", engine},
              {"coastSamples", engine},
              {"gearchangeUp", "GearChange"},
              {"gearchangeDown", "GearChange"},
              {"rollingDirt_Audio", "RollingDirt"},
              {"skid_Asphalt_Audio", "AsphaltSkid"},
              {"skid_Dirt_Audio", "DirtSkid"},
              {"scrub_Audio", "Scrub"},
              {"collisionLight", Json::array({"CollisionLight"})},
              {"collisionMed", Json::array({"CollisionMedium"})},
              {"collisionHeavy", Json::array({"CollisionHeavy"})},
              {"scrape", Json::array({"Scrape"})},
              {"BrakesHiss_Audio", "BrakesHiss"},
              {"Windrush_Audio", "Windrush"},
              {"vibration", "Vibration"},
              {"backFire", Json::array({"Backfire1", "Backfire2"})},
              {"suspensionBump", Json::array({"SuspensionBump"})},
              {"turboWhine", "TurboWhine"},
              {"turboHiss", "TurboHiss"},
              {"turboDump", "TurboDump"}};
}

}  // namespace

// The path has no ending, because it serves both as a template reference inside documents and,
// with ".json" added by the caller, as a file name. No separator is put after kFolder, so kFolder
// has to end with its own.
std::string CarTemplate::Path(const CarSpec& spec) { return kFolder + spec.Brand + "/" + spec.Name; }

// Wheel refers to the rim by this same path, so the document and the reference cannot drift apart.
std::string CarTemplate::StockRimPath(const CarSpec& spec) { return Path(spec) + " Components/" + CarRimsData::kStockRim; }

// The " 1" is the build's stage, the BuildStage that Car lists for its builds. "Race" becomes
// "Race 1" in the folder beside the car's own document.
std::string CarTemplate::BuildPath(const CarSpec& spec, const std::string& build) {
  return Path(spec) + " Components/" + build + " 1";
}

// Rounds the share of the car's price to the nearest 500. A car of 24000 at a share of 0.15 gives
// 3600, which is 7.2 steps, so 7 steps or 3500; at 0.18 it gives 4320, 8.64 steps, so 4500.
int CarTemplate::BuildPrice(const CarSpec& spec, float share) {
  return static_cast<int>(std::lround(spec.Price * share / 500.0f)) * 500;
}

// A corner: the spinning wheel (tyre and the car's stock rim) and, after it, the hub with the
// brake where the rim wants it. Both are the wheel parts at their reference size scaled to this
// car's wheel, the left ones through a mirror.
Json CarTemplate::Wheel(const CarSpec& spec, int i) {
  const CarDerivation d(spec);
  // Follows the order of kWheels: index 1 is front right, 2 is rear left, 3 is both right and
  // rear.
  const bool right = i % 2 == 1, rear = i >= 2;
  // A ratio, not a length: a wheel of exactly the reference radius gets 1. Front and rear may
  // differ here, while the width below is shared by all four.
  const float radius = (rear ? spec.RearWheelRadius : spec.WheelRadius) / WheelPartsGenerator::kRadius;
  // Read back from the body's parameters, so the wheels are as wide as the body was told they are.
  const float width = d.BodyParameters()["wheelWidth"].get<float>() / WheelPartsGenerator::kWidth;
  // The x axis runs across the car, along the axle, so it takes the width and the other two take
  // the radius. A negative x mirrors the left wheels, which turns the rim's outer face outwards on
  // both sides.
  const Json scale = Json::array({Num(right ? width : -width), Num(radius), Num(radius)});
  // Empty parameters leave the mesh at the generator's own size; the scale of the parent object
  // fits it to this car. Giving a size here as well would count it twice.
  auto generated = [](const char* generator) {
    return Json{{"type", "ProceduralMesh"}, {"generator", generator}, {"parameters", Json::object()}};
  };
  auto tag = [](const char* name) { return Json{{"type", "PartWheelTag"}, {"PartName", name}}; };
  // Asked for with the same empty parameters as in StockRim, so the hub's brake and the rim's
  // marker start at the same place. As a child it is scaled and mirrored with its parent.
  const Json brake = Json::array({Num(WheelPartsGenerator::BrakeOffset(Json::object())), 0, 0});
  // Car lists this object by path as the wheel's "/Model", so its name is fixed. Tyre and rim are
  // templates of their own, referred to and not copied in.
  const Json wheel{
      {"name", "Model"},
      {"scale", scale},
      {"components", Json::array({Json{{"type", "WheelComponent"}}, tag(rear ? PartWheelTag::kRearWheel : PartWheelTag::kFrontWheel)})},
      {"children", Json::array({Json{{"name", "Tyre"}, {"template", std::string(TireIndx::kTemplatePrefix) + std::to_string(TireIndx::kStockSize)}},
                                Json{{"name", CarRimsData::kStockRim}, {"template", StockRimPath(spec)}}})}};
  // Listed by Car as the wheel's "/Hub". It is a sibling of the model, not its child, so the
  // model's spinning does not carry the caliper round. It repeats the model's scale for the same
  // reason: it inherits nothing from it.
  const Json hub{
      {"name", "Hub"},
      {"scale", scale},
      {"components", Json::array({Json{{"type", "WheelComponent"}}, tag(rear ? PartWheelTag::kRearHub : PartWheelTag::kFrontHub),
                                  Json{{"type", "BrakeHUBComponent"}}})},
      {"children", Json::array({Json{{"name", "BrakeHUBPosition"}, {"position", brake}, {"components", Json::array({Json{{"type", "Car_BrakeHUBPosition"}}})}},
                                Json{{"name", "Caliper"}, {"position", brake},
                                     {"components", Json::array({generated("BrakeCaliper"), Json{{"type", "Car_BrakeCaliper"}}})}},
                                Json{{"name", "Disc"}, {"position", brake},
                                     {"components", Json::array({generated("BrakeDisc"),
                                                                 Json{{"type", rear ? "Car_RearBrakeDisk" : "Car_FrontBrakeDisk"}}})}}})}};
  // The mounts sit half the track to either side: a Track of 1.5 puts them at -0.75 and 0.75. The
  // height comes from the front wheel's radius for all four, 0.34 for a radius of 0.32;
  // RearWheelRadius only enters through the scale above.
  return Json{{"name", kWheels[i]},
              {"position", Json::array({Num((right ? 0.5f : -0.5f) * spec.Track), Num(d.MountHeight()),
                                        Num(rear ? d.RearAxleZ() : d.FrontAxleZ())})},
              {"components", Json::array({Json{{"type", right ? "RightWheelComponent" : "LeftWheelComponent"}}})},
              {"children", Json::array({wheel, hub})}};
}

// Takes no car, since the rim is made at reference size and the scale in Wheel fits it. The
// documents written for different cars are therefore alike and differ in their path alone.
Json CarTemplate::StockRim() {
  // Where the brake goes for this rim, carried by the BrakeHUBPosition child below.
  const Json brake = Json::array({Num(WheelPartsGenerator::BrakeOffset(Json::object())), 0, 0});
  const Json mesh{{"type", "ProceduralMesh"}, {"generator", "Rim"}, {"parameters", Json::object()}};
  return Json{{"objects", Json::array({Json{
                              {"name", CarRimsData::kStockRim},
                              {"components", Json::array({Json{{"type", "RimComponent"}, {"RimIcon", std::string("Rims/") + CarRimsData::kStockRim},
                                                                {"RimName", CarRimsData::kStockRim}}})},
                              {"children", Json::array({Json{{"name", "Rim"}, {"components", Json::array({mesh, Json{{"type", "Car_Rim"}}})}},
                                                        Json{{"name", "BrakeHUBPosition"}, {"position", brake},
                                                             {"components", Json::array({Json{{"type", "Car_BrakeHUBPosition"}}})}}})}}})}};
}

// Where the shops look at the rims: all four from the side, or one axle.
Json CarTemplate::RimViews(const CarSpec& spec) {
  const CarDerivation d(spec);
  // Distance from the middle line: half the body and 2.2 more, so a car 1.8 wide is seen from 3.1
  // and a wider one from just as far off its side.
  const float side = spec.Width * 0.5f + 2.2f;
  auto view = [&](const char* name, float z) {
    return Json{{"name", name}, {"position", Json::array({Num(side), Num(spec.WheelRadius), Num(z)})},
                {"components", Json::array({Json{{"type", "PartViewObj"}}})}};
  };
  // The first view stands at the car's origin to take in both axles, the others level with one
  // axle each.
  return Json::array({view("Rims", 0.0f), view("Front Rims", d.FrontAxleZ()), view("Rear Rims", d.RearAxleZ())});
}

// The tyres from the right, a little ahead of the front wheel and above it, where its tread shows
// once the shop turns the front wheels. The shops' camera looks across at the car's middle line,
// so the wheel stays near the middle of the picture.
Json CarTemplate::TyresView(const CarSpec& spec) {
  const CarDerivation d(spec);
  // Car hands this object's path to CarTiresData, so the name must stay as it is there. For a
  // Width of 1.8 and a WheelRadius of 0.32 it stands 3.3 to the right and 0.48 high; the added 0.6
  // is forwards, since z grows towards the front.
  return Json{{"name", "TiresViewPosition"},
              {"position", Json::array({Num(spec.Width * 0.5f + 2.4f), Num(spec.WheelRadius * 1.5f), Num(d.FrontAxleZ() + 0.6f)})}};
}

// Two follow cameras, near and far, and one on the hood, from the car's size.
Json CarTemplate::Cameras(const CarSpec& spec) {
  const CarDerivation d(spec);
  // The sideways part of the offset is dropped and written as 0, which keeps the camera behind the
  // car's middle line.
  auto follow = [](const glm::vec3& offset) {
    return Json{{"Cam_Offset", Json::array({0, Num(offset.y), Num(offset.z)})}, {"isFollowingCamera", true}};
  };
  // Near camera first, then far, then hood. The hood entry has no offset but names the HoodCamera
  // object that Car adds under the same name.
  return Json{{"type", "Car_CamsProfile"},
              {"CamsRefsObjs", Json::array({follow(d.CameraOffset(false)), follow(d.CameraOffset(true)),
                                            Json{{"Cam_Object", spec.Name + "/HoodCamera"}, {"isFollowingCamera", false}}})}};
}

// The whole car as one root object: first its list of components, then its children, then both put
// together at the end. catalogueIndex is the car's place in the roster, skills is the list of its
// class, and skinPrices holds one price per skin; PurchasedSkins is made just as long, filled with
// zeros, so the two lists match by position.
Json CarTemplate::Car(const CarSpec& spec, int catalogueIndex, const SkillList& skills,
                      const std::vector<int>& skinPrices) {
  const CarDerivation d(spec);
  // Derived once and used for the rigid body's mass, the Car component and the tuning record, so
  // the three agree.
  const StockPerformanceProfile stock = d.Stock();
  // Paths from the root by name, in the order of kWheels. They hold only while the root is called
  // spec.Name and Wheel names its two children Model and Hub.
  Json wheelModels = Json::array(), hubModels = Json::array();
  for (const char* w : kWheels) {
    wheelModels.push_back(spec.Name + "/" + w + "/Model");
    hubModels.push_back(spec.Name + "/" + w + "/Hub");
  }
  Json components = Json::array();
  components.push_back({{"type", "RigidBody"}, {"mass", Num(stock.Weight)}, {"angularDrag", 0.05}, {"collisionDetectionMode", 1}});
  // What the dealer and the specs panel show, mostly passed on from the designer's values.
  // DeservedTopSpeed is the derived one: a factor, not a speed.
  components.push_back({{"type", "Car_Profile"},
                        {"CarBrandSprite", "Brands/" + spec.Brand},
                        {"CarBrand", spec.Brand},
                        {"CarName", spec.Name},
                        {"CarDealerName", spec.DealerName},
                        {"CarClass", spec.Class},
                        {"DeservedTopSpeed", Num(d.DeservedTopSpeed())},
                        {"CarHandling", Num(spec.Handling)},
                        {"CarIndx", catalogueIndex},
                        {"CarDifficultyLvl", spec.Difficulty},
                        {"CarPrice", spec.Price}});
  components.push_back({{"type", "Car_ComponentsProfile"}});
  // BuildName and BuildStage are the two parts of the file name that BuildPath makes, so the names
  // passed in must be those CarGen writes: Manufacturer, Race and Drift.
  auto build = [&](const char* view, const char* name, int price, const char* info) {
    return Json{{"BuildViewName", view}, {"BuildName", name}, {"BuildStage", 1}, {"BuildPrice", price}, {"BuildInfo", info}};
  };
  // BuildsPurchased goes by position with Builds: the first, the free Manufacturer build, is owned
  // from the start and the other two are not. A build added to one list needs its entry in the
  // other.
  components.push_back(
      {{"type", "Car_Builds"},
       {"Builds", Json::array({build("Manufacturer", "Manufacturer", 0, "BuildInfo_Manufacturer"),
                               build("Race Build", "Race", BuildPrice(spec, 0.15f), "BuildInfo_Race"),
                               build("Drift Build", "Drift", BuildPrice(spec, 0.18f), "BuildInfo_Drift")
                               })},
       {"BuildsPurchased", Json::array({1, 0, 0})}});
  // Stored as the number of the drive enum, so reordering that enum changes the meaning of
  // documents already written.
  components.push_back({{"type", "Car"},
                        {"wheelModel", wheelModels},
                        {"hubModel", hubModels},
                        {"drive", static_cast<int>(stock.Drive)},
                        {"inertia", Json::array({Num(stock.InertiaX), Num(stock.InertiaY), Num(stock.InertiaZ)})},
                        {"CGHeight", Num(stock.CGHeight)},
                        {"CGRear", Num(stock.CGRearWeight)},
                        {"wheelsFront", Axle(stock, false)},
                        {"wheelsRear", Axle(stock, true)}});
  components.push_back(
      {{"type", "CarAeroDynamics"}, {"wing", Json::array({Json{{"name", "FrontWing"}}, Json{{"name", "RearWing"}}})}});
  // The same for every car: the config sets are shared, and what is special to a car comes from
  // its own tuning record.
  components.push_back({{"type", "CarConfiguration"},
                        {"CarStaticPath", "/CarsConfig"},
                        {"CarType", "Racing"},
                        {"TiresStaticPath", "/CarsConfig/TiresConfigs"},
                        {"sTireFront", "FSRFront 2"},
                        {"sTireRear", "FSRRear 2"}});
  components.push_back({{"type", "CarController"}, {"combinedAxis", false}});
  // The same record as in the Manufacturer build, so a fresh car and one put back to that build
  // drive alike. DriftBuild switches it off by this type name.
  components.push_back({{"type", "NewStockPerformanceData"}, {"stockPerformanceProfile", reflect::ToJson(stock)}});
  for (const OnCar& c : kOnCar) {
    Json component{{"type", c.type}};
    if (!c.enabled) component["enabled"] = false;
    components.push_back(component);
  }
  components.push_back({{"type", "CarEffects"},
                        {"sparkParticle", "Cars/Effects/Sparks"},
                        {"backFireParticle", "Cars/Effects/BackfireFlame"}});
  // Points to the HornAudio child made below; the two names must match.
  components.push_back({{"type", "Horn"}, {"HornAudio", spec.Name + "/HornAudio"}});
  components.push_back(Cameras(spec));
  components.push_back(Sound());

  // One set of parameters shapes the collider, the visible body and the driver, so they fit each
  // other.
  const Json body = d.BodyParameters();
  auto generated = [&](const char* generator) {
    return Json{{"type", "ProceduralMesh"}, {"generator", generator}, {"parameters", body}};
  };
  // The generators put their origin midway between the axles, which is not the car's own. With the
  // front axle at 1.4 and a WheelBase of 2.6 the rear one is at -1.2, so the body moves by 0.1.
  // Body, Visual and Driver take the same offset; leaving it off one would shift it against the
  // others.
  const Json offset = Json::array({0, 0, Num(d.BodyZ())});
  Json children = Json::array();
  // The collider is the convex hull of a coarse body; its marker hides it and puts it on the car layer.
  children.push_back({{"name", "Body"},
                      {"position", offset},
                      {"components", Json::array({generated("CarHull"), Json{{"type", "MeshCollider"}},
                                                  Json{{"type", "Car_Collider"}}})}});
  // The detailed mesh that is seen. It has no collider, so its shape can change without touching
  // how the car collides.
  children.push_back({{"name", "Visual"}, {"position", offset}, {"components", Json::array({generated("CarBody")})}});
  for (int i = 0; i < 4; ++i) children.push_back(Wheel(spec, i));
  // Silent until something starts it, then it loops until stopped, as a horn held down does.
  const Json horn{{"type", "AudioSource"}, {"clip", "Horn"},        {"playOnAwake", false},
                  {"loop", true},          {"spatialBlend", 1}, {"volume", 0.6}};
  children.push_back({{"name", "HornAudio"},
                      {"position", Json::array({0, Num(d.HoodCamera().y * 0.5f), Num(d.FrontAxleZ() + 0.6f)})},
                      {"components", Json::array({horn})}});
  // Twin exhausts under the rear bumper, facing forward: the flames leave them backwards.
  for (float side : {-1.0f, 1.0f})
    children.push_back({{"name", side < 0 ? "ExhaustLeft" : "ExhaustRight"},
                        {"position", Json::array({Num(side * spec.Width * 0.28f), Num(spec.WheelRadius * 0.75f),
                                                  Num(d.BodyZ() - spec.Length * 0.5f)})},
                        {"components", Json::array({Json{{"type", "ExhaustsFlamePosition"}}})}});
  // Placed from BodyZ like the body, and added directly under the root, so they take no offset
  // from the Body or Visual objects.
  for (const Json& plate : PlateMounts::Plates(spec, catalogueIndex, d.BodyZ(), spec.WheelRadius * 1.15f))
    children.push_back(plate);
  children.push_back({{"name", "Skills"}, {"components", Json::array({skills.Component()})}});
  // The own car's customisation, switched on by the switchboard for the player's own cars only.
  children.push_back({{"name", "Customizations"},
                      {"active", false},
                      {"components", Json::array({Json{{"type", "Customizations_Ref"}},
                                                  Json{{"type", "Car_Customizations_Database"}},
                                                  Json{{"type", "CarTiresData"}, {"TiresViewPosition", spec.Name + "/Customizations/TiresViewPosition"}},
                                                  Json{{"type", "CarRimsData"}},
                                                  Json{{"type", "CarPaintsData"}},
                                                  Json{{"type", "CarSkinsData"}, {"SkinsPrices", skinPrices},
                                                       {"PurchasedSkins", std::vector<int>(skinPrices.size(), 0)}},
                                                  Json{{"type", "CarPlateData"}}})},
                      {"children", [&] {
                         // The three rim views and the tyre view become four children of
                         // Customizations, so their positions count from the car's origin, as
                         // Customizations has no position of its own.
                         Json views = RimViews(spec);
                         views.push_back(TyresView(spec));
                         return views;
                       }()}});
  // An empty object: its place is all the hood camera needs. Cameras refers to it by path.
  children.push_back({{"name", "HoodCamera"}, {"position", Json::array({0, Num(d.HoodCamera().y), Num(d.HoodCamera().z)})}});
  // The map's arrow, shown by the switchboard on the minimap's layer.
  children.push_back({{"name", "CarArrow"},
                      {"layer", "Minimap"},
                      {"active", false},
                      {"components", Json::array({Json{{"type", "MeshRenderer"}, {"castShadows", false}},
                                                  Json{{"type", "ProceduralMesh"}, {"generator", "CarArrow"}}})}});
  // Gets the body's parameters and offset, so the driver sits inside the body whatever the car's
  // size.
  children.push_back({{"name", "Driver"},
                      {"position", offset},
                      {"components", Json::array({Json{{"type", "Car_Driver"}}, generated("CarDriver")})}});
  // The root bears the car's plain name, without the brand, and the paths built above start with
  // it.
  return Json{{"objects", Json::array({Json{
                              {"name", spec.Name}, {"tag", "Player"}, {"components", components}, {"children", children}}})}};
}

// Serves the Manufacturer and the Race build, which differ just in the profile passed in. The
// document holds one object with one record, named like the end of its file name, for example
// "Race 1".
Json CarTemplate::StockBuild(const std::string& name, const StockPerformanceProfile& profile) {
  const Json record{{"type", "NewStockPerformanceData"}, {"stockPerformanceProfile", reflect::ToJson(profile)}};
  return Json{{"objects", Json::array({Json{{"name", name + " 1"}, {"components", Json::array({record})}}})}};
}

// Unlike the stock builds this is a whole car: it refers to the car's template and changes a few
// things on it, so later changes to the template reach it too.
Json CarTemplate::DriftBuild(const CarSpec& spec) {
  const CarDerivation d(spec);
  const Json drift{{"type", "DriftingCar_PerformanceData"},
                   {"driftPerformanceProfile", reflect::ToJson(d.Drift())},
                   {"SetupDriftCarPerformanceNow", true}};
  // The car's own template with its stock record off and the drift record requested at once.
  const Json set{{"NewStockPerformanceData", Json{{"enabled", false}}},
                 {"Car_Profile", Json{{"isRaceCar", false}, {"isDriftCar", true}}}};
  // Keeps the name spec.Name because the template's own paths, to wheels, horn and cameras, start
  // with it. The set part changes components the template already has, while components adds the
  // drift record as a new one.
  return Json{{"objects", Json::array({Json{{"template", Path(spec)},
                                            {"name", spec.Name},
                                            {"set", set},
                                            {"components", Json::array({drift})}}})}};
}

}  // namespace velmora
