#include <gtest/gtest.h>

#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "game/shell/settings/QualitySettings_Master.h"
#include "game/shell/settings/Settings_Master.h"
#include "game/world/pause/GameplayPause_Master.h"
#include "game/world/start/DirectSceneStart.h"
#include "support/GarageSceneFixture.h"

using namespace velmora;

namespace {

constexpr const char* kTabs[] = {"Audio", "Graphics", "Controls", "Gameplay", "Language", "About"};

// The settings menu of either scene: which tab wears the selected frame.
class SettingsTabs : public GarageSceneFixture {
 protected:
  std::string Tab(const std::string& menu, const char* tab) { return menu + "/Tabs/" + tab; }
  std::vector<std::string> Framed(const std::string& menu) {
    std::vector<std::string> framed;
    for (const char* tab : kTabs)
      if (Find(Tab(menu, tab) + "/Selection")->GetComponent<Image>()->sprite == "Card_Frame_Selected")
        framed.push_back(tab);
    return framed;
  }
  // A press as the pointer makes it: the tab becomes the selection, then its click.
  void Press(const std::string& path) {
    EventSystem::current->SetSelectedGameObject(Find(path));
    Click(path);
  }
  // Every page opened by its tab, then one opened by the code, leaves the frame on that page's tab.
  void WalkTabs(const std::string& menu, float frame) {
    Run(frame);
    EXPECT_EQ(Framed(menu), std::vector<std::string>{"Audio"}) << "the menu opens on the audio page";
    for (const char* tab : {"Graphics", "Language", "About", "Controls", "Audio", "Gameplay"}) {
      Press(Tab(menu, tab));
      Run(frame);
      EXPECT_EQ(Framed(menu), std::vector<std::string>{tab}) << "after pressing " << tab;
    }
    QualitySettings_Master::instance->Settings_QualitySettingsGo();
    Run(frame);
    EXPECT_EQ(Framed(menu), std::vector<std::string>{"Graphics"}) << "a page opened without its tab";
  }
};

}  // namespace

TEST_F(SettingsTabs, TheFrameFollowsThePageAtHome) {
  StartGarage();
  Run(3.0f);
  Settings_Master::instance->Settings_Go();
  WalkTabs("Canvas/SettingsMenu", 0.2f);
}

// From the pause menu, where the game runs at a twentieth of its speed.
TEST_F(SettingsTabs, TheFrameFollowsThePageFromThePause) {
  ASSERT_TRUE(DirectSceneStart::Launch("MapTestGround"));
  Run(8.0f);
  GameplayPause_Master::instance->GPPM_Pause();
  Run(0.1f);
  Click("DesertEnvironmentManagers/Canvas/PauseContainer/SettingsButton");
  WalkTabs("DesertEnvironmentManagers/Canvas/SettingsMenu", 0.2f);
}
