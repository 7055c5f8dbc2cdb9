#pragma once
#include <string>
#include <vector>

namespace velmora {

// Files a content tool makes under the assets folder: written out, or compared with what is there
// so that a test can fail on committed output the tool would no longer write.
class GeneratedFiles {
 public:
  struct File {
    std::string path;  // under the assets folder, with its extension
    std::string text;
  };

  static bool Write(const std::string& assets, const std::vector<File>& files, std::vector<std::string>& errors);
  // "<path>: missing" or "<path>: differs from what the generator writes" for each file that does.
  static std::vector<std::string> Differences(const std::string& assets, const std::vector<File>& files);
};

}  // namespace velmora
