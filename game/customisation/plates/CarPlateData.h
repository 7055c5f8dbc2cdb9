#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/reflect/Record.h"

namespace velmora {

class Car;
class Car_Customizations_Database;
class Plate;
class Plate_Position_Ref;
class Template;

// A car's plate characters, kept in the car's file and put on every plate of the car when it comes
// alive: slots with the same position on the front and the rear plate show the same glyph.
class CarPlateData : public Component {
 public:
  static constexpr float kSetupWait = 2.0f, kFileWait = 2.0f;

  std::vector<Ref<Plate>> carPlates;
  bool SetupPathNow = false;
  int PlateSkinIndx = 0;
  std::vector<int> PlateDigitsIndxs;
  bool isFirstTimeGettingPlates = false, ApplyNewPlates = false, SetupNewPlates = false, PlatesFileSearching = false,
       SetupNewDigits_OnCar = false;
  std::vector<Ref<Plate_Position_Ref>> PlayerCarPlateDigitsHolder;

  VELMORA_FIELDS(CarPlateData, PlateSkinIndx, PlateDigitsIndxs)

  // The packaged glyph object of a glyph index; null off the glyph table.
  static const Template* LoadGlyph(int glyph);
  // Puts a copy of glyph glyphs[p] into every slot numbered p; nothing for a plate off the table.
  static void PlaceGlyphs(const std::vector<Ref<Plate_Position_Ref>>& slots, const std::vector<int>& glyphs);

  void Start() override;
  void Update() override;
  // Every slot of the car's plates, in hierarchy order.
  std::vector<Ref<Plate_Position_Ref>> Slots() const;

 private:
  void PathSetup();
  void TemplateDefaults();
  void ReadStored();
  void Store();
  void Place();
  Car_Customizations_Database* Record() const;

  Ref<Car> car_;
  mutable Ref<Car_Customizations_Database> record_;
};

}  // namespace velmora
