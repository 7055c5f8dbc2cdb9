#include "game/customisation/plates/Plate.h"

#include "engine/core/ComponentRegistry.h"
#include "game/customisation/plates/PlateDigits_Ref.h"
#include "game/customisation/plates/Plate_Position_Ref.h"

namespace velmora {

VELMORA_COMPONENT(Plate);

void Plate::Start() { Setup(); }

void Plate::Update() {
  if (!SetupNow) return;
  SetupNow = false;
  Setup();
}

void Plate::Setup() {
  PlateDigits.clear();
  PlateCharacters.clear();
  PlateCharactersIndxs.clear();
  int position = 0;
  for (Plate_Position_Ref* slot : gameObject()->GetComponentsInChildren<Plate_Position_Ref>(true)) {
    slot->indx = position++;
    slot->PlateDigit = slot->FindDigit();
    PlateDigits.emplace_back(slot);
    auto* glyph = slot->PlateDigit ? slot->PlateDigit->GetComponent<PlateDigits_Ref>() : nullptr;
    PlateCharacters.emplace_back(glyph);
    if (glyph) PlateCharactersIndxs.push_back(glyph->indx);
  }
}

}  // namespace velmora
