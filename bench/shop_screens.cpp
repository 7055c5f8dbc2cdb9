// The garage's shop screens, headless: how long each takes from its button to usable (its menu
// shown and the equipped card marked; goal 0.3 s), in game time and in wall time, and a rim swap
// and a tyre size swap: the frames from the click until the car shows it (goal: within one frame)
// and the wall time that takes. It reports and never fails.
#include <chrono>
#include <cstdio>
#include <functional>
#include <string>

#include "bench/BenchFolder.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "game/cars/body/TireIndx.h"
#include "game/customisation/CarRimsData.h"
#include "game/customisation/CarTiresData.h"
#include "game/customisation/RimsCatalogue.h"
#include "game/customisation/ShopScreen.h"
#include "game/garage/PlayerCarsMaster.h"
#include "game/shell/ui/Shared_Ui_Master.h"
#include "tests/support/HomeSaves.h"

using namespace velmora;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

using Clock = std::chrono::steady_clock;

double MsSince(Clock::time_point t0) { return std::chrono::duration<double, std::milli>(Clock::now() - t0).count(); }

// Frames until done holds (at most limit game seconds); the frames taken.
int StepUntil(Engine& engine, const std::function<bool()>& done, float limit) {
  const float end = Time::time() + limit;
  int frames = 0;
  while (!done() && Time::time() < end) {
    engine.Step(kFrame);
    ++frames;
  }
  return done() ? frames : -1;
}

GameObject* Find(Engine& engine, const std::string& path) { return engine.FindByPath(path); }

bool Click(Engine& engine, const std::string& path) {
  GameObject* o = Find(engine, path);
  Button* b = o ? o->GetComponent<Button>() : nullptr;
  return b && b->Click();
}

bool Shown(Engine& engine, const std::string& path) {
  GameObject* o = Find(engine, path);
  return o && o->activeInHierarchy();
}

GameObject* ShownCar() { return PlayerCarsMaster::instance ? PlayerCarsMaster::instance->Player.get() : nullptr; }

// From the customisation menu's button until the screen's equipped card is marked, then back.
void Open(Engine& engine, const char* name, const char* button, const char* menu, const char* component) {
  GameObject* masters = Find(engine, "GameMasters");
  auto* shop = masters ? dynamic_cast<ShopScreen*>(masters->GetComponentByName(component)) : nullptr;
  if (!shop) {
    std::printf("open %s: no screen\n", name);
    return;
  }
  shop->OldButton = {};
  const float start = Time::time();
  const auto t0 = Clock::now();
  const bool clicked = Click(engine, std::string("Canvas/CustomizationsMenu/") + button);
  const int frames = clicked ? StepUntil(engine, [&] { return Shown(engine, menu) && shop->OldButton; }, 2.0f) : -1;
  const double wall = MsSince(t0);
  std::printf("open %s: %s game_s %.3f frames %d wall_ms %.1f (goal 0.3 s)\n", name, frames >= 0 ? "done" : "NOT REACHED",
              Time::time() - start, frames, wall);
}

// Leaves the screen, without keeping what a swap previewed.
void Back(Engine& engine, const char* menu) {
  Click(engine, std::string(menu) + "/BackButton");
  engine.Step(kFrame);
  Shared_Ui_Master* ui = Shared_Ui_Master::instance.get();
  if (ui && ui->MessageContainer && ui->MessageContainer->activeInHierarchy() && ui->YesButton) ui->YesButton->Click();
  StepUntil(engine, [&] { return Shown(engine, "Canvas/CustomizationsMenu"); }, 2.0f);
  StepUntil(engine, [] { return false; }, 0.5f);
}

// The frames after the click until the car shows the change (0: in the click itself).
void Swap(const char* name, Engine& engine, const std::function<void()>& click, const std::function<bool()>& shown) {
  const auto t0 = Clock::now();
  click();
  const int frames = StepUntil(engine, shown, 1.0f);
  std::printf("swap %s: %s frames_after_click %d wall_ms %.2f (goal: within one frame)\n", name,
              frames >= 0 ? "done" : "NOT REACHED", frames, MsSince(t0));
}

}  // namespace

int main() {
  const BenchFolder folder;
  // A guest who has done the lessons and owns the Sandstorm.
  if (!HomeSaves::Owner(folder.dir() + "/Resources/", "B1", {{"Velmora", "Sandstorm", 1}}, 50000)) {
    std::printf("shop_screens: the saves could not be written\n");
    return 0;
  }
  Engine engine(EngineOptions{});
  engine.LoadScene("Garage", false);
  const int home =
      StepUntil(engine, [&] { return HomeSaves::AtHome(engine) && HomeSaves::CarsListed(1); }, 20.0f);
  // The screens set themselves up a few seconds after the garage starts.
  StepUntil(engine, [] { return false; }, 6.0f);
  if (home < 0 || !ShownCar() || !Click(engine, "Canvas/HomeMenu/GarageButton")) {
    std::printf("shop_screens: the garage did not come up\n");
    return 0;
  }
  StepUntil(engine, [] { return false; }, 0.2f);
  Click(engine, "Canvas/GarageMenu/CustomizationsButton");
  StepUntil(engine, [] { return false; }, 0.2f);

  struct Screen {
    const char *name, *button, *menu, *component;
  };
  for (const Screen& s : {Screen{"rims", "RimsButton", "Canvas/CarRims_Menu", "RimsSystem"},
                          Screen{"tyres", "TiresButton", "Canvas/CarTires_Menu", "TiresSystem"},
                          Screen{"paint", "PaintsButton", "Canvas/CarPaints_Menu", "PaintingSystem_BodyParts"},
                          Screen{"skins", "SkinsButton", "Canvas/CarSkins_Menu", "SkinsSystem"}}) {
    Open(engine, s.name, s.button, s.menu, s.component);
    if (std::string(s.name) == "rims") {
      CarRimsData* rims = ShownCar()->GetComponentInChildren<CarRimsData>(true);
      const std::string rim = RimsCatalogue::Names().size() > 1 ? RimsCatalogue::Names()[1] : "";
      Swap("rim", engine, [&] { Click(engine, std::string(s.menu) + "/RimsList/Viewport/Content/RimCard1"); },
           [&] { return rims && !rims->FrontRimsObjs.empty() && rims->FrontRimsObjs[0] && rims->FrontRimsObjs[0]->name == rim; });
    }
    if (std::string(s.name) == "tyres") {
      CarTiresData* tyres = ShownCar()->GetComponentInChildren<CarTiresData>(true);
      Click(engine, std::string(s.menu) + "/Tabs/SizeTab");
      StepUntil(engine, [] { return false; }, 0.2f);
      GameObject* slider = Find(engine, std::string(s.menu) + "/TiresOptionsContainer/TiresSizeContainer/FrontTiresSizeSlider");
      Swap("tyre size", engine, [&] { if (slider) slider->GetComponent<Slider>()->SetValue(2.0f); },
           [&] {
             const GameObject* tyre = tyres && !tyres->FrontTyres.empty() ? tyres->FrontTyres[0].get() : nullptr;
             const TireIndx* size = tyre ? tyre->GetComponent<TireIndx>() : nullptr;
             return size && size->Indx == 2;
           });
    }
    Back(engine, s.menu);
  }
  return 0;
}
