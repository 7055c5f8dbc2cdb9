#include "engine/io/Assets.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "engine/io/Files.h"

namespace fs = std::filesystem;

namespace velmora {
namespace {
std::string& root() {
  static std::string r = [] {
    const char* env = std::getenv("VELMORA_ASSETS");
    return std::string(env && *env ? env : VELMORA_ASSETS_DIR);
  }();
  return r;
}
}  // namespace

const std::string& Assets::Root() { return root(); }
void Assets::SetRoot(const std::string& dir) { root() = dir; }

std::optional<std::string> Assets::Resolve(const std::string& packagedPath) {
  if (packagedPath.empty() || packagedPath.find("..") != std::string::npos) return std::nullopt;
  fs::path base = fs::path(Root()) / packagedPath;
  std::error_code ec;
  if (fs::is_regular_file(base, ec)) return base.string();
  for (const char* ext : {".json", ".txt", ".ini", ".csv"}) {
    fs::path p = base;
    p += ext;
    if (fs::is_regular_file(p, ec)) return p.string();
  }
  return std::nullopt;
}

std::optional<std::string> Assets::ReadText(const std::string& packagedPath) {
  auto file = Resolve(packagedPath);
  if (!file) return std::nullopt;
  return Files::ReadText(*file);
}

std::vector<std::string> Assets::List(const std::string& folder, const std::string& extension) {
  std::vector<std::string> out;
  fs::path dir = fs::path(Root()) / folder;
  std::error_code ec;
  if (!fs::is_directory(dir, ec)) return out;
  for (auto& e : fs::recursive_directory_iterator(dir, ec)) {
    if (!e.is_regular_file() || e.path().extension() != extension) continue;
    fs::path rel = fs::relative(e.path(), Root(), ec);
    rel.replace_extension();
    out.push_back(rel.generic_string());
  }
  std::sort(out.begin(), out.end());
  return out;
}

}  // namespace velmora
