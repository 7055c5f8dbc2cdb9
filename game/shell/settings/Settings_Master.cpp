#include "game/shell/settings/Settings_Master.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/io/Files.h"
#include "engine/io/SaveFile.h"
#include "engine/reflect/Fields.h"
#include "engine/ui/EventSystem.h"
#include "game/shell/controls/ControlsSettings_Master.h"
#include "game/shell/saves/Paths_Master.h"
#include "game/shell/session/DialogueRunner.h"
#include "game/shell/session/MapSession.h"
#include "game/shell/session/NamedComponents.h"
#include "game/shell/session/TutorialProgress.h"
#include "game/shell/texts/LanguageInUse.h"
#include "game/shell/settings/AudioSettings_Master.h"
#include "game/shell/settings/GameplaySettings_Master.h"
#include "game/shell/settings/QualitySettings_Master.h"
#include "game/shell/texts/LanguageSettings_Master.h"
#include "game/shell/texts/Languages_Master.h"
#include "game/shell/ui/ButtonSwitcher.h"
#include "game/shell/ui/Shared_Ui_Master.h"

namespace velmora {

VELMORA_COMPONENT(Settings_Master);

void Settings_Master::Awake() {
  if (!instance) instance = this;
}

void Settings_Master::Start() {
  Invoke(2.5f, [this] { SetupPathNow = true; });
}

Settings_Master::Applier& Settings_Master::applier(Part part) {
  static Applier appliers[4] = {};
  return appliers[static_cast<int>(part)];
}

bool Settings_Master::RegisterApplier(Part part, Applier apply) {
  applier(part) = apply;
  return true;
}

int Settings_Master::GameplayLayers() const {
  return GameplayCamera_Layers & ~Layers::GetMask({"Minimap"});
}

std::string Settings_Master::FilePath() const {
  return Paths_Master::FileIn(Settings_Database_Path, Settings_Database_EndPoint);
}

void Settings_Master::Update() {
  FrameRateEstimate();
  // In this order, each flag read as the one before left it.
  const std::pair<bool Settings_Master::*, Part> parts[] = {{&Settings_Master::Fetch_QualitySettings, Part::Quality},
                                                            {&Settings_Master::Fetch_GameplaySettings, Part::Gameplay},
                                                            {&Settings_Master::Fetch_AudioSettings, Part::Audio},
                                                            {&Settings_Master::Fetch_ControlsSettings, Part::Controls}};
  for (const auto& [fetch, part] : parts)
    if (this->*fetch && applier(part)) applier(part)(*this);
  if (Fetch_LanguageSettings) ApplyLanguage();
  Settings_Path_Folders();
  Settings_GetPreDefinedData();
  Settings_SaveData();
  Settings_RetriveData();
}

// An exponential average of the frame time with weight one half. A frame of no time (a paused
// clock, a headless step of 0) leaves the estimate as it was rather than dividing by zero.
void Settings_Master::FrameRateEstimate() {
  deltaTime = (deltaTime + Time::deltaTime()) * 0.5f;
  if (deltaTime > 0.0f) fps = 1.0f / deltaTime;
}

void Settings_Master::ApplyLanguage() {
  // Column 0 of the language table holds the keys, so language n is column n + 1.
  if (Languages_Master* labels = Languages_Master::instance.get()) {
    labels->targetedLanguageIndx = languagesSettings_Database.Active_LanguageIndx + 1;
    labels->DetectLanguageNow = true;
  }
  if (LanguageInUse* inUse = LanguageInUse::current()) inUse->language = languagesSettings_Database.Active_LanguageIndx;
  if (LanguageSettings_Master* page = LanguageSettings_Master::instance.get()) page->GetActiveLanguageButton = true;
  Fetch_LanguageSettings = false;
}

void Settings_Master::Settings_Path_Folders() {
  if (!SetupPathNow) return;
  Paths_Master* paths = Paths_Master::instance.get();
  if (!paths || paths->Settings_Database_Path.empty()) return;
  Settings_Database_Path = paths->Settings_Database_Path;
  Settings_Database_EndPoint = paths->Settings_EndPoint;
  if (!Files::IsDirectory(Settings_Database_Path)) {
    Files::CreateDirectories(Settings_Database_Path);
    Invoke(2.0f, [this] { FirstRunCheck(); });
  } else {
    Invoke(3.0f, [this] { Settings_DataFileSearching = true; });
  }
  SetupPathNow = false;
}

void Settings_Master::FirstRunCheck() {
  if (Files::Exists(FilePath()))
    Settings_DataFileSearching = true;
  else
    GetPreDefinedDataNow = true;
}

void Settings_Master::Settings_GetPreDefinedData() {
  if (!GetPreDefinedDataNow) return;
  if (auto* q = QualitySettings_Master::instance.get()) qualitySettings_Database = q->qualitySettings_Database;
  if (auto* g = GameplaySettings_Master::instance.get()) gameplaySettings_Database = g->gameplaySettings_Database;
  if (auto* a = AudioSettings_Master::instance.get()) audioSettings_Database = a->audioSettings_Database;
  if (auto* c = ControlsSettings_Master::instance.get()) controlsSettings_Database = c->controlsSettings_Database;
  if (auto* l = LanguageSettings_Master::instance.get()) languagesSettings_Database = l->languageSettings_Database;
  SaveNewDataNow = true;
  GetPreDefinedDataNow = false;
  SaveNewDataActive = true;
}

// Until the gate opens a save waits, once the stored file has been read, so that a change made
// in the first seconds of a scene reaches the file; before the read the stored values replace
// the pages' anyway, and the request is dropped.
void Settings_Master::Settings_SaveData() {
  if (!SaveNewDataNow) return;
  if (!SaveNewDataActive || Settings_Database_Path.empty()) {
    if (!storedRead_) SaveNewDataNow = false;
    return;
  }
  Settings_Database record(qualitySettings_Database, gameplaySettings_Database, controlsSettings_Database,
                                    audioSettings_Database, languagesSettings_Database);
  settingsData_Database = reflect::WriteText(record);
  if (Files::WriteAtomic(FilePath(), settingsData_Database))
    Log::Info("settings saved: ", settingsData_Database);
  else
    Log::Error("settings: could not write \"", FilePath(), "\"");
  SaveNewDataNow = false;
}

// Only the settings file itself is read: other files in the folder (a backup, a stray copy)
// are no settings. A file that does not parse is set aside and the first-run values are
// written in its place.
void Settings_Master::Settings_RetriveData() {
  if (!Settings_DataFileSearching) return;
  Settings_DataFileSearching = false;
  Settings_Database read;
  switch (SaveFile::Read(FilePath(), read)) {
    case LoadResult::Missing:
      // A folder without its file: the first-run values, then applied as a read file's would be,
      // or nothing would ever make the settings ready.
      Invoke(1.0f, [this] { FirstRunCheck(); });
      Invoke(3.0f, [this] {
        if (!isSettingsReady) Settings_Fetch();
      });
      return;
    case LoadResult::Corrupt:
      Log::Error("settings: \"", FilePath(), "\" is not a settings record; set aside, the first-run values are used");
      GetPreDefinedDataNow = true;
      return;
    case LoadResult::Unreadable:
      Log::Error("settings: \"", FilePath(), "\" can't be opened; the first-run values are used and it is kept");
      GetPreDefinedDataNow = true;
      return;
    case LoadResult::Loaded:
      break;
  }
  qualitySettings_Database = read.qualitySettings_Database;
  gameplaySettings_Database = read.gameplaySettings_Database;
  controlsSettings_Database = read.controlsSettings_Database;
  audioSettings_Database = read.audioSettings_Database;
  languagesSettings_Database = read.languagesSettings_Database;
  HandPartsToPages();
  storedRead_ = true;
  Invoke(3.0f, [this] { Settings_Fetch(); });
  Invoke(2.5f, [this] { SaveNewDataActive = true; });
}

// Each page checks the part against its own lists when it loads it and hands the corrected
// part back, so the applications three seconds later read values inside their tables.
void Settings_Master::HandPartsToPages() {
  if (auto* q = QualitySettings_Master::instance.get()) {
    q->qualitySettings_Database = qualitySettings_Database;
    q->GetQualitySettingsDataNow = true;
  }
  if (auto* g = GameplaySettings_Master::instance.get()) {
    g->gameplaySettings_Database = gameplaySettings_Database;
    g->GetGameplaySettingsDataNow = true;
  }
  if (auto* a = AudioSettings_Master::instance.get()) {
    a->audioSettings_Database = audioSettings_Database;
    a->GetAudioSettingsDataNow = true;
  }
  if (auto* c = ControlsSettings_Master::instance.get()) {
    c->controlsSettings_Database = controlsSettings_Database;
    c->GetControlsSettingsDataNow = true;
  }
  if (auto* l = LanguageSettings_Master::instance.get()) {
    l->languageSettings_Database = languagesSettings_Database;
    l->GetLanguageSettingsDataNow = true;
  }
}

void Settings_Master::Settings_Fetch() {
  Fetch_QualitySettings = true;
  Fetch_GameplaySettings = true;
  Fetch_AudioSettings = true;
  Fetch_LanguageSettings = true;
  // The intro drive asks for the controls itself once the settings are ready.
  if (!NamedComponents::FindInScene("GameIntro")) Fetch_ControlsSettings = true;
  isSettingsReady = true;
}

void Settings_Master::OpenPage(GameObject* menu) {
  Settings_Master* hub = instance.get();
  if (hub && hub->ActiveMenu) hub->ActiveMenu->SetActive(false);
  if (menu) menu->SetActive(true);
  if (hub) hub->ActiveMenu = menu;
  SelectTabOf(menu);
}

// The page's tab becomes the selection, as a press on it makes it, so the tabs' frame is on the
// open page however it was opened. The tabs stand in the order of the pages.
void Settings_Master::SelectTabOf(GameObject* menu) {
  Shared_Ui_Master* ui = Shared_Ui_Master::instance.get();
  Transform* tabs = ui && ui->SettingsMenu ? ui->SettingsMenu->transform()->Find("Tabs") : nullptr;
  if (!tabs || !menu || !EventSystem::current) return;
  const Ref<GameObject>* pages[] = {&ui->AudioSettingsMenu,    &ui->QualitySettingsMenu,  &ui->ControllersSettingsMenu,
                                    &ui->GameplaySettingsMenu, &ui->LanguageSettingsMenu, &ui->AboutUsMenu};
  const auto& row = tabs->children();
  for (size_t i = 0; i < std::size(pages) && i < row.size(); ++i)
    if (pages[i]->get() == menu) EventSystem::current->SetSelectedGameObject(row[i]->gameObject());
}

void Settings_Master::Settings_Go() {
  isSettingsStage = true;
  Shared_Ui_Master* ui = Shared_Ui_Master::instance.get();
  if (ui) {
    if (MapSession::Running()) {
      SetActive(ui->SettingsMenu, true);
      SetActive(ui->PauseContainer, false);
      if (auto* g = GameplaySettings_Master::instance.get())
        SetActive(g->GameplaySettings_CarHUD_AdditionalSettingsMenu, false);
    } else {
      TutorialProgress* tutorial = TutorialProgress::current.get();
      if (!tutorial || tutorial->GarageTutorialsIndx == -1) {
        SetActive(ui->HomeMenu, false);
        SetActive(ui->HomeHeaderMenu, false);
      } else {
        SetActive(ui->TutorialsMainContainer, false);
      }
      SetActive(ui->BlurBackground, true);
      SetActive(ui->GameGuideContainer, false);
      SetActive(ui->SettingsMenu, true);
    }
    if (ui->SettingsMenu) ui->SettingsMenu->transform()->SetLocalScale(glm::vec3(1.0f));
  }
  if (EventSystem::current) EventSystem::current->SetSelectedGameObject(FirstObjectToSelect.get());
  if (FirstObjectToSelect)
    if (auto* sw = FirstObjectToSelect->GetComponent<ButtonSwitcher>()) sw->isButtonOnHold = true;
  if (auto* audio = AudioSettings_Master::instance.get()) audio->Settings_AudioSettingsGo();
}

void Settings_Master::Settings_Back() {
  Shared_Ui_Master* ui = Shared_Ui_Master::instance.get();
  if (ui) {
    if (ui->SettingsMenu) ui->SettingsMenu->transform()->SetLocalScale(glm::vec3(0.0f));
    if (MapSession::Running()) {
      SetActive(ui->PauseContainer, true);
      for (const auto* page : {&ui->AudioSettingsMenu, &ui->QualitySettingsMenu, &ui->LanguageSettingsMenu,
                               &ui->ControllersSettingsMenu, &ui->GameplaySettingsMenu, &ui->AboutUsMenu})
        SetActive(*page, false);
    } else {
      TutorialProgress* tutorial = TutorialProgress::current.get();
      if (!tutorial || tutorial->GarageTutorialsIndx == -1) {
        SetActive(ui->HomeMenu, true);
        SetActive(ui->HomeHeaderMenu, true);
      } else {
        SetActive(ui->TutorialsMainContainer, true);
      }
      SetActive(ui->BlurBackground, false);
      for (const auto* page :
           {&ui->AudioSettingsMenu, &ui->QualitySettingsMenu, &ui->LanguageSettingsMenu, &ui->ControllersSettingsMenu,
            &ui->GameplaySettingsMenu, &ui->PlayerProfileSyncSettingsMenu, &ui->AboutUsMenu})
        SetActive(*page, false);
      // A dialogue or guide page the menu covered comes back.
      if (DialogueRunner* story = DialogueRunner::current.get()) {
        if (story->isGameDialogeActive) SetActive(ui->StoryContainer, true);
        if (story->isGameGuideActive) SetActive(ui->GameGuideContainer, true);
      }
    }
  }
  isSettingsStage = false;
  if (EventSystem::current) EventSystem::current->SetSelectedGameObject(FirstObjectToSelect.get());
  if (FirstObjectToSelect)
    if (auto* sw = FirstObjectToSelect->GetComponent<ButtonSwitcher>()) sw->isButtonOnHold = true;
  Fetch_QualitySettings = true;
  if (auto* q = QualitySettings_Master::instance.get()) q->ActivateSelectionsDataNow = false;
  if (auto* g = GameplaySettings_Master::instance.get()) g->ActivateSelectionsDataNow = false;
  if (auto* c = ControlsSettings_Master::instance.get()) c->ActivateSelectionsDataNow = false;
  Invoke(1.0f, [this] { HideAfterClosing(); });
}

void Settings_Master::HideAfterClosing() {
  if (isSettingsStage) return;
  Shared_Ui_Master* ui = Shared_Ui_Master::instance.get();
  if (!ui || !ui->SettingsMenu) return;
  ui->SettingsMenu->SetActive(false);
  ui->SettingsMenu->transform()->SetLocalScale(glm::vec3(1.0f));
}

}  // namespace velmora
