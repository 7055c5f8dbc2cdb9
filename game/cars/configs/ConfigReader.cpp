/*
 * Reads typed values out of a ConfigParser and puts a default or zero in place of a value that
 * CarConfigRanges does not allow. Number and Int fetch their text through Present, while Vec2,
 * Vec3 and Range share the Vector template and turn its empty result into zero. Look-ups that find
 * nothing add the key to missing_, which keeps growing until TakeMissing empties that section.
 */
#include "game/cars/configs/ConfigReader.h"

#include "engine/core/Log.h"
#include "game/cars/configs/CarConfigRanges.h"

namespace velmora {
std::optional<std::string> ConfigReader::Present(const std::string& section, const std::string& key) {
  // Without a parser each key counts as missing, so callers get their defaults and nothing is
  // logged.
  const ConfigParser::Value v = parser_ ? parser_->GetSetting(section, key) : std::nullopt;
  if (v && !v->empty()) return v;
  missing_[section].push_back(key);
  return std::nullopt;
}

// Uses parser_ without a test: callers get here only after a value text was found, which takes a
// parser.
void ConfigReader::Refuse(const std::string& section, const std::string& key, const std::string& value,
                          const std::string& allowed, const std::string& kept) {
  Log::Error("<<CAR_CONFIGURATOR>>: ", parser_->FullPath(), " [", section, "] ", key, "=", value,
             " refused (allowed: ", allowed, "); keeps ", kept);
}

float ConfigReader::Number(const std::string& section, const std::string& key, float defaultValue) {
  const auto v = Present(section, key);
  if (!v) return defaultValue;
  const auto n = ConfigParser::ToFloat(*v);
  if (n && CarConfigRanges::Allowed(section, key, *n)) return *n;
  Refuse(section, key, *v, CarConfigRanges::Describe(section, key), Log::Join(defaultValue));
  return defaultValue;
}

int ConfigReader::Int(const std::string& section, const std::string& key, int defaultValue) {
  const auto v = Present(section, key);
  if (!v) return defaultValue;
  const auto n = ConfigParser::ToInt(*v);
  // The float is for the range test only. A large whole number may round there, but the int
  // returned is exact.
  if (n && CarConfigRanges::Allowed(section, key, static_cast<float>(*n))) return *n;
  Refuse(section, key, *v, "a whole number, " + CarConfigRanges::Describe(section, key), std::to_string(defaultValue));
  return defaultValue;
}

std::optional<std::string> ConfigReader::Text(const std::string& section, const std::string& key) {
  if (!parser_) return std::nullopt;
  const auto v = parser_->ParseString(section, key);
  if (!v) missing_[section].push_back(key);
  return v;
}

// The parser's own vector getter (with its log lines for a missing or short vector); a number
// it can't read, or one out of range, refuses the key instead of the whole file.
template <int N>
std::optional<glm::vec<N, float>> ConfigReader::Vector(const std::string& section, const std::string& key,
                                                         bool checkEach) {
  const auto text = parser_ ? parser_->GetSetting(section, key) : std::nullopt;
  if (!text) {
    missing_[section].push_back(key);
    if (!parser_) return std::nullopt;
    // Called for its log line alone; the result is dropped.
    if constexpr (N == 2) parser_->GetV2FSetting(section, key);
    else parser_->GetV3FSetting(section, key);
    return std::nullopt;
  }
  glm::vec<N, float> v;
  try {
    if constexpr (N == 2) v = parser_->GetV2FSetting(section, key);
    else v = parser_->GetV3FSetting(section, key);
  } catch (const ConfigParser::Error&) {
    // One unreadable number refuses the whole vector, so no half-read value reaches the caller.
    Refuse(section, key, *text, "numbers", "zero");
    return std::nullopt;
  }
  // Range passes checkEach as false because it judges its three numbers together. The index counts
  // from 0 but the log from 1, so a bad v[2] is reported as number 3.
  for (int i = 0; checkEach && i < N; ++i)
    if (!CarConfigRanges::Allowed(section, key, v[i], i)) {
      Refuse(section, key, *text, CarConfigRanges::Describe(section, key, i) + " for number " + std::to_string(i + 1),
             "zero");
      return std::nullopt;
    }
  return v;
}

glm::vec2 ConfigReader::Vec2(const std::string& section, const std::string& key) {
  return Vector<2>(section, key, true).value_or(glm::vec2(0.0f));
}

glm::vec3 ConfigReader::Vec3(const std::string& section, const std::string& key) {
  return Vector<3>(section, key, true).value_or(glm::vec3(0.0f));
}

glm::vec3 ConfigReader::Range(const std::string& section, const std::string& key) {
  const auto v = Vector<3>(section, key, false);
  if (!v) return glm::vec3(0.0f);
  if (CarConfigRanges::AllowedRange(section, key, *v)) return *v;
  // The text is there to dereference, since Vector gives a value only when GetSetting found one.
  Refuse(section, key, *parser_->GetSetting(section, key),
         "(base, step, max setting 0 .. 1000) with values " + CarConfigRanges::Describe(section, key), "zero");
  return glm::vec3(0.0f);
}

// Moves the list out and drops the entry, so a second call gives an empty list until another
// look-up fails. A key looked up twice while absent is listed twice.
std::vector<std::string> ConfigReader::TakeMissing(const std::string& section) {
  auto it = missing_.find(section);
  if (it == missing_.end()) return {};
  std::vector<std::string> out = std::move(it->second);
  missing_.erase(it);
  return out;
}

}  // namespace velmora
