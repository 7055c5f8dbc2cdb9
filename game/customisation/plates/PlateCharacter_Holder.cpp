/*
 * Turns a click on a card's up or down button into a one-glyph step. Start ties the button to one
 * direction, and Step looks up the card's number and passes it to CarPlates_Master, which holds
 * the characters.
 */
#include "game/customisation/plates/PlateCharacter_Holder.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/customisation/plates/CarPlates_Master.h"
#include "game/shell/ui/ListCard.h"

namespace velmora {

VELMORA_COMPONENT(PlateCharacter_Holder);

void PlateCharacter_Holder::Start() {
  auto* button = gameObject()->GetComponent<Button>();
  // Exactly one flag must be set. With both or neither there is no direction, and the button's
  // listeners are left alone.
  if (!button || isCharacterUp == isCharacterDown) return;
  button->onClick.RemoveAllListeners();
  if (isCharacterUp) button->onClick.AddListener([this] { Set_New_Letter_Up(); });
  else button->onClick.AddListener([this] { Set_New_Letter_Down(); });
}

void PlateCharacter_Holder::Set_New_Letter_Up() { Step(true); }

void PlateCharacter_Holder::Set_New_Letter_Down() { Step(false); }

// The card's position is read at each step: cards are numbered when the screen sets them up.
void PlateCharacter_Holder::Step(bool up) {
  // With no card above the button, HolderIndx keeps its last value, 0 at first.
  if (const ListCard* card = gameObject()->GetComponentInParent<ListCard>()) HolderIndx = card->indx;
  if (CarPlates_Master* screen = CarPlates_Master::instance.get()) screen->StepCharacter(HolderIndx, up);
}

}  // namespace velmora
