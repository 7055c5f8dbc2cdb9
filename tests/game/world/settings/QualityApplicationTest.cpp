/*
 * Checks how the player's quality indices turn into renderer values.
 * QualitySettingsApplication::Run reads the indices stored in the hub, looks each one up and hands
 * the result to a QualitySurface. A recording surface keeps those calls as text for comparison,
 * while the last test passes the real surface and reads the camera, volume, flare and static
 * quality values back. Foliage goes past the surface and reaches Instancing_Master instead. A
 * Gameplay_Master in the scene makes the difference between home and map, and no test takes it
 * away again, so checks for home have to come before OnMap.
 */
#include <gtest/gtest.h>

#include <map>
#include <sstream>

#include "engine/core/Layers.h"
#include "engine/render/Camera.h"
#include "engine/render/LensFlare.h"
#include "engine/render/Light.h"
#include "engine/render/PostProcessVolume.h"
#include "engine/render/QualitySettings.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/world/settings/QualitySettingsApplication.h"
#include "game/world/settings/QualitySurface.h"
#include "game/world/settings/RendererQualitySurface.h"
#include "game/world/minimap/FPSGetter.h"
#include "game/world/scene/Instancing_Master.h"
#include "game/world/scene/Lighting_Master.h"
#include "game/world/start/Gameplay_Master.h"
#include "support/SettingsPagesFixture.h"

using namespace velmora;

namespace {

// The renderer as the application sees it, writing down each value it is given.
class RecordingSurface : public QualitySurface {
 public:
  // Keeps the last value for each key. A second call to the same setter replaces the first, so the
  // order and number of calls are not recorded.
  std::map<std::string, std::string> set;
  // Five levels make 0 to 4 valid, which is why a level index of 5 sets nothing in the tests
  // below.
  int qualityLevelCount() const override { return 5; }
  void SetQualityLevel(int l) override { Put("level", l); }
  void SetLodBias(float b, int m) override { Put("lodBias", b, m); }
  void SetRenderPath(int p) override { Put("path", p); }
  void SetBloom(bool on) override { Put("bloom", on); }
  void SetCarReflectionProbe(bool on) override { Put("probe", on); }
  void SetHDR(bool on) override { Put("hdr", on); }
  void SetTextureMipLimit(int l) override { Put("mip", l); }
  void SetLensFlare(bool on) override { Put("flare", on); }
  void SetTyreSmoke(bool on, float rate, float life) override { Put("smoke", on, rate, life); }
  void SetMotionBlur(bool on) override { Put("blur", on); }
  void SetAntiAliasing(int m) override { Put("aa", m); }
  void SetPostExposure(float s) override { Put("exposure", s); }
  void SetCullingMask(int m) override { Put("mask", m); }
  void SetFrameRateCap(int f) override { Put("cap", f); }
  void SetFrameCounterShown(bool on) override { Put("counter", on); }
  // The dash means that the setter was not called, which keeps a value left alone apart from one
  // set to 0 or false.
  std::string Get(const std::string& key) const {
    auto it = set.find(key);
    return it == set.end() ? "-" : it->second;
  }

 private:
  // Joins the values with spaces and cuts the last space off, so a call with true, 45 and 0.75 is
  // stored as "1 45 0.75". Bools are written as 1 and 0 and floats without trailing zeros, and the
  // expected strings in the tables follow that form.
  template <class... A>
  void Put(const std::string& key, A... values) {
    std::ostringstream out;
    ((out << values << ' '), ...);
    std::string s = out.str();
    set[key] = s.substr(0, s.size() - 1);
  }
};

// Starts each test at home with the settings pages built. The exposure of 0.5 differs from the one
// used at home, so the two can be told apart, and the layers 0x1F appear as 31 in the recorded
// mask.
class QualityApplication : public SettingsPagesFixture {
 protected:
  void SetUp() override {
    SettingsPagesFixture::SetUp();
    Build();
    quality->postExposureValue = 0.5f;
    hub->GameplayCamera_Layers = 0x1F;
    RunTo(0.1f);
  }
  // Uses a new surface for each run, so nothing recorded by an earlier run can hide a value that
  // this one left alone.
  RecordingSurface Apply(QualitySettings_Database q) {
    hub->qualitySettings_Database = q;
    RecordingSurface r;
    QualitySettingsApplication::Run(*hub, r);
    return r;
  }
  void OnMap() { GameObject::Create("Map")->AddComponent<Gameplay_Master>(); }
};

// Varies the second index alone. The others stay inside their tables, so a value that is missing
// from the result comes from the quality index.
QualitySettings_Database WithQuality(int quality) { return {2, quality, 2, 2, 1, 1, 2, 1, 1, 0, 1}; }

}  // namespace

