#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace velmora {

// The tutorial chain's progress as the layers below the world see it: the seven values its file
// holds. The chain (the world's Tutorial_Master) derives from it and moves them.
class TutorialProgress : public Component {
 public:
  // The scene's chain while it lives.
  static inline Ref<TutorialProgress> current;

  int IntroRaceTutorialsIndx = 0;
  int GarageTutorialsIndx = -1;
  int GameplayTutorialsIndx = -1;
  int isTutorialsCompleted_Indx = 0;
  int FirstRaceTutorialsIndx = 0;
  int TiresRenewTutorialsIndx = 0;
  int newTutorialActive = 0;
};

}  // namespace velmora
