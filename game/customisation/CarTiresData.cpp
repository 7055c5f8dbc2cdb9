/*
 * Looks after the tyre set of one car: it waits for the account's folders, wears the set down
 * during hard driving and shows what is left on the shared gauge. Update calls each step every
 * frame, and a step returns at once unless its flag or condition holds. Wear lowers the active
 * set, copies the new value to the matching list entries and starts the warning, which
 * WarningBlink shows until WarningReset ends it. Several cars may run this code, so the steps that
 * write the gauge check OwnCar first.
 */
#include "game/customisation/CarTiresData.h"

#include <algorithm>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/io/Files.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/text/NumberFormat.h"
#include "engine/ui/Text.h"
#include "game/cars/mechanics/Car_Handler.h"
#include "game/cars/mechanics/Car_LaunchController.h"
#include "game/cars/physics/Car.h"
#include "game/cars/physics/CarController.h"
#include "game/cars/profiles/Car_Profile.h"
#include "game/cars/profiles/DriftingCar_PerformanceData.h"
#include "game/cars/profiles/NewStockPerformanceData.h"
#include "game/customisation/Car_Customizations_Database.h"
#include "game/cars/body/TireComponent.h"
#include "game/shell/saves/Paths_Master.h"
#include "game/shell/saves/SharedDatabaseProfiles_Master.h"
#include "game/shell/settings/GameThemes_Master.h"
#include "game/shell/ui/ButtonSwitcher.h"
#include "game/shell/ui/Shared_Ui_Master.h"
#include "game/shell/session/DialogueRunner.h"
#include "game/shell/session/MapSession.h"
#include "game/shell/session/TutorialProgress.h"