// Each render path 0 to 4 and the values beside it, at home and on the map; an index outside
// its table changes none of what it would set.
TEST_F(QualityApplication, TheQualityIndexSetsPathBloomTextureDetailAndFlare) {
  // The texture limit falls as quality rises: 2, then 1, then 0 from index 2 on. The flare comes
  // on at 3 and bloom at 4. The indices -1 and 5 lie just outside the table, 99 far outside it.
  struct Case {
    int quality;
    const char *path, *bloom, *homeMip, *mapMip, *mapFlare;
  } cases[] = {
      {0, "0", "0", "-", "2", "0"}, {1, "1", "0", "-", "1", "0"}, {2, "2", "0", "-", "0", "0"},
      {3, "3", "0", "-", "0", "1"}, {4, "4", "1", "-", "0", "1"}, {-1, "-", "-", "-", "-", "-"},
      {5, "-", "-", "-", "-", "-"}, {99, "-", "-", "-", "-", "-"},
  };
  for (const Case& c : cases) {
    RecordingSurface home = Apply(WithQuality(c.quality));
    EXPECT_EQ(home.Get("path"), c.path) << c.quality;
    EXPECT_EQ(home.Get("bloom"), c.bloom) << c.quality;
    EXPECT_EQ(home.Get("mip"), c.homeMip) << "texture detail is set on the map only";
    EXPECT_EQ(home.Get("flare"), "-");
    // Exposure and mask do not depend on the quality index, so they are set for -1, 5 and 99 too.
    // At home the exposure is 1.4 whatever the page holds.
    EXPECT_EQ(home.Get("exposure"), "1.4");
    EXPECT_EQ(home.Get("mask"), "31");
    EXPECT_FALSE(hub->Fetch_QualitySettings);
  }
  OnMap();
  for (const Case& c : cases) {
    RecordingSurface map = Apply(WithQuality(c.quality));
    EXPECT_EQ(map.Get("path"), c.path) << c.quality;
    EXPECT_EQ(map.Get("mip"), c.mapMip) << c.quality;
    EXPECT_EQ(map.Get("flare"), c.mapFlare) << c.quality;
    EXPECT_EQ(map.Get("exposure"), "0.5") << "the page's exposure on the map";
  }
}

// The minimap's marker lies on its own layer: a setting that holds every layer, or that layer
// alone, still leaves it to the minimap camera.
TEST_F(QualityApplication, TheGameplayLayersNeverHoldTheMinimapLayer) {
  const int minimap = 1 << 12;
  // Ties the bit used here to the layer table. If the layer moved, the masks below would be
  // checking the wrong bit.
  ASSERT_EQ(Layers::NameToLayer("Minimap"), 12);
  const struct {
    // Clearing bit 12 turns -1 into -4097 and the bit alone into 0, while 0x1F and 0 do not hold
    // it and pass unchanged. The mask is recorded as a signed int, so std::to_string gives the
    // same text for negative values.
    int setting, applied;
  } cases[] = {{-1, ~minimap}, {~minimap, ~minimap}, {minimap, 0}, {0x1F, 0x1F}, {0, 0}};
  OnMap();
  for (const auto& c : cases) {
    hub->GameplayCamera_Layers = c.setting;
    EXPECT_EQ(Apply(WithQuality(2)).Get("mask"), std::to_string(c.applied)) << c.setting;
  }
}

