/*
 * Draws small scenes in a real window and checks the pixels, draw counts and logged errors that
 * come out. A test sets up a camera and objects, takes a picture or steps the engine, then reads
 * the result; several take pictures before and after changing one setting and compare the same
 * spot. Screen points and interface coordinates count y from the bottom, while picture rows count
 * from the top, so y is flipped before such a point is read from a picture.
 */
#include <gtest/gtest.h>

#include <glm/gtc/constants.hpp>

#include <cstdlib>
#include <filesystem>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/reflect/Fields.h"
#include "engine/render/Camera.h"
#include "engine/render/ColorGrading.h"
#include "engine/render/GlErrors.h"
#include "engine/render/InstancedRenderer.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshGenerators.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ProceduralMesh.h"
#include "engine/render/ReflectionProbe.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screenshot.h"
#include "engine/render/Texture.h"
#include "engine/render/UiBatch.h"
#include "engine/render/Window.h"
#include "support/SunlitStage.h"
#include "support/WindowFixture.h"

using namespace velmora;

namespace {

class RenderTest : public WindowFixture {
 protected:

  // Awake is called by hand, after the generator and its parameters are set, so the mesh and its
  // renderer are there on return and a test can change the material straight away. Parameters that
  // are not an object, such as the null default, become an empty object.
  static GameObject* Generated(const std::string& name, const std::string& generator, reflect::Json params = {}) {
    GameObject* o = GameObject::Create(name);
    auto* p = o->AddComponent<ProceduralMesh>();
    p->generator = generator;
    p->parameters = params.is_object() ? params : reflect::Json::object();
    p->Awake();
    return o;
  }

  // A red block on a grey floor before a back wall, lit by a sun with shadows.
  void BuildScene() {
    test::SunlitStage stage(1.1f);
    stage.Aim({4.2f, 1.9f, -5.2f}, {0, 0.6f, 0});
    stage.TurnSun({55, -35, 0});
    camera = stage.camera;
    Generated("Floor", "Plane", {{"x", 20}, {"z", 20}, {"color", {0.5, 0.5, 0.5}}});
    GameObject* wall = Generated("Wall", "Cube", {{"x", 20}, {"y", 8}, {"z", 0.2}, {"color", {0.6, 0.6, 0.55}}});
    wall->transform()->SetPosition({0, 4, 6});
    block = Generated("Block", "Cube", {{"x", 2}, {"y", 1.2}, {"z", 4}, {"color", {0.8, 0.1, 0.1}}});
    block->transform()->SetPosition({0, 0.6f, 0});
  }

  Camera* camera = nullptr;
  GameObject* block = nullptr;
};

// Four bytes make a pixel, and alpha is dropped. The index is used as it is, so x and y must lie
// inside the picture. In a picture 800 wide, (10, 2) starts at byte (2 * 800 + 10) * 4 = 6440.
glm::u8vec3 Pixel(const Screenshot::Image& img, int x, int y) {
  size_t i = (static_cast<size_t>(y) * img.width + x) * 4;
  return {img.rgba[i], img.rgba[i + 1], img.rgba[i + 2]};
}

}  // namespace

TEST_F(RenderTest, DrawsALitSceneIntoAPicture) {
  BuildScene();
  engine->RunFor(0.1f);
  Screenshot::Image img = Shot("scene.png");
  ASSERT_EQ(img.width, window->width());
  EXPECT_FALSE(Screenshot::IsBlank(img));
  EXPECT_TRUE(std::filesystem::file_size(dataDir + "/scene.png") > 1000);
  // The red block fills the middle of the picture.
  auto mid = Pixel(img, img.width / 2, img.height / 2);
  EXPECT_GT(mid.x, mid.y + 40);
}

TEST_F(RenderTest, CullingMaskAndClearColourDecideWhatIsDrawn) {
  BuildScene();
  camera->clearFlags = Camera::SolidColor;
  camera->backgroundColor = Color(0, 1, 0, 1);
  // No layer is left to draw, so the picture is pure background. IsBlank holds for this flat green
  // as well as for black, which is why the colour is checked too.
  camera->cullingMask = 0;
  engine->Step(1.0f / 60);
  Screenshot::Image img = Shot("empty.png");
  EXPECT_TRUE(Screenshot::IsBlank(img));
  EXPECT_EQ(Pixel(img, 10, 10), glm::u8vec3(0, 255, 0));
}

