/*
 * Writes a generator's files under the assets folder, or compares them with what is there, going
 * on past a failing file so that one run reports them all.
 */
#include "engine/io/GeneratedFiles.h"

#include <filesystem>

#include "engine/io/Files.h"

namespace velmora {

bool GeneratedFiles::Write(const std::string& assets, const std::vector<File>& files, std::vector<std::string>& errors) {
  for (const File& f : files) {
    const std::string path = assets + "/" + f.path;
    Files::CreateDirectories(std::filesystem::path(path).parent_path().string());
    if (!Files::WriteAtomic(path, f.text)) errors.push_back(path + ": cannot be written");
  }
  // errors is added to and never cleared, so entries already in it also make this false.
  return errors.empty();
}

std::vector<std::string> GeneratedFiles::Differences(const std::string& assets, const std::vector<File>& files) {
  std::vector<std::string> out;
  for (const File& f : files) {
    auto text = Files::ReadText(assets + "/" + f.path, Files::kAssetLimit);
    if (!text) out.push_back(f.path + ": missing");
    else if (*text != f.text) out.push_back(f.path + ": differs from what the generator writes");
  }
  return out;
}

}  // namespace velmora
