/*
 * Renders one small dusk scene under different quality values and checks both the pixels at chosen
 * world points and the number of draw calls. Each test takes a reference shot or count, changes a
 * render path, quality level, camera or volume setting, and compares. Quality settings are shared
 * by the whole program, so the fixture copies the levels before a test edits them and writes them
 * back afterwards. Draw counts belong to the latest frame and must be read before the next shot.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/LensFlare.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PostProcessVolume.h"
#include "engine/render/ProceduralMesh.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"
#include "support/ProceduralMeshes.h"
#include "support/WindowFixture.h"

using namespace velmora;

namespace {

// The quality values settings apply change what a frame draws and what it costs: a dusk yard with
// a crate, a lamp over the ground, a glowing sign and a volume with bloom, seen by one camera.
class RenderQualityTest : public WindowFixture {
 protected:
  void SetUp() override {
    WindowFixture::SetUp();
    if (IsSkipped()) return;
    // The copy is taken before the scene is built, since tests write straight into the current
    // level. A skipped test leaves it empty, and the restoring loop in TearDown then does nothing.
    levels = QualitySettings::levels();
    GameObject* cam = GameObject::Create("Camera");
    camera = cam->AddComponent<Camera>();
    camera->clearFlags = Camera::SolidColor;
    camera->backgroundColor = Color(0.05f, 0.05f, 0.08f, 1.0f);
    cam->transform()->SetPosition({0, 4, -8});
    cam->transform()->LookAt({0, 0, 4});
    GameObject* sun = GameObject::Create("Sun");
    sunLight = sun->AddComponent<Light>();
    sunLight->intensity = 0.6f;
    sun->transform()->SetEulerAngles({40, -60, 0});
    auto* env = GameObject::Create("Environment")->AddComponent<RenderSettings>();
    env->ambientLight = Color(0.15f, 0.15f, 0.18f, 1.0f);
    test::Generate("Plane", {{"x", 60}, {"z", 60}, {"color", {0.6, 0.6, 0.6}}});
    test::Generate("Cube", {{"x", 2}, {"y", 2}, {"z", 2}, {"color", {0.7, 0.5, 0.3}}})->transform()->SetPosition({-3, 1, 4});
    GameObject* lamp = GameObject::Create("Lamp");
    lamp->transform()->SetPosition({3, 3, 0});
    lamp->transform()->SetEulerAngles({90, 0, 0});
    auto* l = lamp->AddComponent<Light>();
    l->type = Light::Spot;
    l->range = 12;
    l->spotAngle = 70;
    l->intensity = 3;
    l->color = Color(1.0f, 0.8f, 0.5f);
    // The sign is black and without gloss, so what shines from it is its emission.
    GameObject* sign = test::Generate("Cube", {{"x", 1.5}, {"y", 0.6}, {"z", 0.1}, {"color", {0, 0, 0}}, {"glossiness", 0}});
    sign->transform()->SetPosition({0, 2.5f, 8});
    Material* m = sign->GetComponent<MeshRenderer>()->material();
    m->SetColor("_EmissionColor", Color(0.3f, 0.6f, 1.0f));
    // A strength of 12 lifts the blue channel far above plain white, which gives bloom something
    // to spread.
    m->SetFloat("_EmissionStrength", 12.0f);
    volume = GameObject::Create("Volume")->AddComponent<PostProcessVolume>();
    volume->bloom = true;
    volume->bloomIntensity = 1.0f;
  }
  void TearDown() override {
    for (int i = 0; i < static_cast<int>(levels.size()); ++i) {
      QualitySettings::SetQualityLevel(i);
      // The current level is a reference to the selected one, so each level has to be selected
      // before its copy is written back.
      QualitySettings::current() = levels[static_cast<size_t>(i)];
    }
    // The loop leaves the last level selected only if there were copies; this call settles it
    // either way.
    QualitySettings::SetQualityLevel(QualitySettings::levelCount() - 1);
    QualitySettings::globalTextureMipmapLimit = 0;
    WindowFixture::TearDown();
  }

  glm::ivec3 At(const Screenshot::Image& img, glm::vec3 world) const {
    glm::vec3 s = camera->WorldToScreenPoint(world, img.width, img.height);
    // The row is flipped because screen y counts from the bottom. The point must lie within the
    // view, as nothing here keeps the index inside the image.
    size_t i = (static_cast<size_t>(img.height - 1 - static_cast<int>(s.y)) * img.width + static_cast<size_t>(s.x)) * 4;
    return {img.rgba[i], img.rgba[i + 1], img.rgba[i + 2]};
  }
  int drawCalls() const { return window->renderer().drawCalls(); }

  std::vector<QualityLevel> levels;
  Camera* camera = nullptr;
  Light* sunLight = nullptr;
  PostProcessVolume* volume = nullptr;
};

int Brightness(glm::ivec3 c) { return c.x + c.y + c.z; }

}  // namespace

TEST_F(RenderQualityTest, RenderPathsAddShadowsLampsAndBloomInTurn) {
  struct Case {
    int path;
    bool shadow, lamp, bloom;
  };
  // The first point lies a metre left of the crate, on the side away from the sun; the second is
  // on the ground straight below the lamp. The third is 0.6 above the sign's top edge at 2.8,
  // where its light arrives only by bloom.
  const glm::vec3 shadowSpot{-5.0f, 0, 4.2f}, lampSpot{3, 0, 0}, nearSign{0, 3.4f, 8};
  int lastCalls = 0;
  glm::ivec3 plainShadow{}, plainLamp{}, plainGlow{};
  for (Case c : {Case{0, false, false, false}, Case{1, true, false, false}, Case{2, true, true, false},
                 Case{3, true, true, false}, Case{4, true, true, true}}) {
    camera->rendererIndex = c.path;
    Screenshot::Image img = Shot("path" + std::to_string(c.path) + ".png");
    // The paths run in rising order, and a later one may not take fewer draws than the one before.
    EXPECT_GE(drawCalls(), lastCalls) << "path " << c.path;
    lastCalls = drawCalls();
    glm::ivec3 shadow = At(img, shadowSpot), lamp = At(img, lampSpot), glow = At(img, nearSign);
    // Path 0 has none of the three effects and supplies the reference colours, so it must stay
    // first in the list.
    if (c.path == 0) {
      plainShadow = shadow;
      plainLamp = lamp;
      plainGlow = glow;
      continue;
    }
    // Comparing two truth values tests both ways: the shadow must appear where expected and must
    // be absent otherwise. Brightness is the sum of three channels, so the margin of 30 is about
    // 10 in each.
    EXPECT_EQ(Brightness(shadow) + 30 < Brightness(plainShadow), c.shadow) << "path " << c.path;
    EXPECT_EQ(Brightness(lamp) > Brightness(plainLamp) + 60, c.lamp) << "path " << c.path;
    // Blue is the strongest part of the sign's emission, so the glow shows there first.
    EXPECT_EQ(glow.z > plainGlow.z + 20, c.bloom) << "path " << c.path;
  }
  // Bloom spills only while the volume asks for it.
  volume->bloom = false;
  // The camera is still on path 4, so the volume's switch alone removes the glow.
  EXPECT_LE(At(Shot("no_bloom.png"), nearSign).z, plainGlow.z + 5);
}

TEST_F(RenderQualityTest, QualityLevelsSetTheShadowCostAndTheLampCap) {
  // These twelve and the fixture's spot make thirteen lamps, hence the 13 below: a level with a
  // higher cap still counts no more than exist.
  for (int i = 0; i < 12; ++i) {
    GameObject* o = GameObject::Create("Lamp");
    o->transform()->SetPosition({-12.0f + 2.0f * static_cast<float>(i), 1, 6});
    auto* l = o->AddComponent<Light>();
    l->type = Light::Point;
    l->range = 4;
  }
  std::vector<int> calls;
  for (int level = 0; level < QualitySettings::levelCount(); ++level) {
    QualitySettings::SetQualityLevel(level);
    Shot("level" + std::to_string(level) + ".png");
    const QualityLevel& q = QualitySettings::current();
    EXPECT_EQ(window->renderer().stats().localLights, std::min(q.pixelLightCount, 13)) << q.name;
    calls.push_back(drawCalls());
  }
  // More cascades draw the casters more often.
  EXPECT_LT(calls.front(), calls.back());
  // The last level is still selected, so its count in calls.back() is the right one to compare
  // with. TearDown brings the resolution back.
  QualitySettings::current().shadowResolution = 0;
  Shot("no_shadows.png");
  EXPECT_LT(drawCalls(), calls.back());
}

TEST_F(RenderQualityTest, WithoutHighRangeTheCameraDrawsStraightAndWithoutBloom) {
  Screenshot::Image hdr = Shot("hdr.png");
  // Stored now because the next shot overwrites the count.
  int hdrCalls = drawCalls();
  QualitySettings::current().supportsHDR = false;
  Screenshot::Image ldr = Shot("ldr.png");
  EXPECT_LT(drawCalls(), hdrCalls);  // no bloom chain, no last pass
  glm::vec3 nearSign{0, 3.4f, 8};
  EXPECT_LT(At(ldr, nearSign).z + 20, At(hdr, nearSign).z);
  // Without bloom the lit scene itself looks the same either way.
  volume->bloom = false;
  // The point is on the crate's front face, at z = 4 - 1 = 3. Bloom is off for both shots, leaving
  // only the range of the render target to differ.
  glm::ivec3 b = At(Shot("ldr_no_bloom.png"), {-3, 1, 3});
  QualitySettings::current().supportsHDR = true;
  glm::ivec3 a = At(Shot("hdr_no_bloom.png"), {-3, 1, 3});
  for (int c = 0; c < 3; ++c) EXPECT_NEAR(a[c], b[c], 4) << c;
}

TEST_F(RenderQualityTest, ExposureAntialiasingFlareAndMipLimitChangeThePicture) {
  // Later checks ask for exactly this picture again, so exposure, antialiasing and camera
  // direction must each be put back after use.
  Screenshot::Image plain = Shot("plain.png");
  glm::vec3 crate{-3, 1, 3};
  volume->postExposure = 1.0f;
  EXPECT_GT(Brightness(At(Shot("exposed.png"), crate)), Brightness(At(plain, crate)) + 40);
  volume->postExposure = 0.0f;

  // Edges get in-between shades.
  auto steps = [](const Screenshot::Image& img) {
    std::set<int> shades;
    // Counts the different red values along the middle row; smoothing an edge adds values between
    // its two sides.
    for (int x = 0; x < img.width; ++x) shades.insert(img.rgba[(static_cast<size_t>(img.height / 2) * img.width + x) * 4]);
    return shades.size();
  };
  camera->antialiasing = Camera::FastApproximate;
  Screenshot::Image smooth = Shot("fxaa.png");
  EXPECT_GT(steps(smooth), steps(plain));
  EXPECT_NE(smooth.rgba, plain.rgba);
  camera->antialiasing = Camera::NoAntialiasing;

  // The sun's flare shows while the sun is in view.
  camera->transform()->LookAt(camera->transform()->position() - sunLight->transform()->forward());
  Screenshot::Image sunny = Shot("sun.png");
  // The reference with the sun in view was taken just before, so the flare is the only difference.
  sunLight->gameObject()->AddComponent<LensFlare>();
  EXPECT_NE(Shot("flare.png").rgba, sunny.rgba);
  camera->transform()->LookAt({0, 0, 4});
  // The flare is still on the sun here; with the camera turned back it may not change a single
  // byte.
  EXPECT_EQ(Shot("no_flare_out_of_view.png").rgba, plain.rgba);

  // Procedural surfaces lose their finest grain under a mip limit.
  GameObject* sand = test::Generate("Plane", {{"x", 60}, {"z", 60}});
  // Raised by a centimetre so that the sand does not share a depth with the ground plane of the
  // same size.
  sand->transform()->SetPosition({0, 0.01f, 0});
  sand->GetComponent<MeshRenderer>()->material()->shader = "Sand";
  Screenshot::Image fine = Shot("sand_fine.png");
  QualitySettings::globalTextureMipmapLimit = 2;
  EXPECT_NE(Shot("sand_coarse.png").rgba, fine.rgba);
}
