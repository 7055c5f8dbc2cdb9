/*
 * Puts a car's stored skin back on its body and writes new choices to the car's record. Timers and
 * other code raise flags that Update consumes: Setup finds the car, its painted parts and its skin
 * folder, TakeStored checks the stored choice against the skins the car has, and ApplyStored
 * dresses the body through PutOn. An index of -1 means no skin throughout. StoreNew copies the
 * current index and ownership list into the record and asks for a save.
 */
#include "game/customisation/CarSkinsData.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/cars/body/ObjectColor.h"
#include "game/cars/markers/Markers.h"
#include "game/cars/physics/Car.h"
#include "game/cars/profiles/Car_Profile.h"
#include "game/customisation/Car_Customizations_Database.h"
#include "game/shell/settings/GameThemes_Master.h"

namespace velmora {

VELMORA_COMPONENT(CarSkinsData);

// The range test makes -1, or a number beyond the list, simply not owned.
bool CarSkinsData::Owned(int skin) const {
  return skin >= 0 && skin < static_cast<int>(PurchasedSkins.size()) && PurchasedSkins[static_cast<size_t>(skin)] == 1;
}

std::shared_ptr<Material> CarSkinsData::SkinMaterial(int skin) const {
  if (skin < 0 || skin >= SkinCount()) {
    Log::Error("skins: the car has no skin ", skin);
    return nullptr;
  }
  // Numbers start at 0 and are not padded, so skin 2 loads "Skin 2" from the car's Skins folder.
  return Material::Load(SkinsMaterialsPath + "Skin " + std::to_string(skin));
}

bool CarSkinsData::PutOn(int skin) {
  // The material is loaded before any part is touched, so a failure leaves the whole body as it
  // was rather than half dressed.
  const std::shared_ptr<Material> material = SkinMaterial(skin);
  if (!material) return false;
  for (const Ref<Body_Ref>& part : SkinsParts) {
    if (!part) continue;
    auto* renderer = part->gameObject()->GetComponent<MeshRenderer>();
    if (!renderer) continue;
    // Each part gets its own copy, so setting the dirt colour does not write into the loaded
    // material or reach the other parts.
    auto own = std::make_shared<Material>(*material);
    own->SetColor("_Dirt_Color", DirtColor);
    renderer->sharedMaterials = {own};
    // Its random look can no longer repaint the part.
    if (auto* paint = part->gameObject()->GetComponent<ObjectColor>()) paint->SetEnabled(false);
  }
  return true;
}

void CarSkinsData::Start() {
  // Drops any index set on the template: no skin counts as worn until the stored one has been
  // accepted.
  EquipedSkinIndex = -1;
  Invoke(kSetupDelay, [this] { SetupPathNow = true; });
}

// ApplyStored runs after TakeStored, so an accepted skin goes on in the same frame.
void CarSkinsData::Update() {
  Setup();
  StoreNew();
  TakeStored();
  ApplyStored();
}

void CarSkinsData::Setup() {
  if (!SetupPathNow) return;
  SetupPathNow = false;
  car_ = gameObject()->GetComponentInParent<Car>();
  // Without a car the chain ends here, as the search timer is never started.
  if (!car_) return;
  const Car_Profile* profile = car_->gameObject()->GetComponent<Car_Profile>();
  CarComponentsPath = profile ? profile->ComponentsPath() : std::string();
  SkinsMaterialsPath = CarComponentsPath + "Skins/";
  SkinsParts.clear();
  for (Body_Ref* part : car_->gameObject()->GetComponentsInChildren<Body_Ref>(true)) SkinsParts.emplace_back(part);
  if (const GameThemes_Master* themes = GameThemes_Master::instance.get()) DirtColor = themes->DirtColor;
  // Gives every priced skin a flag: 5 prices with 3 flags set on the template end with two more
  // zeros.
  PurchasedSkins.resize(SkinsPrices.size(), 0);
  Invoke(kSearchDelay, [this] { SkinsFileSearching = true; });
}

// The file's skins are taken once it has been read; a file without skins keeps the template's.
void CarSkinsData::TakeStored() {
  if (SkinsFileSearching) {
    SkinsFileSearching = false;
    Invoke(kTakeDelay, [this] { GetSkinsNow = true; });
  }
  if (!GetSkinsNow || !car_) return;
  auto* record = Car_Customizations_Database::Of(car_, record_);
  // GetSkinsNow stays up while the file is still being read, so this is tried again each frame. A
  // missing record counts as one without skins.
  if (record && !record->isReadSettled()) return;
  GetSkinsNow = false;
  const Skins_Database stored = record ? record->Record().skins_Database : Skins_Database();
  if (stored.PurchasedSkins.empty()) return;
  // One flag per skin the car has: flags past its skins are dropped, missing ones not owned.
  for (size_t i = 0; i < PurchasedSkins.size(); ++i)
    PurchasedSkins[i] = i < stored.PurchasedSkins.size() ? stored.PurchasedSkins[i] : 0;
  // Tested after the flags are copied, because Owned reads them. With flags 1, 0, 1 a stored 2 is
  // accepted, 1 and 3 are refused, and -1 passes as no skin.
  if (stored.EquipedSkin >= SkinCount() || (stored.EquipedSkin >= 0 && !Owned(stored.EquipedSkin))) {
    Log::Error("skins: the stored skin ", stored.EquipedSkin, " is not one the car owns; its paint stays");
    EquipedSkinIndex = -1;
    return;
  }
  EquipedSkinIndex = stored.EquipedSkin;
  ApplyStoredSkinsNow = true;
}

void CarSkinsData::ApplyStored() {
  if (!ApplyStoredSkinsNow) return;
  ApplyStoredSkinsNow = false;
  if (EquipedSkinIndex < 0) return;
  if (PutOn(EquipedSkinIndex)) SkinsActive = true;
  else Log::Error("skins: skin ", EquipedSkinIndex, " has no material; the paint stays");
}

void CarSkinsData::StoreNew() {
  if (!ApplyNewSkins || !car_) return;
  ApplyNewSkins = false;
  // Taking the skin off is also a choice to store, so -1 is written like any other index.
  if (EquipedSkinIndex < 0) SkinsActive = false;
  auto* record = Car_Customizations_Database::Of(car_, record_);
  if (!record) return;
  record->Record().skins_Database = Skins_Database(EquipedSkinIndex, PurchasedSkins);
  record->SaveNewCarsProfilesNow = true;
}

}  // namespace velmora
