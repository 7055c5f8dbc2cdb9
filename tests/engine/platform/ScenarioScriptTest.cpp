/*
 * Feeds short text scripts to ScenarioScript::Parse and checks both outcomes. A malformed line is
 * refused with an error that opens with the source name and line number, while a good script,
 * attached to a stream, acts as the fixture's clock advances. A probe component on the canvas
 * object counts the clicks and holds the flag the script sets.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/input/ScriptedInput.h"
#include "engine/platform/ScenarioScript.h"
#include "engine/ui/Button.h"
#include "support/EngineFixture.h"

using namespace velmora;

namespace {
struct ScriptProbe : Component {
  bool RestartNow = false;
  int clicks = 0;
  void Hit() { ++clicks; }
  VELMORA_FIELDS(ScriptProbe, RestartNow, clicks)
  VELMORA_ACTIONS(ScriptProbe, Hit)
};
VELMORA_COMPONENT(ScriptProbe);
using ScenarioScriptTest = EngineFixture;
}  // namespace

TEST_F(ScenarioScriptTest, BadLinesNameTheirLineNumber) {
  struct Case {
    const char* text;
    const char* error;
  } cases[] = {
      {"1 quit\nx click A", "s:2: bad time \"x\""},
      {"\n# note\n1 fly A", "s:3: unknown action \"fly\""},
      {"1 click", "s:1: click needs one target"},
      {"1 set Foo true", "s:1: target must be"},
      {"1 input Vehicle/Throttle full", "s:1: input value must be a finite number"},
      {"1 input Vehicle/Throttle 1e300", "s:1: input value must be a finite number"},
      {"nan quit", "s:1: bad time \"nan\""},
      {"1e40 quit", "s:1: bad time \"1e40\""},
      {"inf quit", "s:1: bad time \"inf\""},
      {"-1 quit", "s:1: bad time \"-1\""},
      {"1 key hyperspace", "s:1: unknown key \"hyperspace\""},
      {"1 key enter twice", "s:1: key takes down, up or nothing"},
      // Words are logged: bytes that are no text are refused, never logged.
      {"1 set A.b \xff\xfe", "s:1: not UTF-8 text"},
      {"1 log A.\xc0\xaf", "s:1: not UTF-8 text"},
      {"1 quit\n2 click \xed\xa0\x80", "s:2: not UTF-8 text"},
  };
  for (auto& c : cases) {
    std::string error;
    EXPECT_FALSE(ScenarioScript::Parse(c.text, "s", error)) << c.text;
    EXPECT_EQ(error.rfind(c.error, 0), 0u) << error;
  }
}

TEST_F(ScenarioScriptTest, ActionsRunAtTheirTimes) {
  GameObject* o = GameObject::Create("Canvas");
  GameObject* b = GameObject::Create("Play");
  b->transform()->SetParent(o->transform());
  auto* probe = o->AddComponent<ScriptProbe>();
  // The listener is given by name, so renaming the probe or Hit means changing this entry as well.
  b->AddComponent<Button>()->onClick.persistent.push_back({o, "ScriptProbe", "Hit", nullptr});
  std::string error;
  auto script = ScenarioScript::Parse(
      "0.5 click Canvas/Play\n1 set ScriptProbe.RestartNow true\n1 input Vehicle/Throttle 0.75\n"
      "1.5 log Canvas:ScriptProbe.clicks\n2 quit\n",
      "s", error);
  ASSERT_TRUE(script) << error;
  std::ostringstream out;
  script->Attach(out);
  // 0.8 s passes the click at 0.5 but not the set at 1; the next run reaches 1.1 s, short of the
  // log at 1.5.
  Run(0.8f);
  EXPECT_EQ(probe->clicks, 1);
  EXPECT_FALSE(probe->RestartNow);
  Run(0.3f);
  EXPECT_TRUE(probe->RestartNow);
  EXPECT_EQ(ScriptedInput::Get("Vehicle/Throttle").value_or(0), 0.75f);
  Run(5.0f);
  EXPECT_TRUE(engine->quitRequested());
  EXPECT_NE(out.str().find("Canvas:ScriptProbe.clicks = 1"), std::string::npos) << out.str();
  // Scripted values are not tied to the script object, so the throttle's 0.75 could outlast this
  // test.
  ScriptedInput::ClearAll();
}
