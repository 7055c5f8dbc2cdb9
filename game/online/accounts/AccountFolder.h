#pragma once
#include <optional>
#include <string>

namespace velmora {

// An account's save folder: named by the account id, directly under the save root.
class AccountFolder {
 public:
  // The folder when the id is safe and the folder lies directly under the root; none otherwise.
  static std::optional<std::string> Of(const std::string& root, const std::string& id);
  // Moves the folder of one account to the folder of another, which must not exist yet; the
  // new folder, none when either id is refused or the move fails (logged).
  static std::optional<std::string> Move(const std::string& root, const std::string& fromId, const std::string& toId);
  // Removes an account's folder with everything in it; false when the id is refused (logged).
  static bool Remove(const std::string& root, const std::string& id);
};

}  // namespace velmora
