#pragma once
#include <string>
#include <vector>

#include "game/shell/ui/Shared_Ui_Master.h"
#include "game/world/story/StoryDialogues_Master.h"
#include "support/LabelFit.h"

// What of the scene's dialogue pages does not fit, in every language: each page's speaker and
// text in the box it shows in (a page that names neither box shows in the one already up, so it
// must fit both), and every speaker of the character table in both boxes' name labels.
inline std::vector<std::string> DialogueMisfits(const LabelFit& fit, const velmora::StoryDialogues_Master& runner,
                                                const velmora::Shared_Ui_Master& ui) {
  std::vector<std::string> out;
  auto add = [&](const velmora::Ref<velmora::Text>& label, const std::string& key) {
    if (key.empty()) return;
    for (std::string& misfit : fit.MisfitsOf(label.get(), key)) out.push_back(std::move(misfit));
  };
  for (const velmora::DialogueProfile& page : runner.DialogueProfiles) {
    const bool guide = page.isGuide || !page.isDialogue;
    const bool dialogue = !page.isGuide;
    if (guide) {
      add(ui.GameGuideCharacterName, page.CharacterName);
      add(ui.GameGuideDialogue, page.CharacterDialogue);
    }
    if (dialogue) {
      add(ui.CharacterName, page.CharacterName);
      add(ui.CharacterDialogue, page.CharacterDialogue);
    }
  }
  for (const std::string& name : ui.GameGuideCharactersNames) {
    add(ui.GameGuideCharacterName, name);
    add(ui.CharacterName, name);
  }
  return out;
}
