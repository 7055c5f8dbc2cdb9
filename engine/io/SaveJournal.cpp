#include "engine/io/SaveJournal.h"

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/reflect/Fields.h"

namespace velmora {

namespace {
bool AllInside(const std::string& root, const std::vector<SaveJournal::Entry>& entries) {
  for (const auto& e : entries)
    if (!SafePath::IsInside(root, e.path)) return false;
  return true;
}
}  // namespace

bool SaveJournal::Apply(const std::vector<Entry>& entries) {
  bool ok = true;
  for (const auto& e : entries) ok = Files::WriteAtomic(e.path, e.text) && ok;
  return ok;
}

bool SaveJournal::WriteTogether(const std::string& journal, const std::string& root,
                                const std::vector<Entry>& entries) {
  if (!AllInside(root, entries)) {
    Log::Error("a save of several files names a file outside ", root, "; nothing written");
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
  if (!Files::Exists(journal)) return;
  auto text = Files::ReadText(journal);
  reflect::Json list = text ? reflect::Json::parse(*text, nullptr, false) : reflect::Json();
  std::vector<Entry> entries;
  bool readable = list.is_array();
  for (const auto& e : readable ? list : reflect::Json::array()) {
    if (!e.is_object() || !e.contains("path") || !e.contains("text") || !e["path"].is_string() ||
        !e["text"].is_string()) {
      readable = false;
      break;
    }
    entries.push_back({e["path"].get<std::string>(), e["text"].get<std::string>()});
  }
  if (!readable || !AllInside(root, entries)) {
    Log::Error("the unfinished save ", journal, " can't be finished; set aside");
    Files::SetAsideCorrupt(journal);
    return;
  }
  Log::Info("finishing the save of ", entries.size(), " files interrupted last time");
  if (Apply(entries)) Files::RemoveAll(journal);
}

}  // namespace velmora
