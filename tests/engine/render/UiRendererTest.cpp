/*
 * Draws small UI scenes into a real window and checks single pixels of the result. The fixture
 * sets up a black camera and a canvas; a test adds boxes to that canvas, calls Frame to run one
 * engine step and read the window back, then samples the image through At. Positions are given in
 * units of a 1920x1080 reference with the origin at the bottom left, so Box and At must agree on
 * that space. Boxes have to be complete before Frame, since the returned image is a copy of that
 * one step.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Screenshot.h"
#include "engine/render/Window.h"
#include "support/WindowFixture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

using namespace velmora;

namespace {

// The UI pass over a window of 960x540: half the reference resolution.
class UiRendererTest : public WindowFixture {
 protected:
  void SetUp() override {
    // The options have to be in place before the base SetUp runs, as the window is made from them.
    windowOptions.width = 960;
    windowOptions.height = 540;
    windowOptions.msaa = 0;
    WindowFixture::SetUp();
    // A skip inside the base SetUp only returns from that function, so without this check the code
    // below would go on to create objects with no window set up.
    if (IsSkipped()) return;
    GameObject* cam = GameObject::Create("Camera");
    auto* c = cam->AddComponent<Camera>();
    c->clearFlags = Camera::SolidColor;
    c->backgroundColor = Color::black();
    canvas = GameObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    canvas->AddComponent<RectTransform>();
  }

  // A box of the given size (reference units) whose centre sits at the given point of the canvas.
  GameObject* Box(const std::string& name, GameObject* parent, glm::vec2 centre, glm::vec2 size) {
    GameObject* o = GameObject::Create(name);
    o->transform()->SetParent(parent->transform(), false);
    auto* rt = o->AddComponent<RectTransform>();
    // With both anchors on the parent's bottom left corner, sizeDelta is the full size and
    // anchoredPosition counts from that corner. The position is that of the pivot, so it is the
    // centre only while the pivot stays in the middle.
    rt->anchorMin = rt->anchorMax = {0, 0};
    rt->sizeDelta = size;
    rt->anchoredPosition = centre;
    return o;
  }

  // Advances one step, then reads the pixels straight from the window; the saved file is not the
  // source of the returned image. The file is removed again unless VELMORA_SCREENSHOT_DIR asks for
  // a copy, and that folder must already exist, because copy_file throws otherwise.
  Screenshot::Image Frame(const char* name) {
    engine->Step(1.0f / 60);
    std::string path = dataDir + "/" + name;
    window->SaveScreenshot(path);
    if (const char* keep = std::getenv("VELMORA_SCREENSHOT_DIR"))
      std::filesystem::copy_file(path, std::string(keep) + "/" + name,
                                 std::filesystem::copy_options::overwrite_existing);
    std::filesystem::remove(path);
    return Screenshot::Read(window->width(), window->height());
  }

  // Pixel at a point given in reference units (origin bottom left).
  static glm::u8vec3 At(const Screenshot::Image& img, float x, float y) {
    // Halves the units to pixels and flips y, since row 0 of the image is the top. Point (960,
    // 540) becomes px = 480 and py = 539 - 270 = 269. Points must stay within 0 <= x < 1920 and 0
    // <= y < 1080 to index inside the image.
    int px = static_cast<int>(x * 0.5f), py = img.height - 1 - static_cast<int>(y * 0.5f);
    size_t i = (static_cast<size_t>(py) * img.width + px) * 4;
    return {img.rgba[i], img.rgba[i + 1], img.rgba[i + 2]};
  }

  // Parent of the boxes; null until SetUp has passed its skip check.
  GameObject* canvas = nullptr;
};

}  // namespace

TEST_F(UiRendererTest, ImagesAndLabelsAreScaledFromTheReferenceResolution) {
  auto* panel = Box("Panel", canvas, {960, 540}, {800, 400})->AddComponent<Image>();
  panel->sprite = "Button_Rounded";
  panel->color = Color::blue();
  GameObject* label = Box("Label", canvas, {960, 900}, {1200, 200});
  auto* text = label->AddComponent<Text>();
  text->text = "VELMORA";
  text->fontSize = 120;
  auto* bar = Box("Bar", canvas, {960, 100}, {1000, 60})->AddComponent<Image>();
  bar->color = Color::red();
  bar->type = Image::Type::Filled;
  bar->fillAmount = 0.5f;
  Screenshot::Image img = Frame("ui.png");

  EXPECT_EQ(At(img, 960, 540), glm::u8vec3(0, 0, 255));
  // The panel covers x 560 to 1360 and y 340 to 740, so this point is inside its rectangle, 2
  // units from both edges.
  EXPECT_EQ(At(img, 562, 342), glm::u8vec3(0, 0, 0));  // the rounded corner
  EXPECT_EQ(At(img, 600, 100), glm::u8vec3(255, 0, 0));
  // The bar runs from 460 to 1460; half of it filled ends at 960.
  EXPECT_EQ(At(img, 1300, 100), glm::u8vec3(0, 0, 0));  // past the fill
  // Steps of 2 units visit each pixel of the label's box once, 600 x 100 = 60000 samples; the
  // bound only asks that a fair amount of text is there, not for exact glyph shapes.
  int lit = 0;
  for (float x = 360; x < 1560; x += 2)
    for (float y = 800; y < 1000; y += 2) lit += At(img, x, y).x > 128;
  EXPECT_GT(lit, 2000);
}

TEST_F(UiRendererTest, MasksClipAndGroupsFade) {
  GameObject* viewport = Box("Viewport", canvas, {500, 500}, {200, 200});
  viewport->AddComponent<Mask>()->showMaskGraphic = false;
  viewport->AddComponent<Image>();
  // Centred on the viewport but three times as wide, the content would reach from x = 200 to 800
  // unclipped. The viewport ends at 600, so the sample at 700 is black only if the mask works.
  Box("Content", viewport, {100, 100}, {600, 600})->AddComponent<Image>()->color = Color::green();
  GameObject* faded = Box("Faded", canvas, {1400, 500}, {200, 200});
  faded->AddComponent<Image>()->color = Color::white();
  faded->AddComponent<CanvasGroup>()->alpha = 0.5f;
  Screenshot::Image img = Frame("mask.png");

  EXPECT_EQ(At(img, 500, 500), glm::u8vec3(0, 255, 0));
  EXPECT_EQ(At(img, 700, 500), glm::u8vec3(0, 0, 0));
  // White at half alpha over the black background gives about 255 * 0.5 = 128.
  glm::u8vec3 half = At(img, 1400, 500);
  EXPECT_NEAR(half.x, 128, 3);
}

TEST_F(UiRendererTest, ARenderTextureShowsWhatItsCameraSees) {
  GameObject* cam = GameObject::Create("PreviewCamera");
  auto* c = cam->AddComponent<Camera>();
  c->clearFlags = Camera::SolidColor;
  c->backgroundColor = Color(1, 1, 0, 1);
  // The image below names the same string as its sprite, and that is all that links it to this
  // camera.
  c->targetTextureName = "Preview";
  Box("Preview", canvas, {960, 540}, {400, 300})->AddComponent<Image>()->sprite = "Preview";
  Screenshot::Image img = Frame("preview.png");
  EXPECT_EQ(At(img, 960, 540), glm::u8vec3(255, 255, 0));
  // Outside the box the window keeps the main camera's black, so the yellow clear went to the
  // texture alone.
  EXPECT_EQ(At(img, 200, 200), glm::u8vec3(0, 0, 0));
}

TEST_F(UiRendererTest, VectorSpritesTakeTheirShapes) {
  const char* sprites[] = {"Circle", "Ring", "Check", "Close", "Arrow_Left", "Car_Arrow", "Upgrade_Arrow", "Card_Frame"};
  for (int i = 0; i < 8; ++i)
    Box(sprites[i], canvas, {160.0f + 220 * i, 540}, {180, 180})->AddComponent<Image>()->sprite = sprites[i];
  Screenshot::Image img = Frame("sprites.png");
  auto centre = [&](int i) { return At(img, 160.0f + 220 * i, 540); };
  EXPECT_EQ(centre(0), glm::u8vec3(255, 255, 255));  // a filled circle
  // A corner of the circle's box: 85 units off on both axes is about 120 from the centre, beyond
  // the radius of 90.
  EXPECT_EQ(At(img, 160 - 85, 540 - 85), glm::u8vec3(0, 0, 0));
  EXPECT_EQ(centre(1), glm::u8vec3(0, 0, 0));  // a ring is open in the middle
  EXPECT_EQ(At(img, 380 + 85, 540), glm::u8vec3(255, 255, 255));
  EXPECT_EQ(centre(7), glm::u8vec3(0, 0, 0));  // a frame too
  // The remaining five shapes are sampled on a 45 x 45 grid each. The bound applies to their sum,
  // an average of 100 lit samples of 2025 per shape.
  int lit = 0;
  for (int i = 2; i < 7; ++i)
    for (float dx = -90; dx < 90; dx += 4)
      for (float dy = -90; dy < 90; dy += 4) lit += At(img, 160.0f + 220 * i + dx, 540 + dy).x > 128;
  EXPECT_GT(lit, 5 * 100);
}

// Stripes cross their box at their angle, a gap apart, and stop at its edges.
TEST_F(UiRendererTest, StripesHatchTheirBox) {
  Box("Hatch", canvas, {960, 540}, {600, 300})->AddComponent<Image>()->sprite = "Tires/Backgrounds/Street";
  Screenshot::Image img = Frame("stripes.png");
  // Counts changes between lit and dark along the middle row. A period of 48 fits about 12 times
  // into the 596 units scanned and has two edges, so some 24 are expected and 16 leaves room for
  // sampling.
  int edges = 0;
  bool lit = At(img, 662, 540).x > 128;
  for (float x = 662; x < 1258; x += 2) {
    const bool now = At(img, x, 540).x > 128;
    edges += now != lit;
    lit = now;
  }
  EXPECT_GE(edges, 16) << "upright bars every 48 across 600";
  for (float y = 392; y < 690; y += 8) EXPECT_EQ(At(img, 640, y).x > 128, At(img, 640, 540).x > 128) << y;
  EXPECT_EQ(At(img, 960, 700), glm::u8vec3(0, 0, 0)) << "nothing beyond the box";
}

TEST_F(UiRendererTest, TurnedImagesAndRadialFillsTurnWithTheirBox) {
  // A thin upright bar turned a quarter anticlockwise about its foot lies to the left of it.
  GameObject* needle = Box("Needle", canvas, {600, 540}, {20, 300});
  // Moving the pivot to the foot puts the foot, not the centre, at (600, 540). Unturned the bar
  // would cover y 540 to 840; turned it covers x 300 to 600, which the samples at (450, 540) and
  // (600, 700) tell apart.
  needle->GetComponent<RectTransform>()->pivot = {0.5f, 0.0f};
  needle->transform()->SetLocalEulerAngles({0, 0, 90});
  needle->AddComponent<Image>()->color = Color::red();
  // A half ring filled clockwise from the bottom covers the left half; turned by -90 the top half.
  GameObject* arc = Box("Arc", canvas, {1400, 540}, {300, 300});
  arc->transform()->SetLocalEulerAngles({0, 0, -90});
  auto* fill = arc->AddComponent<Image>();
  fill->sprite = "Circle";
  fill->color = Color::green();
  fill->type = Image::Type::Filled;
  fill->fillMethod = Image::FillMethod::Radial360;
  fill->fillAmount = 0.5f;
  Screenshot::Image img = Frame("turned.png");

  EXPECT_EQ(At(img, 450, 540), glm::u8vec3(255, 0, 0));
  EXPECT_EQ(At(img, 600, 700), glm::u8vec3(0, 0, 0));  // where it stood unturned
  EXPECT_EQ(At(img, 1400, 640), glm::u8vec3(0, 255, 0));
  EXPECT_EQ(At(img, 1400, 440), glm::u8vec3(0, 0, 0));
  EXPECT_EQ(At(img, 1300, 560), glm::u8vec3(0, 255, 0));
}
