/*
 * Puts the objects that open map code works with around a car on flat ground. SetUp builds the
 * profile, interface, fade, loading screen and tutorial, while the car comes only when a test
 * calls SpawnPlayerCar. Until that call trigger and carProfile are null. The interface object has
 * to exist before any container, because Container hangs each new object under it.
 */
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "game/cars/profiles/Car_Profile.h"
#include "game/shell/saves/PlayerDataProfile.h"
#include "game/shell/startup/LoadingScreen_Master.h"
#include "game/shell/startup/ScreenFade_Master.h"
#include "game/shell/ui/Shared_Ui_Master.h"
#include "game/world/tutorial/Tutorial_Master.h"
#include "game/world/triggers/Car_ActionsTrigger.h"
#include "support/CarOnFlatGroundFixture.h"

// The open map's surroundings on a flat ground: the persistent player profile, the shared UI's
// in-drive containers, the fade, the loading screen and the tutorial progress; the player's car
// is the packaged Sandstorm.
class MapWorldFixture : public CarOnFlatGroundFixture {
 protected:
  void SetUp() override {
    CarOnFlatGroundFixture::SetUp();
    velmora::GameObject* p = velmora::GameObject::Create("PlayerDataProfile");
    // Keeps the profile alive if a test loads another scene.
    velmora::DontDestroyOnLoad(p);
    profile = p->AddComponent<velmora::PlayerDataProfile>();
    ui = velmora::GameObject::Create("Canvas")->AddComponent<velmora::Shared_Ui_Master>();
    // Each entry of kContainers is a pointer to a member, so ui->*member is that field on this one
    // object. All of these start hidden; a test that finds one shown knows that something turned
    // it on.
    for (auto member : kContainers) ui->*member = Container(false);
    ui->Controller_Nitrous = Container(true);
    fade = velmora::GameObject::Create("Fade")->AddComponent<velmora::ScreenFade_Master>();
    fade->FadeValue = 1.0f;
    loading = velmora::GameObject::Create("Loading")->AddComponent<velmora::LoadingScreen_Master>();
    // This container also hangs under the shared interface, not under the loading screen's own
    // object.
    loading->LoadingScreenContainer = Container(true);
    tutorial = velmora::GameObject::Create("Tutorial")->AddComponent<velmora::Tutorial_Master>();
  }

  velmora::GameObject* Container(bool shown) {
    velmora::GameObject* o = velmora::GameObject::Create("Container");
    o->transform()->SetParent(ui->transform(), false);
    o->SetActive(shown);
    return o;
  }
  // An empty reference counts as not shown, so a test need not check for null first.
  bool Shown(const velmora::Ref<velmora::GameObject>& o) const { return o && o->activeInHierarchy(); }

  // The player's car at a place, as the map entry hands it over.
  velmora::GameObject* SpawnPlayerCar(glm::vec3 at = glm::vec3(0.0f, 0.3f, 0.0f)) {
    // Has to come first, since car is read on the next line.
    Spawn();
    velmora::GameObject* o = car->gameObject();
    o->transform()->SetPosition(at);
    trigger = o->GetComponent<velmora::Car_ActionsTrigger>();
    carProfile = o->GetComponent<velmora::Car_Profile>();
    // Raised last, once the car is in place and its components are at hand.
    profile->Check_Get_Player_OnGameplay = true;
    return o;
  }

  // A container added here is created hidden by SetUp without further code; one that must start
  // shown is set apart there, as Controller_Nitrous is.
  static constexpr velmora::Ref<velmora::GameObject> velmora::Shared_Ui_Master::*kContainers[] = {
      &velmora::Shared_Ui_Master::HUDContainer,
      &velmora::Shared_Ui_Master::PointsCollectorContainer,
      &velmora::Shared_Ui_Master::Controllers_Container,
      &velmora::Shared_Ui_Master::PauseContainer,
      &velmora::Shared_Ui_Master::BlurBackground,
      &velmora::Shared_Ui_Master::ObjectivesMessagesContainer,
      &velmora::Shared_Ui_Master::GameGuideContainer,
      &velmora::Shared_Ui_Master::GasStationInfoContainer,
      &velmora::Shared_Ui_Master::TutorialGasStationInfoContainer,
      &velmora::Shared_Ui_Master::Gameplay_Garage_InfoContainer,
  };

  velmora::PlayerDataProfile* profile = nullptr;
  velmora::Shared_Ui_Master* ui = nullptr;
  velmora::ScreenFade_Master* fade = nullptr;
  velmora::LoadingScreen_Master* loading = nullptr;
  velmora::Tutorial_Master* tutorial = nullptr;
  velmora::Car_ActionsTrigger* trigger = nullptr;
  velmora::Car_Profile* carProfile = nullptr;
};
