#pragma once
#include <string>
#include <vector>

#include "engine/core/DocumentContext.h"
#include "engine/core/GameObject.h"
#include "engine/reflect/Record.h"
#include "engine/ui/UiEvent.h"

namespace velmora {

// One dialogue page, authored on the scene. The name and the text are language-table keys.
struct DialogueProfile {
  std::string Hint;  // the designer's label; never shown
  std::string Character;  // the speaker's picture (a sprite)
  std::string CharacterName;
  std::string CharacterDialogue;
  std::vector<Ref<GameObject>> Hide_Components;  // off while the page shows and when the range ends
  std::vector<Ref<GameObject>> Show_Components;  // on when the range ends on this page
  UiEvent storyEvent;  // continue pressed on the last page of a range
  bool isWithBlur = false;
  bool isDialogue = false;
  bool isGuide = false;  // wins over isDialogue
  VELMORA_FIELDS(DialogueProfile, Hint, Character, CharacterName, CharacterDialogue, Hide_Components,
                 Show_Components, storyEvent, isWithBlur, isDialogue, isGuide)
};

}  // namespace velmora
