#include <gtest/gtest.h>

#include <cmath>

#include <glm/glm.hpp>

#include "engine/reflect/Codecs.h"
#include "game/cars/body/RightWheelComponent.h"
#include "game/cars/body/TireComponent.h"
#include "game/cars/body/TireIndx.h"
#include "game/cars/physics/Car.h"
#include "game/cars/wheels/BrakeHUBComponent.h"
#include "game/cars/wheels/PartWheelTag.h"
#include "game/customisation/CarRimsData.h"
#include "game/customisation/CarTiresData.h"
#include "game/customisation/TyreStock.h"
#include "game/customisation/records/Car_CustomizationsDatabaseMaster_Profile.h"
#include "engine/render/MeshFilter.h"
#include "support/OwnedCarsHome.h"
#include "support/TyreSidewalls.h"

using namespace velmora;

namespace {

// The Sandstorm at home with its tyres stored as front size 1 and rear size 10.
class TyreFit : public OwnedCarsHome {
 protected:
  void StoreAndStart(int front, int rear, int brand = 0) {
    Car_CustomizationsDatabaseMaster stored;
    stored.CarName = "Sandstorm";
    stored.CarID = 1;
    stored.tires_Database = Tires_Database(front, rear, 0, brand);
    stored.active_TireTypeProfileDatabase = Active_TireTypeProfileDatabase(0, TyreStock::NewSet(0));
    stored.active_TireTypeProfile_List_Database.Active_TireTypeProfile_List.push_back(stored.active_TireTypeProfileDatabase);
    WriteText(Account() + "PlayerCars/CarsCustomizations/Sandstorm_1_CarCustomization.json",
              reflect::WriteText(Car_CustomizationsDatabaseMaster_Profile(stored)));
    Home({{"Velmora", "Sandstorm", 1}});
    ASSERT_TRUE(RunUntil([&] { return Tyres() && Tyres()->TiresUsageActive; }, 10.0f));
    // Past the wheels' rediscovery after the fit: what the car holds from then on.
    Run(CarTiresData::kRediscoverWait + 0.3f);
  }
  CarTiresData* Tyres() {
    GameObject* car = PlayerCarsMaster::instance ? PlayerCarsMaster::instance->Player.get() : nullptr;
    return car ? car->GetComponentInChildren<CarTiresData>(true) : nullptr;
  }
  static int Size(const Ref<GameObject>& tyre) { return tyre->GetComponent<TireIndx>()->Indx; }
  static float Handedness(const GameObject* o) { return glm::determinant(glm::mat3(o->transform()->localToWorldMatrix())); }
  // Seen from beside the car, whether a tyre's sidewall faces out and runs round against its u the
  // way a reader's eye goes along letters standing on the bead with their tops towards the tread
  // (the pictures hold the names mirrored for it).
  struct Lettering {
    bool facesOut = false, readsOn = false;
  };
  static Lettering ReadingOf(const GameObject* mesh, const glm::vec3& carCentre) {
    const Mesh& m = *mesh->GetComponent<MeshFilter>()->mesh();
    const glm::mat4 world = mesh->transform()->localToWorldMatrix();
    const glm::mat3 normals = glm::transpose(glm::inverse(glm::mat3(world)));
    const std::vector<int> tris = m.GetTriangles(WheelPartsGenerator::kSidewall);
    for (size_t t = 0; t + 2 < tris.size(); t += 3) {
      const size_t a = static_cast<size_t>(tris[t]), b = static_cast<size_t>(tris[t + 1]), c = static_cast<size_t>(tris[t + 2]);
      // Two corners on one ring, off the seam.
      size_t from = a, to = a;
      for (auto [i, j] : {std::pair{a, b}, {b, c}, {a, c}})
        if (std::abs(m.uv[i].y - m.uv[j].y) < 1e-5f && std::abs(m.uv[i].x - m.uv[j].x) < 0.5f) std::tie(from, to) = m.uv[i].x < m.uv[j].x ? std::pair{i, j} : std::pair{j, i};
      if (from == to) continue;
      const auto at = [&](glm::vec3 p) { return glm::vec3(world * glm::vec4(p, 1.0f)); };
      const glm::vec3 p = at(m.vertices[from]), axis = at(glm::vec3(m.vertices[from].x, 0.0f, 0.0f));
      const glm::vec3 n = glm::normalize(normals * m.normals[from]);
      // A viewer's right in our left-handed frame, facing the sidewall with its radius up.
      const glm::vec3 reading = glm::cross(n, glm::normalize(p - axis));
      return {glm::dot(n, p - carCentre) > 0.0f, glm::dot(p - at(m.vertices[to]), reading) > 0.0f};
    }
    return {};
  }
};

}  // namespace

