/*
 * Presses buttons from code and records which handlers run. One set comes from a document and
 * names a component and method on an object; the other is added in code as lambdas. The tests
 * check that clearing the second leaves the first alone, and how a press copes with handlers that
 * change during it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/reflect/Fields.h"
#include "engine/ui/Button.h"
#include "support/EngineFixture.h"

using namespace velmora;

namespace {
// Records its calls so that a test can see them. Document handlers find Press and PressWith by
// name through the list given to VELMORA_ACTIONS.
struct ClickTarget : Component {
  int clicks = 0;
  int lastArg = 0;
  void Press() { ++clicks; }
  void PressWith(int v) { lastArg = v; }
  VELMORA_ACTIONS(ClickTarget, Press, PressWith)
};
VELMORA_COMPONENT(ClickTarget);
using ButtonTest = EngineFixture;
}  // namespace

TEST_F(ButtonTest, DocumentHandlersSurviveRemovalOfCodeHandlers) {
  GameObject* o = GameObject::Create("o");
  auto* target = o->AddComponent<ClickTarget>();
  auto* b = o->AddComponent<Button>();
  b->onClick.persistent.push_back({o, "ClickTarget", "Press", nullptr});
  b->onClick.persistent.push_back({o, "ClickTarget", "PressWith", 4});
  int codeClicks = 0;
  b->onClick.AddListener([&] { ++codeClicks; });
  b->onClick.RemoveAllListeners();
  b->onClick.AddListener([&] { ++codeClicks; });
  EXPECT_TRUE(b->Click());
  EXPECT_EQ(target->clicks, 1);
  EXPECT_EQ(target->lastArg, 4);
  EXPECT_EQ(codeClicks, 1);
  b->interactable = false;
  EXPECT_FALSE(b->Click());
  EXPECT_EQ(target->clicks, 1);
}

// A handler that replaces the handlers during a press: the ones it removed do not run in that
// press, and the one it added runs from the next press on.
TEST_F(ButtonTest, APressRunsNoHandlerRemovedDuringIt) {
  auto* b = GameObject::Create("o")->AddComponent<Button>();
  std::vector<std::string> ran;
  // This handler removes itself while running and still uses its captures afterwards, so the press
  // must keep it alive until it returns.
  b->onClick.AddListener([&] {
    ran.push_back("replace");
    b->onClick.RemoveAllListeners();
    b->onClick.AddListener([&] { ran.push_back("new"); });
  });
  b->onClick.AddListener([&] { ran.push_back("stale"); });
  b->Click();
  EXPECT_EQ(ran, (std::vector<std::string>{"replace"}));
  b->Click();
  EXPECT_EQ(ran, (std::vector<std::string>{"replace", "new"}));
}
