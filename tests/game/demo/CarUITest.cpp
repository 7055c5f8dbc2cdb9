/*
 * Checks that the demo HUD shows a car's readings correctly, first as values and then as pixels.
 * Most tests write readings into the car, its lap timing or the game manager, call UpdateUI or
 * UpdateTacho directly, and compare texts, fill amounts and panel visibility. Others let the HUD
 * find its car through the demo camera's target and react to the T key over real frames. The last
 * fixture opens a window, draws the scene and counts coloured pixels where the dial, lap panel and
 * throttle bar should be.
 */
#include <gtest/gtest.h>

#include <SDL2/SDL_scancode.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "engine/core/Documents.h"
#include "engine/core/Engine.h"
#include "engine/core/Layers.h"
#include "engine/platform/InputEvents.h"
#include "engine/reflect/Fields.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/ProceduralMesh.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Screenshot.h"
#include "engine/render/Window.h"
#include "game/cars/physics/CarEngine.h"
#include "game/cars/physics/Clutch.h"
#include "game/cars/physics/Gearbox.h"
#include "game/cars/physics/Turbo.h"
#include "game/demo/CarCamera.h"
#include "game/demo/CarUI.h"
#include "game/demo/CompetitorTrigger.h"
#include "game/demo/GameManager.h"
#include "tests/support/CarOnFlatGroundFixture.h"
#include "tests/support/WindowFixture.h"

using namespace velmora;

namespace {

// The packaged HUD over a car on flat ground, followed by a demo camera.
class CarUITest : public CarOnFlatGroundFixture {
 protected:
  void SetUp() override {
    CarOnFlatGroundFixture::SetUp();
    // A failed assertion here ends SetUp, and googletest then skips the test body, so tests may
    // use ui without checking it.
    hudObject = Instantiate(Resources::Load("Demo/HUD"));
    ASSERT_NE(hudObject, nullptr);
    ui = hudObject->GetComponent<CarUI>();
    ASSERT_NE(ui, nullptr);
    // The camera gets no target here, so the HUD has no car of its own until a test assigns one.
    // Tests that pass the car to UpdateUI depend on this: frames they run beforehand don't tie the
    // HUD to it.
    camera = GameObject::Create("DemoCamera")->AddComponent<CarCamera>();
  }
  void PressT() {
    for (bool down : {true, false}) {
      InputEvent e;
      e.type = down ? InputEvent::Type::KeyDown : InputEvent::Type::KeyUp;
      e.scancode = SDL_SCANCODE_T;
      InputEvents::Push(e);
    }
    Run(1.0f / 60);
    Run(0.05f);  // the panels follow on the next physics step
  }
  static bool Shown(const Ref<RectTransform>& panel) { return panel->gameObject()->activeSelf(); }
  static std::string TextOf(const Ref<Text>& t) { return t->text; }

  GameObject* hudObject = nullptr;
  CarUI* ui = nullptr;
  CarCamera* camera = nullptr;
};

// Angle of a needle's turn about the view axis, in -180..180.
float NeedleAngle(const GameObject& needle) {
  // Euler angles come back as 0..360, so a needle at -62.5 degrees reads 297.5 and has to be
  // brought back by a full turn.
  float z = needle.transform()->localEulerAngles().z;
  return z > 180.0f ? z - 360.0f : z;
}

}  // namespace

