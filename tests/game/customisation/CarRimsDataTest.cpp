#include <gtest/gtest.h>

#include <map>

#include "engine/core/Documents.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "game/cars/body/LeftWheelComponent.h"
#include "game/cars/body/RightWheelComponent.h"
#include "game/cars/body/TireComponent.h"
#include "game/cars/profiles/PlayerCarsCatalogue.h"
#include "game/cars/wheels/BrakeHUBComponent.h"
#include "game/cars/wheels/Car_BrakeHUBPosition.h"
#include "game/cars/wheels/Car_FrontBrakeDisk.h"
#include "game/cars/wheels/PartWheelTag.h"
#include "game/cars/wheels/RimComponent.h"
#include "game/cars/wheels/WheelParts.h"
#include "game/customisation/CarRimsData.h"
#include "game/customisation/PartViewObj.h"
#include "game/customisation/RimsCatalogue.h"
#include "support/OwnCarFixture.h"
#include "support/ProceduralMeshes.h"

using namespace velmora;

namespace {

// A car of four corners as the car tool lays them out: each corner holds the spinning wheel (tyre
// and stock rim, whose marker asks for the brake 5 cm inboard) and then the hub (caliper, disc).
class CarRims : public OwnCarFixture {
 protected:
  GameObject* Child(GameObject* parent, const std::string& name, glm::vec3 at = glm::vec3(0.0f)) {
    GameObject* o = GameObject::Create(name);
    o->transform()->SetParent(parent->transform(), false);
    o->transform()->SetLocalPosition(at);
    return o;
  }
  void Build(const std::string& stored = "") {
    if (!stored.empty()) Write("GT_3_CarCustomization.json", stored);
    car = Spawn("GT", 3);
    rims = record->gameObject()->AddComponent<CarRimsData>();
    const char* names[4] = {"WheelFL", "WheelFR", "WheelRL", "WheelRR"};
    for (int i = 0; i < 4; ++i) {
      const bool right = i % 2 == 1, rear = i >= 2;
      GameObject* corner = Child(car, names[i], {right ? 0.8f : -0.8f, 0.3f, rear ? -1.3f : 1.3f});
      if (right) corner->AddComponent<RightWheelComponent>();
      else corner->AddComponent<LeftWheelComponent>();
      GameObject* wheel = Child(corner, "Model");
      wheel->AddComponent<WheelComponent>();
      wheel->AddComponent<PartWheelTag>()->PartName = rear ? PartWheelTag::kRearWheel : PartWheelTag::kFrontWheel;
      Child(wheel, "Tyre")->AddComponent<TireComponent>();
      GameObject* rim = Child(wheel, CarRimsData::kStockRim, {0.01f, 0.02f, 0.0f});
      rim->transform()->SetLocalScale(glm::vec3(1.0f, 1.1f, 1.1f));
      rim->AddComponent<RimComponent>();
      Child(rim, "Rim")->AddComponent<Car_Rim>();
      Child(rim, "HubPosition", {-0.05f, 0.0f, 0.0f})->AddComponent<Car_BrakeHUBPosition>();
      GameObject* hub = Child(corner, "Hub");
      hub->AddComponent<WheelComponent>();
      hub->AddComponent<PartWheelTag>()->PartName = rear ? PartWheelTag::kRearHub : PartWheelTag::kFrontHub;
      hub->AddComponent<BrakeHUBComponent>();
      Child(hub, "Position")->AddComponent<Car_BrakeHUBPosition>();
      Child(hub, "Caliper")->AddComponent<Car_BrakeCaliper>();
      if (rear) Child(hub, "Disc")->AddComponent<Car_RearBrakeDisk>();
      else Child(hub, "Disc")->AddComponent<Car_FrontBrakeDisk>();
    }
  }
  static std::string RimsRecord(const std::string& front, int fi, const std::string& rear, int ri, const std::string& owned) {
    return R"({"car_CustomizationsDatabaseMaster":{"CarName":"GT","CarID":3,"rims_Database":{"EquipedFrontRimsName":")" +
           front + R"(","EquipedFrontRimsIndx":)" + std::to_string(fi) + R"(,"EquipedRearRimsName":")" + rear +
           R"(","EquipedRearRimsIndx":)" + std::to_string(ri) + R"(,"PurchasedRims":)" + owned + "}}}";
  }
  GameObject* Corner(int i) { return car->transform()->GetChild(i + 1)->gameObject(); }

  GameObject* car = nullptr;
  CarRimsData* rims = nullptr;
};

}  // namespace

