/*
 * Requests scenes by their place in the build list: a good index only queues a load that the next
 * engine step carries out, while a bad one is refused and logged. The fixture installs a two-entry
 * list before each test and empties it again ahead of the engine's teardown.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "tests/support/EngineFixture.h"

using namespace velmora;

class SceneManagerTest : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    SceneManager::SetBuildScenes({"TestGround", "Missing"});
  }
  void TearDown() override {
    SceneManager::SetBuildScenes({});
    EngineFixture::TearDown();
  }
};

TEST_F(SceneManagerTest, AsynchronousLoadIsDoneOnceTheSceneIsBuilt) {
  GameObject::Create("Old");
  auto load = SceneManager::LoadSceneAsync(0);
  ASSERT_NE(load, nullptr);
  EXPECT_FALSE(load->isDone());
  // The request alone changes nothing: -1 says that the active scene has no place in the list.
  EXPECT_EQ(SceneManager::activeSceneBuildIndex(), -1);
  engine->Step(1.0f / 60.0f);
  EXPECT_TRUE(load->isDone());
  EXPECT_EQ(SceneManager::activeSceneName(), "TestGround");
  EXPECT_EQ(SceneManager::activeSceneBuildIndex(), 0);
  EXPECT_EQ(engine->FindByPath("Old"), nullptr);
  EXPECT_NE(engine->FindByPath("Asphalt"), nullptr);
}

TEST_F(SceneManagerTest, IndexesOutsideTheListAndMissingScenesLoadNothing) {
  LogCapture log;
  EXPECT_FALSE(SceneManager::LoadScene(2));
  EXPECT_FALSE(SceneManager::LoadScene(-1));
  EXPECT_EQ(SceneManager::LoadSceneAsync(1), nullptr);
  EXPECT_FALSE(SceneManager::LoadScene("Nowhere"));
  EXPECT_TRUE(log.Contains("no scene at build index 2"));
  EXPECT_TRUE(log.Contains("scene \"Missing\" not found"));
  EXPECT_EQ(engine->sceneLoadsRequested(), 0);
  // A listed name keeps its index even though its scene cannot be loaded.
  EXPECT_EQ(SceneManager::BuildIndexOf("Missing"), 1);
  EXPECT_EQ(SceneManager::BuildIndexOf("Garage"), -1);
}
