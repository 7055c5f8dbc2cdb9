/*
 * Turns the language table into the texts that labels show. A detection gathers the labels and
 * reads the table, the key pass fills a list of keys, the text pass fills a parallel list from the
 * targeted column, and the apply pass finds each label's text by key and writes it in the active
 * language's look. Flags link these steps and Update tests them in that order, so one request can
 * go from file to screen in a single call. LanguageSettings_Master supplies the look, while
 * targetedLanguageIndx chooses the column; the two must name the same language.
 */
#include "game/shell/texts/Languages_Master.h"

#include <algorithm>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/io/Assets.h"
#include "engine/text/TextCase.h"
#include "engine/ui/MirroredRow.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/shell/texts/ExpectedFixedText.h"
#include "game/shell/texts/LanguageInUse.h"
#include "game/shell/texts/LanguageSettings_Master.h"
#include "game/shell/texts/LanguageTable.h"

namespace velmora {

VELMORA_COMPONENT(Languages_Master);

namespace {
// Names are picked by the enumerator's value, so their order must follow MessageKey. A list
// shorter than the count would leave null entries at the end.
constexpr const char* kMessageKeyNames[Languages_Master::kMessageKeyCount] = {
    "NoCredits", "NoGolds", "NoSkillPoints", "CarDealerBuy", "CarDealerQuit", "PaintsBuy", "PaintsQuit",
    "PaintsQuitWithoutSave", "PaintsPurchased", "SkinsBuy", "SkinsQuit", "SkinsQuitWithoutSave", "SkinsPurchased",
    "PlatesBuy", "PlatesPurchased", "RimsBuy", "RimsQuit", "RimsQuitWithoutSave", "RimsPurchased",
    "TiresBuyStreetTires", "TiresBuyGripTires", "TiresBuyDriftTires", "TiresBuyRacingTires", "TiresBuySlickTires",
    "TiresBuyOffroadTires", "TiresApplySize", "TiresQuit", "TiresQuitWithoutSave", "TiresPurchased",
    "BuildsBuyManufacturerBuild", "BuildsBuyRacingBuild", "BuildsBuyDriftBuild", "BuildsEquipedManufacturerBuild",
    "BuildsEquipedRacingBuild", "BuildsEquipedDriftBuild", "BuildsQuit", "BuildsQuitWithoutSave",
    "BuildsPurchasedManufacturerBuild", "BuildsPurchasedRacingBuild", "BuildsPurchasedDriftBuild", "SkillsBuy",
    "SkillsPurchased", "AccountLinking", "AccountLinked", "SellCar", "CantSellCar", "Sold", "GameUpdate",
    "DeleteAccount", "DisconnectedFromServer"};
}  // namespace

const char* Languages_Master::MessageKeyName(MessageKey key) {
  int i = static_cast<int>(key);
  return i >= 0 && i < kMessageKeyCount ? kMessageKeyNames[i] : "";
}

// A scene after the first starts in the language already chosen, not in English until its
// settings are read again.
void Languages_Master::Awake() {
  if (!instance) instance = this;
  if (LanguageInUse* inUse = LanguageInUse::current(); inUse && inUse->language >= 0)
    targetedLanguageIndx = inUse->language + 1;
}

void Languages_Master::Start() {
  // Cleared first, so a repeated Start does not list the messages twice. Of two objects with the
  // same name, the later one stays in the dictionary that GetMessage searches.
  MessagesKeys.clear();
  MessagesKeys_ObjectsList.clear();
  MessagesObjectsDictionary.clear();
  for (Message_Key* k : gameObject()->GetComponentsInChildren<Message_Key>(false)) {
    MessagesKeys.emplace_back(k);
    MessagesKeys_ObjectsList.emplace_back(k->gameObject());
    MessagesObjectsDictionary[k->gameObject()->name] = k->gameObject();
  }
}

void Languages_Master::Update() {
  // Detection runs first because it raises the text and apply flags handled further down. A
  // delayed request comes back through the same flag.
  if (DetectLanguageNow) FullDetection();
  if (DelayDetectLanguageNow) {
    Invoke(1.0f, [this] { DetectLanguageNow = true; });
    DelayDetectLanguageNow = false;
  }
  if (Languages_Master_ReSetup) {
    Languages_Master_ReSetup = false;
    Languages_Master_Setup = true;
  }
  // Taken after detection, so it counts the new table. The header is left out: with four rows a
  // pass may run while its counter is below 3, and each pass advances its counter once per row.
  // Detection resets only the text counter.
  const int rows = static_cast<int>(languagesData.size());
  if (FilteringLanguageKeysNow && languageKeyColumnIndx < rows - 1) KeyPass();
  if (FilteringLanguageNow && languageColumnIndx < rows - 1) TextPass();
  if (Languages_Master_Setup) ApplyPass();
}

void Languages_Master::FullDetection() {
  // The scan replaces the list, so labels that have since been destroyed drop out and new ones
  // join.
  TextsInGame.clear();
  for (Text_Ref* t : Engine::current()->FindAll<Text_Ref>(true)) TextsInGame.emplace_back(t);
  auto table = Assets::ReadText(languagesTextAsset);
  if (!table) Log::Error("language table \"", languagesTextAsset, "\" is missing");
  // A missing table becomes one empty row. Neither pass then runs, no key finds a text, and the
  // labels keep what they show.
  languagesData = LanguageTable::CutRows(table ? *table : std::string());
  targetedLanguageData.clear();
  languageColumnIndx = 0;
  // Keys do not depend on the language, so they are collected once and kept across later
  // detections. The index blocks a second collection at once, while isLanguageInitialized turns
  // true only after the delay.
  if (!isLanguageInitialized && !FilteringLanguageKeysNow && isLanguageInitializedIndx == 0) {
    targetedLanguageKeyIndx = 0;
    Invoke(3.0f, [this] { isLanguageInitialized = true; });
    FilteringLanguageKeysNow = true;
    isLanguageInitializedIndx = 1;
  }
  DetectLanguageNow = false;
  Languages_Master_Setup = true;
  FilteringLanguageNow = true;
}

void Languages_Master::KeyPass() {
  const char sep = separators.empty() ? ',' : separators[0];
  // Starts after the header and skips rows without cells, exactly as TextPass does. Both lists
  // rely on this: entry i of each must come from the same row.
  for (size_t r = 1; r < languagesData.size(); ++r) {
    ++languageKeyColumnIndx;
    _languagesKeysData = languagesData[r];
    languagesDataKeysContent = LanguageTable::CutCells(_languagesKeysData, sep);
    if (!languagesDataKeysContent.empty())
      targetedLanguageKeyData.push_back(languagesDataKeysContent[targetedLanguageKeyIndx]);
  }
  FilteringLanguageKeysNow = false;
}

void Languages_Master::TextPass() {
  const char sep = separators.empty() ? ',' : separators[0];
  // Column 2, one past the language index because the key comes first.
  const int english = LanguageTable::kEnglish + 1;
  std::string firstMissing;
  int missing = 0, rows = 0;
  for (size_t r = 1; r < languagesData.size(); ++r) {
    ++languageColumnIndx;
    _languagesData = languagesData[r];
    languagesDataContent = LanguageTable::CutCells(_languagesData, sep);
    const std::vector<std::string>& cells = languagesDataContent;
    if (cells.empty()) continue;
    ++rows;
    // Column 0 is refused because it holds the key. For column 3, a row "k,a,e" has only cells 0
    // to 2, so "e" is stored; a row "k,a" lacks the English cell too and stores an empty string.
    if (targetedLanguageIndx >= 1 && targetedLanguageIndx < static_cast<int>(cells.size())) {
      targetedLanguageData.push_back(cells[targetedLanguageIndx]);
      continue;
    }
    // A row without the targeted language's cell keeps its place with the English text, so the
    // key and text lists stay in step.
    if (missing++ == 0) firstMissing = cells[0];
    targetedLanguageData.push_back(english < static_cast<int>(cells.size()) ? cells[english] : std::string());
  }
  // One line for the whole column: an unknown column would otherwise name every row.
  if (missing > 0)
    Log::Warning("language table \"", languagesTextAsset, "\": ", missing, " of ", rows,
                 " rows have no text for column ", targetedLanguageIndx, " (the first is \"", firstMissing,
                 "\"); using English");
  FilteringLanguageNow = false;
}

Languages_Master::LanguageLook Languages_Master::CurrentLook() const {
  LanguageSettings_Master* page = LanguageSettings_Master::instance.get();
  int L = page ? page->Active_LanguageIndx : LanguageTable::kEnglish;
  // A named vector, so the reference below still has something to refer to when there is no page.
  const std::vector<std::string> noFonts;
  const std::vector<std::string>& fonts = page ? page->languagesKeysFontAsset : noFonts;
  // The font list's length decides which languages exist, so each language needs an entry there,
  // even an empty one.
  if (L < 0 || (page && L >= static_cast<int>(fonts.size()))) {
    Log::Warning("language index ", L, " is outside the language list; using English");
    L = LanguageTable::kEnglish;
  }
  LanguageLook look;
  look.language = L;
  // Checked again because the fallback to English may itself lie beyond a short font list. An
  // empty font leaves the label's own in place.
  look.font = L < static_cast<int>(fonts.size()) ? fonts[L] : std::string();
  look.tag = page ? page->LanguageTag(L) : std::string();
  look.direction = page ? page->LanguageDirection(L) : LanguageTable::UntaggedDirection(L);
  // Start alignment: the side a line of this language begins on.
  look.start = look.direction == TextDirection::RightToLeft ? HorizontalAlignment::Right : HorizontalAlignment::Left;
  return look;
}

// The returned pointer leads into targetedLanguageData and holds only until that list is next
// changed.
const std::string* Languages_Master::Cell(const std::string& key) const {
  // The shorter length bounds the search, since one list may still be empty while the other is
  // filled.
  const size_t n = std::min(targetedLanguageKeyData.size(), targetedLanguageData.size());
  // Searching from the end lets the last row win when a key is repeated. The test comes before the
  // decrement, so an empty list ends the loop without wrapping round.
  for (size_t i = n; i-- > 0;)
    if (targetedLanguageKeyData[i] == key) return &targetedLanguageData[i];
  return nullptr;
}

void Languages_Master::Apply(Text_Ref& t, const LanguageLook& look, const std::string& cell) {
  Text* shown = t.gameObject()->GetComponent<Text>();
  // The split is by language index, not by direction: language 0 is prepared by an
  // ExpectedFixedText, and all others are written here at once, even one whose tag reads right to
  // left.
  if (look.language != LanguageTable::kRightToLeftLanguage) {
    if (auto* fix = t.gameObject()->GetComponent<ExpectedFixedText>()) {
      // Lowered before the component goes, so it has no pending work that could overwrite the new
      // text, and Localise does not run Fix on it.
      fix->FixNow = false;
      Destroy(fix);
    }
    if (shown) {
      if (!look.font.empty()) shown->font = look.font;
      shown->direction = look.direction;
      shown->language = look.tag;
    }
    if (t.DontGetText) {
      t.newText = "";
      return;
    }
    // Breaks are made before the value is filled in, so a "+" inside the value stays a plus. The
    // case change follows and covers the value too, but not additionalText, which is put in front
    // afterwards.
    std::string text = LanguageTable::Fill(LanguageTable::LineBreaks(cell), t.fill);
    if (t.isLowerCaseDisplay) text = TextCase::ToLowerInvariant(text);
    if (t.isUpperCaseDisplay) text = TextCase::ToUpperInvariant(text);
    t.newText = t.additionalText + text;
    if (shown) {
      shown->text = t.newText;
      if (t.ForceAlignmentToLanguage) shown->SetHorizontalAlignment(look.start);
    }
    return;
  }
  auto* fix = t.gameObject()->GetComponent<ExpectedFixedText>();
  if (!fix) fix = t.gameObject()->AddComponent<ExpectedFixedText>();
  fix->text = shown;
  // Here additionalText follows the text, while on the other path it precedes it. Fix later sets
  // newText, honours DontGetText and sets the direction, so none of that is done here.
  fix->UnfixedText = LanguageTable::Fill(LanguageTable::LineBreaks(cell), t.fill) + t.additionalText;
  fix->FixNow = true;
  if (shown) {
    if (!look.font.empty()) shown->font = look.font;
    shown->language = look.tag;
    if (t.ForceAlignmentToLanguage) shown->SetHorizontalAlignment(look.start);
  }
}

void Languages_Master::ApplyPass() {
  // Worked out once, so the whole pass uses one look and an index outside the list is logged once,
  // not per label.
  const LanguageLook look = CurrentLook();
  // Rows, sliders and switches read the language's way: captions on its start side, fills
  // growing from it, a switch's "on" knob towards its end.
  const bool rightToLeft = look.direction == TextDirection::RightToLeft;
  Engine* engine = Engine::current();
  for (MirroredRow* row : engine->FindAll<MirroredRow>(true)) row->SetRightToLeft(rightToLeft);
  for (Slider* slider : engine->FindAll<Slider>(true)) slider->SetRightToLeft(rightToLeft);
  for (Toggle* toggle : engine->FindAll<Toggle>(true)) toggle->SetRightToLeft(rightToLeft);
  for (const Ref<Text_Ref>& ref : TextsInGame)
    if (Text_Ref* t = ref.get())
      if (const std::string* cell = Cell(t->label)) Apply(*t, look, *cell);
  Languages_Master_Setup = false;
}

std::string Languages_Master::TextOf(const std::string& key) const {
  const std::string* cell = Cell(key);
  // An unknown key is returned as it is. A "{0}" stays in the text, so a caller with a value has
  // to fill it in.
  return cell ? LanguageTable::LineBreaks(*cell) : key;
}

// Applies the current language to one label at once, such as one created after the last scan. It
// returns false and leaves the label alone when the table has no such key.
bool Languages_Master::Localise(Text_Ref& label) {
  const std::string* cell = Cell(label.label);
  if (!cell) return false;
  // Compares addresses, not keys, since several labels may share a key. Joining the list lets
  // later apply passes reach this label.
  if (std::none_of(TextsInGame.begin(), TextsInGame.end(), [&](const Ref<Text_Ref>& r) { return r.get() == &label; }))
    TextsInGame.emplace_back(&label);
  Apply(label, CurrentLook(), *cell);
  // For language 0, Apply only requests the preparation; running it here means the text is ready
  // when this returns.
  if (auto* fix = label.gameObject()->GetComponent<ExpectedFixedText>(); fix && fix->FixNow) fix->Fix();
  return true;
}

// Reads the text last applied to the message's label, so it follows the language only after an
// apply pass. An unknown name is logged and returned in place of a text.
std::string Languages_Master::GetMessage(const std::string& MessageKey) const {
  auto it = MessagesObjectsDictionary.find(MessageKey);
  GameObject* o = it == MessagesObjectsDictionary.end() ? nullptr : it->second.get();
  Text_Ref* t = o ? o->GetComponent<Text_Ref>() : nullptr;
  if (!t) {
    Log::Error("no message object \"", MessageKey, "\"");
    return MessageKey;
  }
  return t->newText;
}

}  // namespace velmora
