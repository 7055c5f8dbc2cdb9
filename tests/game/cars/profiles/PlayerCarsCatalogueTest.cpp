#include <gtest/gtest.h>

#include "engine/core/Documents.h"
#include "engine/core/GameObject.h"
#include "game/cars/physics/Car.h"
#include "game/cars/profiles/PlayerCarsCatalogue.h"
#include "support/EngineFixture.h"

using namespace velmora;

namespace {

class PlayerCarsCatalogueTest : public EngineFixture {};

// The catalogue is the packaged cars themselves: every entry is a template holding a car, and a
// car's parts or a shared file under the folder are no entry.
TEST_F(PlayerCarsCatalogueTest, EveryEntryIsAPackagedCar) {
  const auto& known = PlayerCarsCatalogue::Known();
  ASSERT_GE(known.size(), 2u);
  for (const auto& e : known) {
    SCOPED_TRACE(e.path);
    EXPECT_EQ(e.path, std::string(PlayerCarsCatalogue::kFolder) + "/" + e.brand + "/" + e.name);
    GameObject* o = Instantiate(Resources::Load(e.path));
    ASSERT_TRUE(o);
    EXPECT_TRUE(o->GetComponentInChildren<Car>(true));
    Destroy(o);
    Run(0.02f);
  }
  EXPECT_TRUE(PlayerCarsCatalogue::Find("Velmora", "Sandstorm"));
  EXPECT_FALSE(PlayerCarsCatalogue::Find("", "CarReflection"));
  EXPECT_FALSE(PlayerCarsCatalogue::Find("Velmora", "Sandstorm Components/DriftBuild"));
}

}  // namespace
