/*
 * Prepares a label's text when FixNow is set, on enabling or in a later Update once the object is
 * active. Fix lowers the flag, so each request is handled once.
 */
#include "game/shell/texts/ExpectedFixedText.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/text/ArabicText.h"
#include "game/shell/texts/Text_Ref.h"

namespace velmora {

VELMORA_COMPONENT(ExpectedFixedText);

void ExpectedFixedText::OnEnable() {
  if (FixNow) Fix();
}

void ExpectedFixedText::Update() {
  if (FixNow && gameObject()->activeInHierarchy()) Fix();
}

void ExpectedFixedText::Fix() {
  FixedText = ArabicText::Prepare(UnfixedText, ShowTashkeel, UseHinduNumbers);
  if (Text_Ref* ref = gameObject()->GetComponent<Text_Ref>()) {
    if (ref->DontGetText) {
      // The visible label is left alone here, and the flag must still drop or Update would retry
      // every frame.
      ref->newText = "";
      FixNow = false;
      return;
    }
    ref->newText = FixedText;
  }
  if (text) {
    text->text = FixedText;
    text->direction = TextDirection::RightToLeft;
  }
  FixNow = false;
}

}  // namespace velmora
