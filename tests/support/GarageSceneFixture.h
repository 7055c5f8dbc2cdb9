/*
 * Runs the home scene in a headless engine and lets a test look at its objects, click its buttons
 * and read back the account list. The base SetUp must run first, as it makes the data folder and
 * the engine. A test then seeds saves if it needs them, calls StartGarage, and reaches objects by
 * their scene paths.
 */
#pragma once
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/io/Files.h"
#include "engine/io/SaveFile.h"
#include "engine/ui/Button.h"
#include "game/online/accounts/PlayerProfiles_Local_Database.h"
#include "support/EngineFixture.h"
#include "support/HomeSaves.h"

// The home scene started headless on an empty or seeded save folder.
class GarageSceneFixture : public EngineFixture {
 protected:
  // Callers append relative paths directly, so the trailing slash must stay.
  std::string Root() const { return dataDir + "/Resources/"; }

  void StartGarage() {
    engine->LoadScene("Garage", false);
    engine->Step(1.0f / 60.0f);
  }
  velmora::GameObject* Find(const std::string& path) const {
    velmora::GameObject* o = engine->FindByPath(path);
    // A missing object fails the test without stopping it, so callers can still get null.
    EXPECT_NE(o, nullptr) << path;
    return o;
  }
  bool Shown(const std::string& path) const {
    velmora::GameObject* o = Find(path);
    return o && o->activeInHierarchy();
  }
  void Click(const std::string& path) {
    velmora::GameObject* o = Find(path);
    auto* b = o ? o->GetComponent<velmora::Button>() : nullptr;
    // A fatal check leaves only this method; the calling test runs on.
    ASSERT_NE(b, nullptr) << path;
    EXPECT_TRUE(b->Click()) << path;
  }
  // Shows a menu and the menus above it, as the player's navigation would.
  void Open(const std::string& path) {
    // Walks up to the root, so kQuality also activates GameStart_Container and Canvas.
    for (velmora::Transform* t = Find(path)->transform(); t; t = t->parent()) t->gameObject()->SetActive(true);
  }
  // An account list with one guest account, active or logged out.
  void SeedGuest(const std::string& id, bool active = true) { ASSERT_TRUE(HomeSaves::Guest(Root(), id, active)); }
  velmora::PlayerProfiles_Local_Database ReadList() const {
    velmora::PlayerProfiles_Local_Database list;
    // Not an ASSERT, which cannot be used in a function that returns a value.
    EXPECT_EQ(velmora::SaveFile::Read(Root() + "PlayerProfiles/PlayerProfilesData.json", list),
              velmora::LoadResult::Loaded);
    return list;
  }
  // The path is used as given, without Root() put in front; its folder is created first.
  void WriteText(const std::string& path, const std::string& text) { ASSERT_TRUE(HomeSaves::Text(path, text)); }

  static constexpr const char* kStart = "Canvas/GameStart_Container";
  static constexpr const char* kRegistration = "Canvas/GameStart_Container/GameStart_RegistrationOptions_Container";
  static constexpr const char* kQuality = "Canvas/GameStart_Container/GameStart_Settings_Container";
  static constexpr const char* kGuestMenu = "Canvas/PlayerProfilesOptions_GuestCreationMenu";
  static constexpr const char* kLoading = "LoadingScreen/LoadingScreenContainer";
};
