#pragma once
#include <vector>

#include "engine/core/DocumentContext.h"
#include "engine/reflect/Record.h"
#include "game/racing/template/Markers.h"

namespace velmora {

// A corner of the AI route at its apex: the speed to reach there (km/h), how sharp it is (0..1)
// and whether it is tight; the grid measures the inner corners again when the race is built.
class BrakeZonesManager : public HiddenMarker {
 public:
  float MinSpeed = 0;
  float Sharpness = 0;
  float Radius = 0;
  bool isTightCorner = false;
  Ref<CriticalBrakeZone> CriticalPoint;
  std::vector<Ref<BrakeZoneBefore_Ref>> BeforeCriticalPoint;
  std::vector<Ref<BrakeZoneAfter_Ref>> AfterCriticalPoint;
  VELMORA_FIELDS(BrakeZonesManager, MinSpeed, Sharpness, Radius, isTightCorner, CriticalPoint, BeforeCriticalPoint,
                 AfterCriticalPoint)
};

}  // namespace velmora
