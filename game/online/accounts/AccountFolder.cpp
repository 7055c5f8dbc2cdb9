#include "game/online/accounts/AccountFolder.h"

#include <filesystem>

#include "engine/io/Files.h"

namespace velmora {

std::optional<std::string> AccountFolder::Of(const std::string& root, const std::string& id) {
  if (root.empty() || !SafePath::IsSafeName(id)) return std::nullopt;
  std::string folder = root + id;
  if (!SafePath::IsInside(root, folder)) return std::nullopt;
  std::error_code ec;
  auto base = std::filesystem::weakly_canonical(std::filesystem::path(root), ec);
  if (!base.has_filename()) base = base.parent_path();
  if (std::filesystem::weakly_canonical(std::filesystem::path(folder), ec).parent_path() != base) return std::nullopt;
  return folder;
}

}  // namespace velmora
