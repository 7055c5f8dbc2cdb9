/*
 * Carries one take between memory and its file: the default constructor gives the empty one that
 * loading fills, the other builds the one that saving writes.
 */
#pragma once
#include <vector>

#include "engine/reflect/Record.h"
#include "game/cars/recorder/CarInputsProfile.h"

namespace velmora {

// A saved take: the car's start pose and its recorded steps.
struct CarInputsProfile_Database {
  Vector3Record CarPosition, CarRotation;
  std::vector<CarInputsProfile> carInputsProfiles;
  CarInputsProfile_Database() = default;
  // steps is taken by value and moved in, so passing a named vector costs one copy.
  CarInputsProfile_Database(float px, float py, float pz, float rx, float ry, float rz,
                            std::vector<CarInputsProfile> steps)
      : CarPosition(glm::vec3(px, py, pz)), CarRotation(glm::vec3(rx, ry, rz)), carInputsProfiles(std::move(steps)) {}
  VELMORA_FIELDS(CarInputsProfile_Database, CarPosition, CarRotation, carInputsProfiles)
};

}  // namespace velmora
