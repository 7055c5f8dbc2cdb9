/*
 * Finds, reads and lists asset files by packaged path across two directories, the main root and a
 * generated one. Lookups try the main root first, so its file hides a generated one of the same
 * path. Both roots start from the environment or a built-in default and can be replaced while
 * running.
 */
#include "engine/io/Assets.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "engine/io/Files.h"

namespace fs = std::filesystem;

namespace velmora {
namespace {
// A variable set to an empty string counts as unset.
std::string FromEnvironment(const char* variable, const char* fallback) {
  const char* env = std::getenv(variable);
  return std::string(env && *env ? env : fallback);
}
std::string& root() {
  // The environment is read on first use only; later changes go through the setter.
  static std::string r = FromEnvironment("VELMORA_ASSETS", VELMORA_ASSETS_DIR);
  return r;
}
std::string& generatedRoot() {
  static std::string r = FromEnvironment("VELMORA_GENERATED_ASSETS", VELMORA_GENERATED_ASSETS_DIR);
  return r;
}

// Tries the exact name first, then adds each extension in this order: "Input/GeneralControls" can
// find "Input/GeneralControls.json". The extension is appended, so a dot already in the name is
// kept.
std::optional<std::string> ResolveIn(const std::string& dir, const std::string& packagedPath) {
  fs::path base = fs::path(dir) / packagedPath;
  std::error_code ec;
  if (fs::is_regular_file(base, ec)) return base.string();
  for (const char* ext : {".json", ".txt", ".ini", ".csv"}) {
    fs::path p = base;
    p += ext;
    if (fs::is_regular_file(p, ec)) return p.string();
  }
  return std::nullopt;
}

void ListIn(const std::string& rootDir, const std::string& folder, const std::string& extension,
            std::vector<std::string>& out) {
  fs::path dir = fs::path(rootDir) / folder;
  std::error_code ec;
  // An empty root would make the folder relative to the working directory, so it lists nothing.
  if (rootDir.empty() || !fs::is_directory(dir, ec)) return;
  for (auto& e : fs::recursive_directory_iterator(dir, ec)) {
    // The extension is compared with its dot, as in ".json".
    if (!e.is_regular_file() || e.path().extension() != extension) continue;
    fs::path rel = fs::relative(e.path(), rootDir, ec);
    rel.replace_extension();
    out.push_back(rel.generic_string());
  }
}
}  // namespace

const std::string& Assets::Root() { return root(); }
void Assets::SetRoot(const std::string& dir) { root() = dir; }
const std::string& Assets::GeneratedRoot() { return generatedRoot(); }
void Assets::SetGeneratedRoot(const std::string& dir) { generatedRoot() = dir; }

std::optional<std::string> Assets::Resolve(const std::string& packagedPath) {
  // Refuses ".." anywhere in the text, even within a name such as "a..b".
  if (packagedPath.empty() || packagedPath.find("..") != std::string::npos) return std::nullopt;
  if (auto f = ResolveIn(Root(), packagedPath)) return f;
  if (GeneratedRoot().empty()) return std::nullopt;
  return ResolveIn(GeneratedRoot(), packagedPath);
}

std::optional<std::string> Assets::ReadText(const std::string& packagedPath) {
  auto file = Resolve(packagedPath);
  if (!file) return std::nullopt;
  return Files::ReadText(*file, Files::kAssetLimit);
}

std::vector<std::string> Assets::List(const std::string& folder, const std::string& extension) {
  std::vector<std::string> out;
  ListIn(Root(), folder, extension, out);
  ListIn(GeneratedRoot(), folder, extension, out);
  // Sorting puts equal names side by side, which unique needs to drop a path found in both roots.
  std::sort(out.begin(), out.end());
  out.erase(std::unique(out.begin(), out.end()), out.end());
  return out;
}

}  // namespace velmora
