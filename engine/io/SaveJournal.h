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
  // Finishes a journal left behind. Every entry is checked first; one that can't be read, or an
  // entry that can't be written (outside root, no file, its folder missing), sets the whole
  // journal aside unapplied, so later saves go on.
  static void Recover(const std::string& journal, const std::string& root);

 private:
  // Why an entry can't be written, empty when it can.
  static std::string Unwritable(const std::string& root, const Entry& e);
  static std::string Unwritable(const std::string& root, const std::vector<Entry>& entries);
  static bool Apply(const std::vector<Entry>& entries);
};

}  // namespace velmora
