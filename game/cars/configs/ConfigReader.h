#pragma once
#include <glm/glm.hpp>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/cars/configs/ConfigParser.h"

namespace velmora {

// Typed look-ups in one car config file, each value checked against its key's range: a value
// outside it (or not a number at all) is refused with one log line naming the file, the key and
// the value, and the caller's default stands. Keys the file lacks are remembered per section.
class ConfigReader {
 public:
  explicit ConfigReader(const ConfigParser* parser = nullptr) : parser_(parser) {}

  float Number(const std::string& section, const std::string& key, float defaultValue);
  int Int(const std::string& section, const std::string& key, int defaultValue);
  std::optional<std::string> Text(const std::string& section, const std::string& key);
  // Zero when missing or refused, as the vector getters give.
  glm::vec2 Vec2(const std::string& section, const std::string& key);
  glm::vec3 Vec3(const std::string& section, const std::string& key);
  // A range and setting pair's vector (base, step, maximum setting), zero when refused.
  glm::vec3 Range(const std::string& section, const std::string& key);

  // The keys of a section (named as looked up) not found since the last call, in look-up order.
  std::vector<std::string> TakeMissing(const std::string& section);

 private:
  // The value text, or nothing (remembered as missing) when the key is absent or empty.
  std::optional<std::string> Present(const std::string& section, const std::string& key);
  template <int N>
  std::optional<glm::vec<N, float>> Vector(const std::string& section, const std::string& key, bool checkEach);
  void Refuse(const std::string& section, const std::string& key, const std::string& value,
              const std::string& allowed, const std::string& kept);

  const ConfigParser* parser_;
  std::map<std::string, std::vector<std::string>> missing_;
};

}  // namespace velmora