TEST_F(RenderTest, CameraDrawsIntoANamedRenderTexture) {
  BuildScene();
  camera->targetTextureName = "Preview";
  camera->targetWidth = 256;
  camera->targetHeight = 128;
  engine->Step(1.0f / 60);
  auto tex = RenderTexture::Find("Preview");
  ASSERT_TRUE(tex);
  EXPECT_EQ(tex->width(), 256);
  // With its only camera drawing into the texture, the window is cleared to black.
  Screenshot::Image img = Shot("window.png");
  EXPECT_TRUE(Screenshot::IsBlank(img));
}

TEST_F(RenderTest, UiShapesAreDrawnOverTheFrame) {
  // The frame goes first because the shapes are laid over it; no camera exists, and the checks
  // expect black wherever no shape lies. The pixels are read straight after End, with no new frame
  // in between.
  window->renderer().RenderFrame(window->width(), window->height());
  UiBatch batch;
  batch.Begin(window->width(), window->height());
  batch.Rect({100, 100}, {300, 200}, Color::red(), 40);
  batch.Rect({400, 100}, {500, 200}, Color::white(), 0, 6);
  // The clip ends at x = 50, so of a bar running from 10 to 600 only the start shows: green at 20,
  // black at 100.
  batch.SetClip({0, 0}, {50, 400}, true);
  batch.Bar({10, 300}, {600, 300}, 20, Color::green());
  batch.SetClip({}, {}, false);
  // A quarter turn clockwise from the top keeps the top-right quarter.
  batch.RadialRect({100, 250}, {200, 350}, Color::blue(), 0, 0, 0.25f, glm::half_pi<float>(), true);
  batch.End();
  EXPECT_EQ(batch.drawCalls(), 3);  // one run per clip change
  Screenshot::Image img = Screenshot::Read(window->width(), window->height());
  auto at = [&](int x, int y) { return Pixel(img, x, img.height - 1 - y); };
  EXPECT_EQ(at(200, 150), glm::u8vec3(255, 0, 0));
  // With a radius of 40 the corner's circle is centred on (140, 140); (102, 102) is about 54 away
  // from it, so outside the shape.
  EXPECT_EQ(at(102, 102), glm::u8vec3(0, 0, 0));  // cut away by the rounded corner
  EXPECT_EQ(at(402, 150), glm::u8vec3(255, 255, 255));
  EXPECT_EQ(at(450, 150), glm::u8vec3(0, 0, 0));  // inside the outline
  EXPECT_EQ(at(20, 300), glm::u8vec3(0, 255, 0));
  EXPECT_EQ(at(100, 300), glm::u8vec3(0, 0, 0));  // clipped
  // The sweep turns about the rectangle's centre, (150, 300). The three points lie to its top
  // right, top left and bottom right, and only the first is in the quarter kept.
  EXPECT_EQ(at(170, 330), glm::u8vec3(0, 0, 255));
  EXPECT_EQ(at(130, 330), glm::u8vec3(0, 0, 0));
  EXPECT_EQ(at(170, 270), glm::u8vec3(0, 0, 0));
}

// Shapes share whatever texture a call binds, and a picture moves back to an earlier call of its
// texture unless something drawn in between overlaps it, so what shows keeps the order given.
TEST_F(RenderTest, UiCallsAreSharedWhereTheOrderDoesNotShow) {
  Texture red("red", 1, 1, {255, 0, 0, 255}), blue("blue", 1, 1, {0, 0, 255, 255});
  window->renderer().RenderFrame(window->width(), window->height());
  UiBatch batch;
  batch.Begin(window->width(), window->height());
  batch.Rect({10, 10}, {60, 60}, Color::white());
  batch.Picture({100, 10}, {150, 60}, red.Handle(), {0, 0}, {1, 1}, Color::white());
  batch.Rect({200, 10}, {250, 60}, Color::green());
  batch.Picture({300, 10}, {350, 60}, blue.Handle(), {0, 0}, {1, 1}, Color::white());
  batch.Picture({400, 10}, {450, 60}, red.Handle(), {0, 0}, {1, 1}, Color::white());  // back to the first call
  batch.Rect({310, 20}, {340, 50}, Color::white());                                   // over the blue: after it
  batch.Picture({320, 30}, {330, 40}, red.Handle(), {0, 0}, {1, 1}, Color::white());  // over the white: after it
  batch.End();
  // The first call takes the white, the first red, the green and the red at 400, which overlaps
  // nothing drawn since. The second takes the blue and the white laid on it. The last red overlaps
  // that white and would be hidden if it went back to the first call, so it needs a third.
  EXPECT_EQ(batch.drawCalls(), 3);
  Screenshot::Image img = Screenshot::Read(window->width(), window->height());
  auto at = [&](int x, int y) { return Pixel(img, x, img.height - 1 - y); };
  const struct {
    int x, y;
    glm::u8vec3 colour;
  } cases[] = {{30, 30, {255, 255, 255}}, {120, 30, {255, 0, 0}}, {220, 30, {0, 255, 0}}, {305, 30, {0, 0, 255}},
               {420, 30, {255, 0, 0}},    {315, 30, {255, 255, 255}}, {325, 35, {255, 0, 0}}};
  for (const auto& c : cases) EXPECT_EQ(at(c.x, c.y), c.colour) << c.x << "," << c.y;
}

