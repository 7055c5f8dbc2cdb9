/*
 * Measures the dialogue pages, tutorial objectives and map objectives against the labels that show
 * them, once for the home scene and once for the map. The scene is started for real, so the
 * labels, boxes and pages come from the running singletons. Fits does the measuring and reports
 * each misfit with the name of its page or step, without stopping the test.
 */
#include <gtest/gtest.h>

#include "engine/io/Assets.h"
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

class DialoguePagesLayout : public GarageSceneFixture, public ::testing::WithParamInterface<bool> {
 protected:
  // The key goes to LabelFit as it is, not as translated text. A missing label or box fails and
  // leaves this helper alone, so the caller goes on to its next label.
  void Fits(Text* label, const std::string& key, const std::string& what) {
    ASSERT_NE(label, nullptr) << what;
    auto* box = label->gameObject()->GetComponent<RectTransform>();
    ASSERT_NE(box, nullptr) << what;
    LabelFit fit(*LanguageSettings_Master::instance);
    for (const std::string& misfit : fit.Misfits(*label, *box, key)) ADD_FAILURE() << what << ": " << misfit;
  }
};

// Every page of the scene (home or map) fits the box it shows in, with its speaker's name, in
// every language; every tutorial step's pages exist and its objective fits the banner.
TEST_P(DialoguePagesLayout, EveryPageAndObjectiveFitsItsBox) {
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
  ASSERT_FALSE(runner->DialogueProfiles.empty());
  for (size_t i = 0; i < runner->DialogueProfiles.size(); ++i) {
    const DialogueProfile& page = runner->DialogueProfiles[i];
    const std::string what = "page " + std::to_string(i) + " (" + page.Hint + ")";
    EXPECT_TRUE(page.isGuide || page.isDialogue) << what << " shows in no box";
    // The guide flag decides first: a page with both flags is measured in the guide box, and one
    // with neither, already reported above, in the dialogue box.
    Fits(page.isGuide ? ui->GameGuideDialogue.get() : ui->CharacterDialogue.get(), page.CharacterDialogue, what);
    Fits(page.isGuide ? ui->GameGuideCharacterName.get() : ui->CharacterName.get(), page.CharacterName, what);
  }
  for (size_t i = 0; i < tutorial->Tutorials.size(); ++i) {
    const Tutorial_DataProfile& step = tutorial->Tutorials[i];
    const std::string what = "step " + std::to_string(i) + " (" + step.Description + ")";
    if (step.isDialoge_Guide_Needed)
      EXPECT_TRUE(runner->IsAuthored(step.Dialoge_Guide_Initial_Indx, step.Dialoge_Guide_Start_Indx,
                                     step.Dialoge_Guide_End_Indx))
          << what;
    if (step.isObjectiveNeeded) Fits(ui->ObjectivesMessageText.get(), step.ObjectiveMessage, what);
  }
  // The home scene is done here; what follows belongs to the desert map.
  if (!map) return;
  // The world's objective lines, from the map's source.
  reflect::Json source = reflect::Json::parse(Assets::ReadText("Maps/Desert/Map").value_or("{}"));
  // An unreadable map source is parsed as an empty object and fails here, where the loop alone
  // would pass with nothing measured.
  ASSERT_FALSE(source["objectives"].empty());
  for (const auto& objective : source["objectives"])
    if (objective.contains("message")) Fits(ui->ObjectivesMessageText.get(), objective["message"], "map objective");
  // These two keys are named by hand, since the loops above take their keys from pages, steps and
  // objectives.
  for (const char* key : {"ContinueTutorial", "TyresRenewHint"}) Fits(ui->GameGuideDialogue.get(), key, key);
}

// The parameter is true for the map; the lambda turns it into a readable suffix for the test's
// name.
INSTANTIATE_TEST_SUITE_P(Scenes, DialoguePagesLayout, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Map" : "Home"; });

}  // namespace
