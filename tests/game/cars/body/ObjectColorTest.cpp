#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/cars/body/ObjectColor.h"
#include "game/cars/profiles/Car_Profile.h"
#include "game/shell/settings/GameThemes_Master.h"
#include "support/EngineFixture.h"

using namespace velmora;

namespace {

constexpr const char* kGlossy = "Customizations/Paints/Paints_Types/Glossy";
constexpr const char* kMatte = "Customizations/Paints/Paints_Types/Matte";
constexpr const char* kBlue = "Customizations/Paints/Paint_13";
constexpr const char* kGrey = "Customizations/Paints/Paint_22";

// A car of a brand and name whose body and cabin start in a plain factory material.
class RandomLook : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    theme = GameObject::Create("Theme")->AddComponent<GameThemes_Master>();
  }
  GameObject* Spawn(const char* brand, const char* name, bool ai) {
    GameObject* car = GameObject::Create("Car");
    auto* profile = car->AddComponent<Car_Profile>();
    profile->CarBrand = brand;
    profile->CarName = name;
    profile->isAi = ai;
    GameObject* body = Part(car, "Body");
    body->GetComponent<ObjectColor>()->OtherPartsRelatedToThisPart = {Ref<GameObject>(Part(car, "Cabin"))};
    return car;
  }
  static GameObject* Part(GameObject* car, const char* name) {
    GameObject* part = GameObject::Create(name);
    part->transform()->SetParent(car->transform());
    part->AddComponent<MeshRenderer>()->sharedMaterials = {factory};
    part->AddComponent<ObjectColor>();
    return part;
  }
  static const Material* Look(GameObject* car, const char* part) {
    return car->transform()->Find(part)->gameObject()->GetComponent<MeshRenderer>()->sharedMaterial().get();
  }
  static inline std::shared_ptr<Material> factory = std::make_shared<Material>("CarPaint");
  GameThemes_Master* theme = nullptr;
};

}  // namespace

// Every theme entry can be drawn, the last one too; the AI car's body and then its cabin wear the
// drawn paint in the drawn colour.
TEST_F(RandomLook, EveryThemeEntryIsDrawn) {
  theme->PaintsMaterialsSamples = {kGlossy, kMatte};
  theme->PaintsMaterials = {kBlue, kGrey};
  std::set<int> samples, colours;
  for (uint32_t seed = 1; seed <= 24; ++seed) {
    Random::InitState(seed);
    GameObject* car = Spawn("Nobody", "Nothing", true);
    Run(1.1f);
    ObjectColor* look = car->transform()->Find("Body")->gameObject()->GetComponent<ObjectColor>();
    samples.insert(look->paintSampleIndx);
    colours.insert(look->paintIndx);
    const Material* body = Look(car, "Body");
    EXPECT_EQ(body->GetFloat("_Smoothness"),
              Material::Load(theme->PaintsMaterialsSamples[static_cast<size_t>(look->paintSampleIndx)])->GetFloat("_Smoothness"));
    EXPECT_EQ(body->color(), Material::Load(theme->PaintsMaterials[static_cast<size_t>(look->paintIndx)])->color());
    EXPECT_EQ(Look(car, "Cabin"), body);
    Destroy(car);
  }
  EXPECT_EQ(samples, (std::set<int>{0, 1}));
  EXPECT_EQ(colours, (std::set<int>{0, 1}));
}

// Nothing to draw from leaves the factory paint without a crash; a car with skins that flips the
// skin side wears one of them in its own colours; a player's car and its cabin keep their paint.
TEST_F(RandomLook, EmptyThemesSkinsAndPlayerCars) {
  GameObject* bare = Spawn("Nobody", "Nothing", true);
  Run(1.1f);
  EXPECT_EQ(Look(bare, "Body"), factory.get());
  EXPECT_EQ(Look(bare, "Cabin"), factory.get());

  theme->PaintsMaterialsSamples = {kGlossy};
  theme->PaintsMaterials = {kBlue};
  bool skinned = false;
  for (uint32_t seed = 1; seed <= 16 && !skinned; ++seed) {
    Random::InitState(seed);
    GameObject* car = Spawn("Velmora", "Sandstorm", true);
    Run(1.1f);
    const ObjectColor* look = car->transform()->Find("Body")->gameObject()->GetComponent<ObjectColor>();
    ASSERT_EQ(look->SkinsCount, 6);
    if (look->Paint_Skin_RandomIndx == 1) {
      skinned = true;
      const auto skin = Material::Load(look->SkinsPath + "Skin " + std::to_string(look->Skin_RandomIndx));
      EXPECT_EQ(Look(car, "Body")->color(), skin->color());
      EXPECT_GT(Look(car, "Body")->GetFloat("_PatternKind"), 0.0f);
    }
    Destroy(car);
  }
  EXPECT_TRUE(skinned);

  GameObject* own = Spawn("Velmora", "Sandstorm", false);
  Run(1.1f);
  EXPECT_EQ(Look(own, "Body"), factory.get());
  EXPECT_EQ(Look(own, "Cabin"), factory.get());
}
