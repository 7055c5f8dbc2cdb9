/*
 * Translates the stored quality indices into calls on a QualitySurface, which does the actual
 * work. Run applies the general values first, then a branch for the map or for home, then the
 * culling mask and the frame rate options. The helpers check their index before using it, so a bad
 * one skips its own calls and the rest still apply. Foliage and traffic go to their own components
 * instead of the surface.
 */
#include "game/world/settings/QualitySettingsApplication.h"

#include <iterator>

#include "engine/render/RenderPath.h"
#include "game/shell/settings/OptionLists.h"
#include "game/shell/settings/QualitySettings_Master.h"
#include "game/world/settings/QualitySurface.h"
#include "game/shell/settings/Settings_Master.h"
#include "game/world/scene/Instancing_Master.h"
#include "game/world/start/Gameplay_Master.h"
#include "game/world/traffic/TrafficController.h"

namespace velmora {

namespace {
// At home the garage is lit for this exposure; the map takes the graphics page's own.
constexpr float kHomePostExposure = 1.4f;

// Rows start at stored index 1, because 0 means no smoke and has no row.
struct SmokeRow {
  float spawnRate, lifeTime;
};
// Tyre smoke 1 to 3: low, medium and high.
constexpr SmokeRow kSmoke[] = {{45.0f, 0.75f}, {60.0f, 1.125f}, {75.0f, 1.5f}};
// Texture mip limit by quality 0 to 4, and whether the sun flares.
constexpr int kMipLimit[] = {2, 1, 0, 0, 0};
// Read with the index that was checked against kMipLimit, so the two tables must keep the same
// length.
constexpr bool kFlare[] = {false, false, false, true, true};
}  // namespace

void QualitySettingsApplication::Run(Settings_Master& hub, QualitySurface& surface) {
  const auto& q = hub.qualitySettings_Database;
  // May be null; the detail bias, the map's exposure and the foliage are then skipped, as their
  // values come from the page.
  const QualitySettings_Master* page = QualitySettings_Master::instance.get();
  const bool onMap = Gameplay_Master::instance.get() != nullptr;

  if (OptionLists::Inside(q.ShadowQualityLvl_Indx, surface.qualityLevelCount()))
    surface.SetQualityLevel(q.ShadowQualityLvl_Indx);
  if (page && OptionLists::Inside(q.RenderDistance_Indx, static_cast<int>(page->RenderDistanceLODBais.size())))
    surface.SetLodBias(page->RenderDistanceLODBais[static_cast<size_t>(q.RenderDistance_Indx)], 0);
  RenderPathAndBloom(q.QualityLvl_Indx, surface);
  // Comes after the quality level, which has a high range setting of its own that this call
  // overrides.
  ProbeAndHDR(q.Resolution_Indx, surface);
  if (onMap) {
    TextureDetailAndFlare(q.QualityLvl_Indx, surface);
    TyreSmoke(q.SmokeQuality_Indx, surface);
    if (q.MotionBlur_Indx == 0 || q.MotionBlur_Indx == 1) surface.SetMotionBlur(q.MotionBlur_Indx == 1);
    AntiAliasing(q.AntiAliasing_Indx, surface);
    if (page) surface.SetPostExposure(page->postExposureValue);
    if (page) Foliage(q.FoliageQuality_Indx, *page);
    if (TrafficController* traffic = TrafficController::instance.get()) traffic->ApplyQuality();
  } else {
    // Anti-aliasing is the one setting of the map branch that home takes from the stored values
    // too.
    AntiAliasing(q.AntiAliasing_Indx, surface);
    surface.SetPostExposure(kHomePostExposure);
  }
  surface.SetCullingMask(hub.GameplayLayers());
  FrameRateCap(q.FpsLimit_Indx, surface);
  FrameCounter(q.FPS_Indx, surface);
  hub.Fetch_QualitySettings = false;
}

void QualitySettingsApplication::RenderPathAndBloom(int quality, QualitySurface& surface) {
  if (!OptionLists::Inside(quality, RenderPath::kCount)) return;
  surface.SetRenderPath(quality);
  // Bloom belongs to the top quality alone; indices 0 to 3 switch it off.
  surface.SetBloom(quality == 4);
}

void QualitySettingsApplication::ProbeAndHDR(int resolution, QualitySurface& surface) {
  if (!OptionLists::Inside(resolution, 5)) return;
  // The probe shows only at resolution index 4, while HDR goes on for every index from 0 to 4.
  surface.SetCarReflectionProbe(resolution == 4);
  surface.SetHDR(true);
}

void QualitySettingsApplication::TextureDetailAndFlare(int quality, QualitySurface& surface) {
  if (!OptionLists::Inside(quality, static_cast<int>(std::size(kMipLimit)))) return;
  surface.SetTextureMipLimit(kMipLimit[quality]);
  surface.SetLensFlare(kFlare[quality]);
}

void QualitySettingsApplication::TyreSmoke(int smoke, QualitySurface& surface) {
  // Index 2 reads row 1, a spawn rate of 60 and a life of 1.125. An index outside 0 to 3 makes no
  // call, so the smoke keeps its last state.
  if (smoke == 0)
    surface.SetTyreSmoke(false, 0.0f, 0.0f);
  else if (smoke >= 1 && smoke <= 3)
    surface.SetTyreSmoke(true, kSmoke[smoke - 1].spawnRate, kSmoke[smoke - 1].lifeTime);
}

void QualitySettingsApplication::Foliage(int index, const QualitySettings_Master& page) {
  Instancing_Master* instancing = Instancing_Master::instance.get();
  if (!instancing || !OptionLists::Inside(index, static_cast<int>(page.FoliageValues.size()))) return;
  // The value is in place before the flag that asks for it to be loaded.
  instancing->setLoadAdjustmentsValue = page.FoliageValues[static_cast<size_t>(index)];
  instancing->setLoadAdjustments = true;
}

void QualitySettingsApplication::AntiAliasing(int mode, QualitySurface& surface) {
  if (mode == 0 || mode == 1) surface.SetAntiAliasing(mode);
}

void QualitySettingsApplication::FrameRateCap(int index, QualitySurface& surface) {
  // Index 1 caps at 60 and index 0 at 30; other values keep the present cap.
  if (index == 0 || index == 1) surface.SetFrameRateCap(index == 1 ? 60 : 30);
}

void QualitySettingsApplication::FrameCounter(int index, QualitySurface& surface) {
  if (index == 0 || index == 1) surface.SetFrameCounterShown(index == 1);
}

}  // namespace velmora