namespace velmora {

VELMORA_COMPONENT(CarTiresData);

namespace {

constexpr float kWarnUsage = SharedDatabaseProfiles_Master::MinimumTiresUsage;
constexpr float kWornUsage = SharedDatabaseProfiles_Master::ExpiredTiresUsage;

}  // namespace

void CarTiresData::Awake() {
  stock = TyreStock();
  NewTiresSetPack = 1;
  TiresTime_MultiplierFactor = 1.0f;
  // PathSetup does nothing before this timer fires; after that it tries each frame until the paths
  // are ready.
  Invoke(kSetupWait, [this] { SetupPathNow = true; });
}

// The order matters for the gauge: a warning raised by Wear blinks in the same frame, and
// WarningReset runs after WarningBlink so that its white is the colour that stays.
void CarTiresData::Update() {
  PathSetup();
  GaugeFirstTime();
  Wear();
  WarningBlink();
  WarningReset();
  EnableUsage();
  DisableUsage();
  WheelDiscovery();
  Storing();
  TakeOver();
  ReadTyreFiles();
  Fitting();
  ResizeRims(true);
  ResizeRims(false);
  MirrorRightTyres();
  AddNewTires();
  ConfirmSwitch();
  Renewal();
}

Car_Customizations_Database* CarTiresData::Record() const {
  return Car_Customizations_Database::Of(_Car.get(), record_, false);
}

// A usage of 85 gives "85 %" when spaced and "85%" otherwise.
std::string CarTiresData::Percent(int usage, bool spaced) {
  return NumberFormat::Format(usage, "00") + (spaced ? " %" : "%");
}

bool CarTiresData::OnMap() const { return MapSession::Running(); }

// A car without a profile, or one whose profile is a clone, is not the player's own and must not
// touch the gauge.
bool CarTiresData::OwnCar() const {
  Car_Profile* profile = _Car ? _Car->gameObject()->GetComponent<Car_Profile>() : nullptr;
  return profile && !profile->isClone;
}

// The fill is a fraction from 0 to 1. Icon and text are handled separately, so either may be
// missing. With white false the colour is left alone; Wear relies on this, as it would otherwise
// wipe out the red of a blinking warning on each frame.
void CarTiresData::ShowGauge(float fill, const std::string& text, bool white) {
  Shared_Ui_Master* ui = Shared_Ui_Master::instance.get();
  if (!ui) return;
  if (ui->TiresUsageIcon) ui->TiresUsageIcon->fillAmount = fill;
  if (!ui->TiresUsageText) return;
  ui->TiresUsageText->text = text;
  if (GameThemes_Master* theme = GameThemes_Master::instance.get(); white && theme)
    ui->TiresUsageText->color = theme->WhiteColor;
}

// The gauge starts over from the set on the car, in white.
void CarTiresData::ShowSetOnGauge() {
  // The fraction is cut off, not rounded: a usage of 84.6 shows as 84 with a fill of 0.84.
  activeTireUsage = static_cast<int>(activeTireType.TireTypeProfile.TireUsage);
  ShowGauge(activeTireUsage / 100.0f, Percent(activeTireUsage, true), true);
}

// Once the account's folders are known: the player-wide tyre files are read a moment later,
// and a car that has no set yet gets the stock one.
void CarTiresData::PathSetup() {
  if (!SetupPathNow) return;
  Paths_Master* paths = Paths_Master::instance.get();
  // Returning here leaves SetupPathNow up, so the setup is tried again next frame. The flag is
  // lowered only at the end, once every path has been copied.
  if (!paths || !paths->isPathsReady || paths->PlayerData_Database_Path.empty()) return;
  _Car = gameObject()->GetComponentInParent<Car>();
  if (Car_Profile* profile = _Car ? _Car->gameObject()->GetComponent<Car_Profile>() : nullptr) {
    CarName = profile->CarName;
    CarID = std::to_string(profile->CarID);
  }
  PlayerData_Path = paths->PlayerData_Database_Path;
  PurchasedTires_Database_EndPoint = paths->PurchasedTires_EndPoint;
  TiresTypesPacks_Database_EndPoint = paths->TiresTypesPacks_EndPoint;
  TiresPath = paths->inGame_Customizations_Tires_Database_Path;
  TiresTypePath = paths->inGame_Customizations_TiresTypes_Database_Path;
  TiresBrandPath = paths->inGame_Customizations_TiresBrands_Database_Path;
  ClearWheelsComponentsNow = true;
  Invoke(kStockSetWait, [this] { StockSet(); });
  // Reading is scheduled only for a folder that already exists; one created here has nothing in it
  // to read.
  if (Files::IsDirectory(PlayerData_Path)) Invoke(kReadWait, [this] { TiresFileSearching = true; });
  else Files::CreateDirectories(PlayerData_Path);
  SetupPathNow = false;
}

// ---- Wear and the HUD gauge (map only; only the player's own car writes the gauge).

void CarTiresData::GaugeFirstTime() {
  if (!OnMap() || setTiresUsageFirstTime_InGameplayIndx != 0) return;
  if (OwnCar()) ShowSetOnGauge();
  // Set for other cars too, so the check is made once and not on every frame.
  setTiresUsageFirstTime_InGameplayIndx = 1;
}

// The set wears only while the car is driven hard: above 20 on the ground at full throttle.
void CarTiresData::Wear() {
  if (!OnMap() || !TiresUsageActive || !_Car) return;
  auto* controller = _Car->gameObject()->GetComponent<CarController>();
  auto* handler = _Car->gameObject()->GetComponent<Car_Handler>();
  // Either axis at full is enough: a throttle of 1.0 with a combined axis of 0.3 still wears the
  // set. When this returns, the gauge and the grip also stay as they were.
  if (!controller || !handler || controller->Speed <= 20 || !handler->isCarOnGround ||
      (controller->_ThrottleAxis < 1.0f && controller->_ThrottleAndBrakeAxis < 1.0f))
    return;
  // A reference, so the wear below is written straight into the active set.
  TireTypeProfile& set = activeTireType.TireTypeProfile;
  if (set.TireUsage > kWornUsage) {
    // Time gathers only while the car is driven hard and is kept between such stretches. At a
    // factor of 1 a point is lost after a little more than TireUsageWaitingTime times
    // kWearFrameRate seconds; a factor of 2 halves that.
    timer += Time::deltaTime() * TiresTime_MultiplierFactor / kWearFrameRate;
    if (timer > set.TireUsageWaitingTime) {
      set.TireUsage = std::max(set.TireUsage - 1.0f, 0.0f);
      activeTireUsage = static_cast<int>(set.TireUsage);
      // The list holds its own copy of each set, so the new usage has to be copied to every entry
      // of the same type or the two would disagree.
      for (auto& entry : activeTireTypesList.Active_TireTypeProfile_List)
        if (entry.TireTypeProfile.TireType == set.TireType) entry.TireTypeProfile.TireUsage = set.TireUsage;
      timer = 0.0f;
      ApplyActiveTiresTypes_List_Data = true;
      ApplyActiveTiresTypes_PacksData = true;
      // The index acts as a latch: the warning and its hint start once, not again at each further
      // point, until WarningReset sets it back to 0.
      if (set.TireUsage <= kWarnUsage && isTiresWarningActiveIndx == 0) {
        isTiresWarningActive = true;
        Invoke(kHintWait, [this] { Hint(); });
        isTiresWarningActiveIndx = 1;
      }
    }
  }
  // A separate test rather than an else, so the point that reaches the worn limit cuts the grip in
  // the same frame. The value goes to both the launch controller and the rear wheels.
  if (set.TireUsage <= kWornUsage) {
    if (auto* launch = _Car->gameObject()->GetComponent<Car_LaunchController>()) launch->ActiveRearWheelsGrip = kWornGrip;
    _Car->wheelsRear.grip = kWornGrip;
  }
  // The fill stops falling at kWornUsage while the text goes on showing the real number.
  if (OwnCar()) ShowGauge(set.TireUsage > kWornUsage ? activeTireUsage / 100.0f : kWornUsage / 100.0f,
                          Percent(activeTireUsage, false), false);
}

void CarTiresData::WarningBlink() {
  if (!OnMap() || !OwnCar() || !TiresUsageActive || !isTiresWarningActive) return;
  GameThemes_Master* theme = GameThemes_Master::instance.get();
  Shared_Ui_Master* ui = Shared_Ui_Master::instance.get();
  Text* text = ui ? ui->TiresUsageText.get() : nullptr;
  // One cycle is red for kBlinkHalf, white for kBlinkHalf, then one frame that only clears the red
  // timer. The white timer is cleared by the next red frame, so both halves start from zero. If
  // kBlinkHalf were 0.5 and frames took 0.25 s, that would be two red frames, two white ones and
  // one unchanged.
  if (redAlertTimer < kBlinkHalf) {
    whiteAlertTimer = 0.0f;
    if (text && theme) text->color = theme->RedColor;
    redAlertTimer += Time::deltaTime();
  } else if (whiteAlertTimer < kBlinkHalf) {
    if (text && theme) text->color = theme->WhiteColor;
    whiteAlertTimer += Time::deltaTime();
  } else {
    redAlertTimer = 0.0f;
  }
}

void CarTiresData::WarningReset() {
  // The request waits until the car is on the map with wear active.
  if (!isTiresWarningDisabled || !OnMap() || !TiresUsageActive) return;
  if (OwnCar()) {
    Shared_Ui_Master* ui = Shared_Ui_Master::instance.get();
    GameThemes_Master* theme = GameThemes_Master::instance.get();
    if (ui && ui->TiresUsageText && theme) ui->TiresUsageText->color = theme->WhiteColor;
  }
  redAlertTimer = whiteAlertTimer = 0.0f;
  isTiresWarningActive = false;
  // Reopens the latch in Wear, so the next set that runs low warns again.
  isTiresWarningActiveIndx = 0;
  isTiresWarningDisabled = false;
}

void CarTiresData::EnableUsage() {
  if (!enableTiresUsage) return;
  if (OwnCar()) ShowSetOnGauge();
  TiresUsageActive = true;
  enableTiresUsage = false;
}

void CarTiresData::DisableUsage() {
  if (!disableTiresUsage) return;
  // Lowered at once so that one request starts one timer. Wear goes on until that timer fires, so
  // enabling and disabling in the same frame ends with wear off.
  disableTiresUsage = false;
  Invoke(kDisableWait, [this] {
    if (!OwnCar()) return;
    TiresUsageActive = false;
    // A fixed display for the switched-off state, not the usage of the set, which keeps its value.
    ShowGauge(0.1f, "10%", false);
  });
}

// The mechanic's renew hint, the first time a set warns, until the player has seen the quick menu.
void CarTiresData::Hint() {
  TutorialProgress* tutorial = TutorialProgress::current.get();
  Shared_Ui_Master* ui = Shared_Ui_Master::instance.get();
  // Only reads the tutorial mark and does not set it, so the hint can come back with a later
  // warning while the mark is still 0.
  if (!tutorial || tutorial->TiresRenewTutorialsIndx != 0 || !ui) return;
  DialogueRunner::ShowGuideLine(Shared_Ui_Master::GameCharactersKeys::Mechanic, kRenewHint);
  if (ui->TiresUsage_Container_Button)
    if (auto* pointer = ui->TiresUsage_Container_Button->GetComponent<ButtonSwitcher>();
        pointer && pointer->PointerObject)
      pointer->PointerObject->SetActive(true);
}

}  // namespace velmora
