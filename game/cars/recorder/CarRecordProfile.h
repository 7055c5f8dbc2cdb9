#pragma once
#include <string>

#include "engine/core/DocumentContext.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Record.h"

namespace velmora {

// One staged car of a filming set: its take and when its playback starts.
struct CarRecordProfile {
  float PlayAfter = 0.0f;  // seconds to this car's playback
  std::string CarInputsFile;
  Ref<GameObject> CarObject;
  Ref<GameObject> Car;  // found under CarObject
  VELMORA_FIELDS(CarRecordProfile, PlayAfter, CarInputsFile, CarObject)
};

}  // namespace velmora
