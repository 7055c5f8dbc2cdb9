/*
 * Groups the quality page's choices as plain indices that are copied, compared and reflected as
 * one value.
 */
#pragma once

#include "engine/reflect/Record.h"

namespace velmora {

// The quality part of the settings file.
struct QualitySettings_Database {
  int PresetLvl_Indx = 0;
  int QualityLvl_Indx = 0;
  int Resolution_Indx = 0;
  int ShadowQualityLvl_Indx = 0;
  int RenderDistance_Indx = 0;
  int FoliageQuality_Indx = 0;
  int SmokeQuality_Indx = 0;
  int FpsLimit_Indx = 0;
  int FPS_Indx = 0;
  int MotionBlur_Indx = 0;
  int AntiAliasing_Indx = 0;
  QualitySettings_Database() = default;
  // The parameters are adjacent ints, so two swapped arguments still compile. Calls must follow
  // this order, which is also the order of the fields.
  QualitySettings_Database(int preset, int quality, int resolution, int shadowQuality, int renderDistance,
                           int foliageQuality, int smokeQuality, int fpsLimit, int fps, int motionBlur,
                           int antiAliasing)
      : PresetLvl_Indx(preset), QualityLvl_Indx(quality), Resolution_Indx(resolution),
        ShadowQualityLvl_Indx(shadowQuality), RenderDistance_Indx(renderDistance),
        FoliageQuality_Indx(foliageQuality), SmokeQuality_Indx(smokeQuality), FpsLimit_Indx(fpsLimit),
        FPS_Indx(fps), MotionBlur_Indx(motionBlur), AntiAliasing_Indx(antiAliasing) {}
  // CheckPart relies on this to see whether its corrections changed anything. A new field joins
  // the comparison by itself, but must be added to the field list below by hand.
  bool operator==(const QualitySettings_Database&) const = default;
  VELMORA_FIELDS(QualitySettings_Database, PresetLvl_Indx, QualityLvl_Indx, Resolution_Indx,
                 ShadowQualityLvl_Indx, RenderDistance_Indx, FoliageQuality_Indx, SmokeQuality_Indx,
                 FpsLimit_Indx, FPS_Indx, MotionBlur_Indx, AntiAliasing_Indx)
};

}  // namespace velmora
