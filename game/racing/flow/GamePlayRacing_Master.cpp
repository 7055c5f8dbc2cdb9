/*
 * Drives a race from its icon to its tear-down through request flags that Update polls in a fixed
 * order. Zone contacts, map picks and named joins fill the shared RacingDataProfile selection.
 * Joining raises its SetupRacing flag, which Update turns into SetupNewRace and, once the template
 * is loaded behind the fade, into SetupRace_Ai_Player. The hand-over and the car's release wait
 * for SetupRaceToGetReady and EnablePlayer, which no method here raises. A replay destroys the
 * race objects and raises SetupRacing again, so it takes the same path without the join button.
 */
#include "game/racing/flow/GamePlayRacing_Master.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Documents.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/physics/RigidBody.h"
#include "engine/ui/Button.h"
#include "game/cars/mechanics/Car_BrakeAssistant.h"
#include "game/cars/mechanics/Car_LaunchController.h"
#include "game/cars/mechanics/Car_Skills.h"
#include "game/cars/physics/Car.h"
#include "game/cars/physics/CarController.h"
#include "game/cars/profiles/Car_Profile.h"
#include "game/cars/profiles/DriftingCar_PerformanceData.h"
#include "game/cars/profiles/NewStockPerformanceData.h"
#include "game/racing/RacingDataProfile.h"
#include "game/racing/flow/Car_RacingTrigger.h"
#include "game/racing/flow/RaceCard.h"
#include "game/racing/flow/RacingSetupManager.h"
#include "game/racing/hud/DragRace_HUD.h"
#include "game/racing/icons/Billboard.h"
#include "game/racing/icons/RaceIconProfile.h"
#include "game/racing/icons/RacesContainer_Ref.h"
#include "game/racing/progress/ProgressSplineController.h"
#include "game/racing/progress/SplineInfo.h"
#include "game/racing/results/GamePlay_RacingStatus_Master.h"
#include "game/racing/results/Gameplay_FinishLineCamera_Master.h"
#include "game/racing/series/ChallengeSeries_Racing.h"
#include "game/racing/series/ChallengeSeries_Racing_Master.h"
#include "game/racing/types/Player_AutoDrive.h"
#include "game/racing/types/RaceTypeComponent.h"
#include "game/shell/controls/ControlsSettings_Master.h"
#include "game/shell/settings/GameplaySettings_Master.h"
#include "game/shell/settings/OptionLists.h"
#include "game/shell/startup/ScreenFade_Master.h"
#include "game/shell/texts/LanguageTable.h"
#include "game/shell/texts/Languages_Master.h"
#include "game/shell/ui/Shared_Ui_Master.h"
#include "game/world/navigator/GamePlayMap_Master.h"
#include "game/world/navigator/GamePlay_MapIndicator_Master.h"
#include "game/world/pause/GameplayPause_Master.h"
#include "game/world/points/PlayerPointsCollector_Master.h"
#include "game/world/start/Gameplay_Master.h"
#include "game/world/traffic/Gameplay_AiTraffic_Master.h"
#include "game/world/triggers/Car_ActionsTrigger.h"
#include "game/world/tutorial/Tutorial_Master.h"