TEST_F(RenderTest, ScreenshotsAskedDuringAFrameAreTakenAtItsEnd) {
  BuildScene();
  std::string path = dataDir + "/asked.png";
  Screenshot::Image got;
  // Both requests are only queued here. The callback writes to got by reference, so got must
  // outlive the step that runs it.
  Screenshot::CaptureScreenshot(path);
  Screenshot::CaptureAtEndOfFrame([&](const Screenshot::Image& i) { got = i; });
  EXPECT_FALSE(std::filesystem::exists(path));
  engine->Step(1.0f / 60);
  EXPECT_TRUE(std::filesystem::exists(path));
  EXPECT_EQ(got.width, window->width());
  EXPECT_FALSE(Screenshot::IsBlank(got));
  auto png = Screenshot::EncodePng(got);
  ASSERT_GT(png.size(), 8u);
  EXPECT_EQ(png[1], 'P');
  EXPECT_FALSE(Screenshot::pending());
}

TEST_F(RenderTest, FogCoversDistantMeshes) {
  GameObject* cam = GameObject::Create("Camera");
  cam->AddComponent<Camera>()->clearFlags = Camera::SolidColor;
  GameObject* wall = Generated("Wall", "Cube", {{"x", 100}, {"y", 100}, {"z", 1}, {"color", {1, 0, 0}}});
  wall->transform()->SetPosition({0, 0, 60});
  auto* env = GameObject::Create("Environment")->AddComponent<RenderSettings>();
  // The colour is set before the first picture to show that it changes nothing while fog is off:
  // the wall stays red.
  env->fogColor = Color(0, 0, 1, 1);
  Screenshot::Image clear = Shot("nofog.png");
  auto c = Pixel(clear, clear.width / 2, clear.height / 2);
  EXPECT_GT(c.x, 20);
  EXPECT_LT(c.z, c.x);
  env->fog = true;
  // The wall is about 60 m away, so density times distance is about 6 and next to none of its red
  // should be left.
  env->fogDensity = 0.1f;
  Screenshot::Image fogged = Shot("fog.png");
  auto f = Pixel(fogged, fogged.width / 2, fogged.height / 2);
  EXPECT_LT(f.x, 10);
  EXPECT_GT(f.z, 200);
}

TEST_F(RenderTest, ColourGradingOfTheCameraChangesTheFinalColour) {
  GameObject* cam = GameObject::Create("Camera");
  cam->AddComponent<Camera>()->clearFlags = Camera::SolidColor;
  GameObject* wall = Generated("Wall", "Cube", {{"x", 100}, {"y", 100}, {"z", 1}, {"color", {1, 0, 0}}});
  wall->transform()->SetPosition({0, 0, 20});
  GameObject::Create("Environment")->AddComponent<RenderSettings>();
  Screenshot::Image plain = Shot("ungraded.png");
  auto p = Pixel(plain, plain.width / 2, plain.height / 2);
  ASSERT_GT(p.x, p.y + 20);

  auto* grading = cam->AddComponent<ColorGrading>();
  // An exposure of 0 would turn the picture black, so an unchanged one shows that a disabled
  // component is ignored. The later checks put one setting back to neutral before trying the next,
  // or the effects would mix.
  grading->exposure = 0.0f;
  grading->SetEnabled(false);
  auto off = Pixel(Shot("off.png"), plain.width / 2, plain.height / 2);
  EXPECT_EQ(off, p);

  grading->SetEnabled(true);
  auto dark = Pixel(Shot("dark.png"), plain.width / 2, plain.height / 2);
  EXPECT_LT(dark.x, 3);

  grading->exposure = 1.0f;
  grading->saturation = -100.0f;
  auto grey = Pixel(Shot("grey.png"), plain.width / 2, plain.height / 2);
  EXPECT_NEAR(grey.x, grey.y, 2);
  EXPECT_NEAR(grey.y, grey.z, 2);
  // Grey but not black: without this the two checks above would also pass on the dark picture.
  EXPECT_GT(grey.x, 3);

  grading->saturation = 0.0f;
  grading->temperature = -100.0f;
  auto cool = Pixel(Shot("cool.png"), plain.width / 2, plain.height / 2);
  EXPECT_LT(cool.x, p.x);
}

