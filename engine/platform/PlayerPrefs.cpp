/*
 * Keeps preferences in memory as one JSON object, where each key holds a single-entry object
 * naming its kind, such as {"int": 3}. Every access goes through Values(), which loads the file on
 * first use and again when the data folder has changed. The setters go through Put, which replaces
 * the whole entry and saves; the getters go through Find, which gives null for a missing key or
 * another kind.
 */
#include "engine/platform/PlayerPrefs.h"

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/platform/Application.h"
#include "engine/reflect/Fields.h"

namespace velmora {
namespace {

// The store of the data folder it was read from; a new data folder reads its own file.
struct Store {
  std::string folder;
  bool loaded = false;
  reflect::Json values = reflect::Json::object();
};

Store& store() {
  static Store s;
  return s;
}

// A float may be stored as a whole number, so any number passes there, while int takes integers
// only.
bool Valid(const reflect::Json& entry) {
  if (!entry.is_object() || entry.size() != 1) return false;
  auto it = entry.begin();
  return (it.key() == "int" && it->is_number_integer()) || (it.key() == "float" && it->is_number()) ||
         (it.key() == "string" && it->is_string());
}

reflect::Json& Values() {
  Store& s = store();
  const std::string& folder = Application::persistentDataPath();
  if (s.loaded && s.folder == folder) return s.values;
  s.folder = folder;
  // Marked before the file is read, so a missing or unreadable file is tried once per folder, not
  // on each access.
  s.loaded = true;
  s.values = reflect::Json::object();
  const std::string path = PlayerPrefs::FilePath();
  auto text = Files::ReadText(path);
  if (!text) return s.values;
  reflect::Json j = reflect::ParseJson(*text);
  bool ok = j.is_object();
  // One bad entry rejects the whole file, not only its own key.
  if (ok)
    for (auto& [key, entry] : j.items()) ok = ok && Valid(entry);
  if (!ok) {
    Log::Warning("preferences could not be read; starting with none");
    Files::SetAsideCorrupt(path);
    return s.values;
  }
  s.values = std::move(j);
  return s.values;
}

const reflect::Json* Find(const std::string& key, const char* kind) {
  reflect::Json& v = Values();
  auto it = v.find(key);
  if (it == v.end() || !it->contains(kind)) return nullptr;
  return &(*it)[kind];
}

void Put(const std::string& key, const char* kind, reflect::Json value) {
  reflect::Json entry = reflect::Json::object();
  entry[kind] = std::move(value);
  // Replacing the entry drops the old kind: after SetFloat, GetInt on the same key gives its
  // default.
  Values()[key] = std::move(entry);
  PlayerPrefs::Save();
}

}  // namespace

std::string PlayerPrefs::FilePath() { return Application::persistentDataPath() + "/" + kFileName; }

void PlayerPrefs::SetInt(const std::string& key, int value) { Put(key, "int", value); }
void PlayerPrefs::SetFloat(const std::string& key, float value) { Put(key, "float", reflect::ToJson(value)); }
void PlayerPrefs::SetString(const std::string& key, const std::string& value) { Put(key, "string", value); }

int PlayerPrefs::GetInt(const std::string& key, int defaultValue) {
  const reflect::Json* v = Find(key, "int");
  return v ? v->get<int>() : defaultValue;
}

float PlayerPrefs::GetFloat(const std::string& key, float defaultValue) {
  const reflect::Json* v = Find(key, "float");
  return v ? static_cast<float>(v->get<double>()) : defaultValue;
}

std::string PlayerPrefs::GetString(const std::string& key, const std::string& defaultValue) {
  const reflect::Json* v = Find(key, "string");
  return v ? v->get<std::string>() : defaultValue;
}

bool PlayerPrefs::HasKey(const std::string& key) { return Values().contains(key); }

void PlayerPrefs::DeleteKey(const std::string& key) {
  // Erase returns how many entries went, so a missing key causes no write.
  if (Values().erase(key)) Save();
}

void PlayerPrefs::DeleteAll() {
  Values() = reflect::Json::object();
  Save();
}

bool PlayerPrefs::Save() {
  // After a change of data folder this loads the new folder's file, so the old folder's values are
  // not written there.
  const reflect::Json& v = Values();
  if (!Files::CreateDirectories(Application::persistentDataPath()) || !Files::WriteAtomic(FilePath(), v.dump())) {
    Log::Error("preferences could not be saved to ", FilePath());
    return false;
  }
  return true;
}

}  // namespace velmora
