/*
 * Tests how JSON documents become objects: templates, scenes, references by path and the
 * validator. Each test writes its documents under a temporary assets root, then loads, builds or
 * validates them and inspects a probe component that holds one field of each kind. References are
 * looked up from the inside out: first in the template itself, then among the objects around the
 * place where it is put, then in the running scene. The validator reports a path only when its
 * first object is in sight, and leaves the others to whoever places the template.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/DocumentContext.h"
#include "engine/core/Documents.h"
#include "engine/io/Assets.h"
#include "support/EngineFixture.h"

using namespace velmora;

namespace {

// Carries a number, a text, single and listed references and a template, so that one component
// covers the field kinds a document can fill.
struct DocProbe : Component {
  int count = 0;
  std::string label;
  Ref<GameObject> other;
  std::vector<Ref<GameObject>> list;
  TemplateRef spawn;
  bool awokeWithFields = false;
  // Notes whether number and reference were already there in Awake. This only comes out true for a
  // document that sets count to 7 and other to an object that exists.
  void Awake() override { awokeWithFields = count == 7 && other; }
  VELMORA_FIELDS(DocProbe, count, label, other, list, spawn)
};
VELMORA_COMPONENT(DocProbe);

class DocumentsTest : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    // The assets root is shared by the whole process, so the old one is kept for TearDown to put
    // back.
    oldRoot = Assets::Root();
    assets = dataDir + "/assets";
    Assets::SetRoot(assets);
    // Tests reuse paths such as Scenes/Home and Menus/Panel with different contents. A document
    // left in the cache by one test would otherwise answer for the next.
    Resources::ClearCache();
  }
  void TearDown() override {
    Assets::SetRoot(oldRoot);
    Resources::ClearCache();
    EngineFixture::TearDown();
  }
  // Takes the path as Resources::Load does, without the extension, and makes the folders it needs.
  // The stream is a temporary, so the file is closed and complete when the statement ends.
  void Write(const std::string& path, const std::string& text) {
    std::filesystem::path p = std::filesystem::path(assets) / (path + ".json");
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p) << text;
  }
  std::string oldRoot, assets;
};

}  // namespace

TEST_F(DocumentsTest, TemplateBuildsTreeWithFieldsAndReferencesBeforeAwake) {
  Write("Props/Box", R"({"objects":[{"name":"Box","children":[{"name":"Lid","active":false}],
      "components":[{"type":"DocProbe","count":7,"label":"x","other":"Box/Lid","list":["Box","Box/Lid"]}]}]})");
  // glm::quat takes w first, so (1, 0, 0, 0) is no rotation.
  GameObject* box = Instantiate(Resources::Load("Props/Box"), glm::vec3(1, 2, 3), glm::quat(1, 0, 0, 0));
  ASSERT_NE(box, nullptr);
  auto* p = box->GetComponent<DocProbe>();
  ASSERT_NE(p, nullptr);
  EXPECT_TRUE(p->awokeWithFields);
  // Lid is inactive, yet a reference to it resolves like any other.
  EXPECT_EQ(p->other->name, "Lid");
  ASSERT_EQ(p->list.size(), 2u);
  EXPECT_EQ(p->list[0].get(), box);
  EXPECT_FALSE(p->other->activeSelf());
  EXPECT_EQ(box->transform()->position(), glm::vec3(1, 2, 3));
  // A document built on the template can set its fields and switch its components off.
  Write("Props/QuietBox", R"({"objects":[{"template":"Props/Box","set":{"DocProbe":{"enabled":false,"count":2}}}]})");
  // The values under "set" are grouped by component type and win over the template's own, so count
  // is 2 here and not 7.
  GameObject* quiet = Instantiate(Resources::Load("Props/QuietBox"));
  ASSERT_NE(quiet, nullptr);
  EXPECT_FALSE(quiet->GetComponent<DocProbe>()->enabled());
  EXPECT_EQ(quiet->GetComponent<DocProbe>()->count, 2);
}

// A template made at run time (a scene's managers) names the running scene's objects by path;
// its own objects come first.
TEST_F(DocumentsTest, ATemplateMadeAtRunTimeNamesTheRunningScenesObjects) {
  // The scene has a Box too, but without a Lid. If the scene were searched first, "Box/Lid" would
  // come out empty.
  Write("Scenes/Home", R"({"objects":[{"name":"Canvas","children":[{"name":"Money"}]},{"name":"Box"}]})");
  Write("Managers", R"({"objects":[{"name":"Box","children":[{"name":"Lid"}],
      "components":[{"type":"DocProbe","other":"Canvas/Money","list":["Box/Lid","Canvas/Nowhere"]}]}]})");
  engine->LoadScene("Home", false);
  // One frame runs after LoadScene before the test relies on the scene's objects.
  engine->Step(1 / 60.f);
  GameObject* managers = Instantiate(Resources::Load("Managers"));
  ASSERT_NE(managers, nullptr);
  auto* p = managers->GetComponent<DocProbe>();
  EXPECT_EQ(p->other.get(), engine->FindByPath("Canvas/Money"));
  ASSERT_EQ(p->list.size(), 2u);
  EXPECT_EQ(p->list[0].get(), managers->transform()->Find("Lid")->gameObject()) << "its own Box, not the scene's";
  // A path that leads nowhere leaves an empty entry, so the list keeps its length and the other
  // entries their places.
  EXPECT_EQ(p->list[1].get(), nullptr);
}

TEST_F(DocumentsTest, ValidatorReportsEveryKindOfMistake) {
  Write("Bad", R"({"objects":[{"name":"A","colour":1,"components":[
      {"type":"NoSuchThing"},{"type":"DocProbe","nope":1,"other":"A/Missing","spawn":"Nowhere"}]}]})");
  // Five mistakes of different kinds sit in one document, so validation has to go on after the
  // first.
  DocumentReport r = Documents::Validate("Bad");
  // Looks for a part of a message, which leaves the validator free to add where the mistake is.
  auto has = [&](const std::string& part) {
    for (auto& e : r.errors)
      if (e.find(part) != std::string::npos) return true;
    return false;
  };
  EXPECT_TRUE(has("unknown key \"colour\""));
  EXPECT_TRUE(has("unknown component \"NoSuchThing\""));
  EXPECT_TRUE(has("unknown field DocProbe.nope"));
  EXPECT_TRUE(has("unresolved reference \"A/Missing\""));
  EXPECT_TRUE(has("missing template \"Nowhere\""));
  // The counterpart: a correct document gives no errors, even with most of the probe's fields left
  // out.
  Write("Good", R"({"objects":[{"name":"A","components":[{"type":"DocProbe","count":7}]}]})");
  EXPECT_TRUE(Documents::Validate("Good").errors.empty());
}

TEST_F(DocumentsTest, MissingTemplateIsLoggedNullNotACrash) {
  LogCapture log;
  EXPECT_EQ(Resources::Load("Cars/None"), nullptr);
  // Instantiate passes a null template on as a null object, so a caller can chain it to Load and
  // check once.
  EXPECT_EQ(Instantiate(Resources::Load("Cars/None")), nullptr);
  EXPECT_TRUE(log.Contains("Cars/None"));
}

TEST_F(DocumentsTest, SingleSceneLoadKeepsPersistentObjectsOnly) {
  Write("Scenes/One", R"({"objects":[{"name":"Stays"},{"name":"Goes"}]})");
  Write("Scenes/Two", R"({"objects":[{"name":"New"}]})");
  engine->LoadScene("One", false);
  engine->Step(1 / 60.f);
  // Marked between the two loads, so only Stays outlives the first scene when the second takes its
  // place.
  DontDestroyOnLoad(engine->FindByPath("Stays"));
  engine->LoadScene("Two", false);
  engine->Step(1 / 60.f);
  EXPECT_NE(engine->FindByPath("Stays"), nullptr);
  EXPECT_EQ(engine->FindByPath("Goes"), nullptr);
  EXPECT_NE(engine->FindByPath("New"), nullptr);
  EXPECT_EQ(engine->activeSceneName(), "Two");
}

// A template placed in a scene names the scene's objects as well as its own; on its own it
// cannot, which the validator leaves to the scenes that place it.
TEST_F(DocumentsTest, ATemplateInASceneNamesTheScenesObjects) {
  Write("Menus/Panel", R"({"objects":[{"name":"Panel","children":[{"name":"Button"}],
      "components":[{"type":"DocProbe","other":"Masters/Hub","list":["Panel/Button","Masters","Panel/Nope"]}]}]})");
  Write("Scenes/Home", R"({"objects":[{"name":"Canvas","children":[{"template":"Menus/Panel"}]},
      {"name":"Masters","children":[{"name":"Hub"}]}]})");
  // BuildScene takes the bare scene name, while Validate below takes the path with its Scenes
  // folder. The roots come back in document order, Canvas and then Masters.
  auto roots = Documents::BuildScene("Home");
  ASSERT_EQ(roots.size(), 2u);
  auto* p = roots[0]->transform()->Find("Panel")->gameObject()->GetComponent<DocProbe>();
  // Masters follows Canvas in the document, so references can only be resolved once the whole
  // scene is built.
  ASSERT_NE(p->other.get(), nullptr) << "a scene object built after the template";
  EXPECT_EQ(p->other->name, "Hub");
  ASSERT_EQ(p->list.size(), 3u);
  EXPECT_EQ(p->list[0]->name, "Button");
  EXPECT_EQ(p->list[1].get(), roots[1]);

  auto errors = [](const DocumentReport& r) {
    std::string all;
    for (auto& e : r.errors) all += e + "\n";
    return all;
  };
  std::string scene = errors(Documents::Validate("Scenes/Home"));
  // "Panel/Nope" starts at the template's own root, so it is wrong wherever the template is placed
  // and is reported both times.
  EXPECT_NE(scene.find("\"Panel/Nope\""), std::string::npos) << scene;
  EXPECT_EQ(scene.find("Masters"), std::string::npos) << scene;
  std::string alone = errors(Documents::Validate("Menus/Panel"));
  EXPECT_NE(alone.find("\"Panel/Nope\""), std::string::npos) << "its own paths are checked: " << alone;
  EXPECT_EQ(alone.find("Masters"), std::string::npos) << "the scene's are left to the scene: " << alone;
}

// Placed inside an object (a scene's managers under one top object), a template names the
// objects beside it and beside the objects above it, also from a template nested in it.
TEST_F(DocumentsTest, ATemplatePlacedInsideAnObjectNamesTheObjectsAroundIt) {
  // Tab sits in Panel, Panel under Canvas, and Canvas beside Hub. Tab's "Hub" is therefore found
  // only by climbing out of two templates.
  Write("Menus/Tab", R"({"objects":[{"name":"Tab","components":[{"type":"DocProbe","other":"Hub"}]}]})");
  Write("Menus/Panel", R"({"objects":[{"name":"Panel","children":[{"template":"Menus/Tab"}],
      "components":[{"type":"DocProbe","other":"Hub","list":["Canvas/Label","Hub/Nope","Elsewhere/Thing"]}]}]})");
  Write("Managers/Map", R"({"objects":[{"name":"Managers","children":[{"name":"Hub"},
      {"name":"Canvas","children":[{"name":"Label"},{"template":"Menus/Panel"}]}]}]})");
  GameObject* managers = Documents::Instantiate(Resources::Load("Managers/Map"));
  ASSERT_NE(managers, nullptr);
  GameObject* hub = managers->transform()->Find("Hub")->gameObject();
  // The root of a placed template takes the place of its entry, so its path runs straight on from
  // Canvas.
  Transform* panel = managers->transform()->Find("Canvas/Panel");
  ASSERT_NE(panel, nullptr);
  auto* p = panel->gameObject()->GetComponent<DocProbe>();
  EXPECT_EQ(p->other.get(), hub) << "beside an object above the template";
  ASSERT_EQ(p->list.size(), 3u);
  EXPECT_EQ(p->list[0].get(), managers->transform()->Find("Canvas/Label")->gameObject());
  EXPECT_EQ(panel->Find("Tab")->gameObject()->GetComponent<DocProbe>()->other.get(), hub) << "from a nested template";

  std::string alone;
  for (auto& e : Documents::Validate("Managers/Map").errors) alone += e + "\n";
  // Hub is in sight from the panel and has no Nope, so this is a plain mistake. "Elsewhere/Thing"
  // starts with a name not seen from there and may still exist in a scene.
  EXPECT_NE(alone.find("\"Hub/Nope\""), std::string::npos) << "a path into an object it sees is checked: " << alone;
  EXPECT_EQ(alone.find("Elsewhere"), std::string::npos) << "one it cannot see is left to a scene: " << alone;
}