TEST_F(QualityApplication, TheOtherIndicesSetTheirValuesAndSkipOutsideTheirTables) {
  OnMap();
  // The first two indices stay at 2 throughout. Cases 2 and 3 differ in the seventh alone, which
  // moves the smoke from 60 and 1.125 to 75 and 1.5. In the other nine columns case 4 goes one
  // past the highest index used above it, and case 5 goes below zero.
  struct Case {
    QualitySettings_Database q;
    const char *level, *lodBias, *probe, *hdr, *smoke, *blur, *aa, *cap, *counter;
  } cases[] = {
      {{2, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0}, "0", "0.5 0", "0", "1", "0 0 0", "0", "0", "30", "0"},
      {{2, 2, 3, 1, 1, 1, 1, 1, 1, 1, 1}, "1", "1 0", "0", "1", "1 45 0.75", "1", "1", "60", "1"},
      {{2, 2, 4, 4, 2, 2, 2, 1, 1, 1, 1}, "4", "2 0", "1", "1", "1 60 1.125", "1", "1", "60", "1"},
      {{2, 2, 4, 4, 2, 2, 3, 1, 1, 1, 1}, "4", "2 0", "1", "1", "1 75 1.5", "1", "1", "60", "1"},
      {{2, 2, 5, 5, 3, 3, 4, 2, 2, 2, 2}, "-", "-", "-", "-", "-", "-", "-", "-", "-"},
      {{2, 2, -1, -1, -1, -1, -1, -1, -1, -1, -1}, "-", "-", "-", "-", "-", "-", "-", "-", "-"},
  };
  for (const Case& c : cases) {
    RecordingSurface r = Apply(c.q);
    // The case number is the distance from the start of the array, which works because c is a
    // reference into it and not a copy.
    const std::string at = "case " + std::to_string(&c - cases);
    EXPECT_EQ(r.Get("level"), c.level) << at;
    EXPECT_EQ(r.Get("lodBias"), c.lodBias) << at;
    EXPECT_EQ(r.Get("probe"), c.probe) << at;
    EXPECT_EQ(r.Get("hdr"), c.hdr) << at;
    EXPECT_EQ(r.Get("smoke"), c.smoke) << at;
    EXPECT_EQ(r.Get("blur"), c.blur) << at;
    EXPECT_EQ(r.Get("aa"), c.aa) << at;
    EXPECT_EQ(r.Get("cap"), c.cap) << at;
    EXPECT_EQ(r.Get("counter"), c.counter) << at;
  }
}

// On the map the foliage value reaches the instanced scatter; at home it is not touched, and an
// index outside the foliage values changes nothing.
TEST_F(QualityApplication, OnTheMapTheFoliageValueReachesTheScatter) {
  auto* instancing = GameObject::Create("SceneEffects")->AddComponent<Instancing_Master>();
  QualitySettings_Database q = WithQuality(2);
  q.FoliageQuality_Indx = 2;
  Apply(q);
  EXPECT_FALSE(instancing->setLoadAdjustments) << "at home";
  OnMap();
  // The values rise by 0.5 per index, from 0.5 at 0 to 1.5 at 2.
  struct Case {
    int index;
    bool set;
    float value;
  } cases[] = {{0, true, 0.5f}, {1, true, 1.0f}, {2, true, 1.5f}, {-1, false, 0.0f}, {3, false, 0.0f}};
  for (const Case& c : cases) {
    // Both fields are cleared in each round. Otherwise index -1 would still show the true and 1.5
    // left behind by index 2.
    instancing->setLoadAdjustments = false;
    instancing->setLoadAdjustmentsValue = 0.0f;
    q.FoliageQuality_Indx = c.index;
    // No frame runs between this and the checks, so the request is seen as it was written, before
    // Instancing_Master can act on it.
    Apply(q);
    EXPECT_EQ(instancing->setLoadAdjustments, c.set) << c.index;
    EXPECT_FLOAT_EQ(instancing->setLoadAdjustmentsValue, c.value) << c.index;
  }
}

