/*
 * Sets up by hand the objects that an account's money and rank pass through on the map, and gives
 * access to the player data file beside them. SetUp only works out the paths; Bring creates the
 * objects and fills the pointer fields, which stay null until then. Store and Stored work on the
 * file alone, so a test can use them before or after Bring. The account id set in Bring has to
 * match the one spelled in the folder.
 */
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/io/SaveFile.h"
#include "engine/ui/Text.h"
#include "game/cars/mechanics/Car_Skills.h"
#include "game/shell/saves/Paths_Master.h"
#include "game/shell/saves/PlayerDataProfile.h"
#include "game/world/pause/GameplayPause_Master.h"
#include "game/world/points/GamePlay_PlayerData_Updater_Master.h"
#include "game/world/start/Gameplay_Master.h"
#include "support/EngineFixture.h"

inline velmora::SkillsProfile Skill(velmora::StaticSkills kind, float points) {
  velmora::SkillsProfile s;
  s.SkillName = kind;
  s.SkillPoints = points;
  return s;
}

// The open map's fold with the account "G1", its player car carrying a skill list.
class MapWalletFixture : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    folder = dataDir + "/Resources/G1/PlayerData/";
    file = folder + "PlayerData.json";
  }
  void Bring(bool withCar = true) {
    // Hands the component back as its base type, so each caller casts it to the type it has just
    // added.
    auto Off = [](velmora::Component* c) { c->SetEnabled(false); return c; };
    profile = velmora::GameObject::Create("Profile")->AddComponent<velmora::PlayerDataProfile>();
    profile->Player_ID = "G1";
    auto* paths = velmora::GameObject::Create("Paths")->AddComponent<velmora::Paths_Master>();
    paths->ActivePlayerProfile_ID = "G1";
    paths->setupPaths = true;
    map = static_cast<velmora::Gameplay_Master*>(
        Off(velmora::GameObject::Create("Gameplay")->AddComponent<velmora::Gameplay_Master>()));
    pause = static_cast<velmora::GameplayPause_Master*>(
        Off(velmora::GameObject::Create("Pause")->AddComponent<velmora::GameplayPause_Master>()));
    car = velmora::GameObject::Create("Car");
    velmora::GameObject* holder = velmora::GameObject::Create("Skills");
    // The skill list sits on a child of the car, not on the car itself.
    holder->transform()->SetParent(car->transform());
    skills = static_cast<velmora::Car_Skills*>(Off(holder->AddComponent<velmora::Car_Skills>()));
    // Without this the map has no player, yet car and skills still point to live objects.
    if (withCar) map->Player = car;
    owner = velmora::GameObject::Create("Points")->AddComponent<velmora::GamePlay_PlayerData_Updater_Master>();
    owner->VisualData_PlayerMoney = velmora::GameObject::Create("Money")->AddComponent<velmora::Text>();
    owner->VisualData_PlayerRank = velmora::GameObject::Create("Rank")->AddComponent<velmora::Text>();
  }
  void Store(const velmora::PlayerData_Database& r) {
    // Makes the missing parent folders too, and does nothing when they exist.
    std::filesystem::create_directories(folder);
    ASSERT_TRUE(velmora::SaveFile::Write(file, r));
  }
  velmora::PlayerData_Database Stored() {
    velmora::PlayerData_Database r;
    // A failed read marks the test as failed but does not stop it; r is returned all the same.
    EXPECT_EQ(velmora::SaveFile::Read(file, r), velmora::LoadResult::Loaded);
    return r;
  }

  std::string folder, file;
  velmora::PlayerDataProfile* profile = nullptr;
  velmora::Gameplay_Master* map = nullptr;
  velmora::GameplayPause_Master* pause = nullptr;
  velmora::GameObject* car = nullptr;
  velmora::Car_Skills* skills = nullptr;
  velmora::GamePlay_PlayerData_Updater_Master* owner = nullptr;
};
