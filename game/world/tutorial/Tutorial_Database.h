/*
 * Carries the seven progress values between Tutorial_Master and the save file; a garage or
 * gameplay index of -1 points at no step, so nothing is shown.
 */
#pragma once
#include "engine/reflect/Record.h"

namespace velmora {

// The tutorial progress file's record.
struct Tutorial_Database {
  int IntroRaceTutorialsIndx = 0;
  int GarageTutorialsIndx = -1;
  int GameplayTutorialsIndx = -1;
  int TutorialsCompleteIndx = 0;
  int FirstRaceTutorialsIndx = 0;
  int TiresRenewTutorialsIndx = 0;
  int newTutorialActive = 0;
  VELMORA_FIELDS(Tutorial_Database, IntroRaceTutorialsIndx, GarageTutorialsIndx, GameplayTutorialsIndx,
                 TutorialsCompleteIndx, FirstRaceTutorialsIndx, TiresRenewTutorialsIndx, newTutorialActive)
};

}  // namespace velmora
