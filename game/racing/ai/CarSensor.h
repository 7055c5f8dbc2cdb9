#pragma once
#include "engine/core/Color.h"
#include "engine/core/DocumentContext.h"
#include "engine/physics/RaycastHit.h"
#include "engine/reflect/Record.h"
#include "game/world/markers/HiddenMarker.h"

namespace velmora {

class CarController;
class Obstacles;
class RigidBody;

// One ray of an AI car, cast every frame from the object along its forward axis, SensorDistance
// long (0 casts nothing). Trigger volumes are not seen: race gates and brake zones lie across the
// whole road and would blind every sensor.
class CarSensor : public HiddenMarker {
 public:
  Ref<GameObject> Object;
  float SensorDistance = 0;
  Color SensorColor{1, 1, 1, 1};
  RaycastHit hit;
  bool IsCollided = false;
  bool Drawline = false;
  VELMORA_FIELDS(CarSensor, SensorDistance, SensorColor, IsCollided, Drawline)

  void Start() override;
  void Update() override;

  // The input hub of the car this sensor saw, if what it saw is a car.
  CarController* SeenCar() const;
  // The marker of what this sensor saw: null when it saw nothing or an unmarked object.
  const Obstacles* SeenMarker() const;
  // Whether a sensor that may be missing hit something, and something with an obstacle marker.
  static bool Hit(const Ref<CarSensor>& sensor);
  static bool HitMarked(const Ref<CarSensor>& sensor);
  // Sets a sensor's length, if the sensor is there.
  static void Size(const Ref<CarSensor>& sensor, float length);
  // Sets the length of a sensor its owner sizes but never reads: the length stands, the ray is
  // not cast and the sensor sees nothing. A cast costs more than all the rest of a car's AI.
  static void SizeUnread(const Ref<CarSensor>& sensor, float length);
  // The older sets size a ray from what a check ray sees, at a speed in km/h: scenery and cars
  // at base + (speed / factor)² / divisor, a loose obstacle by tenths, an unmarked object at half
  // the base (or not at all), and nothing seen leaves the ray as it is.
  struct Reach {
    float base, factor, divisor;
  };
  static void SizeFromSight(const Ref<CarSensor>& check, const Ref<CarSensor>& ray, float speed, const Reach& reach,
                            bool halveForUnmarked);

 private:
  Ref<RigidBody> own_;
  bool cast_ = true;
};

}  // namespace velmora
