/*
 * Drives packaged cars in a headless engine and records their state after each physics step. Drive
 * finds the car by name, builds a World, spawns the car and lets it settle, launches it at the
 * asked speed and then plays the scenario while a hook collects the samples. List takes the same
 * way as far as the spawn. Each car gets a World of its own, whereas the error capture and the
 * temporary data folder last as long as the CarLab.
 */
#include "tools/carlab/CarLab.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "engine/core/Documents.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/io/Assets.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/platform/Application.h"
#include "engine/reflect/Fields.h"
#include "game/cars/configs/ConfigsFilesMaster.h"
#include "game/cars/physics/Car.h"
#include "game/cars/physics/CarController.h"
#include "game/cars/physics/CarMath.h"
#include "game/cars/profiles/Car_ComponentsProfile.h"
#include "game/cars/profiles/Car_Profile.h"

namespace velmora {
namespace {

constexpr float kGroundHalfWidth = 150.0f;
constexpr float kGroundBehind = 200.0f;
constexpr float kGroundSegment = 100.0f;
// A run of 10 s asks for 100 + 120 x 10 = 1300 m of ground, so a car that stays below this speed
// can't reach its end.
constexpr float kFastestCar = 120.0f;  // m/s the ground is made long enough for
constexpr float kSpawnHeight = 0.3f;

const char* DriveName(Drive d) {
  switch (d) {
    case Drive::FWD: return "FWD";
    case Drive::RWD: return "RWD";
    case Drive::AWD: return "AWD";
  }
  return "?";
}

}  // namespace

// A headless engine with the packaged configs written and a straight ground rising along +z.
struct CarLab::World {
  std::unique_ptr<Engine> engine;
  glm::quat pose{1, 0, 0, 0};  // a car's pose on the ground, heading along +z

