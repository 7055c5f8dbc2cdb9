#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Documents.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/MeshFilter.h"
#include "game/cars/configs/CarConfiguration.h"
#include "game/cars/physics/Car.h"
#include "game/cars/profiles/Car_ComponentsProfile.h"
#include "game/cars/profiles/Car_Profile.h"
#include "game/cars/profiles/DriftingCar_PerformanceData.h"
#include "game/cars/profiles/NewStockPerformanceData.h"
#include "tools/carlab/CarLab.h"

using namespace velmora;

namespace {

struct Measured {
  std::string name, path, carClass;
  float shownAcceleration = 0, shownLevel = 0;
  float settledKmh = 0, minLoad = 0;
  float zeroTo100 = -1, topKmh = 0, drift = 0, height = 0;
  float stopSeconds = -1, stopMetres = 0;
};

std::vector<CarLabSample> Run(CarLab& lab, const std::string& car, const std::vector<std::string>& args) {
  std::vector<std::string> all{"--car", car};
  all.insert(all.end(), args.begin(), args.end());
  CarLabOptions o;
  std::string error;
  EXPECT_TRUE(CarLabOptions::Parse(all, o, error)) << error;
  std::vector<CarLabSample> rows;
  EXPECT_TRUE(lab.Drive(o, CarLabScenario(), rows, error)) << car << ": " << error;
  return rows;
}

Measured Measure(CarLab& lab, const CarLab::PackagedCar& c) {
  Measured m{c.name, c.path, c.carClass};
  const std::string car = c.path.substr(5);
  const auto parked = Run(lab, car, {"--handbrake", "1", "--seconds", "1"});
  if (!parked.empty()) {
    m.settledKmh = parked.back().speedKmh;
    m.minLoad = 1e9f;
    for (const auto& w : parked.back().wheels) m.minLoad = std::min(m.minLoad, w.load);
  }
  // Two minutes: the slowest cars take that long to reach their top speed.
  for (const CarLabSample& s : Run(lab, car, {"--throttle", "1", "--seconds", "120"})) {
    if (m.zeroTo100 < 0 && s.speedKmh >= 100) m.zeroTo100 = s.t;
    m.topKmh = std::max(m.topKmh, s.speedKmh);
    m.drift = std::max(m.drift, std::fabs(s.position.x));
    m.height = std::max(m.height, std::fabs(s.position.y));
  }
  const auto braking = Run(lab, car, {"--speed", "100", "--brake", "1", "--seconds", "8"});
  for (const CarLabSample& s : braking) {
    if (s.speedKmh >= 1) continue;
    m.stopSeconds = s.t;
    m.stopMetres = s.position.z;
    break;
  }
  return m;
}

}  // namespace

