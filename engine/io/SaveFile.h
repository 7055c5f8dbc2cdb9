#pragma once
#include <string>

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/io/SaveReadReport.h"
#include "engine/reflect/Fields.h"

namespace velmora {

enum class LoadResult { Loaded, Missing, Corrupt };

// Save records as whole JSON files: written atomically, read with every value range-checked
// (see SaveReadReport) and unreadable files set aside.
class SaveFile {
 public:
  template <class T>
  static bool Write(const std::string& path, const T& record) {
    return Files::WriteAtomic(path, reflect::WriteText(record));
  }

  template <class T>
  static LoadResult Read(const std::string& path, T& record) {
    if (!Files::Exists(path)) return LoadResult::Missing;
    if (Files::IsDirectory(path)) {
      Log::Error("save file ", path, " is a folder");
      Files::SetAsideCorrupt(path);
      return LoadResult::Corrupt;
    }
    auto text = Files::ReadText(path);
    return text ? ReadText(path, *text, record) : Unreadable(path);
  }

  // The same for text already read from path.
  template <class T>
  static LoadResult ReadText(const std::string& path, const std::string& text, T& record) {
    T loaded{};
    SaveReadReport report(path);
    if (!reflect::ReadText(text, loaded, &report)) return Unreadable(path);
    record = std::move(loaded);
    return LoadResult::Loaded;
  }

 private:
  static LoadResult Unreadable(const std::string& path) {
    Files::SetAsideCorrupt(path);
    return LoadResult::Corrupt;
  }
};

}  // namespace velmora
