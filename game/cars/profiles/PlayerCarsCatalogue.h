#pragma once
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "game/shell/saves/PlayerActiveCar_Database.h"

namespace velmora {

class GameObject;
class Car_Profile;
struct Template;

// The packaged player cars, by brand and name: a brand and name read from a save pick one of
// these or none, so saved text never becomes a path of its own.
class PlayerCarsCatalogue {
 public:
  static constexpr const char* kFolder = "Cars/PlayerCars";

  struct Entry {
    std::string brand, name;
    std::string path;  // the car's packaged template
  };

  static const std::vector<Entry>& Known();
  static const Entry* Find(const std::string& brand, const std::string& name);
  // The owned car named by the record, spawned from its packaged template with its identity
  // written and its customisation holder on; none (logged) when the names pick no car.
  static GameObject* Spawn(const PlayerActiveCar_Database& which, const glm::vec3& at);
  // The car profile a car template holds, read from the document without building the car
  // (screens list cars they do not show); false when the template holds none.
  static bool ReadProfile(const Template* car, Car_Profile& out);
};

}  // namespace velmora