TEST_F(CarUITest, TheDialTurnsTheNeedleAndFillsByRpm) {
  GameObject* dialOwner = GameObject::Create("Dial");
  // This CarUI has just a needle and a fill assigned, so the test calls UpdateTacho alone rather
  // than the whole UpdateUI.
  auto* own = dialOwner->AddComponent<CarUI>();
  GameObject* needle = GameObject::Create("Needle");
  GameObject* fill = GameObject::Create("Fill");
  own->hud.tacho.needle = needle->AddComponent<RectTransform>();
  own->hud.tacho.fill = fill->AddComponent<RectTransform>();
  // The dial is handed only the fill's RectTransform, so it has to find this Image on the same
  // object.
  auto* fillImage = fill->AddComponent<Image>();
  Spawn();
  Run(0.1f);

  // With the defaults the needle eases toward 4000 rpm: half way from 125 to -125 degrees.
  for (int i = 0; i < 200; ++i) {
    car->rpm = 4000.0f;
    own->UpdateTacho(*car);
  }
  EXPECT_NEAR(NeedleAngle(*needle), 0.0f, 0.01f);
  EXPECT_NEAR(fillImage->fillAmount, 0.25f, 1e-4f);

  // Angle is 125 - 250 * rpm / 8000 and fill is 0.5 * rpm / 8000, both held at their ends outside
  // 0..8000. At 2000 rpm that gives 62.5 degrees, which flip negates, and a fill of 0.125.
  struct Case {
    float rpm;
    bool flip;
    float angle, fill;
  } cases[] = {{0, false, 125, 0}, {8000, false, -125, 0.5f}, {12000, false, -125, 0.5f},
               {-500, false, 125, 0}, {2000, true, -62.5f, 0.125f}};
  // With smoothing off a single call reaches the target, so each case is independent of the
  // needle's previous position.
  own->hud.tacho.smooth = false;
  for (const Case& c : cases) {
    own->hud.tacho.flip = c.flip;
    car->rpm = c.rpm;
    own->UpdateTacho(*car);
    EXPECT_NEAR(NeedleAngle(*needle), c.angle, 0.01f) << c.rpm << " rpm";
    EXPECT_NEAR(fillImage->fillAmount, c.fill, 1e-5f) << c.rpm << " rpm";
  }
}

// The speed digits stand where the needle never passes: off its hub and out of its sweep at
// every reading, inside their own box.
TEST_F(CarUITest, TheSpeedDigitsStayClearOfTheNeedle) {
  RectTransform* needle = ui->hud.tacho.needle.get();
  GameObject* hubObject = engine->FindByPath("DemoHUD/HudPanel/Tacho/Hub");
  ASSERT_NE(needle, nullptr);
  ASSERT_NE(hubObject, nullptr);
  const RectTransform* hub = hubObject->GetComponent<RectTransform>();
  const RectTransform* box = ui->hud.speed->gameObject()->GetComponent<RectTransform>();
  // The needle's local origin is its pivot, the point it turns about, so the digits are measured
  // from there.
  const glm::vec2 pivot = needle->ToCanvas({0.0f, 0.0f});
  const float hubRadius = hub->rect().size.x * 0.5f;
  const UiRect body = needle->rect();  // relative to the pivot
  const CarUI::Dial& dial = ui->hud.tacho;
  // One, two and three digits are tried because the layout moves the glyphs as the text grows; the
  // text must be set before Layout is called.
  for (const char* reading : {"0", "88", "188", "888"}) {
    ui->hud.speed->text = reading;
    const TextLayoutResult& laid = ui->hud.speed->Layout(box->rect().size);
    ASSERT_FALSE(laid.quads.empty());
    EXPECT_LE(laid.extent.x, box->rect().size.x) << reading;
    EXPECT_LE(laid.extent.y, box->rect().size.y) << reading;
    // Starting with the bounds inside out lets the first glyph set both corners.
    glm::vec2 lo(1e9f), hi(-1e9f);
    for (const GlyphQuad& q : laid.quads) {
      lo = glm::min(lo, q.min);
      hi = glm::max(hi, q.max);
    }
    const glm::vec2 origin = box->CanvasRect().min;
    // Samples the digits' joint bounding box every 2 units, so gaps between glyphs have to stay
    // clear as well.
    for (float x = lo.x; x <= hi.x; x += 2.0f)
      for (float y = lo.y; y <= hi.y; y += 2.0f) {
        const glm::vec2 p = origin + glm::vec2(x, y) - pivot;
        ASSERT_GT(glm::length(p), hubRadius) << reading << " under the hub";
        // The loop climbs from maxAngle to minAngle, so maxAngle has to be the smaller number, as
        // with the default -125 and 125. The other way round it would run no checks at all.
        for (float a = dial.maxAngle; a <= dial.minAngle; a += 1.0f) {
          // Instead of turning the needle by a, the point is turned by -a into the needle's
          // unrotated frame, where a plain rectangle test is enough. At a = 90, a point 10 above
          // the pivot becomes (10, 0).
          const float r = glm::radians(-a), c = std::cos(r), s = std::sin(r);
          const glm::vec2 local(c * p.x - s * p.y, s * p.x + c * p.y);
          ASSERT_FALSE(body.Contains(local)) << reading << " under the needle at " << a;
        }
      }
  }
}