  World(float slopeDegrees, float length) {
    engine = std::make_unique<Engine>();
    auto* configs = GameObject::Create("Configs")->AddComponent<ConfigsFilesMaster>();
    configs->RacingsConfigs = Assets::List("CarsConfig/RacingConfigs", ".ini");
    configs->DriftingConfigs = Assets::List("CarsConfig/DriftingConfigs", ".ini");
    configs->TiresConfigs = Assets::List("CarsConfig/TiresConfigs", ".ini");
    const float rise = std::tan(glm::radians(slopeDegrees));
    // The angle is negative because a positive turn about x would tip +z downwards. At 5 degrees
    // the ground gains about 8.75 m in 100 m, and the car's nose points up along it.
    pose = glm::angleAxis(glm::radians(-slopeDegrees), glm::vec3(1, 0, 0));
    // Rows of a left and a right vertex, one segment of two triangles between rows: a ray
    // cast against a triangle is exact, and short ones keep it so.
    auto mesh = std::make_shared<Mesh>();
    // The ground starts behind the origin, for cars that roll back or reverse, and even a length
    // of 0 gives four rows, from -200 to 100.
    for (float z = -kGroundBehind; z <= length + kGroundSegment; z += kGroundSegment) {
      mesh->vertices.push_back({-kGroundHalfWidth, z * rise, z});
      mesh->vertices.push_back({kGroundHalfWidth, z * rise, z});
      const int row = static_cast<int>(mesh->vertices.size()) - 2;
      // The first row has no row before it to form a segment with.
      if (row == 0) continue;
      const int left = row - 2, right = row - 1, nextLeft = row, nextRight = row + 1;
      // Both triangles are wound the same way, with their normals pointing up; a new one has to
      // keep that order.
      mesh->triangles.insert(mesh->triangles.end(), {left, nextRight, right, left, nextLeft, nextRight});
    }
    GameObject::Create("Ground")->AddComponent<MeshCollider>()->SetSharedMesh(mesh);
    engine->Step(kStep);
  }
};

CarLab::CarLab(std::ostream* errorsTo) : errorsTo_(errorsTo) {
  // mkdtemp writes the folder's name over the X's, so this has to be a writable array. If it
  // fails, dataDir_ is left as it was.
  char tmpl[] = "/tmp/velmora-carlab-XXXXXX";
  if (const char* dir = mkdtemp(tmpl)) dataDir_ = dir;
  Application::SetPersistentDataPath(dataDir_);
  // The capture keeps a pointer to this object, so the CarLab has to stay where it is until its
  // destructor lifts the capture.
  Log::SetCapture(
      [this](LogLevel level, const std::string& line) {
        if (level != LogLevel::Error) return;
        errors_.push_back(line);
        if (errorsTo_) *errorsTo_ << "error: " << line << "\n";
      },
      true);
}

CarLab::~CarLab() {
  Log::SetCapture(nullptr, false);
  // With an error code, a folder that can't be removed doesn't throw out of the destructor.
  std::error_code ec;
  if (!dataDir_.empty()) std::filesystem::remove_all(dataDir_, ec);
}

std::vector<std::string> CarLab::CarPaths() {
  std::vector<std::string> out;
  for (const std::string& p : Assets::List("Cars", ".json")) {
    const Template* t = Resources::Load(p);
    if (!t || !t->doc.contains("objects") || t->doc["objects"].empty()) continue;
    // Only the first object is searched, and for the exact type "Car": a traffic template, whose
    // component is a "TrafficCar", is not listed.
    for (const auto& c : t->doc["objects"][0].value("components", reflect::Json::array()))
      if (c.value("type", "") == "Car") out.push_back(p);
  }
  return out;
}

bool CarLab::Find(const std::string& name, std::string& path, std::string& error) {
  std::vector<std::string> found;
  for (const std::string& p : CarPaths()) {
    const std::string stem = p.substr(p.find_last_of('/') + 1);
    // Takes the bare name, the path below "Cars/" or the whole path. A bare name may fit several
    // cars; the longer forms settle it.
    if (name == stem || "Cars/" + name == p || name == p) found.push_back(p);
  }
  if (found.size() == 1) {
    path = found[0];
    return true;
  }
  if (found.empty()) {
    error = "no packaged car named \"" + name + "\" (carlab --list names them)";
  } else {
    error = "\"" + name + "\" names several cars; give one of:";
    // Cuts off the five characters of "Cars/"; what remains is a form this method accepts.
    for (const std::string& p : found) error += " " + p.substr(5);
  }
  return false;
}

GameObject* CarLab::Spawn(World& world, const std::string& path, std::string& error) {
  const glm::vec3 up = world.pose * glm::vec3(0, 1, 0);
  // The car is lifted along the ground's normal rather than straight up, so that on a slope too
  // its wheels have the same gap to close.
  GameObject* o = Instantiate(Resources::Load(path), up * kSpawnHeight, world.pose);
  Car* car = o ? o->GetComponent<Car>() : nullptr;
  CarController* hub = o ? o->GetComponent<CarController>() : nullptr;
  if (!car || !hub || !o->GetComponent<RigidBody>()) {
    error = path + ": not a drivable car (it needs a rigid body, a Car and a CarController)";
    return nullptr;
  }
  // As a spawner does: the role, then the switchboard's request; the lab then drives the car.
  if (auto* profile = o->GetComponent<Car_Profile>()) profile->isPlayer = false;
  if (auto* switchboard = o->GetComponent<Car_ComponentsProfile>()) switchboard->EnableComponentsNow = true;
  // The request is only a flag, so a step has to run for it to be acted on before the lab takes
  // over the inputs.
  world.engine->Step(kStep);
  hub->AiInput = true;
  hub->combinedAxis = false;
  CarLabInputs parked;
  // Keeps the car from rolling down a slope while it drops onto its springs.
  parked.handbrake = 1.0f;
  Hold(*hub, *car, parked);
  world.engine->RunFor(kSettleSeconds, kStep);
  return o;
}

void CarLab::Hold(CarController& hub, Car& car, const CarLabInputs& inputs) {
  hub._ThrottleAxis = inputs.throttle;
  hub._BrakeAxis = inputs.brake;
  hub._SteerAxis = inputs.steer;
  hub._HandbrakeAxis = inputs.handbrake;
  // A gear in the inputs switches the automatic off, and nothing here turns it on again. With six
  // ratios the range is -1 to 5, so a request for 9 becomes 5.
  if (inputs.gear && car.gearbox) {
    car.automatic = false;
    car.gearbox->gear = std::clamp(*inputs.gear, -1, static_cast<int>(car.gearRatios.size()) - 1);
  }
}

// Sets the car rolling at the speed with its wheels turning with the ground and its engine in the
// gear an automatic would have chosen for it.
void CarLab::Launch(Car& car, float kmh, const CarLabInputs& inputs) {
  RigidBody* body = car.rigidbody.get();
  const float v = kmh / 3.6f;
  body->SetVelocity(car.transform()->forward() * v);
  body->SetAngularVelocity(glm::vec3(0.0f));
  // The tuned model reads the spin divided by 3.6 as the wheel's surface speed.
  for (const auto& w : car.wheels) w->angularVelocity = 3.6f * v;
  // Without a gearbox or a forward ratio the car just rolls, and its engine is left alone.
  if (!car.gearbox || car.gearRatios.size() < 2) return;
  const float radius = car.wheels[2]->radius > 0.0f ? car.wheels[2]->radius : 0.3f;
  // The shaft speed before the gear ratio, in rad/s: 25 m/s on a 0.3125 m wheel is 80, and a final
  // drive of 4 makes it 320. The radius comes from the third wheel, so the car needs at least
  // three.
  const float shaft = v / radius * car.finalDriveRatio;
  // The simple driveline shifts at a fixed rpm, the other at a share of the limit: 0.9 of 7000 is
  // 6300.
  const float upshift = car.useSimpleDriveline ? car.shiftUpRPM : car.shiftUpRate * car.limitRPM;
  int gear = v < 0.0f ? -1 : 1;
  // Reverse reads ratio 0. The loop below climbs while the rpm is at or above the upshift point: a
  // shaft at 320 turns the engine at 9167 rpm with a ratio of 3 and at 6112 with a ratio of 2, so
  // with 6300 as the limit it stops at the second.
  const auto rpmIn = [&](int g) {
    return std::fabs(shaft * car.gearRatios[static_cast<size_t>(std::max(g, 0))]) * 30.0f / kPi;
  };
  while (gear > 0 && gear + 1 < static_cast<int>(car.gearRatios.size()) && rpmIn(gear) >= upshift) ++gear;
  if (inputs.gear) gear = std::clamp(*inputs.gear, -1, static_cast<int>(car.gearRatios.size()) - 1);
  car.gearbox->gear = gear;
  // In neutral the road doesn't turn the engine, so it keeps its own speed; in gear it gets at
  // least idle. The value is turned back from rpm into rad/s.
  if (gear != 0) car.engine->vel = std::max(rpmIn(gear), car.idleRPM) * kPi / 30.0f;
  car.lastRpm = car.engine->vel * 30.0f / kPi;
}

CarLabSample CarLab::Sample(const Car& car, float t) {
  CarLabSample s;
  const RigidBody* body = car.rigidbody.get();
  s.t = t;
  s.position = body->position();
  // The length of the velocity has no sign: a car in reverse shows a positive speed too.
  s.speedKmh = glm::length(body->velocity()) * 3.6f;
  s.gear = car.gear;
  s.rpm = car.rpm;
  for (size_t i = 0; i < 4 && i < car.wheels.size(); ++i) {
    const CarWheel& w = *car.wheels[i];
    CarLabSample::Wheel& o = s.wheels[i];
    o.slip = w.slipRatio;
    o.slipAngle = glm::degrees(w.slipAngle);
    // The road force is split along the wheel's own axes, so a steered wheel's share follows its
    // direction and not the car's.
    o.fx = glm::dot(w.roadForce, w.forward);
    o.fy = glm::dot(w.roadForce, w.right);
    // A wheel in the air carries nothing, whatever its suspension still holds.
    o.load = w.onGround ? w.suspension.load : 0.0f;
    o.omega = w.angularVelocity;
  }
  return s;
}

std::vector<CarLab::PackagedCar> CarLab::List() {
  std::vector<PackagedCar> out;
  for (const std::string& path : CarPaths()) {
    World world(0.0f, 0.0f);
    std::string error;
    GameObject* o = Spawn(world, path, error);
    if (!o) {
      if (errorsTo_) *errorsTo_ << "error: " << error << "\n";
      continue;
    }
    const Car_Profile* profile = o->GetComponent<Car_Profile>();
    out.push_back({path.substr(path.find_last_of('/') + 1), path,
                   profile && !profile->CarClass.empty() ? profile->CarClass : "-",
                   DriveName(o->GetComponent<Car>()->drive)});
  }
  return out;
}

bool CarLab::Drive(const CarLabOptions& options, CarLabScenario scenario, std::vector<CarLabSample>& out,
                   std::string& error, const SetUp& setUp) {
  out.clear();
  std::string path;
  if (!Find(options.car, path, error)) return false;
  World world(options.slope, kGroundSegment + kFastestCar * options.seconds);
  GameObject* o = Spawn(world, path, error);
  if (!o) return false;
  Car& car = *o->GetComponent<Car>();
  CarController& hub = *o->GetComponent<CarController>();
  // Runs on the settled car but before the launch, so that changed ratios or shift points already
  // count when the gear is chosen.
  if (setUp) setUp(car, hub);
  CarLabInputs inputs = options.inputs;
  // The inputs at time 0 are needed first, because Launch reads the gear from them.
  scenario.PlayUntil(0.0f, inputs);
  Hold(hub, car, inputs);
  Launch(car, options.speed, inputs);
  // The pedals reach the car at once rather than with the next frame.
  hub.UpdateInput();
  // Rounded, since a quotient just below a whole number would otherwise lose the last step.
  const int steps = static_cast<int>(std::lround(options.seconds / kStep));
  // After the world's step: the row shows where the step left the car.
  const int hook = world.engine->AddHook(
      Engine::Hook::FixedStep,
      [&] { out.push_back(Sample(car, static_cast<float>(out.size() + 1) * kStep)); }, -1);
  for (int i = 0; i < steps; ++i) {
    // Step i gets the inputs due at its start, and its row carries the time of its end.
    scenario.PlayUntil(static_cast<float>(i) * kStep, inputs);
    Hold(hub, car, inputs);
    world.engine->Step(kStep);
  }
  // The hook refers to locals of this call, so it is taken out before they go.
  world.engine->RemoveHook(hook);
  return true;
}

}  // namespace velmora
