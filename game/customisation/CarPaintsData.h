#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/DocumentContext.h"
#include "engine/reflect/Record.h"
#include "game/customisation/records/Paints_Database.h"

namespace velmora {

class Body_Ref;
class Car;
class Car_Customizations_Database;
class Material;
class Parts_Ref;

// The paint of a player's car: which body parts are painted, storing their paint in the car's
// file (a car without stored paint stores its factory paint) and putting the stored paint back
// on the body after each spawn. A stored paint whose materials are missing, or whose part tag
// does not name the part at its place, leaves that part as it is.
class CarPaintsData : public Component {
 public:
  static constexpr float kSetupDelay = 1.0f, kSearchDelay = 2.0f, kTexturesDelay = 4.0f, kTakeDelay = 1.0f,
                         kApplyDelay = 1.0f;
  static constexpr const char* kTypesFolder = "Customizations/Paints/Paints_Types/";
  static constexpr const char* kPlainFolder = "Customizations/Paints/";
  static constexpr const char* kPearlFolder = "Customizations/Paints/Paints_Pearl/";

  std::vector<Ref<Body_Ref>> BodyPaintedParts;
  std::vector<Ref<Parts_Ref>> StaticParts;
  Color DirtColor{0.42f, 0.34f, 0.25f};
  std::string CarComponentsPath, CarBrand, CarName, CarID;
  std::vector<std::string> PartTags, StoredPaintTypes;
  std::vector<int> StoredPaintTypesIndx, StoredPaintsIndx;
  bool SetupNow = false, ApplyNewPaints = false, PaintsFileSearching = false, GetPaintsNow = false;
  bool ApplyStoredPaintsNow = false, ApplyStoredPaintsTexturesNow = false;
  Paints_Database paints_Database;

  VELMORA_FIELDS(CarPaintsData, DirtColor, CarComponentsPath, CarBrand, CarName, CarID, PartTags, StoredPaintTypes,
                 StoredPaintTypesIndx, StoredPaintsIndx, SetupNow, ApplyNewPaints, PaintsFileSearching, GetPaintsNow,
                 ApplyStoredPaintsNow, ApplyStoredPaintsTexturesNow)

  // The material a stored paint entry gives a part: the factory paint, or the type's attributes
  // with the numbered colour; null when an asset it needs is missing.
  static std::shared_ptr<Material> PaintMaterial(const std::string& componentsPath, const std::string& type,
                                                 int typeIndx, int colourNumber);

  // The paints part for the paint the body previews (the parts' new fields), in part order.
  Paints_Database NewPaints() const;
  // That paints part is the car's paint from now on: its lists, and each part's equipped paint.
  void Keep(const Paints_Database& paints);

  // Colour number n (from 1) of the plain or the pearl palette; null when there is none.
  static std::shared_ptr<Material> ColourMaterial(bool pearl, int number);
  // How many colours a palette has: its numbers run from 1 without a gap.
  static int PaletteSize(bool pearl);

  void Start() override;
  void Update() override;

 private:
  void Setup();
  void TakeStored();
  void StoreNew();
  void ApplyStored();
  void Textures();

  Car* car_ = nullptr;
  Ref<Car_Customizations_Database> record_;
};

}  // namespace velmora
