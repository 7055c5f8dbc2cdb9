#pragma once
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "tools/carlab/CarLabOptions.h"
#include "tools/carlab/CarLabSample.h"
#include "tools/carlab/CarLabScenario.h"

namespace velmora {

class Car;
class CarController;
class Engine;
class GameObject;

// Drives one packaged car headless on a straight test ground, as a spawner would put it there:
// its packaged configs written to a data folder of the lab's own, settled with the handbrake on,
// then launched at the asked speed and held at the asked inputs for the asked time.
class CarLab {
 public:
  struct PackagedCar {
    std::string name;  // the template's file name
    std::string path;  // packaged path of the template
    std::string carClass, drive;
  };

  // Error lines of the engine (a config value refused, a file missing) go to errorsTo as they come.
  explicit CarLab(std::ostream* errorsTo = nullptr);
  ~CarLab();
  CarLab(const CarLab&) = delete;
  CarLab& operator=(const CarLab&) = delete;

  // Every packaged template that holds a car, with its class and drive once its set-up has run.
  std::vector<PackagedCar> List();
  // The packaged path of a car named by its name or its path under Cars/; false with the reason.
  static bool Find(const std::string& name, std::string& path, std::string& error);
  // What a run changes on the settled car before it sets off: a variant of a packaged car.
  using SetUp = std::function<void(Car&, CarController&)>;

  // One row per physics step; false with the reason when the car can't be found or driven.
  bool Drive(const CarLabOptions& options, CarLabScenario scenario, std::vector<CarLabSample>& out, std::string& error,
             const SetUp& setUp = nullptr);

  const std::vector<std::string>& errors() const { return errors_; }

  // Time a spawned car is left to settle and take its tuning before the run starts.
  static constexpr float kSettleSeconds = 2.5f;
  static constexpr float kStep = 0.02f;

 private:
  struct World;
  static std::vector<std::string> CarPaths();
  GameObject* Spawn(World& world, const std::string& path, std::string& error);
  static void Hold(CarController& hub, Car& car, const CarLabInputs& inputs);
  static void Launch(Car& car, float kmh, const CarLabInputs& inputs);
  static CarLabSample Sample(const Car& car, float t);

  std::string dataDir_;
  std::ostream* errorsTo_;
  std::vector<std::string> errors_;
};

}  // namespace velmora
