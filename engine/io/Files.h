#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

// File access for save data: whole-file reads of regular files within a size limit, atomic
// writes through exclusive temporary files, private folders, folder upkeep.
class Files {
 public:
  // The most a file of each kind may hold; a larger one is refused unread.
  static constexpr size_t kSaveLimit = size_t{4} << 20;      // one save record
  static constexpr size_t kJournalLimit = size_t{16} << 20;  // several save records at once
  static constexpr size_t kScriptLimit = size_t{1} << 20;    // a script or scenario of timed lines
  static constexpr size_t kAssetLimit = size_t{256} << 20;   // packaged data and the tools' sources

  enum class ReadStatus {
    Read,
    Missing,
    NotAFile,    // a folder, pipe, device or socket in the file's place
    TooLarge,    // more than the limit
    Unopenable,  // there, but may not be opened or read (permission denied and such)
  };
  struct FileRead {
    ReadStatus status = ReadStatus::Missing;
    std::string text;
  };

  // Reads a regular file whole, following links; never opens anything else, never reads past
  // limit. Each refusal but Missing is logged in one line naming the file.
  static FileRead Read(const std::string& path, size_t limit);
  static std::optional<std::string> ReadText(const std::string& path, size_t limit = kSaveLimit);
  // A temporary file of a name no one can know beforehand, created exclusively (a link planted
  // anywhere is never followed) and private, is written and synced, the folder synced, the file
  // renamed over the target and the folder synced again: a crash leaves the old file or the new
  // one, never half of one. A held file is never written.
  static bool WriteAtomic(const std::string& path, const std::string& text);
  // Keeps a file that could not be read from being written over for the rest of the run.
  static void Hold(const std::string& path);
  static bool IsHeld(const std::string& path);
  static bool Exists(const std::string& path);
  static bool IsDirectory(const std::string& path);
  // Each folder made is private to the user (0700).
  static bool CreateDirectories(const std::string& path);
  // File names (not paths) in a folder, sorted; temporary files of atomic writes are left out.
  static std::vector<std::string> ListFiles(const std::string& folder);
  // Names of the folders in a folder, sorted.
  static std::vector<std::string> ListFolders(const std::string& folder);
  // When the file was last written, in nanoseconds of the file clock; none when it is not there.
  static std::optional<int64_t> ModifiedTime(const std::string& path);
  // Removes path and what it holds; holds on them end.
  static bool RemoveAll(const std::string& path);
  // A rename; both folders are synced after it.
  static bool Move(const std::string& from, const std::string& to);
  // Renames an unreadable file (or a folder in a file's place) to "<name>.corrupt", or
  // "<name>.corrupt.2" and on when that exists, so its text is kept for a person to look at.
  // The name it was given, none when it could not be moved.
  static std::optional<std::string> SetAsideCorrupt(const std::string& path);
  // Removes the temporary files that writes cut short by a kill left anywhere under folder;
  // how many there were.
  static int RemoveLeftoverTemps(const std::string& folder);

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
