/*
 * Tests particles in two stages. The simulation cases step the engine or a single system and
 * compare the number alive with rate, lifetime, burst, duration and budget; one case also looks at
 * how ParticleBatch groups and sorts sprites for drawing. The window cases then read pixels and
 * draw counts from rendered frames, so they depend on camera placement and on sprites that do not
 * vary between shots.
 */
#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/reflect/Fields.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleBatch.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ProceduralMesh.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screenshot.h"
#include "support/EngineFixture.h"
#include "support/WindowFixture.h"

using namespace velmora;

namespace {

// Jitter of the lifetime is switched off so that the number alive settles at rate times lifetime.
// The default budget of 256 lies above the crowds the rate cases build up, so it does not cut them
// short.
ParticleSystem* Smoke(const char* name, float rate, float lifetime, int budget = 256) {
  auto* s = GameObject::Create(name)->AddComponent<ParticleSystem>();
  s->maxParticles = budget;
  s->rate = rate;
  s->lifetime = lifetime;
  s->lifetimeJitter = 0.0f;
  return s;
}

class ParticleSystemTest : public EngineFixture {};

TEST_F(ParticleSystemTest, RateAndLifetimeSetTheCrowdAndTheNamesReachThem) {
  struct Case {
    float rate, lifetime;
  };
  for (Case c : {Case{45, 0.75f}, Case{60, 1.125f}, Case{75, 1.5f}}) {
    SCOPED_TRACE(testing::Message() << c.rate << " a second for " << c.lifetime << " s");
    // Rate and lifetime start at zero, so a crowd can only appear if the two names reach the
    // fields.
    ParticleSystem* s = Smoke("Smoke", 0, 0);
    EXPECT_TRUE(s->SetFloat("Spawn Rate", c.rate));
    EXPECT_TRUE(s->SetFloat("LifeTime", c.lifetime));
    EXPECT_EQ(s->GetFloat("Spawn Rate"), c.rate);
    s->Play();
    // Three seconds is at least twice the longest lifetime, so births and deaths are in balance:
    // 45 * 0.75 gives about 34 alive, 75 * 1.5 about 112.
    Run(3.0f);
    EXPECT_NEAR(s->particleCount(), c.rate * c.lifetime, 2.0f);
    Destroy(s->gameObject());
  }
  ParticleSystem* s = Smoke("Smoke", 10, 1);
  EXPECT_TRUE(s->SetFloat("Soft Particle Fade Distance", 0.5f));
  EXPECT_EQ(s->softness, 0.5f);
  EXPECT_FALSE(s->SetFloat("Colour", 1.0f));
  // A value that is not a number is refused and the old rate of 10 stays.
  EXPECT_FALSE(s->SetFloat("Spawn Rate", std::nanf("")));
  EXPECT_EQ(s->rate, 10.0f);
}

TEST_F(ParticleSystemTest, BurstsEndStopsLetTheAirborneLiveOut) {
  ParticleSystem* flame = Smoke("Flame", 0, 0.2f);
  flame->burst = 12;
  flame->Play();
  // The burst is emitted inside Play itself, before a frame has run.
  EXPECT_EQ(flame->particleCount(), 12);
  Run(0.1f);
  EXPECT_EQ(flame->particleCount(), 12);
  // Now 0.25 s have passed, more than the 0.2 s lifetime, so the twelve go together.
  Run(0.15f);
  EXPECT_EQ(flame->particleCount(), 0);

  ParticleSystem* smoke = Smoke("Smoke", 60, 1.0f);
  smoke->duration = 0.5f;
  smoke->Play();
  Run(0.6f);
  EXPECT_FALSE(smoke->isPlaying());
  const int left = smoke->particleCount();
  // Emission lasts 0.5 s at 60 a second, and at 0.6 s none of those 30 has reached its lifetime of
  // 1 s.
  EXPECT_NEAR(left, 30, 2);
  smoke->Play();
  Run(0.1f);
  // The second round is born between 0.6 and 0.7 s and dies between 1.6 and 1.7 s. The checks at
  // about 1.2 s and 1.8 s therefore find some sprites alive and then none.
  smoke->Stop();
  Run(0.5f);
  EXPECT_GT(smoke->particleCount(), 0);
  Run(0.6f);
  EXPECT_EQ(smoke->particleCount(), 0);
}

// An hour of a wheel smoking as it circles: the store is what it was on the first frame.
TEST_F(ParticleSystemTest, TheBudgetHoldsThroughAnHourAndTheOldestGoFirst) {
  ParticleSystem* s = Smoke("Smoke", 75, 1.5f, 64);
  s->Play();
  const int capacity = s->capacity();
  ASSERT_EQ(capacity, 64);
  // The address is kept to show later that the particle storage was never moved to a larger block.
  const auto* first = s->particles().data();
  for (int frame = 0; frame < 3600 * 60; ++frame) {
    float a = frame * 0.01f;
    s->transform()->SetPosition(glm::vec3(std::cos(a), 0, std::sin(a)) * 30.0f);
    // Stepping the system directly, without the engine's frame loop, simulates 216000 frames of an
    // hour at 60 a second.
    s->Simulate(1.0f / 60.0f);
    ASSERT_LE(s->particleCount(), capacity);
  }
  EXPECT_EQ(s->capacity(), capacity);
  EXPECT_EQ(s->particles().data(), first);
  EXPECT_EQ(s->particleCount(), capacity);  // 112 would be alive: the oldest made room
  float oldest = 0;
  for (const auto& p : s->particles()) oldest = std::max(oldest, p.age);
  // At 75 births a second the newest 64 were born within 64 / 75 = 0.853 s; the extra 0.02 allows
  // for a frame. If a full store refused newcomers instead, ages could climb toward the 1.5 s
  // lifetime.
  EXPECT_LT(oldest, 64.0f / 75.0f + 0.02f);
}

TEST_F(ParticleSystemTest, SystemsShareADrawPerTextureAndBlend) {
  ParticleSystem* a = Smoke("SmokeA", 0, 1);
  ParticleSystem* b = Smoke("SmokeB", 0, 1);
  ParticleSystem* flame = Smoke("Flame", 0, 1);
  flame->additive = true;
  a->transform()->SetPosition({0, 0, 10});
  b->transform()->SetPosition({0, 0, 30});
  for (ParticleSystem* s : {a, b, flame}) s->Emit(5);
  std::vector<ParticleBatch> batches;
  ParticleBatch::Collect({a, b, flame}, glm::vec3(0.0f), batches);
  // The two smokes share one blended batch of 5 + 5 sprites; the flame needs its own because its
  // blend differs.
  ASSERT_EQ(batches.size(), 2u);
  EXPECT_FALSE(batches[0].additive);
  EXPECT_EQ(batches[0].instances.size(), 10u);
  EXPECT_TRUE(batches[1].additive);
  // Blended sprites are drawn far to near.
  EXPECT_GT(batches[0].instances.front().positionSize.z, batches[0].instances.back().positionSize.z);
  // Newborn sprites are still fading in.
  EXPECT_EQ(batches[0].instances[0].color.w, 0.0f);
  a->Clear();
  b->Clear();
  // The same vector is passed again, so a size of one also shows that Collect starts afresh and
  // makes no batch for empty systems.
  ParticleBatch::Collect({a, b, flame}, glm::vec3(0.0f), batches);
  EXPECT_EQ(batches.size(), 1u);
}

class ParticleDrawTest : public WindowFixture {};

TEST_F(ParticleDrawTest, SmokeAndFlamesShowInTwoDraws) {
  GameObject* cam = GameObject::Create("Main Camera");
  cam->tag = "MainCamera";
  auto* camera = cam->AddComponent<Camera>();
  camera->clearFlags = Camera::SolidColor;
  camera->backgroundColor = Color(0, 0, 0, 1);
  cam->transform()->SetPosition({0, 1, -4});
  ParticleSystem* smoke = Smoke("Smoke", 200, 2);
  smoke->startSize = smoke->endSize = 1.5f;
  smoke->startColor = smoke->endColor = Color(0.8f, 0.8f, 0.8f, 0.6f);
  smoke->transform()->SetPosition({-0.8f, 1, 0});
  ParticleSystem* flame = Smoke("Flame", 10, 2);
  flame->additive = true;
  flame->startSize = flame->endSize = 1.5f;
  flame->startColor = flame->endColor = Color(1.0f, 0.45f, 0.1f, 0.5f);
  flame->transform()->SetPosition({0.8f, 1, 0});
  for (ParticleSystem* s : {smoke, flame}) {
    // A launch speed would carry the sprites away from the two columns probed below.
    s->startSpeed = 0;
    s->Play();
  }
  engine->RunFor(0.5f);
  Screenshot::Image img = Shot("particles.png");
  ASSERT_FALSE(Screenshot::IsBlank(img));
  // Reads the middle row at a fraction of the width, four bytes a pixel: 0.4 lies over the smoke
  // on the left, 0.6 over the flame on the right.
  auto at = [&](float fx) {
    size_t i = (static_cast<size_t>(img.height / 2) * img.width + static_cast<size_t>(fx * img.width)) * 4;
    return glm::ivec3(img.rgba[i], img.rgba[i + 1], img.rgba[i + 2]);
  };
  glm::ivec3 grey = at(0.4f), orange = at(0.6f);
  // Smoke takes the sky's light (bluish here, with no sun); flames glow in their own colour.
  EXPECT_GT(grey.x, 40);
  EXPECT_NEAR(grey.x, grey.z, 30);
  EXPECT_GT(orange.x, orange.z + 60);
  ASSERT_NE(Renderer::instance(), nullptr);
  // Two draws more than the frame without them (its own passes: the picture's last one).
  int withParticles = Renderer::instance()->drawCalls();
  // The first count is already stored, because the next shot replaces the renderer's figure.
  for (ParticleSystem* s : {smoke, flame}) s->SetEnabled(false);
  Shot("no_particles.png");
  EXPECT_EQ(withParticles - Renderer::instance()->drawCalls(), 2);
}

// A puff half a metre before a dark wall: with two metres of softness it fades into the wall.
TEST_F(ParticleDrawTest, SpritesFadeWhereTheyMeetTheScene) {
  GameObject* cam = GameObject::Create("Main Camera");
  cam->tag = "MainCamera";
  auto* camera = cam->AddComponent<Camera>();
  camera->clearFlags = Camera::SolidColor;
  camera->backgroundColor = Color(0, 0, 0, 1);
  cam->transform()->SetPosition({0, 0, -4});
  GameObject* wall = GameObject::Create("Wall");
  auto* box = wall->AddComponent<ProceduralMesh>();
  box->generator = "Cube";
  box->parameters = {{"x", 20}, {"y", 20}, {"z", 0.1}, {"color", {0.02, 0.02, 0.02}}};
  box->Awake();
  // The wall is 0.1 thick, so its near face lies at 0.55 - 0.05 = 0.5, half a metre behind the
  // puff at the origin.
  wall->transform()->SetPosition({0, 0, 0.55f});
  ParticleSystem* puff = Smoke("Puff", 0, 3);
  puff->startSize = puff->endSize = 2.0f;
  puff->sizeJitter = 0.0f;
  puff->startSpeed = 0.0f;
  puff->startColor = puff->endColor = Color(1, 1, 1, 1);
  auto centre = [&](float softness) {
    puff->softness = softness;
    // Each measurement starts from one newborn sprite, so the shots compare puffs of the same age,
    // with no leftovers adding light.
    puff->Clear();
    puff->Emit(1);
    engine->RunFor(0.5f);  // past its fade-in
    Screenshot::Image img = Shot("puff.png");
    size_t i = (static_cast<size_t>(img.height / 2) * img.width + static_cast<size_t>(img.width / 2)) * 4;
    return static_cast<int>(img.rgba[i]);
  };
  // The three are measured from left to right. Despite its name, wallOnly repeats the hard
  // measurement and subtracts the first, so zero means that the picture can be reproduced.
  const int hard = centre(0.0f), soft = centre(2.0f), wallOnly = centre(0.0f) - hard;
  EXPECT_GT(hard, 60);
  EXPECT_EQ(wallOnly, 0);
  // The gap of 0.5 is a quarter of the softness of 2, so the puff must lose over half its
  // brightness yet stay visible.
  EXPECT_LT(soft, hard / 2);
  EXPECT_GT(soft, 10);
}

}  // namespace
