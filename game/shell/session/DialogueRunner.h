#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/shell/ui/Shared_Ui_Master.h"

namespace velmora {

// The dialogue and guide boxes as the layers below the world see them: whether either shows,
// and single pages put in them outside any range. The scene's dialogue runner (the world's
// StoryDialogues_Master) derives from it.
class DialogueRunner : public Component {
 public:
  // The scene's runner while it lives.
  static inline Ref<DialogueRunner> current;

  bool isGameDialogeActive = false;
  bool isGameGuideActive = false;

  // One line in the guide box by a speaker of the character table, outside any range (the
  // mechanic's tyre hint); its caller hides it. The text is a language-table key.
  static void ShowGuideLine(Shared_Ui_Master::GameCharactersKeys speaker, const std::string& textKey);
  // Fills both boxes with a picture, a name key and a text key.
  static void ShowPage(const std::string& picture, const std::string& nameKey, const std::string& textKey);
};

}  // namespace velmora
