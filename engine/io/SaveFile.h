#pragma once
#include <string>

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/reflect/Fields.h"

namespace velmora {

enum class LoadResult { Loaded, Missing, Corrupt };

// Save records as whole JSON files: written atomically, read with unreadable files set aside.
class SaveFile {
 public:
  template <class T>
  static bool Write(const std::string& path, const T& record) {
    return Files::WriteAtomic(path, reflect::WriteText(record));
  }

  template <class T>
  static LoadResult Read(const std::string& path, T& record) {
    auto text = Files::ReadText(path);
    if (!text) return LoadResult::Missing;
    T loaded{};
    if (!reflect::ReadText(*text, loaded)) {
      Files::SetAsideCorrupt(path);
      return LoadResult::Corrupt;
    }
    record = std::move(loaded);
    return LoadResult::Loaded;
  }
};

}  // namespace velmora