// The Part's worked values, in real numbers.
TEST(TyreRimFit, RimScaleForTyreSizes) {
  for (const auto& [size, scale] : {std::pair{0, 1.1565f}, {1, 1.129f}, {5, 1.019f}, {10, 0.8815f}})
    EXPECT_NEAR(TireIndx::RimScale(size), scale, 1e-5f) << size;
}

// The hub narrows with the tyre's profile, in real numbers: size 4 leaves 0.93 of it.
TEST(TyreRimFit, HubScaleForTyreSizes) {
  for (const auto& [size, share] : {std::pair{0, 1.0f}, {4, 0.93f}, {10, 0.825f}})
    EXPECT_NEAR(TireIndx::HubScale(size), share, 1e-6f) << size;
}

// Stored sizes put those models on each axle, under the same wheels and at the axle's tyre scale;
// the rims and hubs are scaled across their face for their axle's size, keeping their width; every right
// tyre is mirrored so all four have one handedness in the world, which the left wheels' mirror
// alone would not give.
TEST_F(TyreFit, StoredSizesAreFittedWithTheirRimsAndOneHandedness) {
  ASSERT_NO_FATAL_FAILURE(StoreAndStart(1, 10));
  CarTiresData* tyres = Tyres();
  ASSERT_EQ(tyres->FrontTyres.size(), 2u);
  ASSERT_EQ(tyres->RearTyres.size(), 2u);
  struct Axle {
    const std::vector<Ref<GameObject>>* tyres;
    const std::vector<Ref<GameObject>>* rims;
    const std::vector<Ref<GameObject>>* wheels;
    const std::vector<Ref<BrakeHUBComponent>>* hubs;
    int size;
    float rim, hub;
  };
  const CarRimsData* rims = tyres->gameObject()->GetComponentInParent<Car>()->gameObject()->GetComponentInChildren<CarRimsData>(true);
  ASSERT_NE(rims, nullptr);
  float handedness = 0.0f;
  for (const Axle& axle : {Axle{&tyres->FrontTyres, &tyres->FrontRims, &tyres->FrontWheelsComponents,
                                &rims->FrontBrakeHUBComponent, 1, 1.129f, 0.9825f},
                           Axle{&tyres->RearTyres, &tyres->RearRims, &tyres->RearWheelsComponents,
                                &rims->RearBrakeHUBComponent, 10, 0.8815f, 0.825f}}) {
    ASSERT_EQ(axle.hubs->size(), 2u);
    for (const Ref<BrakeHUBComponent>& hub : *axle.hubs) {
      const glm::vec3 scale = hub->transform()->localScale();
      EXPECT_FLOAT_EQ(std::abs(scale.x), 1.0f) << axle.size;  // the left hubs are mirrored
      EXPECT_NEAR(scale.y, axle.hub, 1e-5f) << axle.size;
      EXPECT_NEAR(scale.z, axle.hub, 1e-5f) << axle.size;
    }
    for (size_t i = 0; i < axle.tyres->size(); ++i) {
      SCOPED_TRACE(axle.size);
      const Ref<GameObject>& tyre = (*axle.tyres)[i];
      EXPECT_EQ(Size(tyre), axle.size);
      EXPECT_EQ(tyre->transform()->parent()->gameObject(), (*axle.wheels)[i].get());
      EXPECT_EQ(tyre->transform()->localScale(), glm::vec3(1.0f));
      const glm::vec3 rim = (*axle.rims)[i]->transform()->localScale();
      EXPECT_FLOAT_EQ(rim.x, 1.0f);
      EXPECT_NEAR(rim.y, axle.rim, 1e-5f);
      EXPECT_NEAR(rim.z, axle.rim, 1e-5f);
      GameObject* mesh = tyre->GetComponent<TireComponent>()->Tire.get();
      const bool right = tyre->GetComponentInParent<RightWheelComponent>() != nullptr;
      EXPECT_EQ(mesh->transform()->localScale(), right ? CarTiresData::kMirrored : glm::vec3(1.0f));
      if (handedness == 0.0f) handedness = Handedness(mesh);
      EXPECT_GT(Handedness(mesh) * handedness, 0.0f) << "tyre " << i << (right ? " right" : " left");
    }
  }
  EXPECT_EQ(tyres->EquipedFrontTiresSize, 1);
  EXPECT_EQ(tyres->EquipedRearTiresSize, 10);
}

