#pragma once
#include <glm/glm.hpp>

#include <optional>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace velmora {

// One ini-syntax file read whole into a table of (section, key) -> value text, with typed
// look-ups that fall back to a default, and a writer for the table.
class ConfigParser {
 public:
  struct SectionPair {
    std::string Section;
    std::string Key;
    bool operator==(const SectionPair& o) const { return Section == o.Section && Key == o.Key; }
  };
  struct SectionPairHash {
    size_t operator()(const SectionPair& p) const;
  };
  // A duplicate key while reading, a malformed vector number or a failed write.
  struct Error : std::runtime_error {
    using std::runtime_error::runtime_error;
  };
  using Value = std::optional<std::string>;

  // Reads persistent data folder + iniPath + "." + ext; throws Error on a duplicate key.
  ConfigParser(const std::string& iniPath, const std::string& ext);

  int SectionCount() const { return static_cast<int>(sections_.size()); }
  bool Exist() const { return exist_; }
  const std::string& FullPath() const { return fullPath_; }
  int KeyPairsSectionCount(const std::string& sectionName) const;

  Value GetSetting(const std::string& sectionName, const std::string& settingName) const;
  Value ParseString(const std::string& sectionName, const std::string& settingName) const;
  float ParseFloat(const std::string& sectionName, const std::string& settingName, float defaultValue) const;
  int ParseInt(const std::string& sectionName, const std::string& settingName, int defaultValue) const;
  bool ParseBool(const std::string& sectionName, const std::string& settingName, bool defaultValue) const;
  glm::vec2 GetV2FSetting(const std::string& sectionName, const std::string& settingName) const;
  glm::vec3 GetV3FSetting(const std::string& sectionName, const std::string& settingName) const;
  glm::vec4 GetV4FSetting(const std::string& sectionName, const std::string& settingName) const;

  static std::string GetFullPath(const std::string& localPath);
  std::vector<std::string> EnumSection(const std::string& sectionName) const;
  std::vector<std::string> EnumSections() const { return sections_; }

  void AddSetting(const std::string& sectionName, const std::string& settingName, const std::string& settingValue);
  void AddSetting(const std::string& sectionName, const std::string& settingName);
  void DeleteSetting(const std::string& sectionName, const std::string& settingName);
  void SaveSettings() const;
  void SaveSettingsToANewFile(const std::string& newFilePath) const;
  // The text the writers produce.
  std::string SettingsText() const;

  // Invariant-culture number reading as the config files expect it.
  static std::optional<float> ToFloat(const std::string& text);
  static std::optional<int> ToInt(const std::string& text);

  static constexpr char16_t commentChar = u'/';
  static constexpr char16_t valueChar = u'=';

 private:
  void Read(const std::string& text);
  void Put(SectionPair pair, Value value);
  template <int N>
  std::optional<std::vector<float>> Vector(const std::string& sectionName, const std::string& settingName) const;

  std::vector<std::pair<SectionPair, Value>> keyPairs_;
  std::unordered_map<SectionPair, size_t, SectionPairHash> index_;
  std::vector<std::string> sections_;
  bool exist_ = false;
  std::string fullPath_;
};

}  // namespace velmora
