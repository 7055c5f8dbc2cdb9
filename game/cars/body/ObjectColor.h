#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/DocumentContext.h"
#include "engine/reflect/Fields.h"

namespace velmora {

// The paint of one painted body part: the stored paint (Equiped*) and the one being previewed
// (New*). A type is "Manufacturer" (the type index then numbers the car's factory paint) or a
// paint shop type; the colour index is the colour card's position, whose asset number is one
// more.
class ObjectColor : public Component {
 public:
  static constexpr const char* kManufacturer = "Manufacturer";

  std::string PartTag;
  std::string EquipedPaintType = kManufacturer, NewPaintType = kManufacturer;
  int EquipedPaintTypeIndx = 0, NewPaintTypeIndx = 0;
  int EquipedPaintIndx = 0, NewPaintIndx = 0;
  VELMORA_FIELDS(ObjectColor, PartTag, EquipedPaintType, NewPaintType, EquipedPaintTypeIndx, NewPaintTypeIndx,
                 EquipedPaintIndx, NewPaintIndx)

  void Awake() override;
  // The stored paint becomes both the equipped and the previewed one.
  void Equip(const std::string& type, int typeIndx, int paintIndx);
};

}  // namespace velmora
