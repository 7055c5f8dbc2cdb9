#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/DocumentContext.h"
#include "engine/core/GameObject.h"
#include "engine/reflect/Record.h"
#include "engine/ui/Text.h"
#include "game/shell/texts/Message_Key.h"
#include "game/shell/texts/Text_Ref.h"

namespace velmora {

// Reads the language table and writes the active language's texts and font into every label
// of the scene, and serves the message texts of the shared message box.
class Languages_Master : public Component {
 public:
  enum class MessageKey {
    NoCredits, NoGolds, NoSkillPoints, CarDealerBuy, CarDealerQuit, PaintsBuy, PaintsQuit, PaintsQuitWithoutSave,
    PaintsPurchased, SkinsBuy, SkinsQuit, SkinsQuitWithoutSave, SkinsPurchased, PlatesBuy, PlatesPurchased, RimsBuy,
    RimsQuit, RimsQuitWithoutSave, RimsPurchased, TiresBuyStreetTires, TiresBuyGripTires, TiresBuyDriftTires,
    TiresBuyRacingTires, TiresBuySlickTires, TiresBuyOffroadTires, TiresApplySize, TiresQuit, TiresQuitWithoutSave,
    TiresPurchased, BuildsBuyManufacturerBuild, BuildsBuyRacingBuild, BuildsBuyDriftBuild,
    BuildsEquipedManufacturerBuild, BuildsEquipedRacingBuild, BuildsEquipedDriftBuild, BuildsQuit,
    BuildsQuitWithoutSave, BuildsPurchasedManufacturerBuild, BuildsPurchasedRacingBuild, BuildsPurchasedDriftBuild,
    SkillsBuy, SkillsPurchased, AccountLinking, AccountLinked, SellCar, CantSellCar, Sold, GameUpdate, DeleteAccount,
    DisconnectedFromServer
  };
  static constexpr int kMessageKeyCount = 50;
  static const char* MessageKeyName(MessageKey key);

  static inline Ref<Languages_Master> instance;

  std::string separators = ",";
  std::vector<Ref<Text_Ref>> TextsInGame;
  std::string languagesTextAsset = "Languages/LanguagesTable";
  std::vector<std::string> languagesData;
  int targetedLanguageIndx = 2;
  int languageColumnIndx = 0;
  int targetedLanguageKeyIndx = 0;
  int languageKeyColumnIndx = 0;
  std::string _languagesKeysData;
  std::vector<std::string> languagesDataKeysContent;
  std::string _languagesData;
  std::vector<std::string> languagesDataContent;
  std::vector<std::string> targetedLanguageKeyData;
  std::vector<std::string> targetedLanguageData;
  bool DetectLanguageNow = false;
  bool DelayDetectLanguageNow = false;
  bool Languages_Master_ReSetup = false;
  bool FilteringLanguageKeysNow = false;
  bool FilteringLanguageNow = false;
  bool Languages_Master_Setup = false;
  bool isLanguageInitialized = false;
  int isLanguageInitializedIndx = 0;
  std::vector<Ref<Message_Key>> MessagesKeys;
  std::vector<Ref<GameObject>> MessagesKeys_ObjectsList;
  std::map<std::string, Ref<GameObject>> MessagesObjectsDictionary;

  VELMORA_FIELDS(Languages_Master, separators, languagesTextAsset, targetedLanguageIndx, DetectLanguageNow,
                 DelayDetectLanguageNow)

  // The text of a message object by its key's name; the name itself (logged) when none exists.
  std::string GetMessage(const std::string& MessageKey) const;
  std::string GetMessage(MessageKey key) const { return GetMessage(MessageKeyName(key)); }
  // The selected language's text of a table key, line breaks made; the key itself when the table
  // has none.
  std::string TextOf(const std::string& key) const;

  // Gives one label its key's text in the current language at once (a screen that has just put a
  // key on it), and keeps it among the labels a language change reaches; false while the table
  // holds no text for the key (not read yet).
  bool Localise(Text_Ref& label);

  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  // How the current language lays its labels out.
  struct LanguageLook {
    int language;
    std::string font, tag;
    TextDirection direction;
    HorizontalAlignment start;
  };
  LanguageLook CurrentLook() const;
  void Apply(Text_Ref& t, const LanguageLook& look, const std::string& text);
  // The table cell of a key in the selected language; a key given twice takes its later row.
  const std::string* Cell(const std::string& key) const;
  void FullDetection();
  void KeyPass();
  void TextPass();
  void ApplyPass();
};

}  // namespace velmora
