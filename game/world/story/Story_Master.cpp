#include "game/world/story/Story_Master.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "game/shell/saves/Paths_Master.h"
#include "game/shell/saves/PlayerDataProfile.h"
#include "game/shell/startup/LoadingScreen_Master.h"
#include "game/shell/ui/Shared_Ui_Master.h"

namespace velmora {

VELMORA_COMPONENT(Story_Master);

void Story_Master::Awake() {
  if (!instance) instance = this;
}

void Story_Master::Story_Master_Back_To_Garage() {
  if (PlayerDataProfile* profile = PlayerDataProfile::instance.get()) profile->is_IntroGameplayComplete = true;
  if (LoadingScreen_Master* loading = LoadingScreen_Master::instance.get()) {
    loading->LoadingSceneName = "Garage";
    loading->Load_BackgroundImageNow = true;
  }
  if (Shared_Ui_Master* ui = Shared_Ui_Master::instance.get()) {
    SetActive(ui->BlurBackground, false);
    SetActive(ui->PauseContainer, false);
    SetActive(ui->HUDContainer, false);
    SetActive(ui->Controllers_Container, false);
    SetActive(ui->PointsCollectorContainer, false);
  }
  Invoke(kLoadDelay, [] {
    Paths_Master* paths = Paths_Master::instance.get();
    Engine::current()->LoadScene(paths && !paths->Garage_Scene.empty() ? paths->Garage_Scene : "Garage", false);
  });
}

}  // namespace velmora
