/*
 * Checks how Shared_Ui_Master shows messages and tracks menus, on a small canvas loaded from a
 * document. The fixture writes that JSON under the test's data directory, points Assets at it and
 * loads it through Resources, so the component's references and one button handler come from the
 * document. The tests then call ShowMessage, click buttons or step the engine, and read the
 * outcome from public fields. Asset root and resource cache are shared state, so they are set
 * before the load and put back afterwards.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Documents.h"
#include "engine/io/Assets.h"
#include "engine/ui/EventSystem.h"
#include "game/shell/ui/Shared_Ui_Master.h"
#include "game/world/start/Gameplay_Master.h"
#include "support/EngineFixture.h"

using namespace velmora;

namespace {

// Counts the clicks that arrive through the document's onClick entry on Yes. VELMORA_ACTIONS lists
// OnYes and VELMORA_COMPONENT registers the type, which lets the JSON refer to both by string.
struct MessageProbe : Component {
  int yes = 0;
  void OnYes() { ++yes; }
  VELMORA_ACTIONS(MessageProbe, OnYes)
};
VELMORA_COMPONENT(MessageProbe);

class SharedUiMasterTest : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    oldRoot = Assets::Root();
    Assets::SetRoot(dataDir + "/assets");
    Resources::ClearCache();
    std::filesystem::create_directories(dataDir + "/assets/Ui");
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // on disk before Load reads it. Box and Blur start inactive, so a test can see a message
    // switch them on.
    std::ofstream(dataDir + "/assets/Ui/Canvas.json") << R"({"objects":[{"name":"Canvas",
      "components":[{"type":"MessageProbe"},{"type":"Shared_Ui_Master",
        "MessageContainer":"Canvas/Box","Yes_No_Container":"Canvas/Box/YesNo","Okay_Container":"Canvas/Box/Okay",
        "YesButton":"Canvas/Box/YesNo/Yes","NoButton":"Canvas/Box/YesNo/No","OkayButton":"Canvas/Box/Okay/Ok",
        "MessagesText":"Canvas/Box/Text","BlurBackground":"Canvas/Blur","HomeMenu":"Canvas/Home",
        "HomeHeader_PlayerVisualDataMenu":"Canvas/Home/Header","FreelookCameraButton":"Canvas/Freelook"}],
      "children":[{"name":"Blur","active":false},{"name":"Home","children":[{"name":"Header"}]},{"name":"Freelook"},
        {"name":"Box","active":false,"children":[{"name":"Text","components":[{"type":"Text"}]},
          {"name":"YesNo","children":[
            {"name":"Yes","components":[{"type":"Button","onClick":[
              {"target":"Canvas","component":"MessageProbe","method":"OnYes"}]}]},
            {"name":"No","components":[{"type":"Button"}],
              "children":[{"name":"Label","components":[{"type":"Text","color":"#FFFFFF"}]}]}]},
          {"name":"Okay","children":[{"name":"Ok","components":[{"type":"Button"}]}]}]}]}]})";
    canvas = Instantiate(Resources::Load("Ui/Canvas"));
    ui = canvas->GetComponent<Shared_Ui_Master>();
  }
  void TearDown() override {
    Assets::SetRoot(oldRoot);
    Resources::ClearCache();
    EngineFixture::TearDown();
  }
  std::string oldRoot;
  GameObject* canvas = nullptr;
  Shared_Ui_Master* ui = nullptr;
};

}  // namespace

TEST_F(SharedUiMasterTest, SecondCallerReplacesCodeHandlersAndKeepsTheDocumentHandler) {
  ASSERT_NE(ui, nullptr);
  ASSERT_TRUE(ui->YesButton);
  std::vector<std::string> calls;
  // Neither this handler nor those of the second message may run: each ShowMessage replaces the
  // code handlers given before it, and calls stays empty until the click further down.
  ui->ShowMessage(Shared_Ui_Master::MessageButtons::Okay, "first", [&] { calls.push_back("first ok"); });
  ui->ShowMessage(Shared_Ui_Master::MessageButtons::Yes_No, "second", [&] { calls.push_back("second yes"); },
                  [&] { calls.push_back("second no"); });
  EXPECT_TRUE(ui->MessageContainer->activeSelf());
  EXPECT_TRUE(ui->BlurBackground->activeSelf());
  EXPECT_TRUE(ui->Yes_No_Container->activeSelf());
  EXPECT_FALSE(ui->Okay_Container->activeSelf());
  EXPECT_EQ(ui->MessagesText->text, "second");

  ui->ShowMessage(Shared_Ui_Master::MessageButtons::Yes_No, "third", [&] { calls.push_back("third yes"); });
  ASSERT_TRUE(ui->YesButton->Click());
  // A single entry proves the earlier code handlers are gone, while the probe's count of 1 shows
  // the document's handler outlived three ShowMessage calls and ran once.
  EXPECT_EQ(calls, (std::vector<std::string>{"third yes"}));
  EXPECT_EQ(canvas->GetComponent<MessageProbe>()->yes, 1);
  EXPECT_FALSE(ui->MessageContainer->activeSelf());
  EXPECT_FALSE(ui->Yes_No_Container->activeSelf());
  EXPECT_FALSE(ui->BlurBackground->activeSelf());
}

TEST_F(SharedUiMasterTest, TracksSelectionActiveMenuAndHomeHeader) {
  EventSystem* events = GameObject::Create("EventSystem")->AddComponent<EventSystem>();
  events->SetSelectedGameObject(ui->FreelookCameraButton.get());
  engine->Step(1.0f / 60.0f);
  EXPECT_EQ(ui->ActiveMenu.get(), ui->HomeMenu.get());
  EXPECT_EQ(ui->ActiveSelection.get(), ui->FreelookCameraButton.get());
  EXPECT_TRUE(ui->HomeMenuActive);
  EXPECT_TRUE(ui->FreelookCameraButton->activeSelf());

  ui->ExcludedMultiplayerComponents = {ui->FreelookCameraButton, ui->BlurBackground};
  // A one-shot request that the next step clears. Adding a Gameplay_Master is what turns the scene
  // into the open map here.
  ui->ExcludeMultiplayerComponentsNow = true;
  GameObject::Create("Map")->AddComponent<Gameplay_Master>();
  engine->Step(1.0f / 60.0f);
  EXPECT_FALSE(ui->HomeMenuActive) << "never on the open map";
  EXPECT_FALSE(ui->HomeHeader_PlayerVisualDataMenu->activeSelf());
  EXPECT_FALSE(ui->ExcludeMultiplayerComponentsNow);
}

// A lesson's question greys out No for itself alone: the next question can be declined again.
TEST_F(SharedUiMasterTest, ASecondButtonGreyedOutForOneMessageIsBackForTheNext) {
  ASSERT_NE(ui, nullptr);
  Text* label = ui->NoButton->gameObject()->GetComponentInChildren<Text>(true);
  ASSERT_NE(label, nullptr);
  int declined = 0;
  ui->ShowMessage(Shared_Ui_Master::MessageButtons::Yes_No, "lesson", [] {}, [&] { ++declined; });
  // Has to follow ShowMessage, because showing a message makes the second button interactable and
  // white again.
  ui->GreyOutSecondButton(Color(0.2f, 0.2f, 0.2f));
  EXPECT_FALSE(ui->NoButton->interactable);
  EXPECT_EQ(label->color, Color(0.2f, 0.2f, 0.2f));
  ASSERT_TRUE(ui->YesButton->Click());

  ui->ShowMessage(Shared_Ui_Master::MessageButtons::Yes_No, "tyres?", [] {}, [&] { ++declined; });
  EXPECT_TRUE(ui->NoButton->interactable);
  EXPECT_EQ(label->color, Color::white());
  ASSERT_TRUE(ui->NoButton->Click());
  // The lesson was answered with Yes, so the one decline counted comes from the second question.
  EXPECT_EQ(declined, 1);
}
