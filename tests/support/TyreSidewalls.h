/*
 * Lets a test compare the sidewall materials a car's tyres carry with the one expected for a
 * brand.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/cars/body/TireComponent.h"
#include "game/cars/wheels/WheelPartsGenerator.h"
#include "game/customisation/CarTiresData.h"

namespace velmora::test {

// The material on each tyre's outer sidewall, front tyres then rear; "" for a tyre that has none.
inline std::vector<std::string> SidewallMaterials(const CarTiresData& tyres) {
  std::vector<std::string> out;
  for (const auto* axle : {&tyres.FrontTyres, &tyres.RearTyres})
    for (const Ref<GameObject>& tyre : *axle) {
      // Each link from tyre to renderer may be missing, and a null is passed on to the next check.
      const auto* marker = tyre ? tyre->GetComponent<TireComponent>() : nullptr;
      const auto* renderer = marker && marker->Tire ? marker->Tire->GetComponent<MeshRenderer>() : nullptr;
      const size_t side = WheelPartsGenerator::kSidewall;
      // Adds one entry per tyre even when a link is missing, so positions hold: with two front
      // tyres, index 2 is the first rear one.
      out.push_back(renderer && renderer->sharedMaterials.size() > side && renderer->sharedMaterials[side]
                        ? renderer->sharedMaterials[side]->name
                        : "");
    }
  return out;
}

// Brand 3 gives "Customizations/Tires/TireBrand-3".
inline std::string BrandMaterial(int brand) { return "Customizations/Tires/TireBrand-" + std::to_string(brand); }

}  // namespace velmora::test
