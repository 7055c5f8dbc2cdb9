#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/DocumentContext.h"
#include "engine/reflect/Record.h"
#include "game/customisation/records/Skins_Database.h"

namespace velmora {

class Body_Ref;
class Car;
class Car_Customizations_Database;
class Material;

// A player car's skins: which of its numbered skins it owns and which one is on the body (-1 for
// none, the paint showing), kept in the car's file and put back on the body after each spawn. A
// stored skin the car has not got, or whose material is missing, is refused and the paint stays.
class CarSkinsData : public Component {
 public:
  static constexpr float kSetupDelay = 1.0f, kSearchDelay = 2.0f, kTakeDelay = 1.0f;

  std::string CarComponentsPath, SkinsMaterialsPath;
  std::vector<Ref<Body_Ref>> SkinsParts;
  int EquipedSkinIndex = -1;
  // Per skin: its price, and 1 when it is owned; set on the car template.
  std::vector<int> SkinsPrices, PurchasedSkins;
  Color DirtColor{0.42f, 0.34f, 0.25f};
  bool SetupPathNow = false, ApplyNewSkins = false, SkinsFileSearching = false, GetSkinsNow = false;
  bool ApplyStoredSkinsNow = false, SkinsActive = false;

  VELMORA_FIELDS(CarSkinsData, SkinsPrices, PurchasedSkins, EquipedSkinIndex, SetupPathNow, ApplyNewSkins,
                 SkinsFileSearching, GetSkinsNow, ApplyStoredSkinsNow, SkinsActive)

  // How many skins the car has: its template's prices, one per skin material.
  int SkinCount() const { return static_cast<int>(SkinsPrices.size()); }
  bool Owned(int skin) const;
  // Skin i of the car; null (logged) when the car has no such skin or its material is missing.
  std::shared_ptr<Material> SkinMaterial(int skin) const;
  // Puts a skin on every painted part; false, with the parts as they were, when there is none.
  bool PutOn(int skin);

  void Start() override;
  void Update() override;

 private:
  void Setup();
  void TakeStored();
  void StoreNew();
  void ApplyStored();

  Car* car_ = nullptr;
  Ref<Car_Customizations_Database> record_;
};

}  // namespace velmora
