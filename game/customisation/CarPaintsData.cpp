/*
 * Carries a car's body paint between its saved record and its renderers. Start and Setup lead
 * through delayed flags to TakeStored, which copies the saved lists, and ApplyStored, which draws
 * them. A car with nothing saved goes through StoreNew instead, which gathers the paint the parts
 * hold, saves it and asks for the same drawing. Update runs the steps in a fixed order, and each
 * one acts on its flag and clears it, so a step may wait over many frames for its data.
 */
#include "game/customisation/CarPaintsData.h"

#include <algorithm>
#include <array>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/io/Assets.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/cars/body/ObjectColor.h"
#include "game/cars/markers/Markers.h"
#include "game/cars/physics/Car.h"
#include "game/cars/profiles/Car_Profile.h"
#include "game/customisation/CarSkinsData.h"
#include "game/customisation/Car_Customizations_Database.h"
#include "game/shell/settings/GameThemes_Master.h"

namespace velmora {

VELMORA_COMPONENT(CarPaintsData);

namespace {

// Each name is also the file name of its material under kTypesFolder. The manufacturer's paint is
// not listed, as it takes a path of its own.
constexpr std::array<const char*, 5> kTypes = {"Metallic", "Glossy", "Matte", "Chrome", "Pearl"};

bool KnownType(const std::string& type) {
  return std::find(kTypes.begin(), kTypes.end(), type) != kTypes.end();
}

MeshRenderer* RendererOf(const Ref<Body_Ref>& part) { return part ? part->gameObject()->GetComponent<MeshRenderer>() : nullptr; }

ObjectColor* PaintOf(const Ref<Body_Ref>& part) { return part ? part->gameObject()->GetComponent<ObjectColor>() : nullptr; }

}  // namespace

// Factory paint is returned as loaded, by its type index and without regard to colourNumber, so a
// caller must copy it before changing it. Other types come back as a new material. Null means an
// unknown type or a material that did not load.
std::shared_ptr<Material> CarPaintsData::PaintMaterial(const std::string& componentsPath, const std::string& type,
                                                       int typeIndx, int colourNumber) {
  if (type == ObjectColor::kManufacturer) return Material::Load(componentsPath + "Paint " + std::to_string(typeIndx));
  if (!KnownType(type)) return nullptr;
  auto kind = Material::Load(kTypesFolder + type);
  auto colour = ColourMaterial(type == "Pearl", colourNumber);
  if (!kind || !colour) return nullptr;
  // Each part gets its own copy: the shared type material stays as packaged.
  auto paint = std::make_shared<Material>(*kind);
  paint->SetColor("_BaseColor", colour->GetColor("_BaseColor"));
  // A colour without a Fresnel tint uses its base colour for it.
  paint->SetColor("_Fresnel_Color", colour->GetColor("_Fresnel_Color", colour->GetColor("_BaseColor")));
  return paint;
}

namespace {
std::string ColourPath(bool pearl, int number) {
  return pearl ? CarPaintsData::kPearlFolder + std::string("Pearl_") + std::to_string(number)
               : CarPaintsData::kPlainFolder + std::string("Paint_") + std::to_string(number);
}
}  // namespace

std::shared_ptr<Material> CarPaintsData::ColourMaterial(bool pearl, int number) {
  // Colour files count from 1, so 0 and negative numbers give null without a load.
  return number >= 1 ? Material::Load(ColourPath(pearl, number)) : nullptr;
}

// Counts up to the first gap: with files 1, 2 and 4 the size is 2.
int CarPaintsData::PaletteSize(bool pearl) {
  int n = 0;
  while (Assets::Resolve(ColourPath(pearl, n + 1))) ++n;
  return n;
}

void CarPaintsData::Start() { Invoke(kSetupDelay, [this] { SetupNow = true; }); }

// StoreNew comes before ApplyStored, so newly stored paint is drawn in the same frame. It also
// comes before TakeStored, so a request raised there is served in the next one.
void CarPaintsData::Update() {
  Setup();
  StoreNew();
  TakeStored();
  ApplyStored();
  Textures();
}

void CarPaintsData::Setup() {
  if (!SetupNow) return;
  SetupNow = false;
  car_ = gameObject()->GetComponentInParent<Car>();
  // With no Car above, the delayed steps are not scheduled, and the null car_ also stops storing
  // and taking.
  if (!car_) return;
  if (const Car_Profile* profile = car_->gameObject()->GetComponent<Car_Profile>()) {
    CarBrand = profile->CarBrand;
    CarName = profile->CarName;
    CarID = std::to_string(profile->CarID);
    CarComponentsPath = profile->ComponentsPath();
  }
  // Both lists are emptied first, so a repeated setup doesn't hold parts twice.
  BodyPaintedParts.clear();
  for (Body_Ref* part : car_->gameObject()->GetComponentsInChildren<Body_Ref>(true)) BodyPaintedParts.emplace_back(part);
  StaticParts.clear();
  for (Parts_Ref* part : car_->gameObject()->GetComponentsInChildren<Parts_Ref>(true)) StaticParts.emplace_back(part);
  if (const GameThemes_Master* themes = GameThemes_Master::instance.get()) DirtColor = themes->DirtColor;
  Invoke(kSearchDelay, [this] { PaintsFileSearching = true; });
  Invoke(kTexturesDelay, [this] { ApplyStoredPaintsTexturesNow = true; });
}

// The stored paint is taken once the car's file has been read: a car without stored paint stores
// the paint it shows, and storing before the read would write over the player's paint.
void CarPaintsData::TakeStored() {
  if (PaintsFileSearching) {
    PaintsFileSearching = false;
    Invoke(kTakeDelay, [this] { GetPaintsNow = true; });
  }
  if (!GetPaintsNow || !car_) return;
  auto* record = Car_Customizations_Database::Of(car_, record_);
  // The flag is still raised here, so the check repeats each frame until the read has settled.
  if (record && !record->isReadSettled()) return;
  GetPaintsNow = false;
  if (record) paints_Database = record->Record().paints_Database;
  // No saved tags means a car without stored paint, so the paint it shows now becomes the stored
  // one.
  if (paints_Database.PartTag.empty()) {
    ApplyNewPaints = true;
    return;
  }
  // The four lists are one entry per part; a file whose lists disagree is read as far as all go.
  const size_t n = std::min({paints_Database.PartTag.size(), paints_Database.EquipedPaintType.size(),
                             paints_Database.EquipedPaintTypeIndx.size(), paints_Database.EquipedPaintIndx.size()});
  PartTags.assign(paints_Database.PartTag.begin(), paints_Database.PartTag.begin() + n);
  StoredPaintTypes.assign(paints_Database.EquipedPaintType.begin(), paints_Database.EquipedPaintType.begin() + n);
  StoredPaintTypesIndx.assign(paints_Database.EquipedPaintTypeIndx.begin(), paints_Database.EquipedPaintTypeIndx.begin() + n);
  StoredPaintsIndx.assign(paints_Database.EquipedPaintIndx.begin(), paints_Database.EquipedPaintIndx.begin() + n);
  Invoke(kApplyDelay, [this] { ApplyStoredPaintsNow = true; });
}

// Parts without an ObjectColor get no entry, so the lists may be shorter than BodyPaintedParts.
// The part's index counts from 0 and the stored number from 1: index 0 is saved as 1, the number
// in the colour's file name.
Paints_Database CarPaintsData::NewPaints() const {
  Paints_Database paints;
  for (const Ref<Body_Ref>& part : BodyPaintedParts) {
    const ObjectColor* paint = PaintOf(part);
    if (!paint) continue;
    paints.PartTag.push_back(part->gameObject()->name);
    paints.EquipedPaintType.push_back(paint->NewPaintType);
    paints.EquipedPaintTypeIndx.push_back(paint->NewPaintTypeIndx);
    paints.EquipedPaintIndx.push_back(paint->NewPaintIndx + 1);
  }
  return paints;
}

// Writes the stored values back to the parts. It skips the same parts as NewPaints, and i moves on
// just for a part that has an entry, which keeps the two in step. The stored number goes back to
// an index: 4 becomes 3, and 0 stays 0.
void CarPaintsData::Keep(const Paints_Database& paints) {
  PartTags = paints.PartTag;
  StoredPaintTypes = paints.EquipedPaintType;
  StoredPaintTypesIndx = paints.EquipedPaintTypeIndx;
  StoredPaintsIndx = paints.EquipedPaintIndx;
  size_t i = 0;
  for (const Ref<Body_Ref>& part : BodyPaintedParts) {
    ObjectColor* paint = PaintOf(part);
    if (!paint || i >= PartTags.size()) continue;
    paint->Equip(StoredPaintTypes[i], StoredPaintTypesIndx[i], std::max(StoredPaintsIndx[i] - 1, 0));
    ++i;
  }
}

void CarPaintsData::StoreNew() {
  if (!ApplyNewPaints || !car_) return;
  auto* record = Car_Customizations_Database::Of(car_, record_);
  // Waits with the request still raised, so a save can't replace paint that has yet to be read.
  if (record && !record->isReadSettled()) return;
  ApplyNewPaints = false;
  paints_Database = NewPaints();
  Keep(paints_Database);
  // Without a record the paint is still kept and drawn, but not saved.
  if (record) {
    record->Record().paints_Database = paints_Database;
    record->SaveNewCarsProfilesNow = true;
  }
  // What was stored is drawn as a later spawn draws it, the first spawn's factory paint too.
  ApplyStoredPaintsNow = true;
}

// Rebuilds each part's material from the stored lists. A part whose entry can't be used is passed
// over and keeps what it shows, without holding up the others.
void CarPaintsData::ApplyStored() {
  if (!ApplyStoredPaintsNow) return;
  ApplyStoredPaintsNow = false;
  std::string lastType;
  const size_t n = std::min(PartTags.size(), BodyPaintedParts.size());
  for (size_t i = 0; i < n; ++i) {
    const Ref<Body_Ref>& part = BodyPaintedParts[i];
    MeshRenderer* renderer = RendererOf(part);
    ObjectColor* paint = PaintOf(part);
    if (!renderer || !paint) continue;
    std::string type = StoredPaintTypes[i];
    const bool factory = type == ObjectColor::kManufacturer;
    // An entry naming another part belongs to a template that has changed: it paints nothing.
    if (!factory && PartTags[i] != part->gameObject()->name) continue;
    // An unknown type borrows the last known one before it: after "Matte", an unreadable entry is
    // drawn as Matte. With none before it the part is skipped. Factory entries don't change what
    // is remembered.
    if (!factory && !KnownType(type)) type = lastType;
    if (!factory && type.empty()) continue;
    if (!factory) lastType = type;
    auto material = PaintMaterial(CarComponentsPath, type, StoredPaintTypesIndx[i], StoredPaintsIndx[i]);
    if (!material) {
      Log::Error("car ", CarName, "_", CarID, ": the stored paint ", type, " ", StoredPaintTypesIndx[i], "/",
                 StoredPaintsIndx[i], " of ", part->gameObject()->name, " is missing; its paint is kept");
      continue;
    }
    // PaintMaterial returns factory paint uncopied; without this copy the dirt colour would be
    // written into the loaded material.
    if (factory) material = std::make_shared<Material>(*material);
    material->SetColor("_Dirt_Color", DirtColor);
    // Replaces the renderer's whole material list, not just its first entry.
    renderer->sharedMaterials = {material};
    // The part holds the colour card's position: storing it again writes the same number.
    if (!factory) paint->Equip(type, StoredPaintTypesIndx[i], std::max(StoredPaintsIndx[i] - 1, 0));
  }
  // A skin on the body goes back on top of the paint.
  if (CarSkinsData* skins = car_ ? car_->gameObject()->GetComponentInChildren<CarSkinsData>(true) : nullptr;
      skins && skins->SkinsActive) {
    // Asked for only if a skin was showing. SkinsActive drops with the request, so another repaint
    // won't ask again until it is set anew.
    skins->ApplyStoredSkinsNow = true;
    skins->SkinsActive = false;
  }
}

// Gives the dirt colour to every part that has a material, including those ApplyStored passed
// over.
void CarPaintsData::Textures() {
  if (!ApplyStoredPaintsTexturesNow) return;
  ApplyStoredPaintsTexturesNow = false;
  for (const Ref<Body_Ref>& part : BodyPaintedParts)
    if (MeshRenderer* renderer = RendererOf(part))
      if (Material* m = renderer->material()) m->SetColor("_Dirt_Color", DirtColor);
  // Empties this component's copy alone; the database record and the four working lists keep their
  // entries.
  paints_Database = Paints_Database();
}

}  // namespace velmora
