#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/reflect/Record.h"

namespace velmora {

class PlateDigits_Ref;
class Plate_Position_Ref;

// A number plate on a car: its slots numbered in hierarchy order, and the glyph each holds.
class Plate : public Component {
 public:
  static constexpr const char* kGlyphs = "Glyphs";

  int PlateSkinIndx = 0;
  std::vector<Ref<Plate_Position_Ref>> PlateDigits;
  std::vector<Ref<PlateDigits_Ref>> PlateCharacters;
  std::vector<int> PlateCharactersIndxs;
  bool SetupNow = false;
  VELMORA_FIELDS(Plate, PlateSkinIndx)

  void Start() override;
  void Update() override;
  // Collects the slots and glyphs again.
  void Setup();

 private:
  Ref<GameObject> glyphs_;
};

}  // namespace velmora