TEST_F(RenderTest, FogFadesTheDistanceIntoTheSkysColourAtTheHorizon) {
  GameObject* cam = GameObject::Create("Camera");
  cam->AddComponent<Camera>()->farClipPlane = 5000.0f;
  cam->transform()->SetPosition({0, 2, 0});
  GameObject::Create("Sun")->AddComponent<Light>()->shadows = false;
  GameObject* ground = Generated("Ground", "Plane", {{"x", 8000}, {"z", 8000}, {"color", {0.8, 0.6, 0.3}}});
  ground->transform()->SetPosition({0, 0, 0});
  auto* env = GameObject::Create("Environment")->AddComponent<RenderSettings>();
  env->skyHorizonColor = Color(0.9f, 0.75f, 0.6f, 1.0f);
  env->fog = true;
  env->fogColorFromSky = true;
  env->fogDensity = 0.004f;
  // Just below the horizon the far ground shows; just above, the sky.
  glm::vec3 below = cam->GetComponent<Camera>()->WorldToScreenPoint({0, 0, 1500}, window->width(), window->height());
  // From 2 m up, a point 1500 m off lies only 2 / 1500 of a radian under the horizon, so one row
  // further down is still far ground and four rows up is sky. Density times distance is 6 there,
  // enough for the ground to take on the sky's colour.
  int y = window->height() - 1 - static_cast<int>(below.y), x = window->width() / 2;
  Screenshot::Image img = Shot("fog_horizon.png");
  glm::ivec3 ground_ = Pixel(img, x, y + 1), sky = Pixel(img, x, y - 4), near = Pixel(img, x, img.height - 2);
  for (int c = 0; c < 3; ++c) EXPECT_NEAR(ground_[c], sky[c], 4) << c;
  // Near the camera the ground keeps its own colour.
  EXPECT_GT(std::abs(near.x - sky.x) + std::abs(near.z - sky.z), 40);
}

TEST_F(RenderTest, InstancedCopiesDrawInOneCallWhateverTheirNumber) {
  BuildScene();
  GameObject* rocks = Generated("Rocks", "Cube", {{"x", 0.3}, {"y", 0.3}, {"z", 0.3}, {"color", {0.2, 0.3, 0.9}}});
  auto* r = rocks->AddComponent<InstancedRenderer>();
  r->castShadows = false;
  r->instances.push_back({{-1.5f, 1.6f, -1.0f}, {}, glm::vec3(1)});
  // A step must come before the count is read, as the renderer reports on the frame it has drawn.
  engine->Step(1.0f / 60);
  int one = window->renderer().drawCalls();
  // Together with the first copy this fills a grid of 20 by 20: i = 399 is column 19 of row 19, at
  // x = 1.35 and y = 3.5.
  for (int i = 1; i < 400; ++i)
    r->instances.push_back({{-1.5f + 0.15f * static_cast<float>(i % 20), 1.6f + 0.1f * static_cast<float>(i / 20), -1.0f},
                            {0, 10.0f * i, 0}, glm::vec3(0.3f)});
  // The list is a plain vector, edited here after a frame has used it, so the renderer has to be
  // told that it changed.
  r->MarkChanged();
  Screenshot::Image img = Shot("instances.png");
  EXPECT_EQ(window->renderer().drawCalls(), one);
  EXPECT_EQ(window->renderer().stats().instances, 400);
  int blue = 0;
  for (size_t i = 0; i < img.rgba.size(); i += 4) blue += img.rgba[i + 2] > img.rgba[i] + 60;
  EXPECT_GT(blue, img.width * img.height / 20);
}

