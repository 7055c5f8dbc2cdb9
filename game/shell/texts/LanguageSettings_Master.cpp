/*
 * Runs the language page: it numbers and labels the cards, marks the active one and hands the
 * choice to the settings hub. Start prepares the menu and raises a flag; Update then checks the
 * index, sets the cards up and saves, with the marking delayed. A click only records the new index
 * and raises the save flag, so both paths end in SaveLanguage.
 */
#include "game/shell/texts/LanguageSettings_Master.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/text/TextLanguage.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/shell/texts/LanguageInUse.h"
#include "game/shell/ui/ButtonSwitcher.h"
#include "game/shell/ui/cards/Markers.h"
#include "game/shell/texts/ExpectedFixedText.h"
#include "game/shell/texts/LanguageTable.h"
#include "game/shell/settings/Settings_Master.h"
#include "game/shell/ui/Shared_Ui_Master.h"

namespace velmora {

VELMORA_COMPONENT(LanguageSettings_Master);

namespace {
GameObject* LanguageMenu() {
  return Shared_Ui_Master::instance ? Shared_Ui_Master::instance->LanguageSettingsMenu.get() : nullptr;
}
}  // namespace

void LanguageSettings_Master::Awake() {
  if (!instance) instance = this;
  // Taken before Start copies the index into the database. A value of -1 means nothing was chosen
  // yet, so the component's own index stays.
  if (LanguageInUse* inUse = LanguageInUse::current(); inUse && inUse->language >= 0) Active_LanguageIndx = inUse->language;
}

void LanguageSettings_Master::Start() {
  if (GameObject* menu = LanguageMenu()) {
    // Scaled to zero, the menu can be active for its set-up without being seen. A delayed call in
    // Update deactivates it, and Settings_LanguageSettingsGo restores the scale.
    menu->transform()->SetLocalScale(glm::vec3(0.0f));
    menu->SetActive(true);
  }
  languagesCards.clear();
  if (LanguageSettings_Container)
    for (ListCard* c : LanguageSettings_Container->GetComponentsInChildren<ListCard>(true))
      languagesCards.emplace_back(c);
  // Update reads the index back from the database, whose default is 0, so without this copy the
  // page would start in language 0.
  languageSettings_Database.Active_LanguageIndx = Active_LanguageIndx;
  GetLanguageSettingsDataNow = true;
}

void LanguageSettings_Master::Update() {
  if (GetLanguageSettingsDataNow) {
    Active_LanguageIndx = languageSettings_Database.Active_LanguageIndx;
    // With three keys the indices 0 to 2 pass; 3 or -1 falls back to English, and the save further
    // down stores that corrected index.
    if (Active_LanguageIndx < 0 || Active_LanguageIndx >= static_cast<int>(languagesKeys.size())) {
      Log::Warning("stored language index ", Active_LanguageIndx, " is outside the ", languagesKeys.size(),
                   " languages; using English");
      Active_LanguageIndx = LanguageTable::kEnglish;
    }
    Setup = true;
    SetNewLanguageNow = true;
    Invoke(3.0f, [this] { GetActiveLanguageButton = true; });
    Invoke(5.0f, [] {
      if (GameObject* menu = LanguageMenu()) menu->SetActive(false);
    });
    GetLanguageSettingsDataNow = false;
  }
  // Cards are numbered before anything is marked, and saving comes last, so an index corrected
  // above reaches the hub in this same Update.
  if (Setup) SetupCards();
  if (GetActiveLanguageButton) MarkActiveCard();
  if (SetNewLanguageNow) SaveLanguage();
}

std::string LanguageSettings_Master::LanguageTag(int language) const {
  return language >= 0 && language < static_cast<int>(languagesKeysTag.size()) ? languagesKeysTag[language]
                                                                                : std::string();
}

TextDirection LanguageSettings_Master::LanguageDirection(int language) const {
  const std::string tag = LanguageTag(language);
  // A tag takes precedence over the index, so a right-to-left language other than 0 needs its tag
  // listed.
  if (!tag.empty()) return TextLanguage::Direction(tag);
  return LanguageTable::UntaggedDirection(language);
}

void LanguageSettings_Master::SetupCards() {
  for (size_t i = 0; i < languagesCards.size(); ++i) {
    ListCard* card = languagesCards[i].get();
    if (!card) continue;
    // A card's position in the container is its language's index, so the cards must stand in the
    // same order as the key, font, guide and tag lists. A list that is too short leaves that part
    // empty or unchanged.
    card->indx = static_cast<int>(i);
    auto* nameRef = card->gameObject()->GetComponentInChildren<Card_TextData_Ref>(true);
    Text* name = nameRef ? nameRef->gameObject()->GetComponentInChildren<Text>(true) : nullptr;
    if (name && i < languagesKeysFontAsset.size()) name->font = languagesKeysFontAsset[i];
    if (name) name->language = LanguageTag(static_cast<int>(i));
    const std::string guide = i < languagesKeysGuide.size() ? languagesKeysGuide[i] : std::string();
    const std::string key = i < languagesKeys.size() ? languagesKeys[i] : std::string();
    // These names need preparing before display, so they go through an ExpectedFixedText on a
    // helper object instead of being written directly.
    if (guide == "Arabic" || guide == "Urdu") {
      // One shaping object per name, reused by later set-ups.
      const std::string objectName = guide + " Language";
      GameObject* holder = nullptr;
      for (const Ref<GameObject>& o : shapedNames_)
        if (o && o->name == objectName) holder = o.get();
      if (!holder) {
        holder = GameObject::Create(objectName);
        holder->AddComponent<ExpectedFixedText>();
        shapedNames_.emplace_back(holder);
      }
      auto* fix = holder->GetComponent<ExpectedFixedText>();
      fix->text = name;
      fix->UnfixedText = key;
      // The name appears when the helper's own Update runs. The label may be null here, which Fix
      // checks.
      fix->FixNow = true;
    } else if (name) {
      name->text = key;
    }
    if (Button* b = card->gameObject()->GetComponentInChildren<Button>(true)) {
      // The set-up can run more than once; without this a click would call the handler once per
      // set-up.
      b->onClick.RemoveAllListeners();
      const int index = static_cast<int>(i);
      // The index is captured by value and the component through a Ref tested on the click, so a
      // click after the component is gone does nothing.
      b->onClick.AddListener([self = Ref<LanguageSettings_Master>(this), index] {
        if (self) self->LanguageSettings_Set_Language(index);
      });
    }
  }
  Setup = false;
}

void LanguageSettings_Master::MarkActiveCard() {
  for (size_t i = 0; i < languagesCards.size(); ++i) {
    ListCard* card = languagesCards[i].get();
    ButtonSwitcher* sw = card ? card->gameObject()->GetComponentInChildren<ButtonSwitcher>(true) : nullptr;
    if (!sw) continue;
    sw->disableBySystem = false;
    if (static_cast<int>(i) == Active_LanguageIndx) {
      // On both branches isOptionSelected is set to the reverse of the state requested by the
      // manual flag beside it, so the two must be changed together.
      sw->isOptionSelected = false;
      sw->OptionManualSelection = true;
      activeButton = sw->gameObject();
    } else {
      sw->isOptionSelected = true;
      sw->OptionManualDisable = true;
    }
  }
  GetActiveLanguageButton = false;
}

void LanguageSettings_Master::SaveLanguage() {
  // An index outside the list keeps the previous key instead of reading past the end.
  if (Active_LanguageIndx >= 0 && Active_LanguageIndx < static_cast<int>(languagesKeys.size()))
    Active_LanguageKey = languagesKeys[Active_LanguageIndx];
  languageSettings_Database.Active_LanguageIndx = Active_LanguageIndx;
  if (Settings_Master* hub = Settings_Master::instance.get()) {
    // The data is copied before the hub's flags go up, so the hub finds the new choice when it
    // acts on them. Without a hub the choice stays in this component.
    hub->languagesSettings_Database = languageSettings_Database;
    hub->Fetch_LanguageSettings = true;
    hub->SaveNewDataNow = true;
  }
  SetNewLanguageNow = false;
}

// Ignores an index outside the cards or an empty slot. It does not save by itself: the flag leaves
// that to the next Update.
void LanguageSettings_Master::LanguageSettings_Set_Language(int cardIndex) {
  if (cardIndex < 0 || cardIndex >= static_cast<int>(languagesCards.size()) || !languagesCards[cardIndex]) return;
  OldButton = activeButton;
  activeButton = languagesCards[cardIndex]->gameObject();
  Active_LanguageIndx = languagesCards[cardIndex]->indx;
  SetNewLanguageNow = true;
}

void LanguageSettings_Master::Settings_LanguageSettingsGo() {
  GameObject* menu = LanguageMenu();
  // Undoes the zero scale from Start; without it the opened page would stay invisible.
  if (menu) menu->transform()->SetLocalScale(glm::vec3(1.0f));
  Settings_Master::OpenPage(menu);
  GetActiveLanguageButton = true;
}

}  // namespace velmora
