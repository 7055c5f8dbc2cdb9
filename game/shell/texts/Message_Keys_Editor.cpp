/*
 * Hands the names of the message keys out to the message objects below this one. The constructor
 * fills keysList, Start gathers the objects and Update pairs both lists by position when
 * Set_Messages_Keys_Now is raised.
 */
#include "game/shell/texts/Message_Keys_Editor.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "game/shell/texts/Languages_Master.h"
#include "game/shell/texts/Text_Ref.h"

namespace velmora {

VELMORA_COMPONENT(Message_Keys_Editor);

Message_Keys_Editor::Message_Keys_Editor() {
  using K = Languages_Master::MessageKey;
  for (int i = 0; i < Languages_Master::kMessageKeyCount; ++i) {
    // Keys named in the scene editor instead: the size choice, the equip notices and the
    // account and server notices.
    const bool named = i == static_cast<int>(K::TiresApplySize) ||
                       (i >= static_cast<int>(K::BuildsEquipedManufacturerBuild) &&
                        i <= static_cast<int>(K::BuildsEquipedDriftBuild)) ||
                       i >= static_cast<int>(K::SellCar);
    // Skipped keys leave no gap: 40 of the 50 names are added, and TiresQuit takes slot 25,
    // directly after TiresBuyOffroadTires.
    if (!named) keysList.emplace_back(Languages_Master::MessageKeyName(static_cast<K>(i)));
  }
}

void Message_Keys_Editor::Start() {
  Message_Keys.clear();
  for (Message_Key* k : gameObject()->GetComponentsInChildren<Message_Key>(false)) Message_Keys.emplace_back(k);
}

void Message_Keys_Editor::Update() {
  if (!Set_Messages_Keys_Now) return;
  // Stops at the end of the shorter list. A null entry still uses up its slot, so the objects
  // after it keep their names.
  for (size_t i = 0; i < Message_Keys.size() && i < keysList.size(); ++i) {
    Message_Key* k = Message_Keys[i].get();
    if (!k) continue;
    if (auto* t = k->gameObject()->GetComponent<Text_Ref>()) t->label = keysList[i];
    k->gameObject()->name = keysList[i];
  }
  Set_Messages_Keys_Now = false;
}

}  // namespace velmora
