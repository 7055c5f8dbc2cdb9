/*
 * Builds the JSON documents for the AI-driven versions of a car, each a single object that names
 * the player's template and adds driving components, a look arrow and ray sensors to it. Constant
 * ray tables feed two helpers: AddRays turns a table into sensor objects placed from the car's
 * dimensions, and Refer writes the paths of those objects into the component that reads them. A
 * table therefore has to go through both, and the object names must agree with the path prefix
 * given to Refer. Car hangs its set on a child object, while OlderCar puts its set on the root and
 * chooses between two kinds of braking.
 */
#include "tools/cargen/AiCarTemplate.h"

#include "engine/reflect/Fields.h"
#include "tools/cargen/CarDerivation.h"
#include "tools/cargen/CarTemplate.h"

namespace velmora {

namespace {

using Json = reflect::Json;

// Widening 0.8f straight to double would put 0.800000011920929 in the document, so floats pass
// through here on their way into JSON.
Json Num(float v) { return reflect::ShortestDouble(v); }

// One ray of the rig: where on the car's nose it starts (x across, as a share of the half
// width) and how far it turns outwards (degrees, right positive).
struct Ray {
  // Serves both as the name of the sensor object and as the key of the component field that points
  // to it, so its spelling must match the component's field exactly, "Midde" included.
  const char* name;
  float across;
  float yaw;
  float length;  // authored length; 0 for rays the AI sizes itself
};

// Avoidance: the middle pair looks straight ahead, the side pairs from the nose's corners, the
// _I pairs angled out to see a car drawing alongside.
constexpr Ray kSteering[] = {
    {"Sensor_Check_Middle", 0, 0, 0},       {"Sensor_Action_Middle", 0, 0, 0},
    {"Sensor_Check_Right", 0.8f, 0, 0},     {"Sensor_Action_Right", 0.8f, 0, 4},
    {"Sensor_Check_Left", -0.8f, 0, 0},     {"Sensor_Action_Left", -0.8f, 0, 4},
    {"Sensor_Check_Right_I", 0.9f, 20, 12}, {"Sensor_Action_Right_I", 0.9f, 20, 0},
    {"Sensor_Check_Left_I", -0.9f, -20, 12}, {"Sensor_Action_Left_I", -0.9f, -20, 0},
};
// The braking rays of the current set and of the older one. The earliest set has its own table,
// with other names.
constexpr Ray kBraking[] = {
    {"BrakeSensor_Check_Midde", 0, 0, 0},      {"BrakeSensor_Midde", 0, 0, 0},
    {"BrakeSensor_Check_Right_I", 0.5f, 0, 0}, {"BrakeSensor_Right_I", 0.5f, 0, 0},
    {"BrakeSensor_Check_Left_I", -0.5f, 0, 0}, {"BrakeSensor_Left_I", -0.5f, 0, 0},
    {"BrakeSensor_Check_Right_II", 0.9f, 10, 0}, {"BrakeSensor_Right_II", 0.9f, 10, 0},
    {"BrakeSensor_Check_Left_II", -0.9f, -10, 0}, {"BrakeSensor_Left_II", -0.9f, -10, 0},
};

// Check rays draw green, the rays they size red.
template <size_t N>
void AddRays(const CarSpec& spec, const Ray (&rays)[N], Json& out) {
  const CarDerivation d(spec);
  // Rays start 0.05 ahead of the front end, so they begin outside the body: a car 4.4 long gets
  // BodyZ + 2.25. All rays of a car share this start plane and height.
  const float nose = d.BodyZ() + spec.Length * 0.5f + 0.05f, height = spec.Height * 0.45f;
  for (const Ray& r : rays) {
    // The colour depends on the name alone: Sensor_Critical_Right has no "Check" in it and draws
    // red, while the side rays of the fan draw green even though their length is authored.
    const bool check = std::string(r.name).find("Check") != std::string::npos;
    Json sensor{{"type", "CarSensor"}, {"SensorColor", check ? Json::array({0, 1, 0, 1}) : Json::array({1, 0, 0, 1})}};
    // A zero length leaves the key out instead of writing a distance of 0.
    if (r.length > 0) sensor["SensorDistance"] = Num(r.length);
    // With a width of 1.8, an across of 0.8 gives x = 0.8 * 1.8 * 0.5 = 0.72. The yaw goes into
    // the y angle, so the rays stay level.
    out.push_back({{"name", r.name},
                   {"position", Json::array({Num(r.across * spec.Width * 0.5f), Num(height), Num(nose)})},
                   {"rotation", Json::array({0, Num(r.yaw), 0})},
                   {"components", Json::array({sensor})}});
  }
}

template <size_t N>
void Refer(Json& component, const Ray (&rays)[N], const std::string& sensors) {
  // The prefix must end in a slash: "Name/Ai/Sensors/" makes the field Sensor_Check_Right hold
  // "Name/Ai/Sensors/Sensor_Check_Right".
  for (const Ray& r : rays) component[r.name] = sensors + r.name;
}

// Both braking sets read the same five pairs with the same lengths.
Json BrakeRays(Json brakes, const std::string& sensors) {
  // The caller's object comes in by value, so its type and enabled entries are kept and the
  // lengths and references are added beside them.
  const Json lengths{{"Sensors_Main_OffsetDistance", 5}, {"Sensors_Main_DistanceMultiplier", 2},
                     {"Sensors_I_OffsetDistance", 4},    {"Sensors_I_DistanceMultiplier", 4},
                     {"Sensors_II_OffsetDistance", 4},   {"Sensors_II_DistanceMultiplier", 4}};
  for (auto& [key, value] : lengths.items()) brakes[key] = value;
  Refer(brakes, kBraking, sensors);
  return brakes;
}

// Row for row the same starts and angles as kBraking; only the names differ, because they have to
// match the fields of Ai_Old_Brakes.
constexpr Ray kEarliestBraking[] = {
    {"AutoDriveSensor_Check_Midde", 0, 0, 0},      {"AutoDriveSensor_Midde", 0, 0, 0},
    {"AutoDriveSensor_Check_Right_I", 0.5f, 0, 0}, {"AutoDriveSensor_Right_I", 0.5f, 0, 0},
    {"AutoDriveSensor_Check_Left_I", -0.5f, 0, 0}, {"AutoDriveSensor_Left_I", -0.5f, 0, 0},
    {"AutoDriveSensor_Check_Right_II", 0.9f, 10, 0}, {"AutoDriveSensor_Right_II", 0.9f, 10, 0},
    {"AutoDriveSensor_Check_Left_II", -0.9f, -10, 0}, {"AutoDriveSensor_Left_II", -0.9f, -10, 0},
};

// The older fan: each direction's check ray and the main ray it sizes start together; the side
// pairs look out across the car's flanks at their authored length.
constexpr Ray kFan[] = {
    {"Sensor_Check_Middle", 0, 0, 0},                {"Sensor_Main_Middle", 0, 0, 0},
    {"Sensor_Check_Right", 0.8f, 0, 0},              {"Sensor_Main_Right", 0.8f, 0, 0},
    {"Sensor_Check_Left", -0.8f, 0, 0},              {"Sensor_Main_Left", -0.8f, 0, 0},
    {"Sensor_Check_Angled_Right", 0.9f, 15, 0},      {"Sensor_Main_Angled_Right", 0.9f, 15, 0},
    {"Sensor_Check_Angled_Left", -0.9f, -15, 0},     {"Sensor_Main_Angled_Left", -0.9f, -15, 0},
    {"Sensor_Check_Wide_Right", 1, 30, 0},           {"Sensor_Main_Wide_Right", 1, 30, 0},
    {"Sensor_Check_Wide_Left", -1, -30, 0},          {"Sensor_Main_Wide_Left", -1, -30, 0},
    {"Sensor_Check_Angled_Wide_Right", 1, 50, 0},    {"Sensor_Main_Angled_Wide_Right", 1, 50, 0},
    {"Sensor_Check_Angled_Wide_Left", -1, -50, 0},   {"Sensor_Main_Angled_Wide_Left", -1, -50, 0},
    {"Sensor_Check_Critical_Right", 0.9f, 8, 0},     {"Sensor_Critical_Right", 0.9f, 8, 0},
    {"Sensor_Check_Critical_Left", -0.9f, -8, 0},    {"Sensor_Critical_Left", -0.9f, -8, 0},
    {"Sensor_Check_Side_Right_I", 1, 90, 2.5f},      {"Sensor_Check_Side_Right_II", 1, 60, 3},
    {"Sensor_Check_Side_Left_I", -1, -90, 2.5f},     {"Sensor_Check_Side_Left_II", -1, -60, 3},
};

}  // namespace

std::string AiCarTemplate::Path(const CarSpec& spec) { return kFolder + spec.Brand + "/" + spec.Name; }
std::string AiCarTemplate::OlderPath(const CarSpec& spec, bool earliest) {
  // The suffix marks only the template path. Inside the document the object is still called
  // spec.Name, which the sensor references rely on.
  return Path(spec) + (earliest ? kEarliestSuffix : kOlderSuffix);
}

// Must emit the same two tables that DrivingSet refers to, or its references would name objects
// that don't exist.
Json AiCarTemplate::Sensors(const CarSpec& spec) {
  Json out = Json::array();
  AddRays(spec, kSteering, out);
  AddRays(spec, kBraking, out);
  return out;
}

// The ai argument is the path of the object that holds this set; the arrow and the sensors are
// looked up below it.
Json AiCarTemplate::DrivingSet(const CarSpec& spec, const std::string& ai) {
  Json steering{{"type", "Ai_Steering_Manager"},
                {"Sensors_Main_OffsetDistance", 6},
                {"Sensors_Main_DistanceMultiplier", 2.5},
                {"Sensors_Right_OffsetDistance", 3},
                {"Sensors_Right_DistanceMultiplier", 5},
                {"Sensors_Left_OffsetDistance", 3},
                {"Sensors_Left_DistanceMultiplier", 5}};
  Refer(steering, kSteering, ai + "/Sensors/");
  const Json brakes = BrakeRays({{"type", "Ai_New_Brakes"}, {"enabled", false}}, ai + "/Sensors/");

  // Every component but the steering manager is written with enabled false.
  return Json::array({Json{{"type", "Ai_Profile"}, {"enabled", false}},
                      Json{{"type", "Ai_AutoDrive_I"}, {"enabled", false}, {"AutoDriveArrow", ai + "/AutoDriveArrow"}},
                      brakes, steering, Json{{"type", "Ai_Steering_Handler"}, {"enabled", false}}});
}

Json AiCarTemplate::Car(const CarSpec& spec) {
  // References start at the car's own object, so this has to follow the name given to that object
  // below.
  const std::string ai = spec.Name + "/Ai";
  Json children = Json::array();
  // The child names AutoDriveArrow and Sensors are the ones the paths in DrivingSet end in or pass
  // through; rename them together.
  children.push_back({{"name", "Ai"},
                      {"components", DrivingSet(spec, ai)},
                      {"children", Json::array({Json{{"name", "AutoDriveArrow"}},
                                                Json{{"name", "Sensors"}, {"children", Sensors(spec)}}})}});
  // The driver's name and place float a metre over the roof.
  children.push_back({{"name", "PlaceCard"},
                      {"position", Json::array({0, Num(spec.Height + 1.0f), 0})},
                      {"components", Json::array({Json{{"type", "Card_PlayerPlace"}}})}});
  const Json set{{"Car_Profile", Json{{"isPlayer", false}, {"isAi", true}}}};
  return Json{{"objects", Json::array({Json{{"template", CarTemplate::Path(spec)},
                                            {"name", spec.Name},
                                            {"tag", "Untagged"},
                                            {"set", set},
                                            {"children", children}}})}};
}

// The older driving sets (driver, braking, avoidance fan) sit on the car's root, where the
// car's trigger reports reach their braking; a set is up from the first frame and waits for its
// spline controller. The earliest set brakes with the earliest braking and steers with the
// fan's later variant.
Json AiCarTemplate::OlderCar(const CarSpec& spec, bool earliest) {
  // There is no "/Ai" step here, since the sensors hang directly below the car.
  const std::string sensors = spec.Name + "/Sensors/";
  Json rays = Json::array();
  Json brakes;
  // The earliest braking has the same six numbers as BrakeRays, but its keys say Distance where
  // the others say OffsetDistance, so BrakeRays can't fill it.
  if (earliest) {
    brakes = {{"type", "Ai_Old_Brakes"}};
    const Json lengths{{"Sensors_Main_Distance", 5},          {"Sensors_Main_DistanceMultiplier", 2},
                       {"Sensors_I_Distance", 4},             {"Sensors_I_DistanceMultiplier", 4},
                       {"Sensors_II_Distance", 4},            {"Sensors_II_DistanceMultiplier", 4}};
    for (auto& [key, value] : lengths.items()) brakes[key] = value;
    Refer(brakes, kEarliestBraking, sensors);
    AddRays(spec, kEarliestBraking, rays);
  } else {
    brakes = BrakeRays({{"type", "Ai_Brakes"}}, sensors);
    AddRays(spec, kBraking, rays);
  }
  // The two type names differ only by an underscore and are two separate components; both read the
  // same lengths and the same fan.
  Json fan{{"type", earliest ? "Ai_Advance_Steering_Manager" : "AiAdvance_Steering_Manager"}};
  // The further a group turns outwards, the shorter its distance and the larger its multiplier: 8
  // and 2 straight ahead, 3 and 5 for the widest. The side rays have no entry because kFan gives
  // their length.
  const Json lengths{{"Sensors_Main_Distance", 8},         {"Sensors_Main_DistanceMultiplier", 2},
                     {"Sensors_Main_Angled_Distance", 6},  {"Sensors_Main_Angled_DistanceMultiplier", 3},
                     {"Sensors_Main_Wide_Distance", 4},    {"Sensors_Main_Wide_DistanceMultiplier", 4},
                     {"Sensors_Main_Angled_Wide_Distance", 3}, {"Sensors_Main_Angled_Wide_DistanceMultiplier", 5},
                     {"Sensors_Critical_Distance", 2.5},   {"Sensors_Critical_DistanceMultiplier", 8}};
  for (auto& [key, value] : lengths.items()) fan[key] = value;
  Refer(fan, kFan, sensors);
  // The fan joins the braking rays under one Sensors object. Names must stay unique across both
  // tables, since references find a ray by its name.
  AddRays(spec, kFan, rays);
  // Unlike DrivingSet, no component here is written as disabled.
  const Json components = Json::array({Json{{"type", "Ai_AutoDrive"},
                                            {"Setup", true},
                                            {"AutoDriveArrow", spec.Name + "/AutoDriveArrow"},
                                            {"DistanceFactor", 22.5},
                                            {"BrakeAlertDistanceFactor", 135}},
                                       brakes, fan, Json{{"type", "AiAdvance_Steering_Handler"}, {"SteerFactor", 0.05}}});
  const Json set{{"Car_Profile", Json{{"isPlayer", false}, {"isAi", true}}}};
  return Json{{"objects", Json::array({Json{{"template", CarTemplate::Path(spec)},
                                            {"name", spec.Name},
                                            {"tag", "Untagged"},
                                            {"set", set},
                                            {"components", components},
                                            {"children", Json::array({Json{{"name", "AutoDriveArrow"}},
                                                                      Json{{"name", "Sensors"}, {"children", rays}}})}}})}};
}

}  // namespace velmora
