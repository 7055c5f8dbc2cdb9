/*
 * Checks depth of field and motion blur by comparing rendered pictures with a plain one taken
 * before the effect is added. White boxes on black give hard edges, and the helpers measure a
 * row's contrast or count its in-between pixels. World points are projected to image positions, so
 * the probes follow the camera and window size. The order of shots matters for motion blur, which
 * depends on how the camera moved since an earlier frame.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/core/GameObject.h"
#include "engine/reflect/Fields.h"
#include "engine/render/Camera.h"
#include "engine/render/DepthOfField.h"
#include "engine/render/Light.h"
#include "engine/render/MotionBlur.h"
#include "engine/render/ProceduralMesh.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Screenshot.h"
#include "support/WindowFixture.h"

using namespace velmora;

namespace {

class PostEffectsTest : public WindowFixture {
 protected:
  void SetUp() override {
    WindowFixture::SetUp();
    // A skipped test has no scene to build, and the base SetUp returns here even after skipping.
    if (IsSkipped()) return;
    GameObject* cam = GameObject::Create("Camera");
    camera = cam->AddComponent<Camera>();
    camera->clearFlags = Camera::SolidColor;
    camera->backgroundColor = Color(0, 0, 0, 1);
    // The sun shines along the view, lighting the faces the camera sees.
    GameObject::Create("Sun")->AddComponent<Light>()->shadows = false;
    GameObject::Create("Environment")->AddComponent<RenderSettings>();
  }

  static GameObject* Box(const std::string& name, glm::vec3 at, glm::vec3 size) {
    GameObject* o = GameObject::Create(name);
    auto* p = o->AddComponent<ProceduralMesh>();
    p->generator = "Cube";
    p->parameters = {{"x", size.x}, {"y", size.y}, {"z", size.z}, {"color", {1, 1, 1}}};
    // Awake is called by hand once generator and parameters are in place.
    p->Awake();
    o->transform()->SetPosition(at);
    return o;
  }

  glm::ivec2 ScreenOf(glm::vec3 world) const {
    glm::vec3 p = camera->WorldToScreenPoint(world, window->width(), window->height());
    // Screen y counts from the bottom, so in a window 100 high y = 0 becomes row 99.
    return {static_cast<int>(p.x), window->height() - 1 - static_cast<int>(p.y)};  // image rows run from the top
  }

  Camera* camera = nullptr;
};

int Red(const Screenshot::Image& img, int x, int y) { return img.rgba[(static_cast<size_t>(y) * img.width + x) * 4]; }

// Brightest minus darkest along a row.
int Contrast(const Screenshot::Image& img, int y, int fromX, int toX) {
  // The extremes start reversed so that the first pixel replaces both; an empty range would give
  // -255.
  int lo = 255, hi = 0;
  for (int x = fromX; x < toX; ++x) {
    lo = std::min(lo, Red(img, x, y));
    hi = std::max(hi, Red(img, x, y));
  }
  return hi - lo;
}

// Pixels along a row that are neither near black nor near the brightest.
int Blurred(const Screenshot::Image& img, int y) {
  int bright = 0, count = 0;
  for (int x = 0; x < img.width; ++x) bright = std::max(bright, Red(img, x, y));
  for (int x = 0; x < img.width; ++x) {
    int v = Red(img, x, y);
    // The limits are an eighth from either end: with a brightest value of 240, values from 31 to
    // 209 count. A black row gives zero.
    if (v > bright / 8 && v < bright - bright / 8) ++count;
  }
  return count;
}

}  // namespace

TEST_F(PostEffectsTest, DepthOfFieldBlursFarStripesAndKeepsTheFocusedObjectSharp) {
  GameObject* near = Box("Near", {-1.0f, -0.9f, 3.0f}, {1, 1, 1});
  // Stripes one metre wide stand two metres apart, leaving black gaps of one metre; their front
  // faces lie at 40 - 0.5 = 39.5.
  for (int i = 0; i < 10; ++i) Box("Stripe", {-9.5f + 2.0f * i, 3.0f, 40.0f}, {1, 6, 1});
  Screenshot::Image plain = Shot("dof_plain.png");

  glm::ivec2 edge = ScreenOf({-1.5f, -0.9f, 2.5f});  // the left edge, where no side face shows
  int stripesY = ScreenOf({0, 3.0f, 39.5f}).y;
  int fromX = ScreenOf({-8, 3, 39.5f}).x, toX = ScreenOf({8, 3, 39.5f}).x;
  ASSERT_GT(Contrast(plain, stripesY, fromX, toX), 150);
  // Three pixels on either side step over the edge itself, so a sharp edge gives nearly the full
  // jump from black to lit.
  int plainEdge = Red(plain, edge.x + 3, edge.y) - Red(plain, edge.x - 3, edge.y);
  ASSERT_GT(plainEdge, 150);

  auto* dof = camera->gameObject()->AddComponent<DepthOfField>();
  dof->focusTarget = near;
  dof->maxBlur = 0.03f;
  Screenshot::Image blurred = Shot("dof_on.png");
  EXPECT_LT(Contrast(blurred, stripesY, fromX, toX), 60);
  EXPECT_GT(Red(blurred, edge.x + 3, edge.y) - Red(blurred, edge.x - 3, edge.y), plainEdge - 10);

  // Focused far away instead, the stripes are sharp again and the near box blurs.
  dof->focusTarget = nullptr;
  // With no target set, this distance decides the focus.
  dof->focusDistance = 40.0f;
  Screenshot::Image far = Shot("dof_far.png");
  EXPECT_GT(Contrast(far, stripesY, fromX, toX), 150);
  EXPECT_LT(Red(far, edge.x + 3, edge.y) - Red(far, edge.x - 3, edge.y), plainEdge - 30);

  dof->SetEnabled(false);
  // Disabling the effect must bring back the plain picture byte for byte, not just a similar one.
  EXPECT_EQ(Shot("dof_off.png").rgba, plain.rgba);
}

TEST_F(PostEffectsTest, MotionBlurSmearsAnEdgeOnlyWhileTheCameraMoves) {
  // The wall reaches from x = -20 to 0, which puts its right edge in the middle of the view.
  Box("Wall", {-10.0f, 0.0f, 10.0f}, {20, 20, 0.05f});  // thin, so its side never shows
  int row = window->height() / 2;
  Screenshot::Image plain = Shot("motion_plain.png");
  ASSERT_LE(Blurred(plain, row), 2);

  auto* blur = camera->gameObject()->AddComponent<MotionBlur>();
  // This shot gives the effect a first frame with the camera at rest; the following one must equal
  // the plain picture exactly.
  Shot("motion_first.png");
  EXPECT_EQ(Shot("motion_still.png").rgba, plain.rgba);

  camera->transform()->SetPosition({1.0f, 0, 0});
  EXPECT_GT(Blurred(Shot("motion_moving.png"), row), 6);
  // The camera has not moved since the last shot, so the smear must be gone.
  EXPECT_LE(Blurred(Shot("motion_stopped.png"), row), 2);

  camera->transform()->SetPosition({0, 0, 0});
  // The camera has just jumped back a metre, so only the closed shutter can keep the edge sharp.
  blur->shutterAngle = 0.0f;
  EXPECT_LE(Blurred(Shot("motion_closed_shutter.png"), row), 2);
}
