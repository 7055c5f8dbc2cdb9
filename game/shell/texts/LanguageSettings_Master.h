#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentAction.h"
#include "engine/core/DocumentContext.h"
#include "engine/core/GameObject.h"
#include "engine/reflect/Record.h"
#include "engine/text/Bidi.h"
#include "game/shell/ui/ListCard.h"
#include "game/shell/texts/LanguagesSettings_Database.h"

namespace velmora {

// The language page of the settings menu: one card per language; the card clicked becomes
// the active language, which the settings hub stores.
class LanguageSettings_Master : public Component {
 public:
  static inline Ref<LanguageSettings_Master> instance;

  Ref<GameObject> LanguageSettings_Container;
  std::vector<Ref<ListCard>> languagesCards;
  std::vector<std::string> languagesKeysGuide;
  std::vector<std::string> languagesKeysFontAsset;
  std::vector<std::string> languagesKeys;
  std::vector<std::string> languagesKeysTag;  // each language's BCP 47 tag ("ar", "en", "ur")
  std::string Active_LanguageKey;
  int Active_LanguageIndx = 1;
  bool Setup = false;
  bool GetActiveLanguageButton = false;
  bool GetLanguageSettingsDataNow = false;
  bool SetNewLanguageNow = false;
  LanguagesSettings_Database languageSettings_Database;
  Ref<GameObject> OldButton;
  Ref<GameObject> activeButton;

  VELMORA_FIELDS(LanguageSettings_Master, LanguageSettings_Container, languagesKeysGuide, languagesKeysFontAsset,
                 languagesKeys, languagesKeysTag, Active_LanguageKey, Active_LanguageIndx)
  VELMORA_ACTIONS(LanguageSettings_Master, LanguageSettings_Set_Language, Settings_LanguageSettingsGo)

  // A card's click: the language of that card becomes the active one.
  void LanguageSettings_Set_Language(int cardIndex);
  void Settings_LanguageSettingsGo();

  // The tag of a language, empty when none is given.
  std::string LanguageTag(int language) const;
  // The direction its texts are read in: its tag's, else right to left for language 0 only.
  TextDirection LanguageDirection(int language) const;

  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  void SetupCards();
  void MarkActiveCard();
  void SaveLanguage();
  std::vector<Ref<GameObject>> shapedNames_;
};

}  // namespace velmora
