/*
 * Describes one tutorial step as plain data: which objects to switch, what to say and whether it
 * can be skipped; Tutorial_Master picks it by index.
 */
#pragma once
#include <string>

#include "engine/core/DocumentContext.h"
#include "engine/core/GameObject.h"
#include "engine/reflect/Record.h"

namespace velmora {

// One step of a scene's tutorial list, authored on the scene.
struct Tutorial_DataProfile {
  std::string Description;  // the designer's label; never shown
  Ref<GameObject> TutorialObjectToHighlight;
  Ref<GameObject> TutorialObjectToDisable_1, TutorialObjectToDisable_2, TutorialObjectToDisable_3;
  Ref<GameObject> TutorialButton;
  // Read on the map; the points step shows its ObjectiveMessage without this flag.
  bool isObjectiveNeeded = false;
  std::string ObjectiveMessage;
  bool isDialoge_Guide_Needed = false;
  int Dialoge_Guide_Initial_Indx = 0;
  int Dialoge_Guide_Start_Indx = 0, Dialoge_Guide_End_Indx = 0;
  // Counts only together with isDialoge_Guide_Needed, on map steps that have a skip action.
  bool isSkippable = false;
  VELMORA_FIELDS(Tutorial_DataProfile, Description, TutorialObjectToHighlight, TutorialObjectToDisable_1,
                 TutorialObjectToDisable_2, TutorialObjectToDisable_3, TutorialButton, isObjectiveNeeded,
                 ObjectiveMessage, isDialoge_Guide_Needed, Dialoge_Guide_Initial_Indx, Dialoge_Guide_Start_Indx,
                 Dialoge_Guide_End_Indx, isSkippable)
};

}  // namespace velmora
