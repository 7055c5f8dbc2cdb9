#pragma once
#include <glm/glm.hpp>

#include <vector>

namespace velmora {

class ParticleSystem;
class Texture;

// The sprites of one draw: the live particles of every system that shares a texture and a
// blend, blended ones ordered back to front.
struct ParticleBatch {
  struct Instance {
    glm::vec4 positionSize;  // world position, edge length in metres
    glm::vec4 color;         // sRGB and alpha
    glm::vec2 rotationSoftness;  // degrees; metres of fade where the sprite meets the scene
  };

  Texture* texture = nullptr;  // none: the soft disc
  bool additive = false;
  std::vector<Instance> instances;

  // Fills batches (reusing their storage) from the systems seen from eye; empty batches are
  // dropped, so each one left is one draw.
  static void Collect(const std::vector<ParticleSystem*>& systems, const glm::vec3& eye,
                      std::vector<ParticleBatch>& batches);
};

}  // namespace velmora
