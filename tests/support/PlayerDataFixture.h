/*
 * Brings up the owner of the player data together with the profile and paths it works beside, and
 * reads or writes that account's file. SetUp fixes the file's place, and Store can fill it before
 * Bring starts the owner.
 */
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/io/SaveFile.h"
#include "engine/ui/Text.h"
#include "game/shell/saves/Paths_Master.h"
#include "game/shell/saves/PlayerDataProfile.h"
#include "game/shell/saves/PlayerData_Master.h"
#include "support/EngineFixture.h"

// The home scene's owner of the player data file of the account "acct", with the profile and paths.
class PlayerDataFixture : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    folder = dataDir + "/Resources/acct/PlayerData/";
    file = folder + "PlayerData.json";
  }
  void Bring(int startMoney = 0) {
    using namespace velmora;
    profile = GameObject::Create("Profile")->AddComponent<PlayerDataProfile>();
    paths = GameObject::Create("Paths")->AddComponent<Paths_Master>();
    owner = GameObject::Create("PlayerData")->AddComponent<PlayerData_Master>();
    owner->Player_Money = startMoney;
    owner->PlayerMoneyText = GameObject::Create("Money")->AddComponent<Text>();
    // The owner lives through its first frames before the account is named, so the steps after
    // Bring are the first in which it can meet the account's paths.
    Run(0.05f);
    paths->ActivePlayerProfile_ID = "acct";
    // Bring runs no frame after this; the test has to step the engine itself.
    paths->setupPathsActivated = paths->setupPaths = true;
  }
  velmora::PlayerData_Database Stored() {
    velmora::PlayerData_Database r;
    EXPECT_EQ(velmora::SaveFile::Read(file, r), velmora::LoadResult::Loaded);
    return r;
  }
  void Store(const velmora::PlayerData_Database& r) {
    // On a fresh data folder the account's directories do not exist yet.
    std::filesystem::create_directories(folder);
    ASSERT_TRUE(velmora::SaveFile::Write(file, r));
  }

  std::string folder, file;
  velmora::PlayerDataProfile* profile = nullptr;
  velmora::Paths_Master* paths = nullptr;
  velmora::PlayerData_Master* owner = nullptr;
};