// Parts of a mesh in a row with one material go in one call, also once the renderer has its own
// copies of its materials; a part with its own material costs its own, and the triangles sent
// stay the same.
TEST_F(RenderTest, SubMeshesSharingAMaterialDrawInOneCall) {
  BuildScene();
  auto mesh = std::make_shared<Mesh>();
  for (float x : {-0.5f, 0.5f}) {
    MeshBuilder part;
    part.Box({x, 1.5f, -1.0f}, glm::vec3(0.4f));
    mesh->AppendSubMesh(*part.Build("Part"));
  }
  GameObject* o = GameObject::Create("Two parts");
  const auto material = MeshGenerators::MakeMaterial(Color(0.8f, 0.3f, 0.2f), 0.3f);
  MeshGenerators::SetMesh(*o, mesh, material);
  auto* renderer = o->GetComponent<MeshRenderer>();
  renderer->sharedMaterials.push_back(material);
  engine->Step(1.0f / 60);
  const int shared = window->renderer().drawCalls();
  const long triangles = window->renderer().stats().triangles;
  // Asking for materials() gives the renderer its own copies. Two slots that shared one material
  // must get one copy between them, or the parts would stop sharing a call.
  const auto& own = renderer->materials();
  EXPECT_NE(own[0], material);
  EXPECT_EQ(own[0], own[1]);
  engine->Step(1.0f / 60);
  EXPECT_EQ(window->renderer().drawCalls(), shared);
  // The new material has equal values but is another object, so the parts no longer share:
  // identity decides, not content. One more call is due, for the same triangles.
  renderer->sharedMaterials[1] = std::make_shared<Material>(*renderer->sharedMaterials[0]);
  engine->Step(1.0f / 60);
  EXPECT_EQ(window->renderer().drawCalls(), shared + 1);
  EXPECT_EQ(window->renderer().stats().triangles, triangles);
}

TEST_F(RenderTest, SunShadowsFallNearAndFarOffTheCamera) {
  GameObject* cam = GameObject::Create("Camera");
  cam->AddComponent<Camera>()->farClipPlane = 2000.0f;
  cam->transform()->SetPosition({0, 3, 0});
  cam->transform()->LookAt({0, 0, 40});
  GameObject* sun = GameObject::Create("Sun");
  sun->AddComponent<Light>();
  sun->transform()->SetEulerAngles({50, -90, 0});  // high up on the right, shining leftwards
  GameObject::Create("Environment")->AddComponent<RenderSettings>();
  Generated("Ground", "Plane", {{"x", 2000}, {"z", 2000}, {"color", {0.8, 0.8, 0.8}}});
  struct Case {
    float at, size;
  };
  const Case walls[] = {{8, 1.5f}, {250, 40}};
  // Each wall stands on the right and throws its shadow leftwards, towards the view's middle.
  for (Case c : walls) {
    GameObject* wall = Generated("Wall", "Cube", {{"x", 0.5}, {"y", c.size}, {"z", c.size}});
    wall->transform()->SetPosition({c.size, c.size * 0.5f, c.at});
  }
  Camera* camera = cam->GetComponent<Camera>();
  Screenshot::Image img = Shot("cascades.png");
  auto at = [&](glm::vec3 p) {
    glm::vec3 s = camera->WorldToScreenPoint(p, img.width, img.height);
    return glm::ivec3(Pixel(img, static_cast<int>(s.x), img.height - 1 - static_cast<int>(s.y)));
  };
  for (Case c : walls) {
    // The sun stands 50° high, so a shadow is height / tan 50° long, about 0.84 of the wall's
    // height. The 1.5 m wall has its left face at x = 1.25 and its shadow ends near 0: the shaded
    // point at 0.65 is inside, the lit one at -0.75 past the end. For 40 m the shadow runs from
    // 39.75 to 6.2, and the points are at 23.75 and -20.
    glm::ivec3 shade = at({0.6f * c.size - 0.25f, 0, c.at}), lit = at({-0.5f * c.size, 0, c.at});
    EXPECT_LT(shade.x + 30, lit.x) << "wall at " << c.at << " m";
  }
}