TEST_F(CarUITest, TextsTakeTheCarsReadingsInTheirFormats) {
  Spawn();
  Run(0.1f);
  // No frame runs between these writes and UpdateUI, so the simulation cannot replace the values
  // first.
  car->Speed = 123.5f;
  car->rpm = 4321.4f;
  car->gearbox->gear = 3;
  car->turbo->boost = 0.5f;
  car->engine->powerKW = 150.5f;
  car->engine->torque = 312.25f;
  car->newThrottle = 0.75f;
  car->brake = 0.5f;
  car->newClutch = 0.25f;
  car->handbrake = 1.0f;

  struct Case {
    bool titles;
    const char *speed, *gear, *rpm;
  } cases[] = {{true, "Velocity: 124 km/h", "Gear: 3rd", "RPM: 4321"}, {false, "124", "3", "4321"}};
  for (const Case& c : cases) {
    ui->titles = c.titles;
    // Reuses the titles flag for the clutch state, so the two passes cover both of its words.
    car->clutchPlate->engaged = c.titles;
    ui->UpdateUI(*car);
    EXPECT_EQ(TextOf(ui->hud.speed), c.speed);
    EXPECT_EQ(TextOf(ui->hud.gear), c.gear);
    EXPECT_EQ(TextOf(ui->hud.rpm), c.rpm);
    EXPECT_EQ(TextOf(ui->telemetry.clutch), c.titles ? "ENGAGED" : "OPEN");
  }
  const CarUI::TelemetryUI& t = ui->telemetry;
  EXPECT_EQ(TextOf(t.speed), "124");
  EXPECT_EQ(TextOf(t.gear), "3");
  EXPECT_EQ(TextOf(t.rpm), "4321");
  EXPECT_EQ(TextOf(t.boost), "0.50");
  // Halves round up: 150.5 becomes 151 and 312.25 becomes 312.3. Plain printf formatting rounds
  // such ties to even and would give 150 and 312.2.
  EXPECT_EQ(TextOf(t.power), "151 KW");
  EXPECT_EQ(TextOf(t.torque), "312.3 N.m");
  EXPECT_EQ(TextOf(t.rank), "1");
  EXPECT_EQ(TextOf(t.racerCount), "1");
  EXPECT_FLOAT_EQ(t.throttleInput->fillAmount, 0.75f);
  EXPECT_FLOAT_EQ(t.brakeInput->fillAmount, 0.5f);
  EXPECT_FLOAT_EQ(t.clutchInput->fillAmount, 0.25f);
  EXPECT_FLOAT_EQ(t.handbrakeInput->fillAmount, 1.0f);
}

TEST_F(CarUITest, ACarWithoutLapTimingShowsZeroTimesAndLapOne) {
  Spawn();
  Run(0.1f);
  ui->UpdateUI(*car);
  // Without a CompetitorTrigger on the car the times must still be written as zero, not left as
  // the prefab's placeholder or blank.
  for (const Ref<Text>& time : {ui->hud.raceTime, ui->hud.lapTime, ui->telemetry.raceTime, ui->telemetry.lapTime})
    EXPECT_EQ(TextOf(time), "0:00.000");
  EXPECT_EQ(TextOf(ui->hud.lap), "1");
  EXPECT_FALSE(Shown(ui->hud.lastLapPanel));
  EXPECT_FALSE(Shown(ui->hud.bestLapPanel));
}

