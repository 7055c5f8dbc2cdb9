#pragma once
#include <string>

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/io/SaveReadReport.h"
#include "engine/reflect/Codecs.h"

namespace velmora {

// Unreadable: the file is there but may not be opened; it is kept where it is and not written
// over for the rest of the run (Files::Hold), as nothing says it is damaged.
enum class LoadResult { Loaded, Missing, Corrupt, Unreadable };

// Save records as whole JSON files: written atomically, read with every value range-checked
// (see SaveReadReport) and unreadable files set aside.
class SaveFile {
 public:
  template <class T>
  static bool Write(const std::string& path, const T& record) {
    return Files::WriteAtomic(path, reflect::WriteText(record));
  }

  template <class T>
  static LoadResult Read(const std::string& path, T& record, size_t limit = Files::kSaveLimit) {
    return FromFile(path, Files::Read(path, limit), record);
  }

  // The same for a file already read from path (for readers that keep its text).
  template <class T>
  static LoadResult FromFile(const std::string& path, const Files::FileRead& file, T& record) {
    switch (file.status) {
      case Files::ReadStatus::Read: return ReadText(path, file.text, record);
      case Files::ReadStatus::Missing: return LoadResult::Missing;
      case Files::ReadStatus::Unopenable: Files::Hold(path); return LoadResult::Unreadable;
      case Files::ReadStatus::NotAFile:
      case Files::ReadStatus::TooLarge: break;
    }
    return SetAside(path);
  }

  // The same for text already read from path.
  template <class T>
  static LoadResult ReadText(const std::string& path, const std::string& text, T& record) {
    T loaded{};
    SaveReadReport report(path);
    if (!reflect::ReadText(text, loaded, &report)) return SetAside(path);
    record = std::move(loaded);
    return LoadResult::Loaded;
  }

 private:
  static LoadResult SetAside(const std::string& path) {
    Files::SetAsideCorrupt(path);
    return LoadResult::Corrupt;
  }
};

}  // namespace velmora
