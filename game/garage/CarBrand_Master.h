#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/DocumentContext.h"
#include "engine/core/GameObject.h"
#include "engine/reflect/Record.h"

namespace velmora {

// The brand logo of the current car, found by its brand name: put on the garage's wall badge, or
// handed to the screens that show it beside the specs panel.
class CarBrand_Master : public Component {
 public:
  static inline Ref<CarBrand_Master> instance;

  // Brand names, and the logo sprite of each at the same place.
  std::vector<std::string> CarBrands;
  std::vector<std::string> CarBrands_Sprites;
  std::string Active_CarDealer_Brand;
  // The garage's wall badge, rebuilt for the logo it shows.
  Ref<GameObject> CarBrandRenderer;
  std::string CurrentCarBrand;
  bool GetCarDealer_Brand_Now = false;
  bool CarBrand_SetupNow = false;

  VELMORA_FIELDS(CarBrand_Master, CarBrands, CarBrands_Sprites, Active_CarDealer_Brand, CarBrandRenderer,
                 CurrentCarBrand, GetCarDealer_Brand_Now, CarBrand_SetupNow)

  // The logo the wall badge shows.
  const std::string& ShownLogo() const { return shownLogo_; }

  void Awake() override;
  void Update() override;

 private:
  void CarBrand_Setup();
  void ShowOnBadge(const std::string& sprite);

  std::string shownLogo_;
};

}  // namespace velmora
