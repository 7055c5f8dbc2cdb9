#include "game/cars/body/ObjectColor.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"

namespace velmora {

VELMORA_COMPONENT(ObjectColor);

void ObjectColor::Awake() {
  PartTag = gameObject()->name;
  NewPaintType = EquipedPaintType;
  NewPaintTypeIndx = EquipedPaintTypeIndx;
  NewPaintIndx = EquipedPaintIndx;
}

void ObjectColor::Equip(const std::string& type, int typeIndx, int paintIndx) {
  EquipedPaintType = NewPaintType = type;
  EquipedPaintTypeIndx = NewPaintTypeIndx = typeIndx;
  EquipedPaintIndx = NewPaintIndx = paintIndx;
}

}  // namespace velmora
