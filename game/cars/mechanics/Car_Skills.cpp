/*
 * Watches the car for feats, turns them into points and keeps the car's skill flags. When skills
 * are enabled, Detection refreshes the inputs and then runs one timed check per feat, which pays
 * the points into the current MapPoints. QuietCheck follows with this frame's results and has the
 * collector bank or fade out when nothing is happening. Save and Load pass the unlocked and bought
 * flags between this component and the car's skills record, each started by a one-shot flag.
 */
#include "game/cars/mechanics/Car_Skills.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/cars/mechanics/Car_DriftingProfile.h"
#include "game/cars/mechanics/Car_Handler.h"
#include "game/cars/mechanics/SmoothedFrameRate.h"
#include "game/cars/physics/Car.h"
#include "game/cars/physics/CarController.h"
#include "game/cars/profiles/Car_Profile.h"
#include "game/shell/session/NamedComponents.h"
#include "game/cars/session/MapPoints.h"
#include "game/shell/session/MapSession.h"

namespace velmora {

VELMORA_COMPONENT(Car_Skills);

namespace {

constexpr const char* kTrafficCar = "AiTraffic_CarManager";
constexpr float kCloseCallDistance = 7.5f;

using Adder = void (MapPoints::*)(int);

// The collector method of each feat.
Adder AdderOf(StaticSkills feat) {
  switch (feat) {
    case StaticSkills::Drifting: return &MapPoints::add_Drifting;
    case StaticSkills::Airborne: return &MapPoints::add_Airborne;
    case StaticSkills::CloseCalls: return &MapPoints::add_CloseCalls;
    case StaticSkills::Wreckage: return &MapPoints::add_Wreckage;
    case StaticSkills::TopSpeed: return &MapPoints::add_TopSpeed;
    case StaticSkills::HighSpeed: return &MapPoints::add_HighSpeed;
    // Any other kind has no collector method, and Award then adds nothing to the collector.
    default: return nullptr;
  }
}

}  // namespace

// Save runs before Load, so a first state made by Load is written in the next frame.
void Car_Skills::Update() {
  Setup();
  if (Enable_CarsSkills) Detection();
  if (MapSession::Running()) QuietCheck();
  Save();
  Load();
}

void Car_Skills::Setup() {
  if (setUp_) return;
  setUp_ = true;
  _Car = gameObject()->GetComponentInParent<Car>();
  // Loading is put off by 2 s from the first update.
  Invoke(2.0f, [this] { SkillsFileSearching = true; });
}

void Car_Skills::Detection() {
  ReadInputs();
  if (getOtherCars) CollectTrafficCars();
  // Seconds per frame taken from the smoothed frame rate, so the feat timers run on an average and
  // not on the exact frame time.
  const float t = 1.0f / SmoothedFrameRate::fps();
  Drifting(t);
  Airborne(t);
  HighSpeed(t);
  TopSpeed(t);
  CloseCalls(t);
  Wreckage();
}

void Car_Skills::ReadInputs() {
  GameObject* o = gameObject();
  Car* car = _Car.get();
  if (car) {
    Speed = car->Speed;
    // Index 2 alone stands for the rear slip, and a car with fewer than three wheels keeps the
    // former value.
    if (car->wheels.size() > 2) RearWheels_SlipRatio = car->wheels[2]->slipRatio;
  }
  if (auto* hub = o->GetComponentInParent<CarController>()) Throttle = hub->_ThrottleAxis;
  if (auto* handler = o->GetComponentInParent<Car_Handler>()) isOnGround = handler->isCarOnGround;
}

// Goes through every object of the engine, so it runs only on request. The list is rebuilt from
// nothing, and cars that appear later are missing until the next request.
void Car_Skills::CollectTrafficCars() {
  getOtherCars = false;
  OtherCars.clear();
  for (GameObject* o : Engine::current()->AllObjects())
    if (Component* c = o->GetComponentByName(kTrafficCar)) OtherCars.push_back(c);
}

bool Car_Skills::Bought(size_t entry) const {
  // The flag list may be shorter than the skill list; an entry beyond its end counts as not
  // bought.
  return entry < isSkillPurchased.size() && isSkillPurchased[entry] == 1;
}

int Car_Skills::FirstSkillFactor(StaticSkills kind) const {
  return !Skills.empty() && Skills[0].SkillName == kind && Bought(0) ? static_cast<int>(Skills[0].SkillPoints) : 1;
}

// The points grow with the length of the list: each entry adds the base once.
void Car_Skills::Award(StaticSkills feat, int base) {
  auto* collector = MapPoints::current.get();
  const Adder add = AdderOf(feat);
  auto* drift = feat == StaticSkills::Drifting ? gameObject()->GetComponentInParent<Car_DriftingProfile>() : nullptr;
  // With a base of 10 and three entries, the second matching and bought at factor 2, the call adds
  // 10 + 20 + 10 = 40. An empty list earns nothing.
  for (size_t i = 0; i < Skills.size(); ++i) {
    const int points =
        Skills[i].SkillName == feat && Bought(i) ? static_cast<int>(static_cast<float>(base) * Skills[i].SkillPoints) : base;
    if (collector && add) (collector->*add)(points);
    // Drift points are also counted in the drift profile while that is active, even when there is
    // no collector.
    if (drift && drift->DriftProfileActive) drift->TotalDriftingPoints += points;
  }
}

void Car_Skills::Drifting(float t) {
  _DriftingTimer += t;
  // In the air the timer keeps growing and isDrifting keeps its last value, so the check comes
  // right after landing if the delay has already passed.
  if (_DriftingTimer < DelayTime || !isOnGround) return;
  isDrifting = RearWheels_SlipRatio >= 0.175f && Speed > 10.0f;
  if (isDrifting) Award(StaticSkills::Drifting, Skill_FixedMultiplier);
  _DriftingTimer = 0.0f;
}

// A step each half of the delay: at common frame rates once a frame.
void Car_Skills::Airborne(float t) {
  _AirborneTimer += t;
  if (_AirborneTimer < DelayTime * 0.5f) return;
  // Being off the ground is the whole test; speed plays no part.
  isAirborne = !isOnGround;
  if (isAirborne) Award(StaticSkills::Airborne, Skill_FixedMultiplier);
  _AirborneTimer = 0.0f;
}

// Once on, high speed holds until the car is down to 10 km/h.
void Car_Skills::HighSpeed(float t) {
  _HighSpeedTimer += t;
  if (_HighSpeedTimer < DelayTime || !isOnGround) return;
  if (Speed <= 10.0f) {
    isHighSpeed = false;
  } else if (Speed >= 100.0f) {
    // Points come only at 100 or more. Between 10 and 100 the flag keeps its state, but nothing is
    // paid.
    Award(StaticSkills::HighSpeed, Skill_FixedMultiplier);
    isHighSpeed = true;
  }
  _HighSpeedTimer = 0.0f;
}

void Car_Skills::TopSpeed(float t) {
  _TopSpeedTimer += t;
  // The ground is not part of this gate, unlike in HighSpeed, so leaving the ground clears the
  // flag at the next check.
  if (_TopSpeedTimer < DelayTime) return;
  const auto* profile = gameObject()->GetComponentInParent<Car_Profile>();
  // A top speed not computed yet is none: every moment would reach it.
  isTopSpeed = isOnGround && profile && profile->CarTopSpeed > 0.0f && Speed >= profile->CarTopSpeed;
  if (isTopSpeed) Award(StaticSkills::TopSpeed, Skill_FixedMultiplier);
  _TopSpeedTimer = 0.0f;
}

// A traffic car gives one close call until its manager clears its mark; the first entry of the
// list that the mark does not skip decides the points.
void Car_Skills::CloseCalls(float t) {
  _CloseCallsTimer += t;
  auto* collector = MapPoints::current.get();
  const glm::vec3 here = transform()->position();
  for (const auto& ref : OtherCars) {
    Component* traffic = ref.get();
    // The list holds references that may have become null since it was collected, and it may
    // include this car itself.
    if (!traffic || !traffic->gameObject()->activeInHierarchy() || traffic->gameObject() == gameObject()) continue;
    _CloseCallsDistance = glm::distance(here, traffic->transform()->position());
    if (Speed < 50.0f || _CloseCallsTimer < DelayTime || _CloseCallsDistance > kCloseCallDistance || !isOnGround)
      continue;
    for (size_t i = 0; i < Skills.size(); ++i) {
      // A marked car skips every entry and so pays nothing.
      if (NamedComponents::ReadFlag(traffic, "isCarChecked")) continue;
      const bool bought = Skills[i].SkillName == StaticSkills::CloseCalls && Bought(i);
      const int points = bought ? static_cast<int>(static_cast<float>(CloseCalls_FixedMultiplier) * Skills[i].SkillPoints)
                                : CloseCalls_FixedMultiplier;
      if (collector) collector->add_CloseCalls(points);
      // The flag is shown for half a second, long enough for QuietCheck to see the feat in later
      // frames.
      Invoke(0.5f, [this] { isCloseCalls = false; });
      isCloseCalls = true;
      NamedComponents::SetFlag(traffic, "isCarChecked", true);
      NamedComponents::SetFlag(traffic, "disableIsCarChecked", true);
      break;
    }
    // Reset inside the loop, so with a delay above zero only one near car is handled per delay. A
    // car already marked uses up that turn too.
    _CloseCallsTimer = 0.0f;
  }
}

void Car_Skills::Wreckage() {
  // A one-shot flag: the award is paid once and the flag is lowered until the next wreck raises
  // it.
  if (!isWreckage) return;
  Award(StaticSkills::Wreckage, Wreckage_FixedMultiplier);
  isWreckage = false;
}

void Car_Skills::QuietCheck() {
  auto* collector = MapPoints::current.get();
  savingTimer += 1.0f / SmoothedFrameRate::fps();
  if (savingTimer >= 2.0f) {
    savingTimer = 0.0f;
    IsReadyToSave = true;
  }
  // Any feat restarts the quiet spell by reopening both one-time gates below.
  if (AnyFeat()) {
    IsReadyToSaveIndx = Activate_FadeOut_ResetIndx = 0;
    return;
  }
  // The 2 s timer only allows this step; the index keeps it to one delayed reset per quiet spell.
  if (IsReadyToSave && IsReadyToSaveIndx == 0) {
    FadeOutReset(5.0f);
    IsReadyToSave = false;
    IsReadyToSaveIndx = 1;
  }
  // Between 5 and 25 the multiplier shrinks, with or without throttle: at speed 15 and multiplier
  // 2 the decrease is switched on. With throttle, reaching 25 switches it off again.
  const bool slow = Speed > 5.0f && Speed < 25.0f;
  const bool multiplied = collector && collector->PointsMultiplier > 1.0f;
  if (Throttle >= 0.1f) {
    if (slow && multiplied) collector->DecreasePointsMultiplierNow = true;
    else if (Speed >= 25.0f && collector) collector->DecreasePointsMultiplierNow = false;
  } else {
    if (slow && multiplied) collector->DecreasePointsMultiplierNow = true;
    // Letting go of the throttle asks for an earlier reset, after 2.5 s instead of 5, once until a
    // feat reopens it.
    if (Activate_FadeOut_ResetIndx == 0) {
      FadeOutReset(2.5f);
      Activate_FadeOut_ResetIndx = 1;
    }
    if (collector) collector->CalculatePointsMultiplierNow = false;
  }
}

// A quiet spell that lasts has the collector bank its points, and fade out once the car stands.
void Car_Skills::FadeOutReset(float delay) {
  Invoke(delay, [this] {
    // A feat may have begun during the delay, so the state is tested again when the timer fires,
    // and the points are then left alone.
    if (AnyFeat()) {
      IsReadyToSaveIndx = Activate_FadeOut_ResetIndx = 0;
      return;
    }
    if (auto* collector = MapPoints::current.get()) collector->Calculate_Reset_Points = true;
    Invoke(1.0f, [this] {
      auto* collector = MapPoints::current.get();
      // One more second later the car must be at 5 or less without throttle; otherwise the points
      // stay banked but the tags and counters are not cleared.
      if (!collector || Speed > 5.0f || Throttle > 0.0f) return;
      collector->SkillTags_OnHold.clear();
      collector->SkillsCount = collector->SkillsIndx = 0;
      collector->DisablePointsCollector = true;
    });
  });
}

// The state goes into the skills part of the car's record, for the customisation to write.
void Car_Skills::Save() {
  if (!ApplyNew_Skills) return;
  ApplyNew_Skills = false;
  carSkills_Database = CarSkills_Database(isSkillUnlocked, isSkillPurchased);
  // Searched from the root of the car's hierarchy and by name; if it is not found, the record is
  // updated but no writing is asked for.
  if (Component* customisation = NamedComponents::FindBelow(gameObject()->transform()->root()->gameObject(),
                                                            "Car_Customizations_Database", true))
    NamedComponents::SetFlag(customisation, "SaveNewCarsProfilesNow", true);
}

// The first flag only raises the second, which can also be set by itself to read the record again.
void Car_Skills::Load() {
  if (SkillsFileSearching) {
    SkillsFileSearching = false;
    GetCarSkillsDataNow = true;
  }
  if (!GetCarSkillsDataNow) return;
  GetCarSkillsDataNow = false;
  UseStoredSkills();
}

// A car without a saved state opens its first skill and saves that. The saved flags are fitted
// to the car's list, 0 or 1 each, so no skill reads past them.
void Car_Skills::UseStoredSkills() {
  // The bought list decides whether a state was saved; a record with only unlocked flags counts as
  // new.
  const bool stored = !carSkills_Database.isSkillPurchased.empty();
  if (stored) {
    isSkillUnlocked = carSkills_Database.isSkillUnlocked;
    isSkillPurchased = carSkills_Database.isSkillPurchased;
  } else {
    if (isSkillUnlocked.empty()) isSkillUnlocked.resize(1);
    isSkillUnlocked[0] = 1;
  }
  for (std::vector<int>* flags : {&isSkillUnlocked, &isSkillPurchased}) {
    // With three skills, saved flags of 1 and 2 become 1, 0, 0: missing entries are filled with 0
    // and any value other than 1 turns into 0. Extra entries are cut off.
    if (!Skills.empty()) flags->resize(Skills.size(), 0);
    for (int& f : *flags) f = f == 1 ? 1 : 0;
  }
  if (stored) return;
  carSkills_Database = CarSkills_Database(isSkillUnlocked, isSkillPurchased);
  ApplyNew_Skills = true;
}

}  // namespace velmora
