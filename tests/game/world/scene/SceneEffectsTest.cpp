/*
 * Builds small scenes object by object, sets the public fields of the scene components and lets
 * the engine run before checking what they did to lights, probes, colliders, renderers and the
 * radio. Step advances one short frame, which is enough for flags a component picks up in its
 * update, while Run covers delays counted in seconds. Scenes are wired up before the first step,
 * because several components do their work in that frame and not again. QualitySettings and the
 * random seed are static rather than part of a scene, so a test that depends on them sets its own
 * starting value.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioClips.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/InstancedRenderer.h"
#include "engine/render/Light.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/ReflectionProbe.h"
#include "game/shell/settings/Settings_Master.h"
#include "game/world/markers/Markers.h"
#include "game/world/scene/Instancing_Master.h"
#include "game/world/scene/LODManager.h"
#include "game/world/scene/LODMeshManager.h"
#include "game/world/scene/Lighting_Master.h"
#include "game/world/scene/PopulateLights.h"
#include "game/world/scene/Radio.h"
#include "game/world/scene/ReflectionProbeUpdate.h"
#include "game/world/scene/TerrainManager.h"
#include "support/EngineFixture.h"

using namespace velmora;

using SceneEffects = EngineFixture;

// The map's probe is taken once per scene start, 6.5 s in, with the gameplay camera's layers.
TEST_F(SceneEffects, TheMapsProbeIsTakenOnceAtSixAndAHalfSeconds) {
  auto* settings = GameObject::Create("Settings")->AddComponent<Settings_Master>();
  settings->GameplayCamera_Layers = 0x2ff;
  GameObject* lighting = GameObject::Create("Lighting");
  lighting->AddComponent<Lighting_Master>();
  GameObject* child = GameObject::Create("Probe");
  child->transform()->SetParent(lighting->transform(), false);
  auto* probe = child->AddComponent<ReflectionProbe>();
  // The flag starts off, so finding it on later proves that the capture set it.
  probe->hdr = false;
  // The light sits outside the Lighting object, so Lighting_Master has to find it in the scene and
  // not among its own children.
  GameObject::Create("Sun")->AddComponent<Light>();
  // 6.4 s stops just short of the capture and the 0.2 s that follow end at 6.6 s, so the request
  // has to fall between the two checks.
  Run(6.4f);
  EXPECT_FALSE(probe->pending());
  EXPECT_EQ(Lighting_Master::instance->Light->gameObject()->name, "Sun") << "the scene's sun stands in";
  Run(0.2f);
  EXPECT_TRUE(probe->pending());
  EXPECT_EQ(probe->cullingMask, 0x2ff);
  EXPECT_TRUE(probe->hdr);
  Run(10.0f);
  // RenderProbe files a request itself and returns its number, so 2 means that a single one was
  // made in the 16.6 s before. A probe retaken at intervals would give a higher number.
  EXPECT_EQ(probe->RenderProbe(), 2) << "one request before this one";
}

TEST_F(SceneEffects, TheCarsProbeIsRetakenAboutEveryPointZeroTwoOverTheFrameTime) {
  GameObject* o = GameObject::Create("CarProbe");
  auto* probe = o->AddComponent<ReflectionProbe>();
  o->AddComponent<ReflectionProbeUpdate>();
  // The interval is 0.02 / (1/60) = 1.2 s. Six seconds hold five of those, so about 7 captures are
  // expected with the two early ones. The 1 taken off below is the request the check itself makes
  // by calling RenderProbe.
  Run(6.0f);
  // Two pictures at the start, then one every 1.2 s at 60 frames per second.
  EXPECT_NEAR(probe->RenderProbe() - 1, 2 + 6.0f / 1.2f, 1.0f);
}

TEST_F(SceneEffects, LevelsOfDetailTakeOneChildEachFromFallingHeights) {
  GameObject* o = GameObject::Create("Mesa");
  auto* group = o->AddComponent<LODGroup>();
  for (int i = 0; i < 3; ++i) {
    GameObject* c = GameObject::Create("LOD" + std::to_string(i));
    c->transform()->SetParent(o->transform(), false);
    c->AddComponent<MeshRenderer>();
  }
  auto* lods = o->AddComponent<LODManager>();
  // One level more than there are children, so the fourth has nothing to show and must not become
  // an empty entry.
  lods->LodsCount = 4;
  lods->SetupLODGroup = lods->SetLODs = true;
  engine->Step(1 / 60.0f);
  ASSERT_EQ(group->lodCount(), 3) << "a level without a child is left out";
  // Level i switches at 1 / (i + 0.3), which gives about 3.33, 0.77 and 0.43.
  const float heights[] = {1 / 0.3f, 1 / 1.3f, 1 / 2.3f};
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(group->lods[static_cast<size_t>(i)].screenRelativeTransitionHeight, heights[i], 1e-5f);
    // The lists grow by one per level: level 0 holds one renderer and level 2 holds three, with
    // the level's own child last. That is why back() is compared with child i.
    ASSERT_EQ(group->lods[static_cast<size_t>(i)].renderers.size(), static_cast<size_t>(i + 1));
    EXPECT_EQ(group->lods[static_cast<size_t>(i)].renderers.back().get(),
              o->transform()->GetChild(i)->gameObject()->GetComponent<MeshRenderer>());
  }
}

TEST_F(SceneEffects, TheTerrainColliderIsTheQualitysLevelOrTheCoarsestThereIs) {
  struct Case {
    int maxLevel, used;
  };
  // Three levels make 2 the highest index, so a maximum of 1 is used as it is and 7 is brought
  // down to 2.
  for (Case c : {Case{1, 1}, Case{7, 2}}) {
    QualitySettings::maximumLODLevel = c.maxLevel;
    GameObject* terrain = GameObject::Create("Terrain");
    GameObject* levels = GameObject::Create("Levels");
    for (int i = 0; i < 3; ++i) {
      GameObject* l = GameObject::Create("Level" + std::to_string(i));
      l->transform()->SetParent(levels->transform(), false);
      l->AddComponent<MeshFilter>()->SetMesh(std::make_shared<Mesh>());
    }
    auto* manager = terrain->AddComponent<LODMeshManager>();
    manager->Terrains = levels;
    engine->Step(1 / 60.0f);
    EXPECT_EQ(manager->QualityLevelMaxLOD, c.used);
    for (int i = 0; i < 3; ++i)
      EXPECT_EQ(levels->transform()->GetChild(i)->gameObject()->GetComponent<MeshCollider>() != nullptr, i == c.used);
    // The manager switches itself off once the collider is placed, so the work is done once.
    EXPECT_FALSE(manager->enabled());
  }
  // maximumLODLevel is static and would carry over into later tests. The checks above are EXPECTs,
  // which go on after a failure, so this reset is still reached.
  QualitySettings::maximumLODLevel = 0;
}

TEST_F(SceneEffects, RadioWrapsItsPlaylistAndStaysQuietWithoutOne) {
  struct Case {
    int clips;
    std::vector<int> afterNext, afterPrevious;
  };
  // With three clips, next goes from 0 to 1, 2 and back to 0; previous then starts from that 0 and
  // goes to 2, 1, 0. A single clip lands on itself in both directions.
  const Case cases[] = {{1, {0, 0}, {0, 0}}, {3, {1, 2, 0}, {2, 1, 0}}};
  for (const Case& c : cases) {
    GameObject* o = GameObject::Create("Radio");
    o->AddComponent<AudioSource>()->playOnAwake = false;
    auto* radio = o->AddComponent<Radio>();
    for (int i = 0; i < c.clips; ++i) radio->audioClips.push_back(AudioClips::Get("GearChange"));
    engine->Step(1 / 60.0f);
    for (int want : c.afterNext) {
      radio->NextTrack = true;
      engine->Step(1 / 60.0f);
      EXPECT_EQ(radio->clipIndx, want) << c.clips << " clips, next";
      EXPECT_TRUE(radio->RadioActive);
    }
    for (int want : c.afterPrevious) {
      radio->PreviousTrack = true;
      engine->Step(1 / 60.0f);
      EXPECT_EQ(radio->clipIndx, want) << c.clips << " clips, previous";
    }
    // The old radio has to be gone before the next round, because a new one removes itself while
    // an earlier one is alive.
    Destroy(o);
    engine->Step(1 / 60.0f);
  }
  GameObject* quiet = GameObject::Create("Radio");
  quiet->AddComponent<AudioSource>();
  auto* radio = quiet->AddComponent<Radio>();
  Run(4.2f);
  radio->NextTrack = true;
  engine->Step(1 / 60.0f);
  EXPECT_FALSE(radio->RadioActive);
  EXPECT_EQ(radio->clipIndx, 0);
}

// A radio kept from an earlier visit goes on playing; the scene's new copy removes itself.
TEST_F(SceneEffects, ComingBackToTheMapKeepsOneRadio) {
  GameObject* managers = GameObject::Create("Managers");
  GameObject* first = GameObject::Create("Radio");
  // Parented before the Radio is added, since the component detaches its object during
  // AddComponent and the checks follow without a step.
  first->transform()->SetParent(managers->transform(), false);
  first->AddComponent<Radio>();
  EXPECT_EQ(first->transform()->parent(), nullptr);
  EXPECT_TRUE(first->isPersistent());
  EXPECT_FALSE(managers->isPersistent()) << "only the radio outlives the scene";
  // A Ref turns false once its object is destroyed, which a plain pointer could not report.
  Ref<GameObject> second = GameObject::Create("Radio");
  second->AddComponent<Radio>();
  engine->Step(1 / 60.0f);
  EXPECT_FALSE(second);
  EXPECT_EQ(Radio::instance->gameObject(), first);
}

TEST_F(SceneEffects, EveryLampGetsADownwardSpotLightOnce) {
  // A fixed seed makes the choice of tones repeatable, so the bounds on their count cannot fail by
  // chance.
  Random::InitState(3);
  GameObject* town = GameObject::Create("StreetLamps");
  auto* populate = town->AddComponent<PopulateLights>();
  populate->lightToneA = Color(1.0f, 0.8f, 0.6f, 1.0f);
  populate->lightToneB = Color(0.7f, 0.8f, 1.0f, 1.0f);
  populate->genericOffset = glm::vec3(0.0f, 6.0f, 1.0f);
  for (int i = 0; i < 40; ++i) {
    GameObject* lamp = GameObject::Create("Lamp");
    lamp->transform()->SetParent(town->transform(), false);
    lamp->transform()->SetLocalPosition(glm::vec3(i * 30.0f, 0.0f, 0.0f));
    // A quarter turn about y carries the offset (0, 6, 1) to (1, 6, 0), so lamp i at x = 30i has
    // its light at x = 30i + 1. An offset added without the lamp's rotation would miss that point
    // by about 1.4.
    lamp->transform()->SetLocalRotation(Transform::Euler(glm::vec3(0.0f, 90.0f, 0.0f)));
  }
  engine->Step(1 / 60.0f);
  // A second frame would bring the count to 80 if the lights were added on every update.
  engine->Step(1 / 60.0f);
  ASSERT_EQ(populate->lights.size(), 40u);
  int toneA = 0;
  for (size_t i = 0; i < populate->lights.size(); ++i) {
    GameObject* o = populate->lights[i].get();
    auto* light = o->GetComponent<Light>();
    EXPECT_EQ(light->type, Light::Spot);
    EXPECT_FLOAT_EQ(light->range, 80.0f);
    EXPECT_FLOAT_EQ(light->spotAngle, 160.0f);
    EXPECT_NEAR(glm::distance(o->transform()->position(), glm::vec3(i * 30.0f + 1.0f, 6.0f, 0.0f)), 0.0f, 1e-3f);
    EXPECT_NEAR(o->transform()->forward().y, -1.0f, 1e-4f) << "pointing down";
    EXPECT_EQ(o->transform()->parent()->gameObject()->name, "Lamp");
    toneA += light->color == populate->lightToneA;
  }
  // Tone A is the usual one but not the only one: 31 to 39 of the 40 lamps must have it.
  EXPECT_GT(toneA, 30);
  EXPECT_LT(toneA, 40);
}

TEST_F(SceneEffects, FoliageQualityAndTerrainSwitchesReachTheScatter) {
  GameObject* terrain = GameObject::Create("Terrain");
  auto scatter = [&](const char* name, bool trees) {
    GameObject* o = GameObject::Create(name);
    o->transform()->SetParent(terrain->transform(), false);
    if (trees) o->AddComponent<Trees_Ref>();
    else o->AddComponent<Grass_Ref>();
    auto* r = o->AddComponent<InstancedRenderer>();
    r->instances.resize(100);
    return r;
  };
  InstancedRenderer* cacti = scatter("Cacti", true);
  InstancedRenderer* bushes = scatter("Bushes", false);
  auto* instancing = GameObject::Create("Instancing")->AddComponent<Instancing_Master>();
  instancing->setLoadAdjustmentsValue = 0.5f;
  instancing->setLoadAdjustments = true;
  auto* manager = terrain->AddComponent<TerrainManager>();
  manager->ReduceTerrainQuality = true;
  manager->detailObjectDensity = 0.25f;
  engine->Step(1 / 60.0f);
  EXPECT_FLOAT_EQ(cacti->lodBiasAdjustment, 0.5f);
  EXPECT_FLOAT_EQ(bushes->lodBiasAdjustment, 0.5f);
  // 100 instances at a density of 0.25 leave 25. The density thins what carries Grass_Ref, so the
  // cacti, marked Trees_Ref, keep all of theirs.
  EXPECT_EQ(bushes->instances.size(), 25u);
  EXPECT_EQ(cacti->instances.size(), 100u);
  EXPECT_FLOAT_EQ(bushes->drawDistance, manager->detailObjectDistance);
  EXPECT_FLOAT_EQ(cacti->drawDistance, manager->treeDistance);
  // Turning the terrain off disables both renderers but leaves their instances alone, while
  // removing the trees empties the tree list.
  manager->TurnOffTerrain = manager->RemoveTerrainTrees = true;
  engine->Step(1 / 60.0f);
  EXPECT_FALSE(cacti->enabled());
  EXPECT_FALSE(bushes->enabled());
  EXPECT_TRUE(cacti->instances.empty());
  // Thinning the already thinned list again in this frame would leave about 6.
  EXPECT_EQ(bushes->instances.size(), 25u);
  EXPECT_FALSE(manager->TurnOffTerrain);
}