// Each axle's lists line up wheel by wheel, every hub is listed once however often the wheels are
// found again, and each hub hangs its brake where the rim asks: the disc on the spinning wheel,
// the caliper back on the hub 2 s later.
TEST_F(CarRims, DiscoveryListsAxlesAndHubsOnceAndHangsTheBrakes) {
  Build();
  Run(1.5f);
  rims->ClearWheelsComponentsNow = true;
  Run(0.3f);
  ASSERT_EQ(rims->FrontWheelsComponents.size(), 2u);
  ASSERT_EQ(rims->RearWheelsComponents.size(), 2u);
  EXPECT_EQ(rims->Rims.size(), 4u);
  EXPECT_EQ(rims->BrakeHUBComponents.size(), 4u);
  EXPECT_EQ(rims->FrontBrakeHUBComponent.size(), 2u);
  EXPECT_EQ(rims->RearBrakeHUBComponent.size(), 2u);
  for (size_t i = 0; i < 2; ++i) {
    EXPECT_EQ(rims->FrontWheelsComponents[i]->transform()->parent()->gameObject(), Corner(static_cast<int>(i)));
    EXPECT_EQ(rims->RearWheelsComponents[i]->transform()->parent()->gameObject(), Corner(static_cast<int>(i) + 2));
    EXPECT_EQ(rims->FrontRimsObjs[i]->transform()->parent()->gameObject(), rims->FrontWheelsComponents[i].get());
    EXPECT_EQ(rims->FrontRims[i]->transform()->parent()->gameObject(), rims->FrontRimsObjs[i].get());
    EXPECT_EQ(rims->RearTyresObjs[i]->transform()->parent()->gameObject(), rims->RearWheelsComponents[i].get());
  }
  auto* hub = rims->FrontBrakeHUBComponent[0].get();
  ASSERT_TRUE(hub->BrakeHUBPosition);
  EXPECT_FLOAT_EQ(hub->BrakeHUBPosition->transform()->localPosition().x, -0.05f);
  EXPECT_EQ(hub->ActiveBrakeDisk->transform()->parent()->gameObject(), hub->RimWheel());
  EXPECT_EQ(hub->BrakeCaliper->transform()->parent()->gameObject(), hub->BrakeHUBPosition.get());
  EXPECT_TRUE(rims->RearBrakeHUBComponent[0]->ActiveBrakeDisk->GetComponent<Car_RearBrakeDisk>());
  Run(2.1f);
  EXPECT_EQ(hub->BrakeCaliper->transform()->parent()->gameObject(), hub->gameObject());
  EXPECT_FLOAT_EQ(hub->BrakeCaliper->transform()->position().x, hub->BrakeHUBPosition->transform()->position().x);
}

// The right corner markers name their corner from where they sit; one on the middle line keeps its
// object's name.
TEST_F(CarRims, CornerTags) {
  struct Case {
    glm::vec3 at;
    const char* tag;
  };
  for (const Case& c : {Case{{0.8f, 0.3f, 1.3f}, "FrontRight"}, Case{{0.8f, 0.3f, -1.3f}, "RearRight"},
                        Case{{-0.8f, 0.3f, 1.3f}, "FrontLeft"}, Case{{0.0f, 0.3f, 1.3f}, "Middle"},
                        Case{{0.8f, 0.3f, 0.0f}, "Middle"}}) {
    GameObject* car = GameObject::Create("Car");
    GameObject* marker = Child(car, "Middle", c.at);
    EXPECT_EQ(marker->AddComponent<RightWheelComponent>()->partTag, c.tag) << c.at.x << "," << c.at.z;
  }
}

// A car without stored rims stores the stock rims, rim 0 owned, once its file is read.
TEST_F(CarRims, AFreshCarStoresItsStockRims) {
  Build();
  Run(4.0f);
  std::vector<int> owned(CarRimsData::kOwnedSlots, 0);
  owned[0] = 1;
  EXPECT_EQ(Stored("GT_3_CarCustomization.json").rims_Database, Rims_Database("RimStock", 0, "RimStock", 0, owned));
}

