#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace velmora {

// The drag race's gauge as the car and the map's dashboard see it: the player's controller hands
// it the engine speed of each drag-mode up-shift, and the dashboard turns its needle and writes
// its labels. The drag race's HUD derives from it and fills it.
class MapDragGauge : public Component {
 public:
  // The drag gauge while it lives; none at home.
  static inline Ref<MapDragGauge> current;

  // A drag race runs: shifts are handed over.
  bool isDragRaceMode = false;
  // The gauge is shown: the dashboard drives its needle and labels.
  bool DragRace_HUD_Active = false;
  // Requests of a handed-over shift: grade it, and place the shifting band again.
  bool DragRace_HUD_CalculateNow = false;
  bool DragRace_HUD_Activate_PerfectShifting_Status = false;
  int Shift_RPM = 0;
  Ref<GameObject> Redline_Needle;
  Ref<Text> Gear_Text, Speed_Text, SpeedUnit_Text;
};

}  // namespace velmora