TEST_F(CarUITest, LapTimingFillsTheLapTextsAndShowsStoredLaps) {
  Spawn();
  auto* timing = car->gameObject()->AddComponent<CompetitorTrigger>();
  timing->SetEnabled(false);  // the test sets the clock
  Run(0.1f);
  // Race time is the total of finished laps plus the running one: 60 + 5.5 = 65.5 s, while the lap
  // time shows the 5.5 alone.
  timing->totalTime = 60.0f;
  timing->ellapsedTime = 5.5f;
  timing->lastTime = 61.25f;
  timing->lastLapStored = true;
  timing->maxLap = 3;
  ui->UpdateUI(*car);
  EXPECT_EQ(TextOf(ui->hud.raceTime), CompetitorTrigger::FormatTime(65.5f));
  EXPECT_EQ(TextOf(ui->hud.lapTime), CompetitorTrigger::FormatTime(5.5f));
  EXPECT_EQ(TextOf(ui->telemetry.raceTime), CompetitorTrigger::FormatTime(65.5f));
  EXPECT_EQ(TextOf(ui->hud.lastLapTime), CompetitorTrigger::FormatTime(61.25f));
  EXPECT_EQ(TextOf(ui->hud.lap), "1") << "before the first lap is done";
  EXPECT_EQ(TextOf(ui->hud.raceLength), "/3");
  EXPECT_TRUE(Shown(ui->hud.lastLapPanel));
  EXPECT_FALSE(Shown(ui->hud.bestLapPanel));
  timing->lap = 2;
  // Only the flag is set, with no best time, which shows that the flag decides whether the panel
  // appears.
  timing->bestLapStored = true;
  // A negative lap limit means no fixed length, so the "/3" has to be cleared, not kept from the
  // previous update.
  timing->maxLap = -1;
  ui->UpdateUI(*car);
  EXPECT_EQ(TextOf(ui->hud.lap), "2");
  EXPECT_EQ(TextOf(ui->hud.raceLength), "") << "an endless session";
  EXPECT_TRUE(Shown(ui->hud.bestLapPanel));
}

TEST_F(CarUITest, TheFlowsDriftScoreShowsAndTheStartingGridHidesBothPanels) {
  auto* flow = GameObject::Create("GameManager")->AddComponent<GameManager>();
  flow->SetEnabled(false);  // only its state and score are read here
  flow->driftScore.driftPoints = 1234.5f;
  flow->driftScore.driftTotalPoints = 98765.4f;
  flow->gameState = GameState::StartingGrid;
  Spawn();
  Run(0.1f);
  // Both toggle positions are tried, since the starting grid has to override whichever panel the
  // player chose.
  for (bool telemetry : {false, true}) {
    ui->toggleTelemetry = telemetry;
    ui->UpdateUI(*car);
    EXPECT_FALSE(Shown(ui->hud.panel));
    EXPECT_FALSE(Shown(ui->telemetry.panel));
  }
  // The score texts are refreshed even while both panels are hidden. 1234.5 rounds up to 1235 and
  // 98765.4 down to 98765.
  EXPECT_EQ(TextOf(ui->telemetry.driftPoints), "1235");
  EXPECT_EQ(TextOf(ui->telemetry.totalDriftPoints), "98765");
  // toggleTelemetry is still true from the loop's last pass, so it is the telemetry panel that
  // comes back.
  flow->gameState = GameState::Racing;
  ui->UpdateUI(*car);
  EXPECT_TRUE(Shown(ui->telemetry.panel));
  EXPECT_FALSE(Shown(ui->hud.panel));
}

