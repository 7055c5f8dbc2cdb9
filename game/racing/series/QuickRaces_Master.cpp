#include "game/racing/series/QuickRaces_Master.h"

#include <algorithm>
#include <functional>
#include <string>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Documents.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/io/SaveFile.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/racing/icons/RaceIconProfile.h"
#include "game/racing/series/QuickRacesProfile_Database.h"
#include "game/shell/saves/Paths_Master.h"
#include "game/shell/ui/Shared_Ui_Master.h"
#include "game/world/pause/GameplayPause_Master.h"

namespace velmora {

VELMORA_COMPONENT(QuickRaces_Master);

namespace {
constexpr float kPathsDelay = 0.5f;
constexpr const char* kBoxTemplate = "UI/Gameplay/QuickRaceBox";

void OnClick(GameObject* o, std::function<void()> fn) {
  if (Button* b = o ? o->GetComponent<Button>() : nullptr) b->onClick.AddListener(std::move(fn));
}

GameObject* ChildOf(const Ref<GameObject>& parent, const char* name) {
  Transform* t = parent ? parent->transform()->Find(name) : nullptr;
  return t ? t->gameObject() : nullptr;
}
}  // namespace

void QuickRaces_Master::Awake() {
  if (!instance) instance = this;
}

void QuickRaces_Master::OnDestroy() {
  if (instance.get() == this) instance = nullptr;
}

// The scene's managers, with the screen and the pause, come up after the map's first frame.
void QuickRaces_Master::Start() {
  Invoke(kPathsDelay, [this] {
    SetupPathNow = true;
    BuildBoxes();
    if (const GameplayPause_Master* pause = GameplayPause_Master::instance.get())
      OnClick(pause->QuickRacesButton.get(), [this] { QuickRaces_Go(); });
    if (const Shared_Ui_Master* ui = Shared_Ui_Master::instance.get())
      OnClick(ChildOf(ui->inGameplay_QuickRacesContainer, "BackButton"), [this] { QuickRaces_Back(); });
  });
}

// One box per race of the ladder, so the screen always matches it: the race's number and its
// type's icon until it is completed.
void QuickRaces_Master::BuildBoxes() {
  const Shared_Ui_Master* ui = Shared_Ui_Master::instance.get();
  GameObject* row = ui ? ChildOf(ui->inGameplay_QuickRacesContainer, "Boxes") : nullptr;
  if (!row) return;
  const Paths_Master* paths = Paths_Master::instance.get();
  const std::string folder = paths ? paths->inGame_RaceIcons_Database_Path : "Races/RacesIcons/";
  const std::vector<RaceIconProfile*> ladder = Ladder();
  for (size_t i = 0; i < ladder.size(); ++i) {
    GameObject* box = Instantiate(Resources::Load(kBoxTemplate), row->transform());
    if (!box) return;
    box->name = "Box_" + std::to_string(i + 1);
    if (Image* image = box->GetComponent<Image>(); image && ladder[i]->RacingTypesProfile)
      image->sprite = folder + RacingTypesProfile::TypeName(ladder[i]->RacingTypesProfile->racingTypes);
    if (Text* number = box->GetComponentInChildren<Text>(true)) number->text = std::to_string(i + 1);
    QuickRacesRaces_ListBoxes.emplace_back(box);
  }
}

void QuickRaces_Master::QuickRaces_Go() {
  const Shared_Ui_Master* ui = Shared_Ui_Master::instance.get();
  if (!ui) return;
  SetActive(ui->PauseContainer, false);
  SetActive(ui->inGameplay_QuickRacesContainer, true);
}

void QuickRaces_Master::QuickRaces_Back() {
  const Shared_Ui_Master* ui = Shared_Ui_Master::instance.get();
  if (!ui) return;
  SetActive(ui->inGameplay_QuickRacesContainer, false);
  SetActive(ui->PauseContainer, true);
}

void QuickRaces_Master::Update() {
  QuickRaces_Setup_Path_Folders();
  QuickRaces_Apply_Data();
  QuickRaces_SetupRacingProfiles();
  MarkBoxes();
}

std::vector<RaceIconProfile*> QuickRaces_Master::Ladder() const {
  GameObject* root = WorldRaces_Container ? WorldRaces_Container.get() : gameObject();
  return root->GetComponentsInChildren<RaceIconProfile>(true);
}

// The account's racing folder: a new player's is made; a kept file's statuses are read.
void QuickRaces_Master::QuickRaces_Setup_Path_Folders() {
  if (!SetupPathNow) return;
  const Paths_Master* paths = Paths_Master::instance.get();
  if (!paths || !paths->isPathsReady || paths->Races_Database_Path.empty()) return;
  SetupPathNow = false;
  QuickRacesDatabase_Path = paths->Races_Database_Path;
  QuickRacesProfilesStatus.assign(Ladder().size(), 0);
  if (!Files::IsDirectory(QuickRacesDatabase_Path)) {
    Files::CreateDirectories(QuickRacesDatabase_Path);
    return;
  }
  QuickRaces_Retrive_Data();
}

// The file's list follows the ladder: entries past it are dropped, races past the list are open,
// and only a 1 marks a race completed. Without the file the rewards stay as authored.
void QuickRaces_Master::QuickRaces_Retrive_Data() {
  QuickRacesProfile_Database read;
  if (SaveFile::Read(Paths_Master::FileIn(QuickRacesDatabase_Path, kFileName), read) != LoadResult::Loaded) return;
  for (size_t i = 0; i < QuickRacesProfilesStatus.size(); ++i)
    QuickRacesProfilesStatus[i] = i < read.QuickRacesProfilesIndx.size() && read.QuickRacesProfilesIndx[i] == 1 ? 1 : 0;
  SetupRacingProfilesNow = true;
}

void QuickRaces_Master::QuickRaces_SetupRacingProfiles() {
  if (!SetupRacingProfilesNow) return;
  SetupRacingProfilesNow = false;
  const std::vector<RaceIconProfile*> ladder = Ladder();
  for (size_t i = 0; i < ladder.size() && i < QuickRacesProfilesStatus.size(); ++i) {
    if (QuickRacesProfilesStatus[i] != 1 || !ladder[i]->RacingTypesProfile) continue;
    RacingTypesProfile& race = *ladder[i]->RacingTypesProfile;
    race.RaceReward_Money = kCompletedMoney;
    race.RaceReward_Golds = 0;
    race.RaceReward_XP_Points = kCompletedXP;
  }
  if (NextRaceIndx == -1) {
    const auto open = std::find(QuickRacesProfilesStatus.begin(), QuickRacesProfilesStatus.end(), 0);
    if (open != QuickRacesProfilesStatus.end()) NextRaceIndx = static_cast<int>(open - QuickRacesProfilesStatus.begin());
  }
  Setup_QuickRacesBoxes = true;
}

void QuickRaces_Master::MarkBoxes() {
  if (!Setup_QuickRacesBoxes) return;
  Setup_QuickRacesBoxes = false;
  for (size_t i = 0; i < QuickRacesRaces_ListBoxes.size() && i < QuickRacesProfilesStatus.size(); ++i) {
    if (QuickRacesProfilesStatus[i] != 1 || !QuickRacesRaces_ListBoxes[i]) continue;
    if (Image* image = QuickRacesRaces_ListBoxes[i]->GetComponent<Image>()) image->sprite = _isCompleteSprite;
  }
}

void QuickRaces_Master::Completed(int index) {
  if (index < 0 || index >= static_cast<int>(QuickRacesProfilesStatus.size())) {
    Log::Warning("quick races: race ", index, " is not on the ladder; not booked");
    return;
  }
  QuickRacesProfilesStatus[static_cast<size_t>(index)] = 1;
  if (NextRaceIndx == index) NextRaceIndx = -1;
  ApplyLadder_Profile = true;
}

void QuickRaces_Master::QuickRaces_Apply_Data() {
  if (!ApplyLadder_Profile) return;
  ApplyLadder_Profile = false;
  if (!QuickRacesDatabase_Path.empty()) {
    const std::string path = Paths_Master::FileIn(QuickRacesDatabase_Path, kFileName);
    if (!SaveFile::Write(path, QuickRacesProfile_Database{QuickRacesProfilesStatus}))
      Log::Error("quick races: \"", path, "\" could not be written");
  }
  SetupRacingProfilesNow = true;
}

}  // namespace velmora
