#pragma once
#include <glm/glm.hpp>

#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "game/cars/physics/Drive.h"

namespace velmora {

// The bounds of every number a tuning record may hold, and the check that keeps a record read
// from a template or a build inside them before it reaches a car.
class TuningRanges {
 public:
  struct Range {
    std::string_view field;
    float min, max;
  };
  static const Range* Find(std::string_view field);

  // Clamps each number into its range (a non-finite one takes the record's initial value first)
  // with a log line naming the car and the field. False, with a log line, when the record can't
  // drive a car at all (no forward gear, a gear of the wrong sign): it is then not applied.
  template <class R>
  static bool Check(R& record, const std::string& car, const char* recordName) {
    const R initial{};
    bool usable = true;
    R::VisitFields([&](const auto& f) {
      using M = std::remove_cvref_t<decltype(record.*(f.ptr))>;
      const std::string who = car + ": " + recordName + "." + f.name;
      if constexpr (std::is_same_v<M, float>) {
        Clamp(record.*(f.ptr), initial.*(f.ptr), f.name, who);
      } else if constexpr (std::is_same_v<M, glm::vec3>) {
        for (int i = 0; i < 3; ++i) Clamp((record.*(f.ptr))[i], (initial.*(f.ptr))[i], "vector", who);
      } else if constexpr (std::is_same_v<M, Drive>) {
        CheckDrive(record.*(f.ptr), who);
      } else if constexpr (std::is_same_v<M, std::vector<float>>) {
        usable = CheckGears(record.*(f.ptr), who) && usable;
      }
    });
    return usable;
  }

  // Number fields of a record that the table has no range for.
  template <class R>
  static std::vector<std::string> Unranged() {
    std::vector<std::string> out;
    R::VisitFields([&](const auto& f) {
      using M = std::remove_cvref_t<decltype(std::declval<R&>().*(f.ptr))>;
      if constexpr (std::is_same_v<M, float>)
        if (!Find(f.name)) out.push_back(f.name);
    });
    return out;
  }

 private:
  static void Clamp(float& v, float initial, std::string_view field, const std::string& who);
  static void CheckDrive(Drive& d, const std::string& who);
  static bool CheckGears(std::vector<float>& ratios, const std::string& who);
};

}  // namespace velmora