namespace velmora {

VELMORA_COMPONENT(GamePlayRacing_Master);

namespace {

Shared_Ui_Master* Ui() { return Shared_Ui_Master::instance.get(); }

void ShowCarHudSettings(bool on) {
  if (auto* page = GameplaySettings_Master::instance.get()) SetActive(page->GameplaySettings_CarHUD_AdditionalSettingsMenu, on);
}

// The icon is only the handle here: the button is looked up from the icon's object through its
// parents, and nothing happens when the UI, the icon or the button is absent.
void TyreButtonInteractable(bool on) {
  Shared_Ui_Master* ui = Ui();
  if (Button* b = ui && ui->TiresUsageIcon ? ui->TiresUsageIcon->gameObject()->GetComponentInParent<Button>() : nullptr)
    b->interactable = on;
}

// The races' icons leave the world during a race and come back after it.
void RaceIconsAway(bool away) {
  ChallengeSeries_Racing_Master* master = ChallengeSeries_Racing_Master::instance.get();
  // The conditional picks which of the two request flags is written, so one call raises one flag
  // and leaves the other as it was.
  if (auto* icons = master ? master->gameObject()->GetComponentInChildren<RacesContainer_Ref>(true) : nullptr)
    (away ? icons->DisableRacesContainer : icons->EnableRacesContainer) = true;
}

void PauseRacing(bool on) {
  if (GameplayPause_Master* pause = GameplayPause_Master::instance.get()) pause->inRacing = pause->inRacingStage = on;
}

// The torque the car's build gives it: the drift build's record wins over the stock one.
float BuildTorqueScale(GameObject* car, float otherwise) {
  // The fallback survives when neither record is present and enabled. The drift record is read
  // second so that it overwrites the stock one: stock 1.2 and drift 1.4, both enabled, give 1.4,
  // while a disabled drift component leaves 1.2.
  float scale = otherwise;
  if (auto* stock = car->GetComponent<NewStockPerformanceData>(); stock && stock->enabled())
    scale = stock->stockPerformanceProfile.TorqueScale;
  if (auto* drift = car->GetComponent<DriftingCar_PerformanceData>(); drift && drift->enabled())
    scale = drift->driftPerformanceProfile.TorqueScale;
  return scale;
}

}  // namespace

void GamePlayRacing_Master::Awake() {
  // The first launcher keeps both static pointers; a later one leaves them untouched while the
  // first is alive.
  if (instance) return;
  instance = this;
  current = this;
}

void GamePlayRacing_Master::Start() {
  MillisecondsFactor = kMillisecondsFactor;
  if (Shared_Ui_Master* ui = Ui(); ui && ui->JoinRaceButton)
    ui->JoinRaceButton->onClick.AddListener([this] { GameplayRacingMaster_JoinRace(); });
}

GameObject* GamePlayRacing_Master::MapPlayer() {
  return Gameplay_Master::instance ? Gameplay_Master::instance->Player.get() : nullptr;
}

// The order carries meaning. A selection taken this frame can load and reach the grid in the same
// frame if the fade is already full. Hiding runs after showing and releasing after holding, so
// when both requests of a pair are raised in one frame, the card ends up hidden and the car ends
// up free. The replay's tear-down runs after TakeSelection, so its new request is taken up on the
// next frame.
void GamePlayRacing_Master::Update() {
  TakeSelection();
  LoadRace();
  SetupAiPlayer();
  HandOver();
  TearDownForReplay();
  TearDownOnQuit();
  ShowCard();
  HideCard();
  HoldPlayer();
  ReleasePlayer();
}

// ---- The world's view ----

void GamePlayRacing_Master::CopySelection(RaceIconProfile& icon, bool fromStop) {
  // Nothing is written without a selection or a race definition, and raceIcon_Ref then keeps its
  // former icon.
  RacingDataProfile* selection = RacingDataProfile::instance.get();
  if (!selection || !icon.RacingTypesProfile) return;
  const RacingTypesProfile& race = *icon.RacingTypesProfile;
  selection->RacingTypesProfile = icon.RacingTypesProfile;
  selection->RaceContainerPath = icon.RaceContainerPath;
  selection->RacingCategory = RacingTypesProfile::CategoryName(race.racingCategories);
  selection->RacingType = RacingTypesProfile::TypeName(race.racingTypes);
  selection->RacingIndx = race.RaceIndx;
  // A stop and a pick fill different fields. The stop marks the selection as standing at a race,
  // which is what RaceCardLive reports, and leaves the list index and the stage for the join to
  // write. A pick fills those two but not isKingRace, so JoinRaceAt sets that itself.
  if (fromStop) {
    selection->isKingRace = icon.isKingRace;
    selection->inRacingStop = true;
  } else {
    selection->RacingListedIndx = icon.RacingListedIndx;
    selection->CarDifficultyLvl_Stage = race.CarDifficultyLvl_Stage;
  }
  raceIcon_Ref = &icon;
}

// Returns false only when the zone carries no race icon, so the caller can tell whether the
// contact belonged to a race. Leaving empties the selection, and the card itself is closed by
// HideCard in a later step of Update.
bool GamePlayRacing_Master::RaceZone(Car_ActionsTrigger& trigger, GameObject* zone, Contact contact) {
  RaceIconProfile* icon = zone ? zone->GetComponent<RaceIconProfile>() : nullptr;
  if (!icon) return false;
  RacingDataProfile* selection = RacingDataProfile::instance.get();
  if (contact == Contact::Exit) {
    trigger.raceIcon_Ref = nullptr;
    if (selection) {
      selection->RacingTypesProfile = nullptr;
      selection->isKingRace = false;
      selection->RaceContainerPath.clear();
      selection->RacingCategory.clear();
      selection->RacingType.clear();
      selection->RacingIndx = 0;
      selection->inRacingStop = false;
    }
    trigger.CheckRaceDataIndx = 0;
    HideRaceDetailsNow = true;
    return true;
  }
  trigger.raceIcon_Ref = zone;
  CopySelection(*icon, true);
  if (contact == Contact::Stay) {
    if (selection && icon->RacingTypesProfile) selection->CarDifficultyLvl = icon->RacingTypesProfile->CarDifficultyLvl;
    // Repeated contacts may queue several of these requests. The first one shown sets
    // ShowRaceDetailsIndx to 1 and the later ones then do nothing. A request that fires after the
    // car has left finds raceIcon_Ref cleared by HideCard and is dropped as well.
    Invoke(kShowCardDelay, [this] { ShowRaceDetailsNow = true; });
    trigger.CheckRaceDataIndx = 1;
  }
  return true;
}

bool GamePlayRacing_Master::PickRace(GameObject* picked) {
  RaceIconProfile* icon = picked ? picked->GetComponent<RaceIconProfile>() : nullptr;
  GameObject* car = MapPlayer();
  // CarInRace reads the car's own trigger, so a race picked on the map is refused while the player
  // is already racing.
  if (!icon || !car || CarInRace(car)) return false;
  CopySelection(*icon, false);
  ShowRaceDetailsNow = true;
  return true;
}

bool GamePlayRacing_Master::RaiseMapIcons(GameObject* mapCamera) {
  ChallengeSeries_Racing* series = ChallengeSeries_Racing::instance.get();
  GameObject* container = series ? series->Active_Boss_WorldRaces_Container.get() : nullptr;
  std::vector<RaceIconProfile*> icons;
  if (container) icons = container->GetComponentsInChildren<RaceIconProfile>(true);
  // Leaving before the clear keeps the stored poses intact when there is nothing to raise.
  if (icons.empty()) return false;
  raisedIcons_.clear();
  for (RaceIconProfile* icon : icons) {
    Transform* t = icon->transform();
    // The pose is stored before it is changed, since LowerMapIcons has no other record of it. An
    // icon at local height 2 and scale 1 is stored that way and then stands at height 12 with
    // scale 50. Raising twice without lowering in between would store the raised pose as the home
    // pose.
    raisedIcons_.push_back({icon->gameObject(), t->localPosition(), t->localScale()});
    t->SetLocalPosition(t->localPosition() + glm::vec3(0.0f, kMapIconRise, 0.0f));
    t->SetLocalScale(glm::vec3(kMapIconScale));
    if (Billboard* board = icon->gameObject()->GetComponentInChildren<Billboard>(true)) {
      board->Billboard_Pin_Active = false;
      board->Billboard_Minimap_Physical_Icon_Active = true;
      board->Player = mapCamera;
    }
  }
  return true;
}

// The icons go back to where they stood before the map raised them.
bool GamePlayRacing_Master::LowerMapIcons(GameObject* car) {
  for (const Raised& r : raisedIcons_) {
    // An icon may have been destroyed while the map was open; its reference is then empty and the
    // entry is skipped.
    if (!r.icon) continue;
    r.icon->transform()->SetLocalPosition(r.localPosition);
    r.icon->transform()->SetLocalScale(r.localScale);
    if (Billboard* board = r.icon->GetComponentInChildren<Billboard>(true)) {
      board->Billboard_Pin_Active = true;
      board->Billboard_Minimap_Physical_Icon_Active = false;
      board->Player = car;
    }
  }
  raisedIcons_.clear();
  return true;
}

bool GamePlayRacing_Master::CarInRace(GameObject* car) const {
  const Car_RacingTrigger* trigger = car ? car->GetComponent<Car_RacingTrigger>() : nullptr;
  return trigger && trigger->inRacing;
}

bool GamePlayRacing_Master::RaceCardLive() const {
  const RacingDataProfile* selection = RacingDataProfile::instance.get();
  return selection && selection->inRacingStop;
}

bool GamePlayRacing_Master::DragGaugeLive() const {
  const DragRace_HUD* gauge = DragRace_HUD::instance.get();
  return gauge && gauge->isDragRaceMode;
}

void GamePlayRacing_Master::RespawnOnRaceLine() {
  // Only raises a request on the progress controller; without a controller in the scene the call
  // has no effect.
  if (ProgressSplineController* watch = ProgressSplineController::instance.get()) watch->DetectPlayerFromSplineInfoObject = true;
}

// ---- The race card ----

void GamePlayRacing_Master::Refuse(const std::string& key, const std::string& fill, bool hideCard) {
  Shared_Ui_Master* ui = Ui();
  if (!ui) return;
  if (hideCard) SetActive(ui->WorldRacingContainer, false);
  // The message box is shared and written as plain text by every screen.
  const Languages_Master* languages = Languages_Master::instance.get();
  // Without a language master the key itself is shown, so the player still gets a message. The
  // fill goes into the text through LanguageTable::Fill; callers with nothing to insert pass an
  // empty string.
  OptionLists::ShowPlain(ui->MessagesText, LanguageTable::Fill(languages ? languages->TextOf(key) : key, fill));
  SetActive(ui->MessageContainer, true);
  SetActive(ui->Yes_No_Container, false);
  SetActive(ui->Okay_Container, false);
  // The UI is looked up again when the timer fires rather than captured, because it may be gone
  // three seconds later.
  Invoke(kMessageTime, [] {
    if (Shared_Ui_Master* u = Ui()) {
      OptionLists::ShowPlain(u->MessagesText, "");
      SetActive(u->MessageContainer, false);
    }
  });
}

void GamePlayRacing_Master::ShowCard() {
  if (!ShowRaceDetailsNow) return;
  // The request is consumed before the checks, so one that cannot be served is dropped instead of
  // being retried every frame.
  ShowRaceDetailsNow = false;
  RaceIconProfile* icon = raceIcon_Ref.get();
  // ShowRaceDetailsIndx is the latch for one showing per visit: it goes to 1 after a card or a
  // refusal and back to 0 in HideCard or on joining. Without it, each repeated contact would
  // rebuild the card or repeat the refusal.
  if (!icon || ShowRaceDetailsIndx != 0 || !icon->RacingTypesProfile) return;
  GameObject* car = MapPlayer();
  const Car_Profile* profile = car ? car->GetComponent<Car_Profile>() : nullptr;
  const RacingTypesProfile& race = *icon->RacingTypesProfile;
  Shared_Ui_Master* ui = Ui();
  // A car without a profile is judged as class 0 and not a drift car.
  const RaceCard::Verdict verdict =
      RaceCard::Check(profile ? profile->CarDifficultyLvl : 0, profile && profile->isDriftCar, race);
  if (verdict == RaceCard::Verdict::ClassTooLow) {
    // This refusal names the class the race asks for and leaves the card container as it is, while
    // the other refusals close it.
    Refuse(RaceCard::kClassKey, RaceCard::ClassName(RacesClassesGuide, race.CarDifficultyLvl), false);
  } else if (verdict != RaceCard::Verdict::Accepted) {
    Refuse(RaceCard::MessageKey(verdict), {}, true);
  } else if (ui) {
    // A negative index means no sprite was found, and the icons then keep their present picture.
    // One index serves both the header and the base list, so the base list needs its own bound
    // check: index 5 with four base sprites changes the header icon only.
    const int header = RaceCard::SpriteIndex(ui->RaceCard_RaceTypes_Header, RaceCard::HeaderName(race, icon->isKingRace));
    if (header >= 0) {
      if (ui->RaceCard_RaceTypeHeaderIcon) ui->RaceCard_RaceTypeHeaderIcon->sprite = ui->RaceCard_RaceTypes_Header[static_cast<size_t>(header)];
      if (ui->RaceCard_RaceTypeBaseIcon && header < static_cast<int>(ui->RaceCard_RaceTypes_Base.size()))
        ui->RaceCard_RaceTypeBaseIcon->sprite = ui->RaceCard_RaceTypes_Base[static_cast<size_t>(header)];
    }
    const int band = RaceCard::SpriteIndex(ui->RaceCard_RaceCarLevels,
                                           Racing_CarsRank_Profile::StageName(race.racing_CarsRank_Profile.carRank_Stage));
    if (band >= 0 && ui->RaceCard_CarRank_Icon) ui->RaceCard_CarRank_Icon->sprite = ui->RaceCard_RaceCarLevels[static_cast<size_t>(band)];
    OptionLists::ShowPlain(ui->RaceCard_MoneyRewardText, RaceCard::MoneyText(race.RaceReward_Money));
    OptionLists::ShowPlain(ui->RaceCard_RaceDistanceText, RaceCard::DistanceText(race.Distance));
    OptionLists::ShowPlain(ui->RaceCard_Player_CarScoreLevelText, RaceCard::LevelText(profile ? profile->CarLevel : 0.0f));
    OptionLists::ShowPlain(ui->RaceCard_Recommended_CarScoreLevelText,
                           std::to_string(race.racing_CarsRank_Profile.RecommendedRank));
    SetActive(ui->RaceCard_CompletedIcon, icon->isRaceCompleted);
    SetActive(ui->WorldRacingContainer, true);
  }
  // Set after a refusal too, so the nitrous button and the minimap stay hidden in both cases until
  // HideCard brings them back.
  ShowRaceDetailsIndx = 1;
  if (ui) {
    SetActive(ui->Controller_Nitrous, false);
    SetActive(ui->MinimapHUDContainer, false);
  }
}

void GamePlayRacing_Master::HideCard() {
  if (!HideRaceDetailsNow) return;
  raceIcon_Ref = nullptr;
  ShowRaceDetailsIndx = 0;
  if (Shared_Ui_Master* ui = Ui()) {
    SetActive(ui->WorldRacingContainer, false);
    SetActive(ui->Controller_Nitrous, true);
    SetActive(ui->MinimapHUDContainer, true);
    const ControlsSettings_Master* controls = ControlsSettings_Master::instance.get();
    // The gearbox control comes back only for a manual gearbox; without a settings page it is
    // shown.
    SetActive(ui->Controller_Gearbox, !(controls && controls->isAutoGearbox));
    if (ui->MessageContainer && ui->MessageContainer->activeSelf()) SetActive(ui->MessageContainer, false);
  }
  HideRaceDetailsNow = false;
}

// ---- Joining and setting up ----

void GamePlayRacing_Master::GameplayRacingMaster_JoinRace() {
  RaceIconProfile* icon = raceIcon_Ref.get();
  RacingDataProfile* selection = RacingDataProfile::instance.get();
  // inRacing turns true in TakeSelection, not here, and from then on it blocks another join until
  // it is cleared.
  if (!icon || !icon->RacingTypesProfile || !selection || inRacing) return;
  if (GamePlayMap_Master* map = GamePlayMap_Master::instance.get(); map && map->MapNavigatorActive)
    map->DisableMapNavigator_ToJoinRaceNow = true;
  if (GamePlay_MapIndicator_Master* pins = GamePlay_MapIndicator_Master::instance.get(); pins && pins->MapPin)
    pins->RemovePinNow = true;
  ShowRaceDetailsIndx = 0;
  if (Tutorial_Master* lessons = Tutorial_Master::instance.get()) lessons->disableTutorialsList = true;
  if (PlayerPointsCollector_Master* points = PlayerPointsCollector_Master::instance.get()) {
    points->FadeOut = true;
    points->FadeAll = true;
    points->Quick_Calculate_Reset_Points = true;
  }
  Invoke(kTrafficAwayDelay, [] {
    if (Gameplay_AiTraffic_Master* traffic = Gameplay_AiTraffic_Master::instance.get()) traffic->ShowTraffic(false);
  });
  if (ScreenFade_Master* fade = ScreenFade_Master::instance.get()) fade->FadeIn = true;
  if (GamePlay_RacingStatus_Master* results = GamePlay_RacingStatus_Master::instance.get())
    results->isPlayedRace = icon->isRaceCompleted;
  // Written again from the icon because a stop does not fill the list index or the stage.
  // SetupRacing comes after the data it announces, and TakeSelection picks it up in Update.
  selection->RacingTypesProfile = icon->RacingTypesProfile;
  selection->RacingListedIndx = icon->RacingListedIndx;
  selection->CarDifficultyLvl_Stage = icon->RacingTypesProfile->CarDifficultyLvl_Stage;
  selection->inRacingStop = false;
  selection->SetupRacing = true;
  if (Shared_Ui_Master* ui = Ui()) {
    SetActive(ui->ObjectivesMessagesContainer, false);
    SetActive(ui->DynamicMiniMapIndicatorsContainer, false);
    SetActive(ui->StaticMinimapIndicatorContainer, false);
  }
  TyreButtonInteractable(false);
  // Delayed by a second like the traffic, while the fade begins at once.
  Invoke(kIconsAwayDelay, [] { RaceIconsAway(true); });
  ShowCarHudSettings(false);
}

void GamePlayRacing_Master::TakeSelection() {
  RacingDataProfile* selection = RacingDataProfile::instance.get();
  if (!selection || !selection->SetupRacing) return;
  // The names, rewards and distance are copied into the launcher, where LoadRace and HandOver read
  // them later. Without a race definition the reward fields keep their previous values. The
  // definition itself is not copied: both methods fetch it from the selection again.
  RaceContainerPath = selection->RaceContainerPath;
  RacingCategory = selection->RacingCategory;
  RacingIndx = selection->RacingIndx;
  RacingType = selection->RacingType;
  if (const RacingTypesProfile* race = selection->RacingTypesProfile.get()) {
    RaceReward_Money = race->RaceReward_Money;
    RaceReward_XP_Points = race->RaceReward_XP_Points;
    RaceReward_Golds = race->RaceReward_Golds;
    RacingDistance = race->Distance;
  }
  Player = MapPlayer();
  // The previous grid is told to go before the new template is loaded, since the static instance
  // still points to the old one at this moment.
  if (RacingSetupManager* earlier = RacingSetupManager::instance.get()) earlier->DestroyOnLoadAnotherRace = true;
  inRacing = true;
  SetupNewRace = true;
  // TearDownOnQuit uses this as the delay before the switched-off opponents are destroyed.
  DestroyRaceAiTimer = kAiDestroyDelay;
  PauseRacing(true);
  selection->SetupRacing = false;
}

// Both categories name their templates alike below their series ("Races/QucikRaces/<series>/
// <ladder>/..." for the quick races); a template that cannot be loaded gives the race up.
void GamePlayRacing_Master::LoadRace() {
  if (!SetupNewRace) return;
  ScreenFade_Master* fade = ScreenFade_Master::instance.get();
  // SetupNewRace stays raised while the screen is still visible, so the load is tried again each
  // frame: a fade value of 0.98 waits, 1.0 goes on. Without a fade master the load starts at once.
  if (fade && fade->FadeValue < 1.0f) return;
  if (Shared_Ui_Master* ui = Ui()) {
    SetActive(ui->WorldRacingContainer, false);
    SetActive(ui->PointsCollectorContainer, true);
    SetActive(ui->Controller_Nitrous, true);
    SetActive(ui->MinimapHUDContainer, true);
    SetActive(ui->Race_ActionsContainer, false);
    SetActive(ui->WarningMessageContainer, false);
  }
  // Has to come before the new template is instantiated, because afterwards the static instance
  // could be the new track's own spline.
  if (SplineInfo* earlier = SplineInfo::instance.get()) Destroy(earlier->gameObject());
  const RacingDataProfile* selection = RacingDataProfile::instance.get();
  const RacingTypesProfile* race = selection ? selection->RacingTypesProfile.get() : nullptr;
  const ChallengeSeries_Racing* series = ChallengeSeries_Racing::instance.get();
  // A temporary definition serves only to build the path. It takes the category from the selected
  // race and the type and index from the launcher's copies, so the shared definition is never
  // written.
  RacingTypesProfile named;
  if (race) named.racingCategories = race->racingCategories;
  RacingTypesProfile::TypeFromName(RacingType, named.racingTypes);
  named.RaceIndx = RacingIndx;
  const std::string path = series ? named.TemplatePath(series->ChallengeSeriesName, RaceContainerPath) : std::string();
  // Lowered before the load so that a failing template is tried once and then given up, not again
  // every frame. A missing series leaves the path empty and ends in the same way.
  SetupNewRace = false;
  const Template* loaded = race && !path.empty() ? Resources::Load(path) : nullptr;
  GameObject* instanceOf = loaded ? Instantiate(loaded) : nullptr;
  if (!instanceOf) {
    GiveUpRace(path);
    return;
  }
  _RacingTypeObject = path;
  RacingTypeObject = instanceOf;
  SetupRace_Ai_Player = true;
}

// Reached from LoadRace after the join has already changed the screen. It takes back the race and
// pause flags, the minimap indicators, the tyre button, the HUD settings and the icon request,
// then lets the fade open. Clearing inRacing is what allows the next join to pass its guard.
void GamePlayRacing_Master::GiveUpRace(const std::string& path) {
  Log::Error("race: template \"", path, "\" could not be loaded; back to free drive");
  inRacing = false;
  SetupRace_Ai_Player = false;
  PauseRacing(false);
  if (RacingDataProfile* selection = RacingDataProfile::instance.get()) {
    selection->RaceStatus = 0;
    selection->inRacingStop = false;
  }
  if (Shared_Ui_Master* ui = Ui()) {
    SetActive(ui->DynamicMiniMapIndicatorsContainer, true);
    SetActive(ui->StaticMinimapIndicatorContainer, true);
  }
  TyreButtonInteractable(true);
  ShowCarHudSettings(true);
  RaceIconsAway(false);
  if (ScreenFade_Master* fade = ScreenFade_Master::instance.get()) fade->WaitFadeOut = true;
  Refuse(kMissingRaceKey, {}, true);
}

void GamePlayRacing_Master::SetupAiPlayer() {
  if (!SetupRace_Ai_Player) return;
  GameObject* car = Player.get();
  // The request stays raised without a car, so the setup waits for one.
  if (!car) return;
  // A kinematic body is not moved by forces, so the car has to be dynamic before it can drive.
  if (RigidBody* body = car->GetComponent<RigidBody>()) body->isKinematic = false;
  auto* trigger = car->GetComponent<Car_RacingTrigger>();
  // An existing trigger is reused, so a replay does not add a second one to the same car. Its
  // inRacing flag is what CarInRace reports.
  if (!trigger) trigger = car->AddComponent<Car_RacingTrigger>();
  trigger->RacingType = RacingType;
  trigger->inRacing = true;
  // The hold comes 0.75 seconds later through DisablePlayer, while the grid below gets the car at
  // once.
  Invoke(kHoldDelay, [this] { DisablePlayer = true; });
  Invoke(kFinishCameraDelay, [] {
    if (auto* camera = Gameplay_FinishLineCamera_Master::instance.get()) camera->SetupFinishLineCameraContainerNow = true;
  });
  if (RacingTypeObject)
    if (auto* grid = RacingTypeObject->GetComponent<RacingSetupManager>()) {
      grid->Player = car;
      grid->RacingType = RacingType;
      grid->RacingSetupManager_SetupNow = true;
      SetupRace_Ai_Player = false;
    }
}

RaceTypeComponent* GamePlayRacing_Master::RunningRace() const {
  RacingTypesProfile::RacingTypes type;
  // The type has no initial value and may be read only after TypeFromName has returned true; the
  // early return ensures that.
  if (!RacingTypeObject || !RacingTypesProfile::TypeFromName(RacingType, type)) return nullptr;
  // The template may carry several race-type components, also on inactive objects, so the search
  // includes those and compares the type.
  for (RaceTypeComponent* race : RacingTypeObject->GetComponentsInChildren<RaceTypeComponent>(true))
    if (race->type() == type) return race;
  return nullptr;
}

// Runs once per request. The race type gets the car, the rewards, the distance and the definition
// in one record, and the flag drops even when no matching race type is found.
void GamePlayRacing_Master::HandOver() {
  if (!SetupRaceToGetReady) return;
  const RacingDataProfile* selection = RacingDataProfile::instance.get();
  if (RaceTypeComponent* race = RunningRace()) {
    RaceHandOff h;
    h.Player = Player.get();
    h.RaceReward_Money = RaceReward_Money;
    h.RaceReward_XP_Points = RaceReward_XP_Points;
    h.RaceReward_Golds = RaceReward_Golds;
    h.Distance = RacingDistance;
    h.definition = selection ? selection->RacingTypesProfile.get() : nullptr;
    race->Receive(h);
  }
  // Emptied first so that a template without a grid does not keep the previous race's opponents.
  // Both tear-downs work from this list.
  AiCars.clear();
  if (auto* grid = RacingTypeObject ? RacingTypeObject->GetComponent<RacingSetupManager>() : nullptr) AiCars = grid->Ai_ActiveCars;
  SetupRaceToGetReady = false;
}

// ---- Holding and releasing the player's car ----

void GamePlayRacing_Master::HoldPlayer() {
  if (!DisablePlayer) return;
  DisablePlayer = false;
  GameObject* car = Player.get();
  if (!car) return;
  // The build's scale is kept for ReleasePlayer, because the simulation runs at 1 during the hold.
  // With a build scale of 1.4, the car stands at 1 on the grid and gets 1.4 back at the start. A
  // car without an enabled record keeps the scale stored before.
  Player_ActiveTorqueScale = BuildTorqueScale(car, Player_ActiveTorqueScale);
  if (RigidBody* body = car->GetComponent<RigidBody>()) body->drag = 0;
  if (auto* assistant = car->GetComponent<Car_BrakeAssistant>()) assistant->SetEnabled(false);
  if (CarController* hub = car->GetComponent<CarController>()) {
    hub->SetEnabled(true);
    // Simulated input replaces the player's, and the full handbrake keeps the car in place until
    // ReleasePlayer takes both back.
    hub->Sim_AiInput = true;
    hub->_HandbrakeAxis = 1;
  }
  if (auto* launch = car->GetComponent<Car_LaunchController>()) {
    if (auto* skills = car->GetComponentInChildren<Car_Skills>(true)) skills->SetEnabled(false);
    launch->SetEnabled(false);
  }
  if (Car* simulation = car->GetComponent<Car>()) simulation->torqueScale = 1;
}

void GamePlayRacing_Master::ReleasePlayer() {
  if (!EnablePlayer) return;
  EnablePlayer = false;
  GameObject* car = Player.get();
  if (!car) return;
  if (CarController* hub = car->GetComponent<CarController>()) {
    hub->Sim_AiInput = false;
    hub->_HandbrakeAxis = 0;
  }
  auto* stock = car->GetComponent<NewStockPerformanceData>();
  // Launch control returns only to a stock build whose profile enables it. The mere presence of a
  // drift record rules it out, even a disabled one, unlike in BuildTorqueScale, where only enabled
  // records count.
  if (auto* launch = car->GetComponent<Car_LaunchController>();
      launch && !car->GetComponent<DriftingCar_PerformanceData>() && stock && stock->stockPerformanceProfile.isLaunchControlEnable)
    launch->SetEnabled(true);
  if (auto* assistant = car->GetComponent<Car_BrakeAssistant>()) assistant->SetEnabled(true);
  if (Car* simulation = car->GetComponent<Car>()) simulation->torqueScale = Player_ActiveTorqueScale;
  ShowCarHudSettings(true);
}

// ---- Tearing down ----

void GamePlayRacing_Master::ResetPlayerTrigger() {
  // The trigger component stays on the car; only its waypoints start over, ready for SetupAiPlayer
  // to reuse it.
  if (auto* trigger = Player ? Player->GetComponent<Car_RacingTrigger>() : nullptr) trigger->ResetWaypoints();
}

void GamePlayRacing_Master::TearDownForReplay() {
  if (!DestroyRaceComponentsNow_OnReplayRace) return;
  ResetPlayerTrigger();
  // Opponents can be gone already, so each reference is tested before it is destroyed.
  for (const Ref<GameObject>& car : AiCars)
    if (car) Destroy(car.get());
  AiCars.clear();
  if (RacingTypeObject) Destroy(RacingTypeObject.get());
  // Cleared at once so that RunningRace and HandOver cannot reach the old template before LoadRace
  // stores the new one.
  RacingTypeObject = nullptr;
  if (RacingDataProfile* selection = RacingDataProfile::instance.get()) {
    selection->RaceStatus = 0;
    // Starts the same race again from the selection that is still filled in. LoadRace then waits
    // for a full fade as it does after a join.
    selection->SetupRacing = true;
  }
  DestroyRaceComponentsNow_OnReplayRace = false;
}

void GamePlayRacing_Master::TearDownOnQuit() {
  if (!DestroyRaceComponentsNow_OnQuitRace) return;
  ResetPlayerTrigger();
  // Present only when the car carries the auto-drive component. The drag mode and the arrow go
  // immediately, while the component itself lives for another half second.
  if (auto* lane = Player ? Player->GetComponent<Player_AutoDrive>() : nullptr) {
    if (CarController* hub = Player->GetComponent<CarController>()) hub->isDragRaceMode = false;
    if (lane->AutoDriveArrow) Destroy(lane->AutoDriveArrow.get());
    Destroy(lane, kAutoDriveDestroyDelay);
  }
  for (const Ref<GameObject>& car : AiCars)
    if (car) {
      // Opponents vanish from the scene now but are destroyed only after DestroyRaceAiTimer, three
      // seconds as TakeSelection sets it.
      car->SetActive(false);
      Destroy(car.get(), DestroyRaceAiTimer);
    }
  AiCars.clear();
  // The template goes after 0.5 seconds and the results screen is told to close after 0.65, so the
  // request to the screen follows the template's removal.
  if (RacingTypeObject) Destroy(RacingTypeObject.get(), kTemplateDestroyDelay);
  Invoke(kQuitUiDelay, [] {
    if (auto* results = GamePlay_RacingStatus_Master::instance.get()) results->DisableRacing_Ui_OnQuit = true;
  });
  DestroyRaceComponentsNow_OnQuitRace = false;
}

// ---- The command line's join ----

RaceIconProfile* GamePlayRacing_Master::FindRace(const std::string& path) const {
  const size_t slash = path.find('/');
  if (slash == std::string::npos || !Engine::current()) return nullptr;
  // The path is cut at the first slash. "Boss1/Drag_Racing_3" gives the container path "Boss1" and
  // the name "Drag_Racing_3", which fits an icon whose type name is "Drag" and whose index is 3.
  // The comparison is exact, so "Drag_Racing_03" finds nothing, and the first of several equal
  // icons wins.
  const std::string boss = path.substr(0, slash), name = path.substr(slash + 1);
  for (RaceIconProfile* icon : Engine::current()->FindAll<RaceIconProfile>(true)) {
    const RacingTypesProfile* race = icon->RacingTypesProfile.get();
    if (!race || icon->RaceContainerPath != boss) continue;
    if (name == std::string(RacingTypesProfile::TypeName(race->racingTypes)) + "_Racing_" + std::to_string(race->RaceIndx))
      return icon;
  }
  return nullptr;
}

bool GamePlayRacing_Master::JoinRaceAt(const std::string& path) {
  RaceIconProfile* icon = FindRace(path);
  GameObject* car = MapPlayer();
  // The icon is looked up anew and the car may still be missing, so a caller can simply repeat the
  // call on a later frame.
  if (!icon || !car || CarInRace(car) || inRacing) return false;
  CopySelection(*icon, false);
  // A pick does not copy this flag, and an earlier stop may have left another race's value in the
  // selection.
  if (RacingDataProfile* selection = RacingDataProfile::instance.get()) selection->isKingRace = icon->isKingRace;
  GameplayRacingMaster_JoinRace();
  // True tells that the join was passed on, not that the race is running: the template is loaded
  // by later steps of Update.
  return true;
}

}  // namespace velmora
