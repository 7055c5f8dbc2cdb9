/*
 * Simulates sprites in a ring of particles that is sized once and then reused. Play, Emit and
 * Simulate each make sure the ring exists before Spawn writes into it. LateUpdate drives Simulate,
 * which ages and moves the living particles first and emits the due ones afterwards, so a new
 * particle starts at age zero and first moves in the next step.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/reflect/Fields.h"
#include "engine/render/RenderRegistry.h"

namespace velmora {

VELMORA_COMPONENT(ParticleSystem);

namespace {

constexpr int kMostParticles = 8192;
constexpr float kLongestStep = 0.25f;

// The sprites' own dice, so that how many a quality level draws never changes the game's.
class Dice {
 public:
  float Unit() {
    // Xorshift can't leave a state of zero, so the seed has to be non-zero.
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    // The top 24 bits fit a float exactly, so the result stays below 1: at most 16777215 /
    // 16777216.
    return static_cast<float>(state_ >> 8) / 16777216.0f;
  }
  float Signed() { return Unit() * 2.0f - 1.0f; }

 private:
  uint32_t state_ = 0x9E3779B9u;
};

Dice& dice() {
  static Dice d;
  return d;
}

glm::vec3 AnyPerpendicular(const glm::vec3& v) {
  // Crossing with a nearly parallel axis gives almost zero length, which can't be normalized, so a
  // steep v takes the x axis.
  glm::vec3 a = std::abs(v.y) < 0.9f ? glm::vec3(0, 1, 0) : glm::vec3(1, 0, 0);
  return glm::normalize(glm::cross(v, a));
}

}  // namespace

// The store is made on first use, so fields set after the component is added still count.
void ParticleSystem::OnEnable() { RenderRegistry::Current().Add(this); }
void ParticleSystem::OnDisable() { RenderRegistry::Current().Remove(this); }

void ParticleSystem::Awake() {
  if (playOnAwake) Play();
}

void ParticleSystem::Allocate() {
  // An existing store is kept, so later changes of maxParticles don't resize it.
  if (!particles_.empty()) return;
  particles_.resize(static_cast<size_t>(std::clamp(maxParticles, 1, kMostParticles)));
}

void ParticleSystem::CopySettings(const ParticleSystem& from) {
  reflect::FromJson(reflect::ToJson(from), *this);
  // VELMORA_FIELDS doesn't list the texture, so the JSON round trip leaves it out.
  texture = from.texture;
}

void ParticleSystem::Play() {
  Allocate();
  playing_ = true;
  sincePlay_ = 0.0f;
  Emit(burst);
}

void ParticleSystem::Stop() { playing_ = false; }

void ParticleSystem::Clear() {
  for (Particle& p : particles_) p.lifetime = 0.0f;
  alive_ = 0;
  owed_ = 0.0f;
}

void ParticleSystem::Emit(int count) {
  Allocate();
  for (int i = 0; i < count; ++i) Spawn();
}

// The ring is written in emission order, so the slot to write holds the oldest particle.
void ParticleSystem::Spawn() {
  Particle& p = particles_[next_];
  next_ = (next_ + 1) % particles_.size();
  if (!p.alive()) ++alive_;
  Dice& d = dice();
  const Transform* t = transform();
  glm::vec3 forward = t->forward();
  glm::vec3 side = AnyPerpendicular(forward), up = glm::cross(forward, side);
  float s = std::clamp(spread, 0.0f, 1.0f);
  // At spread 0.3 each sideways part reaches 0.6 against a forward part of 1, about 31 degrees
  // along one axis.
  glm::vec3 dir = glm::normalize(forward + (side * d.Signed() + up * d.Signed()) * s * 2.0f);
  glm::vec3 offset = glm::vec3(d.Signed(), d.Signed(), d.Signed()) * std::max(emitRadius, 0.0f);
  p.position = t->position() + offset;
  p.velocity = dir * std::max(startSpeed * (1.0f + speedJitter * d.Signed()), 0.0f) + emitterVelocity_ * inheritVelocity;
  p.age = 0.0f;
  p.lifetime = std::max(lifetime * (1.0f + lifetimeJitter * d.Signed()), 0.01f);
  p.size = std::max(startSize * (1.0f + sizeJitter * d.Signed()), 0.0f);
  p.growth = startSize > 0.0f ? endSize / startSize : 1.0f;
  p.rotation = d.Unit() * 360.0f;
  p.spin = spin * d.Signed();
}

void ParticleSystem::LateUpdate() { Simulate(Time::deltaTime() * std::max(simulationSpeed, 0.0f)); }

void ParticleSystem::Simulate(float dt) {
  Allocate();
  dt = std::clamp(dt, 0.0f, kLongestStep);
  glm::vec3 here = transform()->position();
  // The first step has no earlier position to measure from, and a zero step would divide by zero.
  if (placed_ && dt > 0.0f) emitterVelocity_ = (here - lastPosition_) / dt;
  lastPosition_ = here;
  placed_ = true;

  // Headless, nobody sees where the particles fly: only their ages run, for the count.
  const Engine* engine = Engine::current();
  const bool seen = !engine || !engine->headless();
  const float keep = std::max(0.0f, 1.0f - drag * dt);
  const int was = alive_;
  alive_ = 0;
  for (Particle& p : particles_) {
    if (!was) break;  // none alive: nothing to walk
    if (!p.alive()) continue;
    p.age += dt;
    if (!p.alive()) continue;
    ++alive_;
    if (!seen) continue;
    p.velocity = (p.velocity + gravity * dt) * keep;
    p.position += p.velocity * dt;
    p.rotation += p.spin * dt;
  }

  if (!playing_) return;
  sincePlay_ += dt;
  // The step that reaches the duration still emits its share below; emission ends with the next
  // one.
  if (duration > 0.0f && sincePlay_ >= duration) playing_ = false;
  // Within the most the store holds, so a long frame can't spin through the ring.
  owed_ = std::min(owed_ + std::max(rate, 0.0f) * dt, static_cast<float>(particles_.size()));
  // Fractions carry over: 30 per second at steps of 1/60 s owes 0.5 each, so one particle leaves
  // every second step.
  while (owed_ >= 1.0f) {
    Spawn();
    owed_ -= 1.0f;
  }
}

bool ParticleSystem::SetFloat(const std::string& property, float value) {
  if (!std::isfinite(value)) return false;
  if (property == "Spawn Rate") rate = std::max(value, 0.0f);
  else if (property == "LifeTime") lifetime = std::max(value, 0.0f);
  else if (property == "Soft Particle Fade Distance") softness = std::max(value, 0.0f);
  else return false;
  return true;
}

float ParticleSystem::GetFloat(const std::string& property) const {
  if (property == "Spawn Rate") return rate;
  if (property == "LifeTime") return lifetime;
  if (property == "Soft Particle Fade Distance") return softness;
  return 0.0f;
}

}  // namespace velmora
