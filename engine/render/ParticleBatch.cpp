/*
 * Sorts live particles into batches, one for each pair of texture and blend. Collect walks the
 * systems, lets BatchFor find or recycle a batch, and then orders the blended ones by distance
 * from the eye.
 */
#include "engine/render/ParticleBatch.h"

#include <algorithm>

#include "engine/core/Color.h"
#include "engine/render/ParticleSystem.h"

namespace velmora {

namespace {

// Sprites fade in over the first tenth of their lives, so none pops into sight.
constexpr float kFadeIn = 0.1f;

ParticleBatch& BatchFor(std::vector<ParticleBatch>& batches, size_t& used, Texture* texture, bool additive) {
  // Only the first used entries belong to this call; later ones still hold old sprites.
  for (size_t i = 0; i < used; ++i)
    if (batches[i].texture == texture && batches[i].additive == additive) return batches[i];
  // Growing the vector can move the batches, so a returned reference holds only until the next
  // call.
  if (used == batches.size()) batches.emplace_back();
  ParticleBatch& b = batches[used++];
  b.texture = texture;
  b.additive = additive;
  b.instances.clear();
  return b;
}

}  // namespace

void ParticleBatch::Collect(const std::vector<ParticleSystem*>& systems, const glm::vec3& eye,
                            std::vector<ParticleBatch>& batches) {
  size_t used = 0;
  for (ParticleSystem* s : systems) {
    if (s->particleCount() == 0) continue;
    ParticleBatch& b = BatchFor(batches, used, s->texture.get(), s->additive);
    const glm::vec4 c0 = s->startColor.vec4(), c1 = s->endColor.vec4();
    for (const auto& p : s->particles()) {
      if (!p.alive()) continue;
      float t = p.age / p.lifetime;
      glm::vec4 c = c0 + (c1 - c0) * t;
      c.w *= std::min(t / kFadeIn, 1.0f);
      // growth is the size factor at the end of life: size 2 with growth 3 is 4 halfway through.
      float size = p.size * (1.0f + (p.growth - 1.0f) * t);
      b.instances.push_back({glm::vec4(p.position, size), c, glm::vec2(p.rotation, s->softness)});
    }
  }
  batches.resize(used);
  for (ParticleBatch& b : batches) {
    // Adding light gives the same sum in any order.
    if (b.additive) continue;
    std::sort(b.instances.begin(), b.instances.end(), [&](const Instance& x, const Instance& y) {
      glm::vec3 dx = glm::vec3(x.positionSize) - eye, dy = glm::vec3(y.positionSize) - eye;
      // Squared distances order the same way without a root; the farthest comes first.
      return glm::dot(dx, dx) > glm::dot(dy, dy);
    });
  }
}

}  // namespace velmora
