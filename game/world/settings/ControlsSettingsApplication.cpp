/*
 * Applies the stored control choices to the on-screen controls, the input mode flags, the settings
 * page and the car's gearbox. Run checks that play is under way, then hands the layout index to
 * Layout, which reads one table row, and the gearbox type to Gearbox. Each target is looked up
 * separately and skipped when absent. Stored values outside the known ones change nothing, and the
 * request is lowered only at the end.
 */
#include "game/world/settings/ControlsSettingsApplication.h"

#include "engine/core/GameObject.h"
#include "game/cars/physics/CarController.h"
#include "game/shell/controls/ControlsSettings_Master.h"
#include "game/shell/controls/General_Controllers_Master.h"
#include "game/shell/settings/Settings_Master.h"
#include "game/shell/ui/Shared_Ui_Master.h"
#include "game/world/pause/GameplayPause_Master.h"
#include "game/world/start/Gameplay_Master.h"

namespace velmora {

[[maybe_unused]] static const bool registered =
    Settings_Master::RegisterApplier(Settings_Master::Part::Controls, &ControlsSettingsApplication::Run);

namespace {
// What each layout shows: 1 shown, 0 hidden, -1 left as it is.
struct LayoutRow {
  int container, arrows, wheel, tilt, gas, brake;
  bool mobile, tiltSteering;
};
// The row's position is the stored layout index, so reordering rows would change what saved
// settings mean.
const LayoutRow kLayouts[] = {
    {1, 1, 0, 0, 1, 1, true, false},        // arrow buttons
    {1, 0, 1, 0, 1, 1, true, false},        // steering wheel
    {1, 0, 0, 1, 1, 0, true, true},         // tilt
    {0, -1, -1, -1, -1, -1, false, false},  // none: pad or keyboard
};

// A missing object is ignored, and so is -1, which lets a row leave a control in its present
// state.
void Set(const Ref<GameObject>& obj, int shown) {
  if (obj && shown >= 0) obj->SetActive(shown == 1);
}
}  // namespace

// Only on the map with the player's car and play running; otherwise the request stays raised
// and is tried again each frame.
void ControlsSettingsApplication::Run(Settings_Master& hub) {
  GameObject* car = Gameplay_Master::instance ? Gameplay_Master::instance->Player.get() : nullptr;
  if (!car || (GameplayPause_Master::instance && GameplayPause_Master::instance->isPause)) return;
  const auto& c = hub.controlsSettings_Database;
  Layout(c.Controls_Ui_Interface_Indx);
  if (ControlsSettings_Master* page = ControlsSettings_Master::instance.get()) {
    // A value other than 0 or 1 leaves the page's switch alone; the clutch below follows the same
    // rule.
    if (c.HorizonTilt == 1)
      page->isTiltHorizonActive = true;
    else if (c.HorizonTilt == 0)
      page->isTiltHorizonActive = false;
  }
  Gearbox(hub, *car, c.GearboxType);
  if (Shared_Ui_Master* ui = Shared_Ui_Master::instance.get()) {
    if (c.Clutch == 1)
      Set(ui->Controller_Clutch, 1);
    else if (c.Clutch == 0)
      Set(ui->Controller_Clutch, 0);
  }
  // Reached only when a car was there and play was running, which is what keeps a request alive
  // through the early return.
  hub.Fetch_ControlsSettings = false;
}

void ControlsSettingsApplication::Layout(int index) {
  if (index < 0 || index >= static_cast<int>(std::size(kLayouts))) return;
  // Index 2, for example, shows the container, the tilt menu and the gas, hides arrows, wheel and
  // brake, and turns tilt steering on. Index 3 hides only the container, so the controls inside
  // keep their own states.
  const LayoutRow& row = kLayouts[index];
  if (Shared_Ui_Master* ui = Shared_Ui_Master::instance.get()) {
    Set(ui->Controllers_Container, row.container);
    Set(ui->Arrows_Steering_ArrowsControl_Menu, row.arrows);
    Set(ui->Arrows_Steering_SteeringControl_Menu, row.wheel);
    Set(ui->Arrows_Steering_TiltBrake_Menu, row.tilt);
    Set(ui->Controller_Gas, row.gas);
    Set(ui->Controller_Brake, row.brake);
  }
  if (General_Controllers_Master* controls = General_Controllers_Master::instance.get()) {
    controls->isMobile = row.mobile;
    // Derived from isMobile so that the two flags are opposites after every valid layout.
    controls->isPC = !row.mobile;
  }
  if (ControlsSettings_Master* page = ControlsSettings_Master::instance.get())
    page->isTiltControlsActive = row.tiltSteering;
}

void ControlsSettingsApplication::Gearbox(Settings_Master& hub, GameObject& car, int type) {
  if (type != 0 && type != 1) return;
  const bool automatic = type == 1;
  if (auto* controller = car.GetComponentInChildren<CarController>(true)) {
    controller->_AutoGearbox = automatic;
    // The mode is stored first and this flag then asks the controller to take it up.
    controller->_SetGearbox = true;
  }
  if (ControlsSettings_Master* page = ControlsSettings_Master::instance.get()) page->isAutoGearbox = automatic;
  // The gearbox control shows for manual shifting only: type 0 shows it, type 1 hides it.
  if (Shared_Ui_Master* ui = Shared_Ui_Master::instance.get()) Set(ui->Controller_Gearbox, automatic ? 0 : 1);
  if (Text* label = hub.Debuger.get())
    label->text = "GearboxType : " + std::to_string(type) + "/" + (automatic ? "True" : "False");
}

}  // namespace velmora
