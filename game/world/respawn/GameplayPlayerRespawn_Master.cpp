/*
 * Moves the player's car to a respawn point through a chain of flags and timed calls. A request
 * raises Find_Closest_SpwanPointNow; the search widens over successive frames until it has a
 * point, then asks for the black screen. Once the fade is complete the car is frozen, moved,
 * released and shown again by separate delayed calls. The order of those delays matters, because
 * activeRespawnPoint has to last until the move and is cleared when the fade-out starts. Races
 * take another route and leave the placing to MapRaces.
 */
#include "game/world/respawn/GameplayPlayerRespawn_Master.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/physics/RigidBody.h"
#include "engine/ui/Button.h"
#include "game/cars/camera/Camera_Master.h"
#include "game/shell/settings/Settings_Master.h"
#include "game/shell/startup/ScreenFade_Master.h"
#include "game/shell/ui/Shared_Ui_Master.h"
#include "game/world/markers/Markers.h"
#include "game/world/pause/GameplayPause_Master.h"
#include "game/world/session/MapRaces.h"
#include "game/world/start/Gameplay_Master.h"

namespace velmora {

VELMORA_COMPONENT(GameplayPlayerRespawn_Master);

namespace {

void SetKinematic(GameObject* car, bool on) {
  if (!car) return;
  if (auto* body = car->GetComponent<RigidBody>()) body->isKinematic = on;
}

void FadeToBlack() {
  if (auto* fade = ScreenFade_Master::instance.get()) fade->FadeIn = true;
}

void FetchControls() {
  if (auto* settings = Settings_Master::instance.get()) settings->Fetch_ControlsSettings = true;
}


}  // namespace

void GameplayPlayerRespawn_Master::Awake() {
  if (!instance) instance = this;
}

void GameplayPlayerRespawn_Master::Start() {
  Invoke(3.0f, [this] { Setup = true; });
  // The respawn button lives on the HUD's screen, so it is bound here.
  if (auto* ui = Shared_Ui_Master::instance.get())
    if (auto* b = ui->CarReset_Button ? ui->CarReset_Button->GetComponent<Button>() : nullptr)
      b->onClick.AddListener([this] { GPPRM_Find_Closest_SpwanPointGo(); });
}

// The border check runs after the search steps, so a border crossing is searched for on the
// following frame.
void GameplayPlayerRespawn_Master::Update() {
  GPPRM_Setup();
  GPPRM_Find_Closest_SpwanPoint();
  GPPRM_PlayerCrossBoarderWarning();
}

// Runs once, three seconds after Start or as soon after that as Gameplay_Master exists. The
// respawn points are gathered here and not again, so the list reflects the map at that moment.
void GameplayPlayerRespawn_Master::GPPRM_Setup() {
  Gameplay_Master* driver = Gameplay_Master::instance.get();
  if (!Setup || !driver) return;
  Player = driver->Player;
  respawnPoints_Refs.clear();
  for (RespawnPoints_Ref* p : Engine::current()->FindAll<RespawnPoints_Ref>(true)) respawnPoints_Refs.push_back(p);
  Setup = false;
  baseSearchDistance = searchDistance = 150.0f;
}

// Hides the driving controls and the HUD first, and restores the camera angle and control settings
// two seconds later whether or not a race is on.
void GameplayPlayerRespawn_Master::GPPRM_Find_Closest_SpwanPointGo() {
  if (auto* ui = Shared_Ui_Master::instance.get())
    if (ui->Controllers_Container) ui->Controllers_Container->SetActive(false);
  GameplayPause_Master::ShowCarHudSettings(false);
  Invoke(2.0f, [this] { ResetPlayer_ControlsNow = true; });
  // In a race the progress spline puts the car back on the race line.
  GameplayPause_Master* pause = GameplayPause_Master::instance.get();
  // Returning here keeps the search flag down, so the nearest respawn point does not compete with
  // the race line.
  if (pause && pause->inRacing) {
    if (MapRaces* races = MapRaces::current.get()) races->RespawnOnRaceLine();
    return;
  }
  Find_Closest_SpwanPointNow = true;
}

// After one crossing is accepted, others are held off for 1.25 seconds. A warning raised in that
// time is not cleared here, so it takes effect when the pause ends.
void GameplayPlayerRespawn_Master::GPPRM_PlayerCrossBoarderWarning() {
  if (!isCrossBoarderWarning || CrossBoarderWarningIndx != 0) return;
  Find_Closest_SpwanPointNow = true;
  CrossBoarderWarningIndx = 1;
  Invoke(1.25f, [this] { CrossBoarderWarningIndx = 0; });
  isCrossBoarderWarning = false;
}

// The steps share flags, so their order counts: a failed search is widened in the same frame and
// searched again in the next.
void GameplayPlayerRespawn_Master::GPPRM_Find_Closest_SpwanPoint() {
  SearchPass();
  WidenSearch();
  FreezeOnBlack();
  ResetPlayerControls();
}

RespawnPoints_Ref* GameplayPlayerRespawn_Master::NearestWithin(const glm::vec3& car, float radius) const {
  RespawnPoints_Ref* best = nullptr;
  // Starting from the radius makes one comparison serve as both the range limit and the nearest
  // test. A point exactly on the radius counts, and of two equally near points the later in the
  // list wins.
  float bestDistance = radius;
  for (const auto& ref : respawnPoints_Refs) {
    RespawnPoints_Ref* p = ref.get();
    if (!p) continue;
    float d = glm::distance(p->transform()->position(), car);
    if (d <= bestDistance) {
      best = p;
      bestDistance = d;
    }
  }
  return best;
}

// The radius grows by the base step each frame until a point lies inside; the nearest of those
// is taken.
void GameplayPlayerRespawn_Master::SearchPass() {
  // Without a car the request stays raised and is picked up once Player is set.
  if (!Find_Closest_SpwanPointNow || !Player) return;
  if (respawnPoints_Refs.empty()) {
    if (!warnedNoPoints_) Log::Error("respawn: the map has no respawn point; the car stays where it is");
    warnedNoPoints_ = true;
    Find_Closest_SpwanPointNow = false;
    return;
  }
  RespawnPointsChecked = static_cast<int>(respawnPoints_Refs.size());
  if (RespawnPoints_Ref* p = NearestWithin(Player->transform()->position(), searchDistance)) {
    activeRespawnPoint = p->gameObject();
    // The radius goes back to its base so that the next respawn starts with a narrow search.
    searchDistance = baseSearchDistance;
    ReSpwanPlayerNow = true;
    FadeToBlack();
  } else {
    CheckSearchingNow = true;
    FetchControls();
  }
  Find_Closest_SpwanPointNow = false;
}

void GameplayPlayerRespawn_Master::WidenSearch() {
  if (!CheckSearchingNow) return;
  if (!activeRespawnPoint) {
    // With a base of 150 and the nearest point 400 away, the radius goes 150, 300, 450 and the
    // third frame finds it.
    searchDistance += baseSearchDistance;
    Find_Closest_SpwanPointNow = true;
  } else {
    // A respawn still in progress keeps its point.
    searchDistance = baseSearchDistance;
    FadeToBlack();
    ReSpwanPlayerNow = true;
  }
  CheckSearchingNow = false;
}

void GameplayPlayerRespawn_Master::FreezeOnBlack() {
  ScreenFade_Master* fade = ScreenFade_Master::instance.get();
  // The car must not be seen jumping, so nothing moves until the fade value reaches 1.
  if (!ReSpwanPlayerNow || !fade || fade->FadeValue < 1.0f) return;
  SetKinematic(Player.get(), true);
  ReSpwanPlayerNow = false;
  // Counted from full black, the car is moved at 0.35 s, handed back to physics at 0.75 s and
  // revealed from 1.35 s. Any change must keep the move inside the frozen period.
  Trigger_ReSpwanPlayer(0.35f);
  Trigger_RemoveKinematic(0.75f);
  Trigger_FadeOut(1.35f);
}

void GameplayPlayerRespawn_Master::Trigger_ReSpwanPlayer(float seconds) {
  Invoke(seconds, [this] {
    GameObject* car = Player.get();
    GameObject* point = activeRespawnPoint.get();
    if (!car || !point) return;
    car->transform()->SetPosition(point->transform()->position());
    car->transform()->SetLocalRotation(point->transform()->localRotation());
  });
}

void GameplayPlayerRespawn_Master::Trigger_RemoveKinematic(float seconds) {
  Invoke(seconds, [this] { SetKinematic(Player.get(), false); });
}

void GameplayPlayerRespawn_Master::Trigger_FadeOut(float seconds) {
  Invoke(seconds, [this] {
    // Clearing the point ends this respawn; while it is set, a failed search reuses it instead of
    // widening.
    activeRespawnPoint = nullptr;
    if (auto* fade = ScreenFade_Master::instance.get()) fade->WaitFadeOut = true;
    Invoke(1.0f, [] { GameplayPause_Master::ShowCarHudSettings(true); });
  });
}

// Runs on the delayed flag from the respawn request, independently of how far the fade and the
// move have got.
void GameplayPlayerRespawn_Master::ResetPlayerControls() {
  if (!ResetPlayer_ControlsNow) return;
  if (auto* camera = Camera_Master::instance.get()) camera->Trigger_CameraResetAngle = true;
  FetchControls();
  ResetPlayer_ControlsNow = false;
}

}  // namespace velmora
