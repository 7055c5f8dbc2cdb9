#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/DocumentContext.h"
#include "engine/core/GameObject.h"
#include "engine/reflect/Record.h"

namespace velmora {

class Car_Profile;
class Material;

// The paint of one painted body part: the stored paint (Equiped*) and the one being previewed
// (New*). A type is "Manufacturer" (the type index then numbers the car's factory paint) or a
// paint shop type; the colour index is the colour card's position, whose asset number is one
// more. An AI car's body also wears a random look from its start: one of its car's skins, or a
// theme paint in a theme colour, which the parts it lists take too.
class ObjectColor : public Component {
 public:
  static constexpr const char* kManufacturer = "Manufacturer";
  static constexpr float kBodyDelay = 0.25f, kOtherPartsDelay = 1.0f;

  std::string PartTag;
  std::string EquipedPaintType = kManufacturer, NewPaintType = kManufacturer;
  int EquipedPaintTypeIndx = 0, NewPaintTypeIndx = 0;
  int EquipedPaintIndx = 0, NewPaintIndx = 0;
  std::vector<Ref<GameObject>> OtherPartsRelatedToThisPart;
  // The random look's draws: skin (1) or paint (0), the skin, the theme paint and colour.
  int Paint_Skin_RandomIndx = 0, SkinsCount = 0, Skin_RandomIndx = -1, paintSampleIndx = -1, paintIndx = -1;
  std::string SkinsPath;
  std::shared_ptr<Material> material;
  bool Setup_AiPaintsNow = false, Setup_AiOtherPaintsNow = false;
  VELMORA_FIELDS(ObjectColor, PartTag, EquipedPaintType, NewPaintType, EquipedPaintTypeIndx, NewPaintTypeIndx,
                 EquipedPaintIndx, NewPaintIndx, OtherPartsRelatedToThisPart)

  void Awake() override;
  void Start() override;
  void Update() override;
  // The stored paint becomes both the equipped and the previewed one.
  void Equip(const std::string& type, int typeIndx, int paintIndx);

 private:
  void DrawLook();
  void Wear(GameObject& part) const;

  Ref<Car_Profile> profile_;
  bool drawn_ = false;
};

}  // namespace velmora
