/*
 * Looks after the glyph object in one plate slot. FindDigit searches the slot's direct children,
 * and both Place and Plate::Setup rely on it to learn which glyph is there now.
 */
#include "game/customisation/plates/Plate_Position_Ref.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Documents.h"
#include "engine/core/Engine.h"
#include "engine/render/MeshRenderer.h"
#include "game/customisation/plates/PlateDigits_Ref.h"

namespace velmora {

VELMORA_COMPONENT(Plate_Position_Ref);

void Plate_Position_Ref::Start() {
  if (auto* placeholder = gameObject()->GetComponent<MeshRenderer>()) placeholder->SetEnabled(false);
}

GameObject* Plate_Position_Ref::FindDigit() const {
  for (Transform* child : gameObject()->transform()->children())
    if (child->gameObject()->GetComponent<PlateDigits_Ref>() && !child->gameObject()->IsDestroyPending())
      return child->gameObject();
  return nullptr;
}

bool Plate_Position_Ref::Place(const Template* glyph) {
  // Checked before anything is removed, so a missing template leaves the present glyph in place.
  if (!glyph) return false;
  if (GameObject* old = FindDigit()) Destroy(old);
  GameObject* copy = Instantiate(glyph, gameObject()->transform());
  if (!copy) return false;
  // Zero offset and the identity rotation (w comes first) seat the copy exactly on the slot,
  // whatever pose the template had.
  copy->transform()->SetLocalPosition(glm::vec3(0.0f));
  copy->transform()->SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
  PlateDigit = copy;
  return true;
}

}  // namespace velmora
