#pragma once
#include "engine/core/Component.h"
#include "engine/core/DocumentContext.h"
#include "engine/reflect/Fields.h"
#include "game/world/tutorial/Tutorial_Database.h"

namespace velmora {

// Tutorial progress of the scene: the seven live indices and their save.
class Tutorial_Master : public Component {
 public:
  static inline Ref<Tutorial_Master> instance;

  int IntroRaceTutorialsIndx = 0;
  int GarageTutorialsIndx = -1;
  int GameplayTutorialsIndx = -1;
  int isTutorialsCompleted_Indx = 0;
  int FirstRaceTutorialsIndx = 0;
  int TiresRenewTutorialsIndx = 0;
  int newTutorialActive = 0;
  bool Tutorial_SaveNow = false;
  // The first race's tutorial is still to come.
  bool isFirstRaceTutorial = false;

  VELMORA_FIELDS(Tutorial_Master, IntroRaceTutorialsIndx, GarageTutorialsIndx, GameplayTutorialsIndx,
                 isTutorialsCompleted_Indx, FirstRaceTutorialsIndx, TiresRenewTutorialsIndx, newTutorialActive,
                 Tutorial_SaveNow, isFirstRaceTutorial)

  void Awake() override;
  void Update() override;

 private:
  void Tutorial_Master_SaveData();
};

}  // namespace velmora
