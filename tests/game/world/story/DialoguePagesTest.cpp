/*
 * Checks that the authored pages and the tutorial steps that refer to them agree, in the home
 * scene and on the map. After the scene is up, the runner's pages are tested for a box to show in,
 * and the runner is asked about each range that a step needs. The map run goes on to measure the
 * objective messages from the map source in the banner.
 */
#include <gtest/gtest.h>

#include "engine/io/Assets.h"
#include "engine/reflect/Fields.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/shell/texts/LanguageSettings_Master.h"
#include "game/shell/ui/Shared_Ui_Master.h"
#include "game/world/start/DirectSceneStart.h"
#include "game/world/story/StoryDialogues_Master.h"
#include "game/world/tutorial/Tutorial_Master.h"
#include "support/GarageSceneFixture.h"
#include "support/LabelFit.h"

using namespace velmora;

namespace {

// The parameter picks the scene: false starts the garage, true seeds a guest and launches the map.
class DialoguePages : public GarageSceneFixture, public ::testing::WithParamInterface<bool> {};

// The scene's pages (home or map) each show in a box and every tutorial step's range is among
// them; on the map the objective lines of the world's triggers fit the banner in every language
// (the pages' own fit is the layout checks').
TEST_P(DialoguePages, EveryStepsRangeIsAuthoredAndTheWorldsObjectivesFit) {
  const bool map = GetParam();
  if (map) {
    SeedGuest("G1");
    ASSERT_TRUE(DirectSceneStart::Launch("MapTestGround"));
  } else {
    StartGarage();
  }
  Run(0.2f);
  Shared_Ui_Master* ui = Shared_Ui_Master::instance.get();
  StoryDialogues_Master* runner = StoryDialogues_Master::instance.get();
  Tutorial_Master* tutorial = Tutorial_Master::instance.get();
  ASSERT_TRUE(ui && runner && tutorial && LanguageSettings_Master::instance);
  // Without pages the loop below would pass with nothing checked.
  ASSERT_FALSE(runner->DialogueProfiles.empty());
  for (size_t i = 0; i < runner->DialogueProfiles.size(); ++i) {
    const DialogueProfile& page = runner->DialogueProfiles[i];
    EXPECT_TRUE(page.isGuide || page.isDialogue) << "page " << i << " (" << page.Hint << ") shows in no box";
  }
  for (size_t i = 0; i < tutorial->Tutorials.size(); ++i) {
    const Tutorial_DataProfile& step = tutorial->Tutorials[i];
    // A step that needs no dialogue is passed over, so its range indices are free to hold
    // anything.
    if (step.isDialoge_Guide_Needed)
      EXPECT_TRUE(runner->IsAuthored(step.Dialoge_Guide_Initial_Indx, step.Dialoge_Guide_Start_Indx,
                                     step.Dialoge_Guide_End_Indx))
          << "step " << i << " (" << step.Description << ")";
  }
  if (!map) return;
  reflect::Json source = reflect::Json::parse(Assets::ReadText("Maps/Desert/Map").value_or("{}"));
  ASSERT_FALSE(source["objectives"].empty());
  Text* banner = ui->ObjectivesMessageText.get();
  // The label and its box are checked once before the loop, which dereferences both for every
  // message.
  ASSERT_TRUE(banner && banner->gameObject()->GetComponent<RectTransform>());
  LabelFit fit(*LanguageSettings_Master::instance);
  for (const auto& objective : source["objectives"]) {
    // An objective may come without a message; it shows no line, so there is nothing to measure.
    if (!objective.contains("message")) continue;
    for (const std::string& misfit :
         fit.Misfits(*banner, *banner->gameObject()->GetComponent<RectTransform>(), objective["message"]))
      ADD_FAILURE() << "map objective: " << misfit;
  }
}

INSTANTIATE_TEST_SUITE_P(Scenes, DialoguePages, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Map" : "Home"; });

}  // namespace
