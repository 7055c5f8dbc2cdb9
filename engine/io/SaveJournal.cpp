#include "engine/io/SaveJournal.h"

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/reflect/Fields.h"

namespace velmora {

std::string SaveJournal::Unwritable(const std::string& root, const Entry& e) {
  namespace fs = std::filesystem;
  if (e.path.find('\0') != std::string::npos) return "a file name holding a NUL byte";
  if (!SafePath::IsInside(root, e.path)) return e.path + ", outside " + root;
  const fs::path path = fs::path(e.path).lexically_normal();
  if (!path.has_filename() || SafePath::IsInside(e.path, root)) return e.path + ", which is no file";
  if (!Files::IsDirectory(path.parent_path().string())) return e.path + ", in a folder that doesn't exist";
  if (Files::IsDirectory(e.path)) return e.path + ", a folder";
  if (Files::IsHeld(e.path)) return e.path + ", a file kept as it is this run";
  return "";
}

std::string SaveJournal::Unwritable(const std::string& root, const std::vector<Entry>& entries) {
  for (const auto& e : entries)
    if (std::string why = Unwritable(root, e); !why.empty()) return why;
  return "";
}

bool SaveJournal::Apply(const std::vector<Entry>& entries) {
  bool ok = true;
  for (const auto& e : entries) ok = Files::WriteAtomic(e.path, e.text) && ok;
  return ok;
}

bool SaveJournal::WriteTogether(const std::string& journal, const std::string& root,
                                const std::vector<Entry>& entries) {
  if (std::string why = Unwritable(root, entries); !why.empty()) {
    Log::Error("a save of several files names ", why, "; nothing written");
    return false;
  }
  // A journal still waiting holds changes of its own: finished first, never written over.
  Recover(journal, root);
  if (Files::Exists(journal)) {
    Log::Error("an earlier save of several files is unfinished; nothing written");
    return false;
  }
  reflect::Json list = reflect::Json::array();
  for (const auto& e : entries) list.push_back({{"path", e.path}, {"text", e.text}});
  if (!Files::WriteAtomic(journal, list.dump())) return false;
  // From here the change is kept: a file that can't be written now is written by the next start.
  if (Apply(entries)) Files::RemoveAll(journal);
  else Log::Error("a save of several files is left to finish on the next start");
  return true;
}

void SaveJournal::Recover(const std::string& journal, const std::string& root) {
  Files::FileRead file = Files::Read(journal, Files::kJournalLimit);
  if (file.status == Files::ReadStatus::Missing) return;
  // A journal that may not be opened stays for a later run that may; the saves it covers wait.
  if (file.status == Files::ReadStatus::Unopenable) return;
  reflect::Json list = reflect::ParseJson(file.text);
  std::vector<Entry> entries;
  bool readable = file.status == Files::ReadStatus::Read && list.is_array();
  for (const auto& e : readable ? list : reflect::Json::array()) {
    if (!e.is_object() || !e.contains("path") || !e.contains("text") || !e["path"].is_string() ||
        !e["text"].is_string()) {
      readable = false;
      break;
    }
    entries.push_back({e["path"].get<std::string>(), e["text"].get<std::string>()});
  }
  // Checked whole before any file is written: half a change is what the journal is there to prevent.
  const std::string why = readable ? Unwritable(root, entries) : "what can't be read";
  if (!why.empty()) {
    Log::Error("the unfinished save ", journal, " names ", why, "; set aside, none of it applied");
    Files::SetAsideCorrupt(journal);
    return;
  }
  Log::Info("finishing the save of ", entries.size(), " files interrupted last time");
  if (Apply(entries)) Files::RemoveAll(journal);
}

}  // namespace velmora
