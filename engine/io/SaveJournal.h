#pragma once
#include <string>
#include <vector>

namespace velmora {

// Save files that must change together (a price and what it paid for). The journal, holding
// every new text, is written atomically first, then each file, then the journal is removed; a
// journal left by a kill is finished on the next start, so the files show all the changes or
// none of them.
class SaveJournal {
 public:
  struct Entry {
    std::string path;
    std::string text;
  };

  // True once the change is kept (the journal is written), even when a file is only written on
  // the next start. Every path must lie inside root (the journal's own folder tree).
  static bool WriteTogether(const std::string& journal, const std::string& root, const std::vector<Entry>& entries);
  // Finishes a journal left behind; one that can't be read is set aside, an entry outside root
  // is refused with the whole journal.
  static void Recover(const std::string& journal, const std::string& root);

 private:
  static bool Apply(const std::vector<Entry>& entries);
};

}  // namespace velmora
