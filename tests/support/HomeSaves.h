#pragma once
// The saves of a player coming home, and when the garage they come home to is usable. Shared by the
// home tests and the garage bench, so it reports by returning false rather than through gtest.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/io/Files.h"
#include "engine/io/SaveFile.h"
#include "game/garage/Garage_Master.h"
#include "game/online/accounts/PlayerProfiles_Local_Database.h"
#include "game/shell/startup/ScreenFade_Master.h"

class HomeSaves {
 public:
  struct Owned {
    const char* brand;
    const char* name;
    int id;
  };
  static constexpr const char* kLessonsDone = R"({"IntroRaceTutorialsIndx":1,"TutorialsCompleteIndx":1})";
  // Every lesson and the first race behind them: straight onto the map.
  static constexpr const char* kFirstRaceDone =
      R"({"IntroRaceTutorialsIndx":1,"TutorialsCompleteIndx":1,"FirstRaceTutorialsIndx":1})";

  // root is the data folder's "Resources/".
  static bool Text(const std::string& path, const std::string& text) {
    velmora::Files::CreateDirectories(path.substr(0, path.rfind('/')));
    return velmora::Files::WriteAtomic(path, text);
  }

  // An account list with one guest account, active or logged out.
  static bool Guest(const std::string& root, const std::string& id, bool active = true) {
    velmora::PlayerProfiles_Local_Database list;
    list.ActiveAccountPlatform = active ? "Guest" : "";
    list.ActiveAccountPlatformID = id;
    list.PlayerProfiles_Database_Profiles.push_back({"Guest", 0, "NoEmail", id, id, "#42", 0});
    velmora::Files::CreateDirectories(root + "PlayerProfiles/");
    return velmora::SaveFile::Write(root + "PlayerProfiles/PlayerProfilesData.json", list);
  }

  // The active guest id with only the lessons' progress: no cars and no money yet.
  static bool Learner(const std::string& root, const std::string& id, const char* tutorial) {
    return Guest(root, id) && Text(root + id + "/Tutorial/GameTutorial.json", tutorial);
  }

  // The active guest id with the lessons' progress, the money and the cars, the first of them active.
  static bool Owner(const std::string& root, const std::string& id, const std::vector<Owned>& cars, int money,
                    const char* tutorial = kLessonsDone) {
    if (cars.empty()) return false;
    const std::string account = root + id + "/";
    std::string list;
    int maxId = 0;
    for (const Owned& c : cars) {
      list += std::string(list.empty() ? "" : ",") + R"({"Player_CarBrand":")" + c.brand + R"(","Player_CarName":")" +
              c.name + R"(","Player_CarID":)" + std::to_string(c.id) + "}";
      maxId = std::max(maxId, c.id);
    }
    return Learner(root, id, tutorial) && Text(account + "PlayerCars/PlayerCarsData.json",
                R"({"playerCarsID_Database":{"Car_ID_Count":)" + std::to_string(maxId) +
                    R"(},"playerActiveCar_Database":{"ActiveCarBrand":")" + cars[0].brand + R"(","ActiveCarName":")" +
                    cars[0].name + R"(","ActiveCarID":)" + std::to_string(cars[0].id) + R"(},"playerCars_Profiles":[)" +
                    list + "]}") &&
           Text(account + "PlayerData/PlayerData.json", R"({"Player_Money":)" + std::to_string(money) + "}");
  }

  // The home menu is up with the fade gone.
  static bool AtHome(velmora::Engine& engine) {
    velmora::GameObject* menu = engine.FindByPath("Canvas/HomeMenu");
    const velmora::ScreenFade_Master* fade = velmora::ScreenFade_Master::instance.get();
    return menu && menu->activeInHierarchy() && fade && fade->FadeValue <= 0.0f;
  }
  // The garage has set up the owned cars' list.
  static bool CarsListed(size_t cars) {
    const velmora::Garage_Master* garage = velmora::Garage_Master::instance.get();
    return garage && garage->inList.size() == cars && !garage->SetupPlayerCarsNow;
  }
};
