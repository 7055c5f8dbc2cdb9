/*
 * Keeps one boss's race icons in step with the races won: it hands each icon its race definition,
 * paints its caption and sprite, opens stages A, B, C and the king race in turn, and feeds the
 * minimap lists and the objective banner. The work is a chain of flags that Update polls, with
 * timers between the slower steps. A refresh starts at getRacesProfilesNow, paints 0.5 s later,
 * holds the stage counts at zero for 1.5 s and then recounts. The order of calls in
 * Set_RaceBillboard matters, because a flag raised by one step is often consumed by the next in
 * the same frame.
 */
#include "game/racing/series/BillboardsEditor.h"

#include <algorithm>

#include "engine/core/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteLibrary.h"
#include "engine/ui/Text.h"
#include "game/racing/icons/Markers.h"
#include "game/racing/icons/RaceIconProfile.h"
#include "game/racing/series/ChallengeSeries_Racing.h"
#include "game/shell/saves/Paths_Master.h"
#include "game/world/minimap/Billboard_MinimapIcon_RectTransform.h"
#include "game/world/minimap/MinimapIndicators_Master.h"
#include "game/world/story/Objectives_Master.h"
#include "game/world/tutorial/Tutorial_Master.h"

namespace velmora {

VELMORA_COMPONENT(BillboardsEditor);

namespace {

RaceIconProfile* IconOf(const Ref<GameObject>& o) { return o ? o->GetComponent<RaceIconProfile>() : nullptr; }

// A null object or one without an icon profile counts as not won, so such an entry in a stage list
// keeps that stage open.
bool Won(const Ref<GameObject>& o) {
  const RaceIconProfile* icon = IconOf(o);
  return icon && icon->isRaceCompleted;
}

void Show(const Ref<GameObject>& o, bool on) {
  if (o) o->SetActive(on);
}

void ShowAll(const std::vector<Ref<GameObject>>& stage) {
  for (const Ref<GameObject>& o : stage) Show(o, true);
}

MinimapIndicators_Master* Minimap() { return MinimapIndicators_Master::instance.get(); }

void SetSprite(Component* part, const std::string& sprite) {
  if (!part) return;
  if (Image* image = part->gameObject()->GetComponent<Image>()) image->sprite = sprite;
}

}  // namespace

// The king race is named before its type is looked at, and an icon that has no definition yet
// reads as a Sprint.
std::string BillboardsEditor::Caption(const RaceIconProfile& icon) {
  if (icon.isKingRace) return "Grand Race";
  const RacingTypesProfile::RacingTypes type =
      icon.RacingTypesProfile ? icon.RacingTypesProfile->racingTypes : RacingTypesProfile::RacingTypes::Sprint;
  return std::string(RacingTypesProfile::TypeName(type)) + " Race";
}

// The result is a name within the icon folder. A won race takes its type name plus "_Completed",
// while the king has one sprite whether won or not.
std::string BillboardsEditor::SpriteName(const RaceIconProfile& icon) {
  if (icon.isKingRace) return "King";
  const RacingTypesProfile::RacingTypes type =
      icon.RacingTypesProfile ? icon.RacingTypesProfile->racingTypes : RacingTypesProfile::RacingTypes::Sprint;
  return std::string(RacingTypesProfile::TypeName(type)) + (icon.isRaceCompleted ? "_Completed" : "");
}

void BillboardsEditor::Start() {
  if (MinimapIndicators_Master* m = Minimap()) {
    m->MapIndicatorItems.clear();
    m->indicatorRectTransforms.clear();
  }
  RaceIconProfiles.clear();
  // Inactive children are included, since icons spend time hidden. The order found here is the
  // index that SetupRacesProfiles matches against the boss's definitions.
  for (RaceIconProfile* icon : gameObject()->GetComponentsInChildren<RaceIconProfile>(true))
    RaceIconProfiles.push_back(icon);
  // Definitions go in at 2.0 s and the refresh is asked for at 2.5 s, so captions and sprites are
  // chosen from the assigned race types.
  Invoke(2.0f, [this] { setupRacesProfilesNow = true; });
  Invoke(2.5f, [this] { getRacesProfilesNow = true; });
}

void BillboardsEditor::Update() {
  // The banner is served after the stages, so it sees only the last message they left in this
  // frame.
  Set_RaceBillboard();
  Set_Races_Stage_Objective();
}

void BillboardsEditor::Set_RaceBillboard() {
  SetupRacesProfiles();
  GetRacesProfiles();
  SetRaceBillboards();
  ClearRacesStages();
  CheckStageA();
  CheckStageB();
  CheckStageC();
  // The minimap lists are filled after all three checks because a check empties them for each race
  // not yet won. At most one of these flags is up per refresh, as a stage with an unwon race stops
  // the next one from being examined.
  if (setup_RacesStage_A_RacesIcon_Now) SetupStageIcons(Races_Stage_A);
  if (setup_RacesStage_B_RacesIcon_Now) SetupStageIcons(Races_Stage_B);
  if (setup_RacesStage_C_RacesIcon_Now) SetupStageIcons(Races_Stage_C);
  setup_RacesStage_A_RacesIcon_Now = setup_RacesStage_B_RacesIcon_Now = setup_RacesStage_C_RacesIcon_Now = false;
  CheckKing();
  CloseOnComplete();
}

// Icon k takes the boss's definition k and stands hidden until its stage shows it.
void BillboardsEditor::SetupRacesProfiles() {
  if (!setupRacesProfilesNow) return;
  setupRacesProfilesNow = false;
  ChallengeSeries_Racing* series = ChallengeSeries_Racing::instance.get();
  const int b = RacingContainerInChallengeSeries_Indx;
  const ChallengeSeries_BossProfile* boss =
      series && b >= 0 && b < static_cast<int>(series->ChallengeSeries_BossProfiles.size())
          ? &series->ChallengeSeries_BossProfiles[static_cast<size_t>(b)]
          : nullptr;
  // Icons are hidden even when the boss index is out of range. An icon past the end of the boss's
  // list, or facing an empty entry, keeps the definition it had.
  for (size_t k = 0; k < RaceIconProfiles.size(); ++k) {
    RaceIconProfile* icon = RaceIconProfiles[k].get();
    if (!icon) continue;
    if (boss && k < boss->Boss_RacingTypesProfiles.size() && boss->Boss_RacingTypesProfiles[k])
      icon->RacingTypesProfile = boss->Boss_RacingTypesProfiles[k];
    icon->gameObject()->SetActive(false);
  }
}

// A refresh asked for while the last one runs waits for it, rather than being dropped: the
// series asks again right after booking a win.
void BillboardsEditor::GetRacesProfiles() {
  // Returning before the flag is cleared is what makes a request wait: it stays raised until the
  // busy timer runs out.
  if (!getRacesProfilesNow || isGetRacesProfilesBusy) return;
  getRacesProfilesNow = false;
  isGetRacesProfilesBusy = true;
  Invoke(0.5f, [this] {
    setRaceBillboardNow = true;
    clear_RacesStages = true;
    // Resetting the index lets ClearRacesStages schedule its two timers once for this refresh.
    clear_RacesStages_Indx = 0;
  });
  Invoke(kBusySeconds, [this] { isGetRacesProfilesBusy = false; });
}

// Icons without a caption label (those on the map carry none) still show their completed mark.
void BillboardsEditor::SetRaceBillboards() {
  if (!setRaceBillboardNow) return;
  setRaceBillboardNow = false;
  const Paths_Master* paths = Paths_Master::instance.get();
  const std::string folder = paths ? paths->inGame_RaceIcons_Database_Path : "Races/RacesIcons/";
  for (const Ref<RaceIconProfile>& r : RaceIconProfiles) {
    RaceIconProfile* icon = r.get();
    if (!icon) continue;
    if (Text* label = icon->billboardText.get()) label->text = Caption(*icon);
    // The king never shows the completed mark, even when its race is won.
    if (Billboard_Complete_Icon* done = icon->billboard_Complete_Object.get())
      done->gameObject()->SetActive(!icon->isKingRace && icon->isRaceCompleted);
    const std::string sprite = folder + SpriteName(*icon);
    // If the library has no such sprite, the icon keeps the images it already has.
    if (!SpriteLibrary::Find(sprite)) continue;
    billboardSprite = sprite;
    SetSprite(icon->billboardObject.get(), sprite);
    SetSprite(icon->billboard_MinimapIconObject.get(), sprite);
    SetSprite(icon->billboard_MinimapIcon_RectTransform_Object.get(), sprite);
  }
}

void BillboardsEditor::ClearRacesStages() {
  if (!clear_RacesStages) return;
  // This method runs every frame for 1.5 s, so the index guards the timers. The minimap setup at
  // 4.0 s comes well after the stage check at 1.5 s and the king check about 0.5 s later, when the
  // lists have been filled.
  if (clear_RacesStages_Indx == 0) {
    clear_RacesStages_Indx = 1;
    Invoke(1.5f, [this] {
      clear_RacesStages = false;
      check_RacesStage_A_Now = true;
    });
    Invoke(4.0f, [] {
      if (MinimapIndicators_Master* m = Minimap()) m->MapItems_ManagerSetup = true;
    });
  }
  Races_Stage_A_CompletedRaces = Races_Stage_B_CompletedRaces = Races_Stage_C_CompletedRaces = 0;
  is_RacesStage_A_Completed = is_RacesStage_B_Completed = is_RacesStage_C_Completed = false;
  if (MinimapIndicators_Master* m = Minimap()) m->MapItems_ManagerActive = false;
  MinimapIconsHome();
}

void BillboardsEditor::CheckStageA() {
  if (!check_RacesStage_A_Now) return;
  check_RacesStage_A_Now = false;
  for (const Ref<GameObject>& o : Races_Stage_A) {
    if (Won(o)) {
      // The count reaches the list size only on the last icon and only if every one is won. With
      // three icons and two wins it stops at 2 and the stage stays open. An empty list never
      // completes, because the loop body does not run.
      if (++Races_Stage_A_CompletedRaces == static_cast<int>(Races_Stage_A.size())) {
        is_RacesStage_A_Completed = true;
        if (Races_Stage_B_CompletedRaces < static_cast<int>(Races_Stage_B.size())) ShowAll(Races_Stage_B);
      }
    } else {
      EmptyMinimapLists();
      setup_RacesStage_A_RacesIcon_Now = true;
    }
    Show(o, true);
  }
  // Stage B is asked for regardless and turns itself away if A is not complete. When it does go
  // on, its objective replaces A's before the banner is served.
  check_RacesStage_B_Now = true;
  Objective("Objective_RaceStage_A", Races_Stage_A_CompletedRaces, Races_Stage_A.size());
}

void BillboardsEditor::CheckStageB() {
  if (!check_RacesStage_B_Now) return;
  check_RacesStage_B_Now = false;
  // The request is already consumed here, so a closed stage waits for the next refresh to be
  // looked at again.
  if (!is_RacesStage_A_Completed) return;
  for (const Ref<GameObject>& o : Races_Stage_B) {
    if (Won(o)) {
      Show(o, true);
      if (++Races_Stage_B_CompletedRaces == static_cast<int>(Races_Stage_B.size())) {
        is_RacesStage_B_Completed = true;
        if (Races_Stage_C_CompletedRaces < static_cast<int>(Races_Stage_C.size())) ShowAll(Races_Stage_C);
      }
    } else {
      Show(o, true);
      EmptyMinimapLists();
      setup_RacesStage_B_RacesIcon_Now = true;
    }
  }
  check_RacesStage_C_Now = true;
  Objective("Objective_RaceStage_B", Races_Stage_B_CompletedRaces, Races_Stage_B.size());
}

void BillboardsEditor::CheckStageC() {
  if (!check_RacesStage_C_Now) return;
  check_RacesStage_C_Now = false;
  if (!is_RacesStage_B_Completed) return;
  for (const Ref<GameObject>& o : Races_Stage_C) {
    Show(o, true);
    if (Won(o)) {
      if (++Races_Stage_C_CompletedRaces == static_cast<int>(Races_Stage_C.size())) is_RacesStage_C_Completed = true;
    } else {
      EmptyMinimapLists();
      setup_RacesStage_C_RacesIcon_Now = true;
    }
    // This can hold only on the last icon, so the king is scheduled once. The profile setup runs
    // on the next frame and hides the collected icons, and the 0.5 s delay lets the king be shown
    // after that pass.
    if (is_RacesStage_A_Completed && is_RacesStage_B_Completed && is_RacesStage_C_Completed) {
      setupRacesProfilesNow = true;
      Invoke(0.5f, [this] { check_RacesStage_King_Now = true; });
    }
  }
  Objective("Objective_RaceStage_C", Races_Stage_C_CompletedRaces, Races_Stage_C.size());
}

// Each race icon goes to the minimap with its own edge icon, so item i keeps icon i.
void BillboardsEditor::SetupStageIcons(const std::vector<Ref<GameObject>>& stage) {
  MinimapIndicators_Master* m = Minimap();
  if (!m) return;
  for (const Ref<GameObject>& o : stage) {
    RaceIconProfile* icon = IconOf(o);
    if (!icon) continue;
    auto& items = m->MapIndicatorItems;
    // An icon already listed is skipped, which keeps the two lists the same length and free of
    // repeats.
    if (std::any_of(items.begin(), items.end(), [&](const Ref<GameObject>& i) { return i.get() == o.get(); }))
      continue;
    Billboard_MinimapIcon_RectTransform* edge = icon->billboard_MinimapIcon_RectTransform_Object.get();
    items.push_back(o);
    // A null is pushed when the edge icon is missing, so that later entries do not shift out of
    // line with their items.
    m->indicatorRectTransforms.push_back(edge ? edge->gameObject()->GetComponent<RectTransform>() : nullptr);
  }
}

void BillboardsEditor::CheckKing() {
  if (!check_RacesStage_King_Now) return;
  check_RacesStage_King_Now = false;
  // A won king race is hidden and marked complete, with no objective posted.
  if (Won(Races_Stage_King)) {
    Show(Races_Stage_King, false);
    is_RacesStage_King_Completed = true;
    return;
  }
  Show(Races_Stage_King, true);
  EmptyMinimapLists();
  // Called directly because the stage setup flags were handled earlier in the frame. The lists are
  // emptied first so that the king is the only race left on the minimap.
  SetupStageIcons({Races_Stage_King});
  ObjectiveMessage = "Objective_RaceStage_King";
  ObjectiveFill.clear();
  SetRaces_Stage_ObjectiveNow = true;
}

void BillboardsEditor::CloseOnComplete() {
  if (!clear_RacesStages_OnComplete) return;
  clear_RacesStages_OnComplete = false;
  if (MinimapIndicators_Master* m = Minimap()) m->MapItems_ManagerActive = false;
  // Edge icons are put back under their race icons before the container is switched off, so none
  // is left under another parent.
  MinimapIconsHome();
  gameObject()->SetActive(false);
  Show(Races_Stage_King, false);
}

void BillboardsEditor::MinimapIconsHome() {
  auto home = [](const Ref<GameObject>& o) {
    RaceIconProfile* icon = IconOf(o);
    Billboard_MinimapIcon_RectTransform* edge = icon ? icon->billboard_MinimapIcon_RectTransform_Object.get() : nullptr;
    // The parent test spares needless reparenting, as ClearRacesStages calls this every frame
    // while it holds the counts at zero.
    if (edge && edge->transform()->parent() != o->transform()) edge->transform()->SetParent(o->transform(), false);
  };
  for (const auto* stage : {&Races_Stage_A, &Races_Stage_B, &Races_Stage_C})
    for (const Ref<GameObject>& o : *stage) home(o);
  home(Races_Stage_King);
}

void BillboardsEditor::EmptyMinimapLists() {
  if (MinimapIndicators_Master* m = Minimap()) {
    m->MapIndicatorItems.clear();
    m->indicatorRectTransforms.clear();
  }
}

// Two wins out of five give the fill text "2 / 5". The text is only stored here, and a later call
// in the same frame overwrites it.
void BillboardsEditor::Objective(const char* key, int done, size_t of) {
  ObjectiveMessage = key;
  ObjectiveFill = std::to_string(done) + " / " + std::to_string(of);
  SetRaces_Stage_ObjectiveNow = true;
}

// Only once the lessons are over: until then the lessons own the banner.
void BillboardsEditor::Set_Races_Stage_Objective() {
  if (!SetRaces_Stage_ObjectiveNow) return;
  // The request is dropped even when the banner may not be shown, so a message withheld during the
  // lessons is not kept for later; the next refresh posts a new one.
  SetRaces_Stage_ObjectiveNow = false;
  const Tutorial_Master* lessons = Tutorial_Master::instance.get();
  if (lessons && lessons->isTutorialsCompleted_Indx == 1) Objectives_Master::Show(ObjectiveMessage, ObjectiveFill);
}

}  // namespace velmora
