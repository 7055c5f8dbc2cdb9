#pragma once
#include <initializer_list>

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/reflect/Fields.h"

// Stands in for on-car components whose classes are not built yet, with the fields the car's own
// steps write and read; where a class of that name is built, it is used instead.
class OnCarStandIn : public velmora::Component {
 public:
  bool TurnOffCar = false, TurnOnCar = false, TurnOn_Off_DayLights = false, isNitrousComponentsReady = true,
       Enable_CarsSkills = false, isWreckage = false, Getting_CarSpecsNow = false, isDrifting = false,
       LaunchController_Disable = false, LaunchController_Active = false, Setup = false, ReActivate = false;
  float BrakingDragFactor = 0.0075f, BaseBrakingDragFactor = 0.0075f;
  int SetupIndx = 0;
  VELMORA_FIELDS(OnCarStandIn, TurnOffCar, TurnOnCar, TurnOn_Off_DayLights, isNitrousComponentsReady,
                 Enable_CarsSkills, isWreckage, Getting_CarSpecsNow, isDrifting, LaunchController_Disable,
                 LaunchController_Active, Setup, ReActivate, BrakingDragFactor, BaseBrakingDragFactor, SetupIndx)

  static void RegisterMissing(std::initializer_list<const char*> names) {
    for (const char* name : names)
      if (!velmora::ComponentRegistry::Find(name)) velmora::ComponentRegistry::Register<OnCarStandIn>(name);
  }
};

// A field of a component read through its field list; the fallback when it has none.
template <class T>
T FieldOf(const velmora::Component* c, const char* field, T fallback = T{}) {
  const velmora::ComponentType* type = c ? velmora::ComponentRegistry::Find(c->typeName()) : nullptr;
  const velmora::reflect::FieldInfo* f = type ? type->FindField(field) : nullptr;
  if (!f) return fallback;
  T v = fallback;
  velmora::reflect::FromJson(f->get(c), v);
  return v;
}