// Stored rims are fitted per axle: a rear catalogue rim replaces only the rear rims, keeping their
// rotation and scale on the wheel's axis, and its hubs move the brake to the new rim's marker.
// A name outside the catalogue, or a rim the car doesn't own, leaves the stock rim; a number that
// disagrees with the name gives way to the rim's place in the catalogue.
TEST_F(CarRims, StoredRimsAreFittedPerAxleAndOnlyFromTheCatalogue) {
  const int tessar = RimsCatalogue::IndexOf("Tessar-2");
  ASSERT_GT(tessar, 0);
  std::string owned = "[1";
  for (int i = 1; i <= tessar; ++i) owned += i == tessar ? ",1" : ",0";
  owned += "]";
  const std::string notOwned = "[1,1]";
  struct Case {
    std::string rear;
    int indx;
    std::string owned;
    bool fitted;
  };
  for (const Case& c : {Case{"Tessar-2", tessar, owned, true}, Case{"../Rims/Tessar-2", tessar, owned, false},
                        Case{"Catalogue", tessar, owned, false}, Case{"Tessar-2", tessar, notOwned, false},
                        Case{"Tessar-2", 300, owned, true}}) {
    SCOPED_TRACE(c.rear + " " + std::to_string(c.indx) + " " + c.owned);
    engine.reset();
    engine = std::make_unique<Engine>(options);
    Build(RimsRecord("RimStock", 0, c.rear, c.indx, c.owned));
    Run(5.0f);
    EXPECT_EQ(rims->EquipedRearRimsName, c.fitted ? c.rear : "RimStock");
    EXPECT_EQ(rims->EquipedRearRimsIndex, c.fitted ? tessar : 0);
    ASSERT_EQ(rims->RearRimsObjs.size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
      GameObject* rear = rims->RearRimsObjs[i].get();
      EXPECT_EQ(rear->name, c.fitted ? "Tessar-2" : "RimStock");
      EXPECT_EQ(rims->FrontRimsObjs[i]->name, "RimStock");
      EXPECT_EQ(rear->transform()->parent()->gameObject(), rims->RearWheelsComponents[i].get());
      if (c.fitted) {
        EXPECT_EQ(rear->transform()->localPosition(), glm::vec3(0.01f, 0.0f, 0.0f));
        EXPECT_EQ(rear->transform()->localScale(), glm::vec3(1.0f, 1.1f, 1.1f));
        EXPECT_NEAR(rims->RearBrakeHUBComponent[i]->BrakeHUBPosition->transform()->localPosition().x, -0.07f, 1e-5f);
      }
    }
  }
}

// Every packaged car is laid out as the rims expect: each corner a tagged wheel with tyre and
// stock rim, then its hub with marker, caliper and disc; the left side mirrored; the three views.
TEST_F(CarRims, EveryPackagedCarCarriesTheWheelParts) {
  ASSERT_FALSE(PlayerCarsCatalogue::Known().empty());
  for (const PlayerCarsCatalogue::Entry& car : PlayerCarsCatalogue::Known()) {
    SCOPED_TRACE(car.path);
    const DocumentReport report = Documents::Validate(car.path, [&](const std::vector<GameObject*>& top) {
      ASSERT_EQ(top.size(), 1u);
      std::map<std::string, int> tags;
      for (PartWheelTag* tag : top[0]->GetComponentsInChildren<PartWheelTag>(true)) {
        ++tags[tag->PartName];
        GameObject* o = tag->gameObject();
        EXPECT_TRUE(o->GetComponent<WheelComponent>());
        const bool left = o->transform()->parent()->gameObject()->GetComponent<LeftWheelComponent>();
        EXPECT_EQ(o->transform()->localScale().x < 0.0f, left) << o->transform()->parent()->gameObject()->name;
        if (o->GetComponent<BrakeHUBComponent>()) {
          EXPECT_EQ(o->transform()->GetSiblingIndex(), 1);
          EXPECT_TRUE(o->GetComponentInChildren<Car_BrakeHUBPosition>(true) && o->GetComponentInChildren<Car_BrakeCaliper>(true));
          EXPECT_TRUE(tag->PartName == PartWheelTag::kFrontHub ? o->GetComponentInChildren<Car_FrontBrakeDisk>(true) != nullptr
                                                               : o->GetComponentInChildren<Car_RearBrakeDisk>(true) != nullptr);
        } else {
          auto* rim = o->GetComponentInChildren<RimComponent>(true);
          ASSERT_TRUE(rim && o->GetComponentInChildren<TireComponent>(true));
          EXPECT_EQ(rim->gameObject()->name, CarRimsData::kStockRim);
          EXPECT_TRUE(rim->gameObject()->GetComponentInChildren<Car_Rim>(true) &&
                      rim->gameObject()->GetComponentInChildren<Car_BrakeHUBPosition>(true));
        }
      }
      EXPECT_EQ(tags, (std::map<std::string, int>{{"FrontWheel", 2}, {"FrontWheelHUB", 2}, {"RearWheel", 2}, {"RearWheelHUB", 2}}));
      auto* rims = top[0]->GetComponentInChildren<CarRimsData>(true);
      ASSERT_TRUE(rims);
      std::vector<std::string> views;
      for (PartViewObj* v : rims->gameObject()->GetComponentsInChildren<PartViewObj>(true)) views.push_back(v->gameObject()->name);
      EXPECT_EQ(views, (std::vector<std::string>{"Rims", "Front Rims", "Rear Rims"}));
    });
    EXPECT_TRUE(report.errors.empty()) << report.errors.front();
  }
}

// The disc's friction ring is its second surface, the one that glows; a rim has face and lip.
TEST_F(CarRims, DiscAndRimHaveTwoSurfaces) {
  for (const char* generator : {"BrakeDisc", "Rim"}) {
    GameObject* o = test::Generate(generator);
    EXPECT_EQ(o->GetComponent<MeshFilter>()->mesh()->subMeshCount(), 2) << generator;
    EXPECT_EQ(o->GetComponent<MeshRenderer>()->sharedMaterials.size(), 2u) << generator;
  }
}
