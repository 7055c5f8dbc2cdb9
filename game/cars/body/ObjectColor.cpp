/*
 * Keeps a part's equipped and previewed paint together and dresses AI cars in a random look. Start
 * finds the car's profile and sets two timers, a short one for the body and a longer one for the
 * parts it lists. Update waits for their flags, draws one look the first time it is needed and
 * puts that same material on both. On a car that is not an AI's it returns early, with the flags
 * left as they are.
 */
#include "game/cars/body/ObjectColor.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Random.h"
#include "engine/io/Assets.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/cars/profiles/Car_Profile.h"
#include "game/shell/settings/GameThemes_Master.h"

namespace velmora {

VELMORA_COMPONENT(ObjectColor);

// The preview starts as a copy of the equipped paint, so the two agree until one of them is
// changed.
void ObjectColor::Awake() {
  PartTag = gameObject()->name;
  NewPaintType = EquipedPaintType;
  NewPaintTypeIndx = EquipedPaintTypeIndx;
  NewPaintIndx = EquipedPaintIndx;
}

void ObjectColor::Start() {
  profile_ = Ref<Car_Profile>(gameObject()->GetComponentInParent<Car_Profile>());
  Invoke(kBodyDelay, [this] { Setup_AiPaintsNow = true; });
  Invoke(kOtherPartsDelay, [this] { Setup_AiOtherPaintsNow = true; });
}

void ObjectColor::Equip(const std::string& type, int typeIndx, int paintIndx) {
  EquipedPaintType = NewPaintType = type;
  EquipedPaintTypeIndx = NewPaintTypeIndx = typeIndx;
  EquipedPaintIndx = NewPaintIndx = paintIndx;
}

// Every theme entry can be drawn, the last one too; an empty theme list draws nothing, and a car
// without skins takes the paint side of the coin.
void ObjectColor::DrawLook() {
  const Car_Profile* profile = profile_.get();
  const GameThemes_Master* themes = GameThemes_Master::instance.get();
  if (profile) {
    SkinsPath = profile->ComponentsPath() + "Skins/";
    // Skins are counted by trying "Skin 0", "Skin 1" and so on until one is missing, so a gap in
    // the numbering hides the skins after it.
    SkinsCount = 0;
    while (Assets::Resolve(SkinsPath + "Skin " + std::to_string(SkinsCount))) ++SkinsCount;
  }
  const int samples = themes ? static_cast<int>(themes->PaintsMaterialsSamples.size()) : 0;
  const int colours = themes ? static_cast<int>(themes->PaintsMaterials.size()) : 0;
  paintSampleIndx = samples > 0 ? Random::Range(0, samples) : -1;
  paintIndx = colours > 0 ? Random::Range(0, colours) : -1;
  Paint_Skin_RandomIndx = Random::Range(0, 2);
  // A material still empty after this call tells Update that there is nothing to wear.
  material.reset();
  if (Paint_Skin_RandomIndx == 1 && SkinsCount > 0) {
    Skin_RandomIndx = Random::Range(0, SkinsCount);
    material = Material::Load(SkinsPath + "Skin " + std::to_string(Skin_RandomIndx));
    return;
  }
  if (paintSampleIndx < 0) return;
  const auto sample = Material::Load(themes->PaintsMaterialsSamples[static_cast<size_t>(paintSampleIndx)]);
  if (!sample) return;
  // A copy, so that recolouring it leaves the loaded sample as it was for other users. Without a
  // theme colour the copy keeps the sample's own.
  material = std::make_shared<Material>(*sample);
  if (paintIndx >= 0)
    if (const auto colour = Material::Load(themes->PaintsMaterials[static_cast<size_t>(paintIndx)]))
      material->SetColor("_BaseColor", colour->color());
}

void ObjectColor::Wear(GameObject& part) const {
  if (auto* renderer = part.GetComponent<MeshRenderer>()) renderer->sharedMaterials = {material};
}

// Only an AI car wears its look, the related parts too: a player's car shows its own paint.
void ObjectColor::Update() {
  if (!(Setup_AiPaintsNow || Setup_AiOtherPaintsNow) || !profile_ || !profile_->isAi) return;
  // A part that is not the body and lists no others has nothing to dress, so it stops before
  // anything is drawn.
  if (gameObject()->name != "Body" && OtherPartsRelatedToThisPart.empty()) {
    Setup_AiPaintsNow = Setup_AiOtherPaintsNow = false;
    return;
  }
  // Drawn when first worn, so a player's car takes nothing from the shared random sequence.
  if (!drawn_) {
    drawn_ = true;
    DrawLook();
  }
  if (!material) {
    Setup_AiPaintsNow = Setup_AiOtherPaintsNow = false;
    return;
  }
  if (Setup_AiPaintsNow) {
    Setup_AiPaintsNow = false;
    if (gameObject()->name == "Body") Wear(*gameObject());
  }
  if (Setup_AiOtherPaintsNow && !OtherPartsRelatedToThisPart.empty()) {
    Setup_AiOtherPaintsNow = false;
    for (const Ref<GameObject>& part : OtherPartsRelatedToThisPart)
      if (part) Wear(*part);
  }
}

}  // namespace velmora
