/*
 * Takes a map from its load to a drivable car. Timers set in Start raise the first flags, and
 * Update then polls a chain of stages in which each takes its flag down and raises the next: find
 * or spawn the car, bind the streamers to it, choose the normal or the intro start, place the car
 * and activate it. Beside this chain, the streamers' progress is polled until the whole world is
 * in, which releases the intro's autopilot. Player is shared by the stages, and those that need a
 * car wait while it is null.
 */
#include "game/world/start/Gameplay_Master.h"

#include <algorithm>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Documents.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/physics/RigidBody.h"
#include "game/cars/camera/Camera_Master.h"
#include "game/cars/mechanics/Car_Skills.h"
#include "game/cars/profiles/Car_ComponentsProfile.h"
#include "game/cars/profiles/Car_Profile.h"
#include "game/shell/saves/Paths_Master.h"
#include "game/cars/profiles/PlayerCarsCatalogue.h"
#include "game/shell/session/OwnedCars.h"
#include "game/shell/saves/PlayerDataProfile.h"
#include "game/shell/session/NamedComponents.h"
#include "game/shell/settings/GameplaySettings_Master.h"
#include "game/shell/settings/Settings_Master.h"
#include "game/shell/startup/LoadingScreen_Master.h"
#include "game/shell/startup/ScreenFade_Master.h"
#include "game/shell/ui/Shared_Ui_Master.h"
#include "game/world/tutorial/Tutorial_Master.h"
#include "game/world/hud/Gameplay_HUD_Master.h"
#include "game/world/minimap/MinimapIndicators_Master.h"
#include "game/world/pause/GameplayPause_Master.h"
#include "game/world/points/PlayerPointsCollector_Master.h"
#include "game/world/points/PlayerPoints_Convertor_Master.h"
#include "game/world/triggers/Car_ActionsTrigger.h"
#include "game/world/markers/Markers.h"
#include "game/world/start/WorldStreamer.h"
#include "game/world/traffic/Gameplay_AiTraffic_Master.h"