TEST_F(RenderTest, AReflectionProbeShowsShinySurfacesWhatSurroundsThem) {
  GameObject* cam = GameObject::Create("Camera");
  cam->AddComponent<Camera>()->clearFlags = Camera::SolidColor;
  GameObject::Create("Environment")->AddComponent<RenderSettings>();
  // A mirror before the camera, facing it, and a green wall behind the camera.
  GameObject* mirror = Generated("Mirror", "Cube", {{"x", 6}, {"y", 6}, {"z", 0.2}, {"color", {0.9, 0.9, 0.9}}, {"glossiness", 1.0}});
  mirror->transform()->SetPosition({0, 0, 6});
  mirror->GetComponent<MeshRenderer>()->material()->SetFloat("_Metallic", 1.0f);
  GameObject* behind = Generated("Behind", "Cube", {{"x", 40}, {"y", 40}, {"z", 0.2}, {"color", {0, 0, 0}}});
  behind->transform()->SetPosition({0, 0, -6});
  // The wall glows by itself and its base colour is black, so the green in the mirror does not
  // depend on the lighting.
  behind->GetComponent<MeshRenderer>()->material()->SetColor("_EmissionColor", Color(0.1f, 0.9f, 0.1f));
  auto* probe = GameObject::Create("Probe")->AddComponent<ReflectionProbe>();
  probe->transform()->SetPosition({0, 0, 3});
  // The box reaches 15 m each way from the probe at z = 3, so it holds both the mirror at 6 and
  // the wall at -6.
  probe->size = {30, 30, 30};
  auto mid = [&](const Screenshot::Image& i) { return Pixel(i, i.width / 2, i.height / 2); };
  glm::ivec3 sky = glm::ivec3(mid(Shot("before_probe.png")));
  probe->RenderProbe();
  glm::ivec3 seen = glm::ivec3(mid(Shot("probe.png")));
  EXPECT_EQ(probe->renderCount(), 1);
  EXPECT_LT(sky.y, sky.x + 20);  // before, it showed the sky
  EXPECT_GT(seen.y, seen.x + 60);
  // Pictured once per request; sliced, over six frames, a face each.
  Shot("probe_again.png");
  EXPECT_EQ(probe->renderCount(), 1);
  probe->timeSlicing = true;
  probe->RenderProbe();
  // The count goes up once all six faces are done: it is still 1 before the sixth step and 2 after
  // it.
  for (int frame = 0; frame < 6; ++frame) {
    EXPECT_EQ(probe->renderCount(), 1) << frame;
    engine->Step(1.0f / 60);
  }
  EXPECT_EQ(probe->renderCount(), 2);
}

TEST_F(RenderTest, AFramebufferThatCantBeMadeIsReportedOnceAndItsCameraSkipped) {
  expectGlErrors = true;
  BuildScene();
  LogCapture log;
  GameObject* o = GameObject::Create("Huge");
  auto* c = o->AddComponent<Camera>();
  c->targetTextureName = "Huge";
  // Far wider than the textures graphics cards allow, so the framebuffer cannot be completed.
  c->targetWidth = 100000;
  c->targetHeight = 4;
  Screenshot::Image img = Shot("huge.png");
  EXPECT_TRUE(log.Contains("framebuffer \"render texture Huge\" is incomplete")) << log.lines().size();
  EXPECT_FALSE(Screenshot::IsBlank(img));  // the main camera still draws
  // The camera and its broken target stay in the scene, so the second picture meets them again and
  // must not add to the count.
  int reported = GlErrors::reported();
  Shot("huge_again.png");
  EXPECT_EQ(GlErrors::reported(), reported);
}

TEST_F(RenderTest, EmissionStrengthMakesALampGlowPastItsColour) {
  GameObject* cam = GameObject::Create("Camera");
  cam->AddComponent<Camera>()->clearFlags = Camera::SolidColor;
  // With no ambient light, no light component and a black surface, emission is the only source of
  // what the lamp shows.
  GameObject::Create("Environment")->AddComponent<RenderSettings>()->ambientLight = Color::black();
  GameObject* lamp = Generated("Lamp", "Cube", {{"x", 4}, {"y", 4}, {"z", 0.2}, {"color", {0, 0, 0}}, {"glossiness", 0}});
  lamp->transform()->SetPosition({0, 0, 5});
  Material* m = lamp->GetComponent<MeshRenderer>()->material();
  m->SetColor("_EmissionColor", Color(0.3f, 0.1f, 0.03f));
  auto mid = [&](const char* name) {
    Screenshot::Image i = Shot(name);
    return glm::ivec3(Pixel(i, i.width / 2, i.height / 2));
  };
  glm::ivec3 off = mid("lamp_dim.png");
  m->SetFloat("_EmissionStrength", 8.0f);
  glm::ivec3 on = mid("lamp_on.png");
  EXPECT_GT(on.x, off.x + 40);
  // Eight times 0.3 is 2.4, well past 1, so the red has to be compressed to stay under 255 instead
  // of clipping.
  EXPECT_LT(on.x, 255);  // bright, but still below white
  EXPECT_GT(on.x, on.z + 80);
  m->SetFloat("_EmissionStrength", 0.0f);
  EXPECT_EQ(mid("lamp_off.png"), glm::ivec3(0, 0, 0));
}
