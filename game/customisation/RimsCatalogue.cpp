#include "game/customisation/RimsCatalogue.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/io/Assets.h"
#include "engine/reflect/Codecs.h"
#include "game/customisation/CarRimsData.h"

namespace velmora {

// The stock rim stays first even when the list can't be read, so every car keeps its own rims.
const std::vector<std::string>& RimsCatalogue::Names() {
  static const std::vector<std::string> names = [] {
    RimsCatalogue read;
    auto text = Assets::ReadText(kPath);
    if (!text || !reflect::ReadText(*text, read)) Log::Error("the rim catalogue \"", kPath, "\" can't be read");
    if (read.Rims.empty() || read.Rims[0] != CarRimsData::kStockRim) read.Rims.insert(read.Rims.begin(), CarRimsData::kStockRim);
    if (read.Rims.size() > static_cast<size_t>(CarRimsData::kOwnedSlots)) read.Rims.resize(CarRimsData::kOwnedSlots);
    return read.Rims;
  }();
  return names;
}

int RimsCatalogue::IndexOf(const std::string& name) {
  const std::vector<std::string>& names = Names();
  const auto it = std::find(names.begin(), names.end(), name);
  return it == names.end() ? -1 : static_cast<int>(it - names.begin());
}

}  // namespace velmora
