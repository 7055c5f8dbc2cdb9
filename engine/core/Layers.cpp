/*
 * Maps layer names to indices and bit masks through one table of 32 names, read from the assets on
 * first use and kept for the rest of the run.
 */
#include "engine/core/Layers.h"

#include "engine/io/Assets.h"
#include "engine/reflect/Fields.h"

namespace velmora {

const std::vector<std::string>& Layers::Names() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> n = {"Default", "TransparentFX", "Ignore Raycast", "", "Water", "UI"};
    if (auto text = Assets::ReadText("Settings/Layers")) {
      auto j = reflect::ParseJson(*text);
      if (j.is_object() && j.contains("layers") && j["layers"].is_array()) {
        n.clear();
        for (auto& e : j["layers"]) n.push_back(e.is_string() ? e.get<std::string>() : "");
      }
    }
    // Pads or cuts to 32 entries, which LayerToName relies on when it indexes after checking only
    // the range.
    n.resize(32);
    return n;
  }();
  return names;
}

int Layers::NameToLayer(const std::string& name) {
  // Unused slots hold empty names, so an empty query would otherwise match one of them.
  if (name.empty()) return -1;
  const auto& n = Names();
  for (size_t i = 0; i < n.size(); ++i)
    if (n[i] == name) return static_cast<int>(i);
  return -1;
}

std::string Layers::LayerToName(int layer) {
  return layer >= 0 && layer < 32 ? Names()[static_cast<size_t>(layer)] : std::string();
}

int Layers::GetMask(const std::vector<std::string>& names) {
  int mask = 0;
  // With the built-in names, "Water" (4) and "UI" (5) give 16 | 32 = 48.
  for (auto& name : names)
    if (int l = NameToLayer(name); l >= 0) mask |= 1 << l;
  return mask;
}

}  // namespace velmora