TEST_F(CarUITest, FollowsTheCamerasCarAndTTogglesThePanels) {
  Spawn();
  Run(0.2f);
  EXPECT_EQ(ui->car.get(), nullptr) << "the camera follows nothing yet";
  camera->target = car->gameObject();
  Drive(1, 0);
  Run(0.5f);
  ASSERT_EQ(ui->car.get(), car);
  EXPECT_NE(TextOf(ui->hud.speed), "0");
  EXPECT_TRUE(Shown(ui->hud.panel));
  EXPECT_FALSE(Shown(ui->telemetry.panel));
  PressT();
  EXPECT_TRUE(ui->toggleTelemetry);
  EXPECT_FALSE(Shown(ui->hud.panel));
  EXPECT_TRUE(Shown(ui->telemetry.panel));
  PressT();
  EXPECT_FALSE(Shown(ui->telemetry.panel));
  EXPECT_TRUE(Shown(ui->hud.panel));

  // A new car is taken after a Refresh.
  Car* first = car;
  // Spawn points the fixture's car at the new one, so the old pointer has to be saved beforehand.
  Spawn();
  camera->target = car->gameObject();
  Run(0.1f);
  // Changing the camera's target is not enough: the HUD keeps the car it already has until Refresh
  // makes it look again.
  EXPECT_EQ(ui->car.get(), first);
  ui->Refresh();
  Run(0.05f);
  EXPECT_EQ(ui->car.get(), car);
}

namespace {

// The same, drawn in a window with a chase view of the car on a visible ground.
class CarUIRenderTest : public CarOnFlatGroundFixture {
 protected:
  void SetUp() override {
    if (!WindowFixture::HasDisplay()) GTEST_SKIP() << "no display";
    // Must be set before the base SetUp, which starts the engine with these options.
    options.headless = false;
    CarOnFlatGroundFixture::SetUp();
    WindowOptions w;
    // Half of the 1920 x 1080 reference size. The pixel counts below convert with a fixed 0.5, so
    // changing this size means changing them too.
    w.width = 960;
    w.height = 540;
    window = Window::Open(w);
    if (!window) GTEST_SKIP() << "no window could be opened";
  }
  void TearDown() override {
    // googletest runs TearDown even after SetUp has skipped, so the window may be empty here.
    window.reset();
    CarOnFlatGroundFixture::TearDown();
    RenderTexture::ReleaseAll();
  }
  std::unique_ptr<Window> window;
};

}  // namespace

