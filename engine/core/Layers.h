#pragma once
#include <string>
#include <vector>

namespace velmora {

// Layer names by index, from "Settings/Layers" in the assets (built-in names when absent).
class Layers {
 public:
  static int NameToLayer(const std::string& name);  // -1 when unknown
  static std::string LayerToName(int layer);
  // Bit mask of the named layers; unknown names add nothing.
  static int GetMask(const std::vector<std::string>& names);
  static const std::vector<std::string>& Names();
};

}  // namespace velmora
