/*
 * Turns an account id into a folder path and refuses ids that would lead outside the save root.
 * Move and Remove both go through Of, so no id reaches the file system operations unchecked.
 */
#include "game/online/accounts/AccountFolder.h"

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/io/Files.h"

namespace velmora {

std::optional<std::string> AccountFolder::Of(const std::string& root, const std::string& id) {
  if (root.empty() || !SafePath::IsSafeName(id)) return std::nullopt;
  // Plain joining, so the root must end with a separator: "saves/" and "a1" give "saves/a1".
  std::string folder = root + id;
  if (!SafePath::IsInside(root, folder)) return std::nullopt;
  std::error_code ec;
  auto base = std::filesystem::weakly_canonical(std::filesystem::path(root), ec);
  // A root ending in a separator has no file name part; its parent is the same folder without the
  // separator, which can then be compared.
  if (!base.has_filename()) base = base.parent_path();
  // Links are resolved here, so a folder that is a link to somewhere else has another parent and
  // is refused.
  if (std::filesystem::weakly_canonical(std::filesystem::path(folder), ec).parent_path() != base) return std::nullopt;
  return folder;
}

std::optional<std::string> AccountFolder::Move(const std::string& root, const std::string& fromId,
                                               const std::string& toId) {
  auto from = Of(root, fromId);
  auto to = Of(root, toId);
  if (!from || !to || !Files::IsDirectory(*from) || Files::Exists(*to)) {
    Log::Error("accounts: folder move refused (\"", fromId, "\" to \"", toId, "\")");
    return std::nullopt;
  }
  if (!Files::Move(*from, *to)) {
    Log::Error("accounts: folder move failed");
    return std::nullopt;
  }
  return to;
}

bool AccountFolder::Remove(const std::string& root, const std::string& id) {
  auto folder = Of(root, id);
  if (!folder) {
    Log::Error("accounts: removal refused for account id \"", id, "\"");
    return false;
  }
  // A folder that is already gone counts as removed. A failed removal is only logged, so true
  // means the id was accepted.
  if (Files::Exists(*folder) && !Files::RemoveAll(*folder)) Log::Error("accounts: account folder not removed");
  return true;
}

}  // namespace velmora
