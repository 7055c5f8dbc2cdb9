/*
 * Switches a row between reading directions by mirroring the rect, text alignment and image of its
 * direct children. The current direction is remembered, and the row is mirrored only when it
 * changes.
 */
#include "engine/ui/MirroredRow.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace velmora {

VELMORA_COMPONENT(MirroredRow);

void MirroredRow::SetRightToLeft(bool rightToLeft) {
  // Mirror toggles instead of setting a fixed state, so a repeated call with the same direction
  // must stop here or it would flip the images and text back.
  if (rightToLeft == rightToLeft_) return;
  rightToLeft_ = rightToLeft;
  Mirror();
}

void MirroredRow::Mirror() {
  for (Transform* child : transform()->children()) {
    GameObject* o = child->gameObject();
    if (auto* box = o->GetComponent<RectTransform>()) box->MirrorHorizontally();
    if (auto* text = o->GetComponent<Text>()) {
      if (text->horizontalAlignment() == HorizontalAlignment::Left) text->SetHorizontalAlignment(HorizontalAlignment::Right);
      else if (text->horizontalAlignment() == HorizontalAlignment::Right) text->SetHorizontalAlignment(HorizontalAlignment::Left);
    }
    if (auto* image = o->GetComponent<Image>()) image->mirrored = !image->mirrored;
  }
}

}  // namespace velmora
