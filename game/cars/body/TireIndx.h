#pragma once
#include "engine/core/Component.h"
#include "engine/reflect/Record.h"

namespace velmora {

// The size of the tyre model it sits on: 0 is the largest rim and lowest sidewall, kLastSize the
// smallest rim.
class TireIndx : public Component {
 public:
  static constexpr int kLastSize = 10;
  // The size every car leaves the dealer on: its rims at about their authored size.
  static constexpr int kStockSize = 6;
  // The packaged tyre models: this prefix and the size.
  static constexpr const char* kTemplatePrefix = "Customizations/Tires/Tire-";

  int Indx = kStockSize;
  VELMORA_FIELDS(TireIndx, Indx)

  void CheckRead(reflect::ReadContext& ctx) { reflect::Clamp(ctx, "Indx", Indx, 0, kLastSize); }

  // How far a rim is scaled across its face to fill a tyre of this size: the rim's growth with
  // the size less the sidewall's, 1.129 at size 1 and 0.8815 at size 10.
  static float RimScale(int size) {
    const float grown = static_cast<float>(size) / 100.0f + 1.119f;
    const float sidewall = static_cast<float>(size - 1) * 0.0375f;
    return grown - sidewall;
  }
  // How much of a brake hub's authored size across its face is left under a tyre of this size:
  // the hub narrows with the profile, 0.93 at size 4.
  static float HubScale(int size) { return 1.0f - static_cast<float>(size) / 100.0f * 1.75f; }
};

}  // namespace velmora
