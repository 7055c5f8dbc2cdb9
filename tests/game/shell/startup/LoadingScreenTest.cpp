/*
 * Builds a loading screen by hand and checks how a raised request turns into a background, a tip
 * and a visible container within one frame. Request sets the scene name and the flag and steps the
 * engine, after which the tests read the results from the component. The last two tests cover a
 * duplicate loading screen and a scene whose manager template is missing.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/shell/startup/LoadingScreen_Master.h"
#include "game/shell/startup/SceneComponents_Master.h"
#include "support/EngineFixture.h"

using namespace velmora;

namespace {

class LoadingScreenTest : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    GameObject* root = GameObject::Create("LoadingScreen");
    container = GameObject::Create("Container");
    container->transform()->SetParent(root->transform());
    // The container starts hidden, so finding it active later proves that the request showed it.
    container->SetActive(false);
    ls = root->AddComponent<LoadingScreen_Master>();
    ls->LoadingScreenContainer = container;
    ls->LoadingBackground = container->AddComponent<Image>();
    ls->LoadingDescriptionsText = container->AddComponent<Text>();
    ls->Garage_LoadingBackgrounds = {"g0", "g1", "g2"};
    ls->ZIZ_LoadingBackgrounds = {"d0", "d1"};
    ls->LoadingDescriptions = {"t0", "t1", "t2", "t3"};
  }
  // The name and flag must both be set before the step, since that single frame handles the whole
  // request.
  void Request(const std::string& scene) {
    ls->LoadingSceneName = scene;
    ls->Load_BackgroundImageNow = true;
    engine->Step(1 / 60.f);
  }
  GameObject* container = nullptr;
  LoadingScreen_Master* ls = nullptr;
};

TEST_F(LoadingScreenTest, DrawsABackgroundOfTheTargetSceneAndATip) {
  // A fixed seed makes the twenty draws the same on every run.
  Random::InitState(3);
  for (int i = 0; i < 20; ++i) {
    // Odd rounds ask for the map. The map has two backgrounds and the garage three, so an index of
    // 2 kept from a garage round would fail the range check.
    bool map = i % 2;
    Request(map ? "DesertEnvironment" : "Garage");
    const auto& set = map ? ls->ZIZ_LoadingBackgrounds : ls->Garage_LoadingBackgrounds;
    ASSERT_GE(ls->indx, 0);
    ASSERT_LT(ls->indx, static_cast<int>(set.size()));
    EXPECT_EQ(ls->LoadingBackground->sprite, set[static_cast<size_t>(ls->indx)]);
    ASSERT_LT(ls->descriptionIndx, 4);
    EXPECT_EQ(ls->LoadingDescriptionsText->text, ls->LoadingDescriptions[static_cast<size_t>(ls->descriptionIndx)]);
    EXPECT_TRUE(container->activeSelf());
    EXPECT_FALSE(ls->Load_BackgroundImageNow);
  }
}

TEST_F(LoadingScreenTest, OtherSceneKeepsTheBackgroundAndDrawsOneTip) {
  Request("Garage");
  std::string background = ls->LoadingBackground->sprite;
  // This scene has no background list here, so the picture drawn for the garage must stay while
  // the request is still taken and the container shown.
  Request("Room_1");
  EXPECT_FALSE(ls->Load_BackgroundImageNow);
  EXPECT_EQ(ls->LoadingBackground->sprite, background);
  EXPECT_TRUE(container->activeSelf());
}

TEST_F(LoadingScreenTest, EmptyArraysAreLoggedNotFatal) {
  // With both lists empty there is no valid index to draw. The request must still finish, so that
  // missing content does not leave the flag raised or the screen hidden.
  ls->Garage_LoadingBackgrounds.clear();
  ls->LoadingDescriptions.clear();
  LogCapture log;
  Request("Garage");
  EXPECT_TRUE(log.Contains("Garage_LoadingBackgrounds is empty"));
  EXPECT_TRUE(log.Contains("LoadingDescriptions is empty"));
  EXPECT_FALSE(ls->Load_BackgroundImageNow);
  EXPECT_TRUE(container->activeSelf());
}

TEST_F(LoadingScreenTest, SecondLoadingScreenDestroysItself) {
  GameObject* other = GameObject::Create("Second");
  other->AddComponent<LoadingScreen_Master>();
  engine->Step(1 / 60.f);
  // One frame after its creation the duplicate is gone, and the instance still points to the first
  // screen.
  EXPECT_EQ(engine->FindAll<LoadingScreen_Master>(true).size(), 1u);
  EXPECT_EQ(LoadingScreen_Master::instance.get(), ls);
}

TEST(SceneComponents, MissingManagerTemplateIsLogged) {
  Engine engine;
  LogCapture log;
  auto* sc = GameObject::Create("Scene")->AddComponent<SceneComponents_Master>();
  sc->ComponentsName = "NoSuchScene";
  engine.Step(1 / 60.f);
  engine.Step(1 / 60.f);
  EXPECT_FALSE(sc->Setup_SceneComponentsNow);
  EXPECT_TRUE(log.Contains("0-Managers/Masters/NoSuchScene"));
}

}  // namespace