namespace velmora {

VELMORA_COMPONENT(Gameplay_Master);

namespace {

// A released car drops from rest: the physics clears a frozen body's velocities.
void SetKinematic(GameObject* car, bool on) {
  if (!car) return;
  if (auto* body = car->GetComponent<RigidBody>()) body->isKinematic = on;
}

// The first object of the tree with the tag, the root first.
GameObject* TaggedBelow(GameObject* root, const std::string& tag) {
  // The root is read at once, so it must not be null; StartIntro tests the instantiated intro
  // before calling.
  if (root->tag == tag) return root;
  for (Transform* child : root->transform()->children())
    if (GameObject* found = TaggedBelow(child->gameObject(), tag)) return found;
  return nullptr;
}

}  // namespace

void Gameplay_Master::Awake() {
  // The first one to awake keeps both references; a later one leaves them alone.
  if (!instance) {
    instance = this;
    current = this;
  }
}

void Gameplay_Master::Start() {
  // An object tagged as a streamer but carrying none could never count as loaded.
  for (GameObject* o : GameObject::FindGameObjectsWithTag("SceneStreamer")) {
    if (o->GetComponent<WorldStreamer>()) Streamers.push_back(o);
    else Log::Error("map start: \"", o->name, "\" is tagged as a streamer but carries none; left out");
  }
  // Both lists run parallel to Streamers and are indexed with the same i, so a change to Streamers
  // after this point must resize them too.
  StreamersLoadedProgress.assign(Streamers.size(), 0.0f);
  StreamersLoaded.assign(Streamers.size(), 0);
  // The car is looked for after 1.25 seconds and loading progress after 2.5; the loading screen
  // goes at 5 seconds whatever the progress.
  Trigger_GameplayMasterSetup(1.25f);
  Trigger_StreamerSetup(2.5f);
  Trigger_DisableSceneLoading(5.0f);
}

void Gameplay_Master::Update() {
  GPM_Setup();
  GPM_GetPlayerCar();
}

// Runs before GPM_GetPlayerCar, so a car found or a world completed here is acted on in the same
// frame.
void Gameplay_Master::GPM_Setup() {
  FindPlayerCar();
  BindStreamers();
  PollLoadingProgress();
  CountLoadedStreamers();
}

// The order lets a ready car pass through in one frame: ChooseBranch raises GetCarNow,
// PlaceAndWakeCar turns it into ActivatePlayer, and StartActivation takes that.
void Gameplay_Master::GPM_GetPlayerCar() {
  ChooseBranch();
  PlaceAndWakeCar();
  StartActivation();
  WorldLoaded();
}

void Gameplay_Master::Trigger_GameplayMasterSetup(float seconds) {
  Invoke(seconds, [this] { Setup = true; });
}

void Gameplay_Master::Trigger_StreamerSetup(float seconds) {
  Invoke(seconds, [this] { checkLoadingProgress = true; });
}

void Gameplay_Master::Trigger_DisableSceneLoading(float seconds) {
  Invoke(seconds, [] {
    if (auto* loading = LoadingScreen_Master::instance.get())
      if (loading->LoadingScreenContainer) loading->LoadingScreenContainer->SetActive(false);
  });
}

// A map entered straight (the first drive after the quality choice, or a start into the scene)
// brings no car: the player's active car is spawned, or the starter car when none is owned.
GameObject* Gameplay_Master::SpawnEntryCar() {
  OwnedCars* cars = OwnedCars::current.get();
  // Null unless the owned cars have been read and there are some; the starter car is then used.
  const CarsProfiles_Database* owned = cars && cars->isPlayerCarsDataRead && !cars->NoPlayerCars
                                           ? &cars->CarsProfiles_Database
                                           : nullptr;
  const bool ownsOne = owned && !owned->playerCars_Profiles.empty();
  GameObject* car = PlayerCarsCatalogue::Spawn(ownsOne ? owned->playerActiveCar_Database : StarterCar,
                                                     glm::vec3(0.0f, 1.0f, 0.0f));
  if (!car) return nullptr;
  // The tag is what a later FindWithTag looks for, as with a car that came with the map entry.
  car->tag = "Player";
  if (auto* profile = car->GetComponent<Car_Profile>()) profile->isPlayer = true;
  Log::Info("map start: no car came with the map entry; driving the ", ownsOne ? "active" : "starter", " car ",
            car->name);
  return car;
}

// While the player's owned cars are still being read, the entry car waits for them.
bool Gameplay_Master::OwnedCarsPending() {
  OwnedCars* cars = OwnedCars::current.get();
  Paths_Master* paths = Paths_Master::instance.get();
  // Before the paths are ready nothing counts as pending, so a start whose paths never become
  // ready is not held up.
  return cars && paths && paths->isPathsReady && !cars->isPlayerCarsDataRead;
}

void Gameplay_Master::FindPlayerCar() {
  if (!Setup) return;
  Player = GameObject::FindWithTag("Player");
  PlayerDataProfile* profile = PlayerDataProfile::instance.get();
  // In the intro the car comes out of the intro's own object, so none is spawned here and its
  // absence is not logged.
  const bool intro = profile && profile->is_OnIntroGameplay && !Setup_WithoutCarFullReset;
  if (!Player && !Setup_WithoutCarFullReset && !intro) {
    // Setup is still set, so the whole search runs again on the next frame.
    if (OwnedCarsPending()) return;
    Player = SpawnEntryCar();
  }
  // The reference is kept, so the later stages still reach the car after it has lost its tag.
  if (Player && profile && profile->is_OnMultiplayerGameplay) Player->tag = "Untagged";
  if (Player) {
    // The car stays frozen while it is placed, until Disable_Player_isKinematic releases it 1.5
    // seconds after activation.
    SetKinematic(Player.get(), true);
    // Emptied first so that a repeated setup does not list the same spots twice.
    StartPositions.clear();
    for (StartPosition_Ref* s : Engine::current()->FindAll<StartPosition_Ref>(true)) {
      StartPositions.push_back(s);
      // The map's scene is a document of its own, so it names its tutorial spot instead.
      if (!tutorialStartPositions && s->gameObject()->name == kTutorialStartPosition) tutorialStartPositions = s;
    }
  } else if (!intro && !warnedNoCar_) {
    Log::Error("map start: no car tagged \"Player\" on the map; the start waits for one");
    warnedNoCar_ = true;
  }
  // The chain moves on even without a car, since the later stages test Player themselves.
  Setup = false;
  SetupStreamers = true;
  CheckCarNow = true;
}

// Gives null for an index out of range, an object that is gone or one without a streamer, so
// callers check the result.
WorldStreamer* Gameplay_Master::StreamerOf(size_t i) const {
  GameObject* o = i < Streamers.size() ? Streamers[i].get() : nullptr;
  return o ? o->GetComponent<WorldStreamer>() : nullptr;
}

// Without a car the request stays set and is tried again. A streamer that already follows a player
// keeps it.
void Gameplay_Master::BindStreamers() {
  if (!SetupStreamers || !Player) return;
  for (size_t i = 0; i < Streamers.size(); ++i) {
    if (WorldStreamer* s = StreamerOf(i); s && !s->player) {
      s->player = Player;
      s->SetEnabled(true);
    }
    SetupStreamers = false;
  }
}

void Gameplay_Master::ChooseBranch() {
  if (!CheckCarNow) return;
  PlayerDataProfile* profile = PlayerDataProfile::instance.get();
  if (!profile) {
    // CheckCarNow stays set, so the start goes on once a profile appears; the error is logged only
    // the first time.
    if (!warnedNoProfile_) Log::Error("map start: no player profile; the car stays frozen");
    warnedNoProfile_ = true;
    return;
  }
  if (profile->is_OnIntroGameplay && !Setup_WithoutCarFullReset) {
    StartIntro(profile);
    return;
  }
  // The flag is enough even without a car, because PlaceAndWakeCar holds GetCarNow until there is
  // one.
  if (profile->Check_Get_Player_OnGameplay) {
    GetCarNow = true;
  } else if (Player) {
    Log::Warning("map start: the car came without the map-entry flag; starting it anyway");
    GetCarNow = true;
  }
  if (!Setup_WithoutCarFullReset)
    if (Gameplay_AiTraffic_Master* traffic = Gameplay_AiTraffic_Master::instance.get()) {
      traffic->EnableTrafficManagers = true;
      traffic->Trigger_GetTrafficCars = true;
    }
  // The flag is used up here, so it cannot start another map entry by itself.
  profile->Check_Get_Player_OnGameplay = false;
  CheckCarNow = false;
}

// The wanted kind of spot falls back to the other: with the tutorials unfinished and no tutorial
// spot on the map, a random one is used. The result is null only when neither kind is available.
StartPosition_Ref* Gameplay_Master::ChooseStartPosition(bool tutorialsCompleted) const {
  StartPosition_Ref* random = nullptr;
  if (!StartPositions.empty()) {
    int i = Random::Range(0, static_cast<int>(StartPositions.size()));
    random = StartPositions[static_cast<size_t>(i)].get();
  }
  StartPosition_Ref* tutorial = tutorialStartPositions.get();
  StartPosition_Ref* spot = tutorialsCompleted ? random : tutorial;
  return spot ? spot : (random ? random : tutorial);
}

void Gameplay_Master::PlaceAndWakeCar() {
  if (GetCarNow) {
    // Placement waits for a car, as the streamers and the activation do.
    if (!Player) return;
    Tutorial_Master* tutorials = Tutorial_Master::instance.get();
    // The start spot depends on the stored progress.
    if (!Setup_WithoutCarFullReset && tutorials && tutorials->isTutorialsDataLoading) return;
    if (!Setup_WithoutCarFullReset) {
      // Without a Tutorial_Master the tutorials count as unfinished, so the tutorial spot is
      // preferred.
      bool completed = tutorials && tutorials->isTutorialsCompleted_Indx == 1;
      if (StartPosition_Ref* spot = ChooseStartPosition(completed)) {
        Transform* car = Player->transform();
        // As a child with no offset and no rotation of its own, the car takes exactly the spot's
        // pose; it is then detached, keeping that pose, so that it can drive free of the marker.
        car->SetParent(spot->transform(), false);
        car->SetLocalPosition(glm::vec3(0.0f));
        car->SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        car->SetParent(nullptr, true);
      } else {
        Log::Error("map start: the map has no start position; the car starts where it stands");
      }
    }
    if (auto* components = Player->GetComponent<Car_ComponentsProfile>()) components->EnableComponentsNow = true;
    GetCarNow = false;
    ActivatePlayer = true;
  } else if (checkFadeScreen) {
    // The intro's car comes this way: StartIntro has already switched on its components and it
    // needs no start spot, so only the activation is left.
    checkFadeScreen = false;
    ActivatePlayer = true;
  }
}

void Gameplay_Master::StartActivation() {
  if (!ActivatePlayer || !Player) return;
  // Counted from this frame, the car is released at 1.5 seconds, the HUD and camera are set up at
  // 2 and, outside a multiplayer entry, the fade is lifted at 5.5. The later steps rely on the car
  // already being free.
  Invoke(1.5f, [this] { Disable_Player_isKinematic(); });
  Invoke(2.0f, [this] { Enable_GameplayComponents(); });
  PlayerDataProfile* profile = PlayerDataProfile::instance.get();
  if (profile && profile->is_OnMultiplayerGameplay && profile->is_OnMultiplayerGameplayCheck) {
    // The network room takes the car over and fades in by itself.
    if (auto* ui = Shared_Ui_Master::instance.get()) ui->ExcludeMultiplayerComponentsNow = true;
    // Used up here, so a later activation takes the ordinary fade.
    profile->is_OnMultiplayerGameplayCheck = false;
  } else {
    Invoke(5.5f, [this] { Disable_FadeOut(); });
  }
  // Lowered so that the timers are set once per activation.
  ActivatePlayer = false;
}

void Gameplay_Master::StartIntro(PlayerDataProfile* profile) {
  // Both flags drop before the load, so an intro that brings no car is not instantiated again on
  // each frame.
  CheckCarNow = false;
  profile->Check_Get_Player_OnGameplay = false;
  Paths_Master* paths = Paths_Master::instance.get();
  const std::string path = paths ? paths->inGame_IntroComponents_Database_Path : std::string();
  GameObject* intro = Instantiate(Resources::Load(path));
  Player = intro ? TaggedBelow(intro, "Player") : nullptr;
  if (!Player) {
    Log::Error("map start: the intro \"", path, "\" brings no car tagged \"Player\"; the start waits for one");
    return;
  }
  if (auto* components = Player->GetComponent<Car_ComponentsProfile>()) components->EnableComponentsNow = true;
  // The series and its icons wait until the intro is over.
  if (Component* series = NamedComponents::FindInScene("ChallengeSeries_Racing")) series->gameObject()->SetActive(false);
  if (auto* settings = Settings_Master::instance.get()) settings->SetEnabled(true);
  if (auto* hud = GameplaySettings_Master::instance.get()) SetActive(hud->GameplaySettings_CarHUD_AdditionalSettingsMenu, false);
  if (auto* points = PlayerPointsCollector_Master::instance.get()) points->SetEnabled(false);
  if (auto* convertor = PlayerPoints_Convertor_Master::instance.get()) convertor->SetEnabled(false);
  if (auto* pause = GameplayPause_Master::instance.get()) {
    pause->isForcedToDisableComponents_OnContinue = true;
    pause->inRacingStage = true;
    pause->CheckComponentsOnRacingNow = true;
  }
  NamedComponents::SetFlag(NamedComponents::FindInScene("GamePlayRacing_Master"), "inRacing", true);
  if (auto* trigger = Player->GetComponent<Car_ActionsTrigger>()) trigger->disableGasStationTrigger = true;
  if (auto* minimap = MinimapIndicators_Master::instance.get()) {
    minimap->disableDynamicMapIndicatorItems = true;
    minimap->disableStaticMapIndicatorItems = true;
  }
  // Takes the car out of the intro's tree, keeping its place in the world, so that it moves
  // independently of the intro's root.
  Player->transform()->SetParent(nullptr, true);
  SetupStreamers = true;
  // BindStreamers has already had its turn in this frame, when there was no intro car yet, so it
  // is called again here.
  BindStreamers();
  // Sends the car through the second branch of PlaceAndWakeCar, past the choice of a start spot.
  checkFadeScreen = true;
}

// The intro's autopilot starts once the world is in, under a reduced minimap and HUD.
void Gameplay_Master::WorldLoaded() {
  if (!readyToLoadComponents) return;
  // Lowered before the intro is looked for, so an ordinary drive passes here once and changes
  // nothing.
  readyToLoadComponents = false;
  Component* intro = NamedComponents::FindInScene("GameIntro");
  if (!intro) return;
  if (auto* ui = Shared_Ui_Master::instance.get()) {
    SetActive(ui->MiniMapMask, true);
    for (const Ref<GameObject>& o : {ui->MiniMapTextContainer, ui->CarCamera_Button, ui->PlayerMoneyIcon,
                                     ui->TiresUsage_Container_Button})
      SetActive(o, false);
  }
  NamedComponents::SetFlag(intro, "activate_AiPlayer", true);
}

void Gameplay_Master::Disable_Player_isKinematic() { SetKinematic(Player.get(), false); }

void Gameplay_Master::Enable_GameplayComponents() {
  // During the intro, or a setup that keeps the car as it is, these containers are left alone; the
  // HUD and camera setup below is still asked for.
  if (!Setup_WithoutCarFullReset && !NamedComponents::FindInScene("GameIntro"))
    if (auto* ui = Shared_Ui_Master::instance.get()) {
      SetActive(ui->HUDContainer, true);
      SetActive(ui->PointsCollectorContainer, true);
      SetActive(ui->Controllers_Container, true);
    }
  if (auto* hud = Gameplay_HUD_Master::instance.get()) hud->Setup = true;
  if (auto* camera = Camera_Master::instance.get()) camera->Setup = true;
  // Points count in free drive; a lesson switches them on for its own step.
  const Tutorial_Master* tutorial = Tutorial_Master::instance.get();
  const PlayerDataProfile* profile = PlayerDataProfile::instance.get();
  // An index of -1 means no lesson is running: -1 outside the intro switches points on, while an
  // index of 3 switches them off.
  PlayerPointsCollector_Master::SwitchPoints((!tutorial || tutorial->GameplayTutorialsIndx == -1) &&
                                             !(profile && profile->is_OnIntroGameplay));
  inGameplay = true;
}

void Gameplay_Master::Disable_FadeOut() {
  if (Setup_WithoutCarFullReset) return;
  // The skills gather the traffic cars for close calls.
  const PlayerDataProfile* profile = PlayerDataProfile::instance.get();
  // The intro's car gathers no traffic cars, but its fade is still lifted below.
  if (Player && !(profile && profile->is_OnIntroGameplay))
    if (auto* skills = Player->GetComponentInChildren<Car_Skills>(true)) skills->getOtherCars = true;
  if (auto* fade = ScreenFade_Master::instance.get()) fade->WaitFadeOut = true;
}

void Gameplay_Master::PollLoadingProgress() {
  if (!checkLoadingProgress) return;
  // Polling goes on until every streamer is in, so a second streamer that loads later still
  // counts; a progress of exactly 1 is a streamer that is fully in.
  bool anyNew = false;
  for (size_t i = 0; i < Streamers.size(); ++i) {
    WorldStreamer* s = StreamerOf(i);
    if (!s) continue;
    StreamersLoadedProgress[i] = s->LoadingProgress;
    // The stored 1 makes a streamer count as new just once, even though its progress stays at 1.
    if (s->LoadingProgress >= 1.0f && StreamersLoaded[i] == 0) {
      StreamersLoaded[i] = 1;
      anyNew = true;
    }
  }
  if (anyNew) checkLoadingProgressCount = true;
  // all_of is true for an empty list, so the emptiness test is needed to tell no streamers from
  // all streamers loaded.
  if (std::all_of(StreamersLoaded.begin(), StreamersLoaded.end(), [](int v) { return v == 1; }) &&
      !StreamersLoaded.empty())
    checkLoadingProgress = false;
}

void Gameplay_Master::CountLoadedStreamers() {
  if (!checkLoadingProgressCount) return;
  // Counted afresh on every pass: one streamer in out of two is never the whole world.
  LoadingProgressCount = 0;
  for (int loaded : StreamersLoaded) LoadingProgressCount += loaded;
  // With two streamers and one in, the count is 1 and the request stays set; when the second is in
  // it reaches 2, and WorldLoaded runs later in the same update.
  if (LoadingProgressCount >= static_cast<int>(Streamers.size())) {
    readyToLoadComponents = true;
    checkLoadingProgressCount = false;
  }
}

}  // namespace velmora