// Every packaged car on the lab's straight: it settles, reaches 100 km/h, holds its line at
// its top speed, brakes to a stop; a faster class is faster than every car of a slower one,
// what the dealer shows of a car is what it does, and its drift build takes its drift record.
TEST(RosterOnTheLabTest, EveryCarDrivesAndTheClassesStayInOrder) {
  std::vector<Measured> cars;
  {
    CarLab lab;
    for (const CarLab::PackagedCar& c : lab.List()) cars.push_back(Measure(lab, c));
  }
  ASSERT_GE(cars.size(), 12u);
  for (const Measured& m : cars) {
    SCOPED_TRACE(m.name);
    EXPECT_LT(m.settledKmh, 0.5f);
    EXPECT_GT(m.minLoad, 1000.0f) << "every wheel on the ground";
    EXPECT_GT(m.zeroTo100, 2.5f);
    EXPECT_LT(m.zeroTo100, 20.0f);
    EXPECT_LT(m.height, 1.0f) << "it stays on the ground";
    EXPECT_LT(m.drift, 10.0f) << "it runs straight without steering";
    EXPECT_GT(m.stopSeconds, 1.5f);
    EXPECT_LT(m.stopSeconds, 6.0f);
    EXPECT_LT(m.stopMetres, 80.0f);
  }
  // The shown figures, as a car computes them from its record.
  Log::SetQuiet(true);
  Engine engine;
  for (Measured& m : cars) {
    SCOPED_TRACE(m.name);
    GameObject* o = Instantiate(Resources::Load(m.path));
    ASSERT_NE(o, nullptr);
    Car_Profile* profile = o->GetComponent<Car_Profile>();
    profile->Compute_MechanicalData_Now = true;
    engine.Step(1.0f / 60);
    EXPECT_NEAR(profile->CarTopSpeed, m.topKmh, 0.04f * m.topKmh);
    EXPECT_EQ(profile->CarClass, m.carClass);
    m.shownAcceleration = profile->CarAcceleration;
    m.shownLevel = profile->CarLevel;
    // Switched on as an opponent: its map arrow shows, built.
    profile->isPlayer = false;
    o->GetComponent<Car_ComponentsProfile>()->EnableComponentsNow = true;
    engine.Step(1.0f / 60);
    GameObject* arrow = o->GetComponent<Car_ComponentsProfile>()->spriteRendererObject.get();
    ASSERT_NE(arrow, nullptr);
    EXPECT_TRUE(arrow->activeInHierarchy());
    EXPECT_TRUE(arrow->GetComponent<MeshFilter>() && arrow->GetComponent<MeshFilter>()->mesh());
    Destroy(o);
    // Its drift build: the stock record off, the drifting set asked for, the drift record on the car.
    GameObject* drift = Instantiate(Resources::Load(m.path + " Components/Drift 1"));
    ASSERT_NE(drift, nullptr);
    for (int i = 0; i < 70; ++i) engine.Step(1.0f / 60);
    EXPECT_FALSE(drift->GetComponent<NewStockPerformanceData>()->enabled());
    EXPECT_TRUE(drift->GetComponent<Car_Profile>()->isDriftCar);
    EXPECT_EQ(drift->GetComponent<CarConfiguration>()->CarType, "Drifting");
    const DriftPerformanceProfile& record = drift->GetComponent<DriftingCar_PerformanceData>()->driftPerformanceProfile;
    EXPECT_EQ(drift->GetComponent<Car>()->wheelsFront.maxSteer, record.SteerAngle);
    EXPECT_EQ(drift->GetComponent<Car>()->maxHP, record.HorsePower);
    Destroy(drift);
  }
  Log::SetQuiet(false);

  // Each figure, measured or shown: the worst car of a class beats the best of the class below.
  const struct {
    const char* what;
    float Measured::*value;
    bool lowerIsBetter;
  } figures[] = {{"0-100 km/h", &Measured::zeroTo100, true},
                 {"top speed", &Measured::topKmh, false},
                 {"shown acceleration", &Measured::shownAcceleration, true},
                 {"car level", &Measured::shownLevel, false}};
  const std::vector<std::string> order{"D", "C", "B", "A"};
  for (const auto& f : figures)
    for (size_t i = 0; i + 1 < order.size(); ++i) {
      float bestBelow = f.lowerIsBetter ? 1e9f : -1e9f, worstAbove = f.lowerIsBetter ? -1e9f : 1e9f;
      for (const Measured& m : cars) {
        const float v = m.*(f.value);
        if (m.carClass == order[i]) bestBelow = f.lowerIsBetter ? std::min(bestBelow, v) : std::max(bestBelow, v);
        if (m.carClass == order[i + 1]) worstAbove = f.lowerIsBetter ? std::max(worstAbove, v) : std::min(worstAbove, v);
      }
      EXPECT_TRUE(f.lowerIsBetter ? worstAbove < bestBelow : worstAbove > bestBelow)
          << f.what << ": class " << order[i + 1] << " at worst " << worstAbove << ", class " << order[i]
          << " at best " << bestBelow;
    }
}
