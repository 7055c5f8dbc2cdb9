#pragma once
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/reflect/Record.h"

namespace velmora {

// The theme colours, the paint palette and the paint materials that screens read by name.
class GameThemes_Master : public Component {
 public:
  static inline Ref<GameThemes_Master> instance;

  Color ThemeColor, WhiteColor, WhiteColor_Transparent, GrayColor_Disable, GrayColor_Disable_Transparent, GrayColor,
      DarkGrayColor, Performance_Upgrade, Performance_Downgrade, RedColor, RedColor_Dark, OrangeColor,
      OrangeColor_Dark, YellowColor, YellowColor_Dark, BlueColor, BlueColor_Dark, PerfectShift, EarlyShift, LateShift,
      HUD_OnColor, HUD_OffColor, DirtColor, SmokeColor;
  std::vector<Color> ColorsPaltte;
  std::vector<std::string> PaintsMaterialsSamples;
  std::vector<std::string> PaintsMaterials;
  std::string CarArrow;

  VELMORA_FIELDS(GameThemes_Master, ThemeColor, WhiteColor, WhiteColor_Transparent, GrayColor_Disable,
                 GrayColor_Disable_Transparent, GrayColor, DarkGrayColor, Performance_Upgrade, Performance_Downgrade,
                 RedColor, RedColor_Dark, OrangeColor, OrangeColor_Dark, YellowColor, YellowColor_Dark, BlueColor,
                 BlueColor_Dark, PerfectShift, EarlyShift, LateShift, HUD_OnColor, HUD_OffColor, DirtColor,
                 SmokeColor, ColorsPaltte, PaintsMaterialsSamples, PaintsMaterials, CarArrow)

  // Palette entry i, or white (logged) for an index outside the palette.
  Color Palette(int i) const;

  void Awake() override;
};

}  // namespace velmora
