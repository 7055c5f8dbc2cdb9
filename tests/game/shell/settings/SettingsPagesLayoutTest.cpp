/*
 * Measures, in the garage scene, whether texts that change at run time stay inside their boxes.
 * Each table row pairs a label with the language keys it can be given, mostly read from the pages'
 * own lists, so an entry added to such a list is covered without touching the test. LabelFit takes
 * a label, its box and a key and returns a description for each misfit, which is reported with the
 * label's path.
 */
#include <gtest/gtest.h>

#include "game/online/accounts/PlayerProfilesMaster.h"
#include "game/shell/controls/ControlsSettings_Master.h"
#include "game/shell/settings/GameplaySettings_Master.h"
#include "game/shell/settings/QualitySettings_Master.h"
#include "game/shell/texts/LanguageSettings_Master.h"
#include "game/shell/ui/Shared_Ui_Master.h"
#include "support/GarageSceneFixture.h"
#include "support/LabelFit.h"

using namespace velmora;

using SettingsPagesLayout = GarageSceneFixture;

// The labels whose key the pages and menus change as the player steps through a list (and the
// account card's type): every key each can show fits its box in every language.
TEST_F(SettingsPagesLayout, EveryKeyAPageCanShowFitsItsLabel) {
  StartGarage();
  Run(0.1f);
  auto* q = QualitySettings_Master::instance.get();
  auto* c = ControlsSettings_Master::instance.get();
  auto* g = GameplaySettings_Master::instance.get();
  // The lists and labels below are read straight through these pointers, so a missing page has to
  // end the test here.
  ASSERT_TRUE(q && c && g && Shared_Ui_Master::instance && PlayerProfilesMaster::instance);
  std::vector<std::string> presets;
  for (const auto& p : q->Presets) presets.push_back(p.Preset_Lvl);
  GameObject* back = Shared_Ui_Master::instance->Multiplayer_Public_Freeroam_RankedRaces_Settings_BackButton.get();
  ASSERT_NE(back, nullptr);
  struct Case {
    Text* label;
    std::vector<std::string> keys;
  } cases[] = {
      {q->PresetsText.get(), presets},
      {q->DeviceDemandsText.get(), q->DeviceDemands_LvLs},
      {q->QualityText.get(), q->Quality_LvLs},
      {q->ResolutionText.get(), q->Resolution_LvLs},
      {q->ShadowQualityText.get(), q->ShadowQuality_LvLs},
      {q->RenderDistanceText.get(), q->RenderDistance_LvLs},
      {q->FoliageText.get(), q->Foliage},
      {q->SmokeText.get(), q->Smoke},
      {c->GearboxTypeText.get(), c->GearboxTypes},
      {g->UnitType.get(), g->UnitTypes},
      {g->FollowingCameraSensitivityValueText.get(), g->FollowingCameraSensitivityLvls},
      {back->GetComponentInChildren<Text>(true), {"PublicRoom", "RankedRaces", "PrivateRoom", "PrivateRaces"}},
      {PlayerProfilesMaster::instance->AccountTypeText.get(), {"Guest Account", "Synced Account"}},
  };
  // Built from the language page, so it must come after the scene has started.
  LabelFit fit(*LanguageSettings_Master::instance);
  int checked = 0;
  for (const Case& k : cases) {
    ASSERT_NE(k.label, nullptr);
    auto* box = k.label->gameObject()->GetComponent<RectTransform>();
    ASSERT_NE(box, nullptr) << k.label->gameObject()->name;
    // A label with no keys would pass without a single measurement.
    EXPECT_FALSE(k.keys.empty()) << k.label->gameObject()->name;
    for (const std::string& key : k.keys) {
      // Misfits are reported without stopping, so one run lists every label and key that needs
      // attention.
      for (const std::string& misfit : fit.Misfits(*k.label, *box, key))
        ADD_FAILURE() << k.label->transform()->Path() << ": " << misfit;
      ++checked;
    }
  }
  // Guards against a run that succeeds because the lists came up nearly empty.
  EXPECT_GT(checked, 40);
}
