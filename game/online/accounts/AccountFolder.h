#pragma once
#include <optional>
#include <string>

namespace velmora {

// An account's save folder: named by the account id, directly under the save root.
class AccountFolder {
 public:
  // The folder when the id is safe and the folder lies directly under the root; none otherwise.
  static std::optional<std::string> Of(const std::string& root, const std::string& id);
};

}  // namespace velmora
