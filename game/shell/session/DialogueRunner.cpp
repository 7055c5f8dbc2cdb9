/*
 * Puts single pages into the shared UI's dialogue and guide boxes. ShowGuideLine looks the speaker
 * up in the character table and hands the result to ShowPage, which fills both boxes; only then
 * does it switch the guide box on and the story box off. Both do nothing when there is no shared
 * UI.
 */
#include "game/shell/session/DialogueRunner.h"

#include "engine/core/Log.h"
#include "game/shell/settings/OptionLists.h"

namespace velmora {

namespace {
Shared_Ui_Master* Ui() { return Shared_Ui_Master::instance.get(); }
}  // namespace

void DialogueRunner::ShowPage(const std::string& picture, const std::string& nameKey, const std::string& textKey) {
  Shared_Ui_Master* ui = Ui();
  if (!ui) return;
  if (ui->DialogueCharacter) ui->DialogueCharacter->sprite = picture;
  if (ui->GameGuideCharacter) ui->GameGuideCharacter->sprite = picture;
  OptionLists::ShowKey(ui->CharacterName, nameKey);
  OptionLists::ShowKey(ui->GameGuideCharacterName, nameKey);
  OptionLists::ShowKey(ui->CharacterDialogue, textKey);
  OptionLists::ShowKey(ui->GameGuideDialogue, textKey);
}

void DialogueRunner::ShowGuideLine(Shared_Ui_Master::GameCharactersKeys speaker, const std::string& textKey) {
  Shared_Ui_Master* ui = Ui();
  if (!ui) return;
  const auto& keys = ui->GameGuideCharactersKeys;
  // Keys, pictures and names are parallel lists joined by index: a speaker found at index 3 needs
  // at least four pictures and four names, otherwise it counts as unknown. The bounds are checked
  // before either list is read.
  size_t i = 0;
  while (i < keys.size() && keys[i] != speaker) ++i;
  // A speaker missing from the table still says the line, without a picture or a name.
  const bool known = i < keys.size() && i < ui->GameGuideCharacters.size() && i < ui->GameGuideCharactersNames.size();
  if (!known) Log::Error("no picture and name for speaker ", static_cast<int>(speaker), " in the character table");
  ShowPage(known ? ui->GameGuideCharacters[i] : std::string(), known ? ui->GameGuideCharactersNames[i] : std::string(),
           textKey);
  SetActive(ui->StoryContainer, false);
  SetActive(ui->GameGuideContainer, true);
}

}  // namespace velmora
