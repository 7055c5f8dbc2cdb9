#include "game/garage/CarBrand_Master.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/reflect/Fields.h"
#include "engine/render/ProceduralMesh.h"

namespace velmora {

VELMORA_COMPONENT(CarBrand_Master);

void CarBrand_Master::Awake() {
  if (!instance) instance = this;
}

void CarBrand_Master::Update() { CarBrand_Setup(); }

// Every entry is looked at and the last match wins; no match keeps the logo shown before. A
// request waits while there are no brands to look at.
void CarBrand_Master::CarBrand_Setup() {
  if ((!CarBrand_SetupNow && !GetCarDealer_Brand_Now) || CarBrands.empty()) return;
  for (size_t i = 0; i < CarBrands.size(); ++i) {
    if (CarBrands[i] != CurrentCarBrand || i >= CarBrands_Sprites.size()) continue;
    if (CarBrand_SetupNow) ShowOnBadge(CarBrands_Sprites[i]);
    if (GetCarDealer_Brand_Now) Active_CarDealer_Brand = CarBrands_Sprites[i];
  }
  CarBrand_SetupNow = false;
  GetCarDealer_Brand_Now = false;
}

void CarBrand_Master::ShowOnBadge(const std::string& sprite) {
  shownLogo_ = sprite;
  auto* mesh = CarBrandRenderer ? CarBrandRenderer->GetComponent<ProceduralMesh>() : nullptr;
  if (!mesh) return;
  (*mesh->parameters)["sprite"] = sprite;
  mesh->Rebuild();
}

}  // namespace velmora
