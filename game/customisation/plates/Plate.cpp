/*
 * Gathers a plate's slots and the glyphs in them, then draws those glyphs as one merged mesh.
 * Setup runs at Start and again on the first Update after SetupNow is raised, rebuilding its lists
 * from nothing each time.
 */
#include "game/customisation/plates/Plate.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/render/MeshRenderer.h"
#include "game/customisation/plates/PlateDigits_Ref.h"
#include "game/customisation/plates/PlateMeshGenerator.h"
#include "game/customisation/plates/Plate_Position_Ref.h"

namespace velmora {

VELMORA_COMPONENT(Plate);

void Plate::Start() { Setup(); }

void Plate::Update() {
  if (!SetupNow) return;
  SetupNow = false;
  Setup();
}

// The glyphs draw as one mesh on the plate, so a plate costs two draws whatever it shows; their own
// renderers stay off.
void Plate::Setup() {
  PlateDigits.clear();
  PlateCharacters.clear();
  PlateCharactersIndxs.clear();
  std::vector<glm::vec3> centres;
  int position = 0;
  for (Plate_Position_Ref* slot : gameObject()->GetComponentsInChildren<Plate_Position_Ref>(true)) {
    slot->indx = position++;
    slot->PlateDigit = slot->FindDigit();
    PlateDigits.emplace_back(slot);
    auto* glyph = slot->PlateDigit ? slot->PlateDigit->GetComponent<PlateDigits_Ref>() : nullptr;
    // An empty slot still gets a null entry, keeping this list in step with PlateDigits. The index
    // and centre lists skip it together, so those two stay in step with each other.
    PlateCharacters.emplace_back(glyph);
    if (!glyph) continue;
    PlateCharactersIndxs.push_back(glyph->indx);
    // Taken into the plate's own space, because the merged mesh hangs directly under the plate.
    centres.push_back(transform()->InverseTransformPoint(glyph->transform()->position()));
    if (auto* own = glyph->gameObject()->GetComponent<MeshRenderer>()) own->SetEnabled(false);
  }
  // Made once and reused; later calls only replace its mesh.
  if (!glyphs_) {
    GameObject* merged = GameObject::Create(kGlyphs);
    merged->SetLayer(gameObject()->layer());
    merged->transform()->SetParent(transform(), false);
    glyphs_ = merged;
  }
  PlateMeshGenerator::BuildGlyphs(*glyphs_, PlateCharactersIndxs, centres);
  if (auto* drawn = glyphs_->GetComponent<MeshRenderer>()) drawn->castShadows = false;
}

}  // namespace velmora
