#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

// File access for save data: whole-file reads, atomic writes, folder upkeep.
class Files {
 public:
  static std::optional<std::string> ReadText(const std::string& path);
  // Temporary file in the same folder, written and synced, the folder synced, the file renamed
  // over the target and the folder synced again: a crash leaves the old file or the new one,
  // never half of one.
  static bool WriteAtomic(const std::string& path, const std::string& text);
  static bool Exists(const std::string& path);
  static bool IsDirectory(const std::string& path);
  static bool CreateDirectories(const std::string& path);
  // File names (not paths) in a folder, sorted; temporary files of atomic writes are left out.
  static std::vector<std::string> ListFiles(const std::string& folder);
  // Names of the folders in a folder, sorted.
  static std::vector<std::string> ListFolders(const std::string& folder);
  // When the file was last written, in nanoseconds of the file clock; none when it is not there.
  static std::optional<int64_t> ModifiedTime(const std::string& path);
  static bool RemoveAll(const std::string& path);
  // A rename; both folders are synced after it.
  static bool Move(const std::string& from, const std::string& to);
  // Renames an unreadable file (or a folder in a file's place) to "<name>.corrupt", or
  // "<name>.corrupt.2" and on when that exists, so its text is kept for a person to look at.
  // The name it was given, none when it could not be moved.
  static std::optional<std::string> SetAsideCorrupt(const std::string& path);

  static constexpr const char* kTempSuffix = ".tmp~";
};

// Names that become parts of save paths (account ids, car names) must be plain.
class SafePath {
 public:
  // Letters, digits, space and "-_.#@+" (guest ids and e-mail addresses), not empty, not "." or "..",
  // at most 128 bytes.
  static bool IsSafeName(const std::string& name);
  // True when path, made absolute and normalised, lies inside root.
  static bool IsInside(const std::string& root, const std::string& path);
};

}  // namespace velmora