// A rim rescale alone (no new models) mirrors the right tyres again, and the left never; the
// axles follow the wheels' tags.
TEST_F(TyreFit, ARescaleMirrorsTheRightTyresAgain) {
  ASSERT_NO_FATAL_FAILURE(StoreAndStart(TireIndx::kStockSize, TireIndx::kStockSize));
  CarTiresData* tyres = Tyres();
  for (const auto* axle : {&tyres->FrontTyres, &tyres->RearTyres})
    for (const Ref<GameObject>& tyre : *axle) tyre->GetComponent<TireComponent>()->Tire->transform()->SetLocalScale(glm::vec3(1.0f));
  tyres->ApplyStoredTiresNow = true;
  Run(0.3f);
  int right = 0;
  for (const auto* axle : {&tyres->FrontTyres, &tyres->RearTyres})
    for (const Ref<GameObject>& tyre : *axle) {
      const bool isRight = tyre->GetComponentInParent<RightWheelComponent>() != nullptr;
      right += isRight;
      EXPECT_EQ(tyre->GetComponent<TireComponent>()->Tire->transform()->localScale(),
                isRight ? CarTiresData::kMirrored : glm::vec3(1.0f));
    }
  EXPECT_EQ(right, 2);
  EXPECT_NEAR(tyres->FrontRimSize, TireIndx::RimScale(TireIndx::kStockSize), 1e-6f);

  // The axles are the wheels' tags, not where the wheels sit.
  tyres->FrontWheelsComponents[0]->GetComponent<PartWheelTag>()->PartName = PartWheelTag::kRearWheel;
  tyres->ClearWheelsComponentsNow = true;
  Run(0.3f);
  EXPECT_EQ(tyres->FrontTyres.size(), 1u);
  EXPECT_EQ(tyres->RearTyres.size(), 3u);
}

// The stored brand goes on all four sidewalls at start, and its lettering reads on from outside
// the car on every corner: the right tyres' mirror turns it the same way round as the left's.
TEST_F(TyreFit, StoredBrandShowsOnEverySidewallTheRightWayRound) {
  ASSERT_NO_FATAL_FAILURE(StoreAndStart(2, 8, 3));
  CarTiresData* tyres = Tyres();
  EXPECT_EQ(test::SidewallMaterials(*tyres), std::vector<std::string>(4, test::BrandMaterial(3)));
  const glm::vec3 centre = tyres->_Car->transform()->position();
  for (const auto* axle : {&tyres->FrontTyres, &tyres->RearTyres})
    for (const Ref<GameObject>& tyre : *axle) {
      const bool right = tyre->GetComponentInParent<RightWheelComponent>() != nullptr;
      const Lettering l = ReadingOf(tyre->GetComponent<TireComponent>()->Tire.get(), centre);
      EXPECT_TRUE(l.facesOut) << (right ? "right" : "left");
      EXPECT_TRUE(l.readsOn) << (right ? "right" : "left");
    }
}

// A car never fitted (no stored tyres) still shows the first brand, the right way round.
TEST_F(TyreFit, ACarNeverFittedShowsTheFirstBrand) {
  Home({{"Velmora", "Sandstorm", 1}});
  ASSERT_TRUE(RunUntil([&] { return Tyres() && Tyres()->TiresUsageActive; }, 10.0f));
  Run(0.3f);
  CarTiresData* tyres = Tyres();
  EXPECT_EQ(test::SidewallMaterials(*tyres), std::vector<std::string>(4, test::BrandMaterial(0)));
  for (const auto* axle : {&tyres->FrontTyres, &tyres->RearTyres})
    for (const Ref<GameObject>& tyre : *axle)
      EXPECT_TRUE(ReadingOf(tyre->GetComponent<TireComponent>()->Tire.get(), tyres->_Car->transform()->position()).readsOn);
}
