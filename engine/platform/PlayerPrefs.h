#pragma once
#include <string>

namespace velmora {

// A small key-value preference store kept as "PlayerPrefs.json" in the persistent data folder.
// Every change is written at once (atomically), so a crash loses nothing; an unreadable file is
// set aside and the store starts empty. A key holds one kind of value: reading it as another
// kind gives the default.
class PlayerPrefs {
 public:
  static void SetInt(const std::string& key, int value);
  static void SetFloat(const std::string& key, float value);
  static void SetString(const std::string& key, const std::string& value);
  static int GetInt(const std::string& key, int defaultValue = 0);
  static float GetFloat(const std::string& key, float defaultValue = 0.0f);
  static std::string GetString(const std::string& key, const std::string& defaultValue = "");
  static bool HasKey(const std::string& key);
  static void DeleteKey(const std::string& key);
  static void DeleteAll();
  // Writes the store; true when it is on disk.
  static bool Save();

  static constexpr const char* kFileName = "PlayerPrefs.json";
  static std::string FilePath();
};

}  // namespace velmora
