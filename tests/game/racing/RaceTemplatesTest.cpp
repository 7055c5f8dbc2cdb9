/*
 * Checks the generated desert content as a whole. The race icons are collected from the scene's
 * JSON, and the template each one leads to is created, validated, stepped and destroyed in turn.
 * The races are counted by container and by type along the way, and the totals are checked at the
 * end.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/core/Documents.h"
#include "engine/core/GameObject.h"
#include "engine/io/Assets.h"
#include "engine/reflect/Fields.h"
#include "engine/spline/Spline.h"
#include "game/racing/progress/SplineInfo.h"
#include "game/racing/records/RacingTypesProfile.h"
#include "game/racing/template/RaceTemplateValidation.h"
#include "game/racing/types/RaceTypeComponent.h"
#include "support/EngineFixture.h"

using namespace velmora;
using Json = reflect::Json;

namespace {

using Type = RacingTypesProfile::RacingTypes;

// Every race icon of the generated desert scene: its definition and where it belongs.
struct IconDefinition {
  std::string container;
  RacingTypesProfile definition;
};

// Visits an object and then its children, at any depth. Absent lists count as empty, which ends
// the descent.
void Collect(const Json& o, std::vector<IconDefinition>& out) {
  for (const Json& c : o.value("components", Json::array()))
    if (c.value("type", "") == "RaceIconProfile") {
      IconDefinition d;
      d.container = c.value("RaceContainerPath", "");
      // Unlike the other keys this one has no fallback, so an icon must carry its definition.
      reflect::FromJson(c["RacingTypesProfile"], d.definition);
      out.push_back(std::move(d));
    }
  for (const Json& child : o.value("children", Json::array())) Collect(child, out);
}

std::vector<IconDefinition> DesertIcons() {
  std::vector<IconDefinition> out;
  auto text = Assets::ReadText(Documents::ScenePath("DesertEnvironment") + ".json");
  // A missing scene gives an empty list; the test then fails on its totals, not here.
  if (!text) return out;
  Json scene = Json::parse(*text, nullptr, false);
  for (const Json& o : scene.value("objects", Json::array())) Collect(o, out);
  return out;
}

using RaceTemplatesTest = EngineFixture;

// What the content must hold: the whole series, the quick ladder, every race type, and templates
// that load, pass the rules and run the type their definition names.
TEST_F(RaceTemplatesTest, EveryDesertRaceLoadsAndRunsItsType) {
  const std::vector<IconDefinition> icons = DesertIcons();
  std::map<std::string, int> byContainer;
  std::map<Type, int> byType;
  for (const IconDefinition& icon : icons) {
    ++byContainer[icon.container];
    ++byType[icon.definition.racingTypes];
    const std::string path = icon.definition.TemplatePath("ZIZ", icon.container);
    SCOPED_TRACE(path);
    GameObject* root = Instantiate(Resources::Load(path));
    ASSERT_TRUE(root);
    auto types = root->GetComponents<RaceTypeComponent>();
    // Exactly one type component must be there before the first is read.
    ASSERT_EQ(types.size(), 1u);
    EXPECT_EQ(types[0]->type(), icon.definition.racingTypes);
    EXPECT_TRUE(RaceTemplateValidation::Accept(root, icon.definition));
    EXPECT_GT(icon.definition.Distance, 0.3f);
    engine->Step(1.0f / 60.0f);
    // The race's own progress spline took over, with its length.
    ASSERT_TRUE(SplineInfo::instance);
    EXPECT_NEAR(SplineInfo::instance->SplineDistance, SplineInfo::instance->_ProgressSpline->length(), 1e-3f);
    Destroy(root);
    // The old race has to be gone before the next is created, because SplineInfo::instance is
    // shared and could still point to this one.
    engine->Step(1.0f / 60.0f);
  }
  // The four containers make 36 races; one that is absent reads as 0 and fails.
  EXPECT_EQ(byContainer["Dune_Crew"], 10);
  EXPECT_EQ(byContainer["Mesa_Drifters"], 10);
  EXPECT_EQ(byContainer["Ring_Kings"], 10);
  EXPECT_EQ(byContainer["Quick"], 6);
  // The map has an entry for each type that was met, so a full count means none is missing.
  EXPECT_EQ(byType.size(), static_cast<size_t>(RacingTypesProfile::kTypeCount));
  EXPECT_TRUE(Resources::Exists("GameIntro/GameIntroContainer"));
}

}  // namespace
