/*
 * Puts a car's number plate on it, from the save record or else from the template, through flags
 * that each update checks in turn. A first delay leads to finding the car, its plates and their
 * slots; a second starts the reading. The first plate's skin and characters are taken as defaults,
 * then a stored plate replaces them and is placed, while an empty record gets the defaults written
 * to it. Placing glyphs asks for a plate setup, which the next update passes on.
 */
#include "game/customisation/plates/CarPlateData.h"

#include <algorithm>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Documents.h"
#include "engine/core/Log.h"
#include "game/cars/physics/Car.h"
#include "game/customisation/Car_Customizations_Database.h"
#include "game/customisation/plates/Plate.h"
#include "game/customisation/plates/PlateGlyphs.h"
#include "game/customisation/plates/Plate_Position_Ref.h"
#include "game/shell/saves/Paths_Master.h"

namespace velmora {

VELMORA_COMPONENT(CarPlateData);

// The glyph number is the resource's name in the folder: glyph 7 loads the folder path followed by
// "7". The built-in folder is used when the paths object is absent or its path is empty.
const Template* CarPlateData::LoadGlyph(int glyph) {
  if (!PlateGlyphs::Valid(glyph)) return nullptr;
  const Paths_Master* paths = Paths_Master::instance.get();
  const std::string folder = paths && !paths->inGame_Customizations_Plates_Characters_Database_Path.empty()
                                 ? paths->inGame_Customizations_Plates_Characters_Database_Path
                                 : PlateGlyphs::kFolder;
  return Resources::Load(folder + std::to_string(glyph));
}

void CarPlateData::PlaceGlyphs(const std::vector<Ref<Plate_Position_Ref>>& slots, const std::vector<int>& glyphs) {
  if (!PlateGlyphs::ValidPlate(glyphs)) return;
  for (int p = 0; p < PlateGlyphs::kSlots; ++p) {
    const Template* glyph = LoadGlyph(glyphs[static_cast<size_t>(p)]);
    // Slots match by their own index rather than by list order, so every plate on the car that has
    // a slot p gets the same character.
    for (const Ref<Plate_Position_Ref>& slot : slots)
      if (slot && slot->indx == p) slot->Place(glyph);
  }
  // At once, so no frame shows a new glyph over the old plate's.
  std::vector<Plate*> plates;
  // Several slots share one plate, so each plate is collected once and set up once, after all its
  // glyphs are in.
  for (const Ref<Plate_Position_Ref>& slot : slots)
    if (Plate* plate = slot ? slot->gameObject()->GetComponentInParent<Plate>() : nullptr;
        plate && std::find(plates.begin(), plates.end(), plate) == plates.end())
      plates.push_back(plate);
  for (Plate* plate : plates) plate->Setup();
}

void CarPlateData::Start() {
  Invoke(kSetupWait, [this] { SetupPathNow = true; });
}

// The order matters: the defaults must be taken before the record is read, or a stored plate would
// be overwritten by the template's. Storing comes before placing, so the setup that placing asks
// for goes out one update later.
void CarPlateData::Update() {
  PathSetup();
  TemplateDefaults();
  ReadStored();
  Store();
  Place();
}

std::vector<Ref<Plate_Position_Ref>> CarPlateData::Slots() const {
  std::vector<Ref<Plate_Position_Ref>> out;
  for (const Ref<Plate>& plate : carPlates)
    if (plate)
      for (const Ref<Plate_Position_Ref>& slot : plate->PlateDigits) out.push_back(slot);
  return out;
}

Car_Customizations_Database* CarPlateData::Record() const {
  return Car_Customizations_Database::Of(car_.get(), record_);
}

void CarPlateData::PathSetup() {
  // The request stays set until the paths object exists, so this is tried again each update.
  if (!SetupPathNow || !Paths_Master::instance) return;
  SetupPathNow = false;
  car_ = gameObject()->GetComponentInParent<Car>();
  if (!car_) return;
  carPlates.clear();
  for (Plate* plate : car_->gameObject()->GetComponentsInChildren<Plate>(true)) carPlates.emplace_back(plate);
  // Collected from the plates just found, so it must follow the loop above.
  PlayerCarPlateDigitsHolder = Slots();
  // Both flags are raised together, so the defaults and the first read attempt fall in the same
  // update.
  Invoke(kFileWait, [this] { isFirstTimeGettingPlates = PlatesFileSearching = true; });
}

void CarPlateData::TemplateDefaults() {
  if (!isFirstTimeGettingPlates) return;
  isFirstTimeGettingPlates = false;
  const Plate* first = carPlates.empty() ? nullptr : carPlates.front().get();
  if (!first) return;
  PlateSkinIndx = first->PlateSkinIndx;
  PlateDigitsIndxs = first->PlateCharactersIndxs;
}

// A car whose file is still being read waits for it. Characters the glyph table can't show are
// refused, and the file keeps them: the template's plate stays on the car.
void CarPlateData::ReadStored() {
  if (!PlatesFileSearching || !car_) return;
  Car_Customizations_Database* record = Record();
  // Returning with the search flag still set makes the next update ask again.
  if (record && !record->isReadSettled()) return;
  PlatesFileSearching = false;
  if (!record) return;
  const Plates_Database& stored = record->Record().plates_Database;
  // A car with no plate stored yet keeps the template's, and that plate is written to its record.
  if (stored.PlateCharactersIndxs.empty()) {
    ApplyNewPlates = true;
    return;
  }
  if (!PlateGlyphs::ValidPlate(stored.PlateCharactersIndxs)) {
    Log::Error("plates: the stored plate needs ", PlateGlyphs::kSlots, " characters from 0 to ", PlateGlyphs::Count() - 1,
               "; the car keeps its own plate");
    return;
  }
  PlateSkinIndx = stored.PlateSkinIndx;
  PlateDigitsIndxs = stored.PlateCharactersIndxs;
  SetupNewDigits_OnCar = true;
}

void CarPlateData::Store() {
  if (ApplyNewPlates) {
    Car_Customizations_Database* record = Record();
    // The request is kept while there is no record, and a pending plate setup waits with it.
    if (!record) return;
    // Cleared before the check, so an invalid plate is dropped once instead of being tried every
    // update.
    ApplyNewPlates = false;
    if (!PlateGlyphs::ValidPlate(PlateDigitsIndxs)) return;
    record->Record().plates_Database = Plates_Database(PlateSkinIndx, PlateDigitsIndxs);
    record->SaveNewCarsProfilesNow = true;
  }
  if (SetupNewPlates) {
    SetupNewPlates = false;
    for (const Ref<Plate>& plate : carPlates)
      if (plate) plate->SetupNow = true;
  }
}

void CarPlateData::Place() {
  if (!SetupNewDigits_OnCar) return;
  SetupNewDigits_OnCar = false;
  PlaceGlyphs(PlayerCarPlateDigitsHolder, PlateDigitsIndxs);
  // Read by the storing step in the next update, which flags each plate for setup.
  SetupNewPlates = true;
}

}  // namespace velmora
