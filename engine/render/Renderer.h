#pragma once
#include <glm/glm.hpp>

#include <memory>
#include <vector>

namespace velmora {

class Camera;
class DepthOfField;
class Light;
class MotionBlur;
class MeshRenderer;
class ParticleRenderer;
class RenderSettings;
class Shader;

// The forward renderer: for each enabled camera by depth, the sky, a shadow map of the sun,
// the opaque meshes, then the blended ones back to front, then the particles. A camera with depth of field or motion
// blur on draws offscreen first and reaches its target through one full-screen pass. Needs a
// current GL context.
class Renderer {
 public:
  Renderer();
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  static Renderer* instance() { return instance_; }
  bool valid() const;

  // Draws every enabled camera; those without a target into the window's back buffer.
  void RenderFrame(int windowWidth, int windowHeight);
  // Draws one camera into its target (or the window), enabled or not.
  void RenderCamera(Camera& camera);

  int drawCalls() const { return drawCalls_; }

 private:
  struct Item {
    MeshRenderer* renderer;
    glm::mat4 model;
    float distance;
  };
  void Collect(const Camera& camera, const glm::mat4& viewProj, std::vector<Item>& opaque,
               std::vector<Item>& blended);
  void DrawShadowMap(const Camera& camera, const Light& light);
  void DrawSky(const Camera& camera, const glm::mat4& viewProj);
  void DrawItems(const std::vector<Item>& items, const Camera& camera, const glm::mat4& viewProj, bool blended);
  void SetEnvironment(Shader& s, const RenderSettings* settings, const Camera& camera);
  void EnsureShadowTarget(int size);
  void EnsurePostTarget(int width, int height);
  void DrawPostEffects(const Camera& camera, int destination, int width, int height, const glm::mat4& projection,
                       const glm::mat4& viewProj, const DepthOfField* dof, MotionBlur* blur);

  static inline Renderer* instance_ = nullptr;
  std::unique_ptr<Shader> standard_, shadow_, sky_, post_;
  std::unique_ptr<ParticleRenderer> particles_;
  unsigned emptyVao_ = 0, shadowFbo_ = 0, shadowDepth_ = 0;
  int shadowSize_ = 0;
  unsigned postFbo_ = 0, postColor_ = 0, postDepth_ = 0;
  int postWidth_ = 0, postHeight_ = 0;
  bool shadowReady_ = false;
  glm::mat4 lightViewProj_{1.0f};
  float shadowTexel_ = 0;
  int windowWidth_ = 1, windowHeight_ = 1;
  int drawCalls_ = 0;
};

}  // namespace velmora
