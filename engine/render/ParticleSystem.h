#pragma once
#include <glm/glm.hpp>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/reflect/GlmCodecs.h"
#include "engine/reflect/Record.h"

namespace velmora {

class Texture;

// An emitter of camera-facing sprites simulated in world space: smoke, dust, sparks, flames.
// Its store holds maxParticles from the first frame on and never grows; when it is full the
// oldest particle is reused. The renderer draws every system's particles together, one draw
// for the blended and one for the additive sprites of each texture (none: a soft disc).
// The quality settings and effects set "Spawn Rate", "LifeTime" and "Soft Particle Fade
// Distance" by name.
class ParticleSystem : public Component {
 public:
  struct Particle {
    glm::vec3 position{0.0f}, velocity{0.0f};
    float age = 0.0f, lifetime = 0.0f;
    float size = 1.0f, growth = 1.0f;  // start size, and end size over start size
    float rotation = 0.0f, spin = 0.0f;
    bool alive() const { return age < lifetime; }
  };

  int maxParticles = 256;
  bool playOnAwake = false;
  float rate = 30.0f;         // particles per second while playing
  int burst = 0;              // particles at each Play
  float duration = 0.0f;      // seconds of emission after Play; 0: until Stop
  float lifetime = 1.0f;
  float lifetimeJitter = 0.2f;  // each particle lives lifetime × (1 ± this)
  float startSize = 0.3f, endSize = 1.0f, sizeJitter = 0.2f;
  float startSpeed = 1.0f, speedJitter = 0.3f;
  float spread = 0.3f;        // 0: along the emitter's forward; 1: any way in the forward half
  float emitRadius = 0.0f;    // particles start within this sphere
  float inheritVelocity = 0.0f;
  glm::vec3 gravity{0.0f};    // metres per second², world axes
  float drag = 0.0f;          // share of the velocity lost per second
  float spin = 0.0f;          // most degrees per second a sprite turns
  Color startColor = Color::white(), endColor{1.0f, 1.0f, 1.0f, 0.0f};
  bool additive = false;
  float softness = 0.2f;      // metres over which a sprite fades where it meets the scene
  float simulationSpeed = 1.0f;
  std::shared_ptr<Texture> texture;
  VELMORA_FIELDS(ParticleSystem, maxParticles, playOnAwake, rate, burst, duration, lifetime, lifetimeJitter,
                 startSize, endSize, sizeJitter, startSpeed, speedJitter, spread, emitRadius, inheritVelocity, gravity,
                 drag, spin, startColor, endColor, additive, softness, simulationSpeed)

  // Takes another system's settings (a shared effect copied onto an emitter of its own).
  void CopySettings(const ParticleSystem& from);
  void Play();
  // Ends the emission; particles in the air live out their lives.
  void Stop();
  void Clear();
  void Emit(int count);
  bool isPlaying() const { return playing_; }
  int particleCount() const { return alive_; }
  int capacity() const { return static_cast<int>(particles_.size()); }
  const std::vector<Particle>& particles() const { return particles_; }

  // The effect's named properties; false for a name it does not have.
  bool SetFloat(const std::string& property, float value);
  float GetFloat(const std::string& property) const;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

  // Advances the particles by dt seconds of the system's time and emits what is due.
  void Simulate(float dt);

 private:
  void Allocate();
  void Spawn();

  std::vector<Particle> particles_;
  size_t next_ = 0;
  int alive_ = 0;
  bool playing_ = false;
  float sincePlay_ = 0.0f, owed_ = 0.0f;
  glm::vec3 lastPosition_{0.0f}, emitterVelocity_{0.0f};
  bool placed_ = false;
};

}  // namespace velmora