// The values reach the renderer: the main camera, the scene's volume and flare, the renderer's
// quality values and the frame counter.
TEST_F(QualityApplication, TheRendererSurfaceSetsTheEngineValues) {
  GameObject* cam = GameObject::Create("Camera");
  cam->tag = "MainCamera";
  auto* camera = cam->AddComponent<Camera>();
  auto* volume = GameObject::Create("Volume")->AddComponent<PostProcessVolume>();
  // Only the main light's flare follows the setting; a lamp's flare is its own.
  GameObject* sun = GameObject::Create("Sun");
  sun->AddComponent<Light>();
  auto* flare = sun->AddComponent<LensFlare>();
  sun->transform()->SetParent(GameObject::Create("Lighting")->AddComponent<Lighting_Master>()->transform(), false);
  auto* lampFlare = GameObject::Create("Lamp")->AddComponent<LensFlare>();
  // The lamp's flare starts off, so a surface that switched on every flare in the scene would be
  // caught.
  lampFlare->SetEnabled(false);
  GameObject* counterBox = GameObject::Create("FPSContainer");
  // The counter is drawn in two parts, the text on the label and this background on its parent,
  // and both have to hide and return together.
  auto* background = counterBox->AddComponent<Image>();
  GameObject* label = GameObject::Create("FPS");
  label->transform()->SetParent(counterBox->transform(), false);
  auto* counter = label->AddComponent<FPSGetter>();
  counter->fpsText = label->AddComponent<Text>();
  OnMap();
  // SetUp stopped at 0.1, so running on to 0.2 gives the new components time to start before the
  // surface looks for them.
  RunTo(0.2f);
  // These values are static and outlive the test, so they are saved here and put back at the end.
  // The checks in between are EXPECTs for that reason: a failed ASSERT would return at once and
  // skip the restoring.
  const int savedLevel = QualitySettings::GetQualityLevel();
  const int savedCap = QualitySettings::targetFrameRate, savedSync = QualitySettings::vSyncCount;

  RendererQualitySurface renderer;
  // Quality index 4 gives renderer 4, bloom, the flare and a texture limit of 0. The third index,
  // 4, gives the LOD bias of 2 and the fourth, 1, gives the quality level.
  hub->qualitySettings_Database = {2, 4, 4, 1, 2, 1, 2, 0, 0, 1, 1};
  QualitySettingsApplication::Run(*hub, renderer);
  EXPECT_EQ(QualitySettings::GetQualityLevel(), 1);
  EXPECT_FLOAT_EQ(QualitySettings::lodBias, 2.0f);
  EXPECT_EQ(QualitySettings::globalTextureMipmapLimit, 0);
  EXPECT_EQ(camera->rendererIndex, 4);
  EXPECT_EQ(camera->antialiasing, Camera::FastApproximate);
  EXPECT_EQ(camera->cullingMask, 0x1F);
  EXPECT_TRUE(volume->bloom);
  EXPECT_TRUE(volume->motionBlur);
  EXPECT_FLOAT_EQ(volume->postExposure, 0.5f);
  EXPECT_TRUE(flare->enabled());
  EXPECT_FALSE(lampFlare->enabled());
  EXPECT_EQ(QualitySettings::targetFrameRate, 30);
  EXPECT_EQ(QualitySettings::vSyncCount, 0);
  // Alpha 0 hides the text without switching its object off, which would stop FPSGetter as well.
  EXPECT_EQ(counter->fpsText->color.a, 0.0f) << "the counter hides";
  EXPECT_EQ(background->color.a, 0.0f);
  EXPECT_TRUE(counter->isActiveAndEnabled()) << "and keeps counting";

  // Indices from the other end of the tables go through the same surface, which shows that it
  // switches things off as well as on. Quality index 0 brings the texture limit to 2.
  hub->qualitySettings_Database = {0, 0, 0, 0, 0, 0, 0, 1, 1, 0, 0};
  QualitySettingsApplication::Run(*hub, renderer);
  EXPECT_EQ(QualitySettings::globalTextureMipmapLimit, 2);
  EXPECT_FALSE(volume->bloom);
  EXPECT_FALSE(volume->motionBlur);
  EXPECT_FALSE(flare->enabled());
  EXPECT_EQ(camera->antialiasing, Camera::NoAntialiasing);
  EXPECT_EQ(QualitySettings::targetFrameRate, 60);
  EXPECT_EQ(counter->fpsText->color.a, 1.0f);
  EXPECT_EQ(background->color.a, 1.0f);

  QualitySettings::SetQualityLevel(savedLevel);
  QualitySettings::targetFrameRate = savedCap;
  QualitySettings::vSyncCount = savedSync;
  // The bias and the texture limit were not saved above, so they go back to fixed values.
  QualitySettings::lodBias = 1.0f;
  QualitySettings::globalTextureMipmapLimit = 0;
}