TEST_F(CarUIRenderTest, TheHudDrawsItsDialAndTextsOverTheCar) {
  GameObject* sun = GameObject::Create("Sun");
  sun->AddComponent<Light>();
  sun->transform()->SetEulerAngles({50, -30, 0});
  GameObject::Create("Environment")->AddComponent<RenderSettings>();
  auto* floor = GameObject::Create("Floor")->AddComponent<ProceduralMesh>();
  floor->generator = "Plane";
  floor->parameters = {{"x", 400}, {"z", 400}, {"color", "#5d6b58"}};
  // Called by hand once the generator and parameters are set, because the mesh is built from them.
  floor->Awake();
  GameObject* view = GameObject::Create("Main Camera");
  view->tag = "MainCamera";
  // Clears one bit of the mask, so this view draws the other layers but not the minimap's.
  view->AddComponent<Camera>()->cullingMask = ~(1 << Layers::NameToLayer("Minimap"));
  // This object tells the HUD which car to follow. The picture itself comes from the Main Camera,
  // which is placed by hand below.
  auto* follow = GameObject::Create("DemoCamera")->AddComponent<CarCamera>();
  Spawn();
  follow->target = car->gameObject();
  GameObject* hud = Instantiate(Resources::Load("Demo/HUD"));
  ASSERT_NE(hud, nullptr);
  Drive(1, 0);
  // Every frame is drawn through the software rasteriser: frames of 0.1 s bring the engine up to
  // speed in a few of them (the physics keeps its own step).
  engine->RunFor(1.5f, 0.1f);
  CarUI* ui = hud->GetComponent<CarUI>();
  ASSERT_EQ(ui->car.get(), car);
  EXPECT_GT(car->rpm, 1000.0f);
  glm::vec3 at = car->transform()->position();
  view->transform()->SetPosition(at + glm::vec3(3.5f, 2.2f, -6.5f));
  view->transform()->LookAt(at + glm::vec3(0, 0.6f, 0));

  // Requests a capture and runs a frame so that it gets written, optionally keeps a copy, then
  // deletes the file. The returned pixels are read from the window, not from that file.
  auto shoot = [&](const std::string& name) {
    std::string path = dataDir + "/" + name;
    Screenshot::CaptureScreenshot(path);
    Run(1.0f / 60);
    if (const char* keep = std::getenv("VELMORA_SCREENSHOT_DIR"))
      std::filesystem::copy_file(path, std::string(keep) + "/" + name, std::filesystem::copy_options::overwrite_existing);
    EXPECT_TRUE(std::filesystem::exists(path));
    std::filesystem::remove(path);
    return Screenshot::Read(window->width(), window->height());
  };
  Screenshot::Image img = shoot("demo-hud.png");
  // Pixels in a box given in reference units (origin bottom left), half size in this window.
  auto count = [&](glm::vec2 min, glm::vec2 max, auto pred) {
    int n = 0;
    // A step of 2 reference units is one pixel in this window, so each pixel in the box is counted
    // once.
    for (float x = min.x; x < max.x; x += 2)
      for (float y = min.y; y < max.y; y += 2) {
        // Image rows run from the top while y runs from the bottom, hence the flip: the point
        // (1420, 110) is column 710 and row 539 - 55 = 484.
        int px = static_cast<int>(x * 0.5f), py = img.height - 1 - static_cast<int>(y * 0.5f);
        const uint8_t* p = &img.rgba[(static_cast<size_t>(py) * img.width + px) * 4];
        n += pred(p[0], p[1], p[2]);
      }
    return n;
  };
  // The dial stands at the bottom right: its orange fill and its light labels and needle hub.
  glm::vec2 dialMin(1920 - 60 - 440, 110), dialMax(1920 - 60, 110 + 440);
  EXPECT_GT(count(dialMin, dialMax, [](int r, int g, int b) { return r > 200 && g > 100 && g < 170 && b < 80; }), 200);
  EXPECT_GT(count(dialMin, dialMax, [](int r, int g, int b) { return r > 200 && g > 200 && b > 200; }), 100);
  // The lap panel at the top left carries light texts on its dark face.
  EXPECT_GT(count({40, 1080 - 364}, {500, 1040}, [](int r, int g, int b) { return r > 200 && g > 200 && b > 200; }),
            100);

  // T shows the telemetry instead: the throttle bar is full and green, the dial is gone.
  for (bool down : {true, false}) {
    InputEvent e;
    e.type = down ? InputEvent::Type::KeyDown : InputEvent::Type::KeyUp;
    e.scancode = SDL_SCANCODE_T;
    InputEvents::Push(e);
  }
  Run(0.1f);
  img = shoot("demo-telemetry.png");
  auto green = [](int r, int g, int b) { return g > 180 && r < 120 && b < 170; };
  // The box covers 16 x 140 = 2240 pixels. The bar is full because the throttle from Drive(1, 0)
  // is still applied.
  EXPECT_GT(count({556, 620}, {588, 900}, green), 200);
  // The same test that found over 200 orange pixels before must now find none, so a dial left
  // showing behind the telemetry would fail.
  EXPECT_EQ(count(dialMin, dialMax, [](int r, int g, int b) { return r > 200 && g > 100 && g < 170 && b < 80; }), 0);
}
