#pragma once
#include <glm/glm.hpp>

#include <memory>

#include "engine/core/Component.h"
#include "engine/reflect/GlmCodecs.h"
#include "engine/reflect/Record.h"

namespace velmora {

class CubemapTexture;

// A picture of the surroundings in all six directions, taken from the probe's position when asked
// (RenderProbe) and reflected by shiny surfaces inside its box; elsewhere they reflect the sky.
// Where boxes overlap, the higher importance wins, then the smaller box. With time slicing a picture
// takes six frames, one face each, so a probe that follows a car costs little in any one frame.
class ReflectionProbe : public Component {
 public:
  int resolution = 128;  // texels per cube face, 16 to 1024
  glm::vec3 size{20.0f, 20.0f, 20.0f};
  glm::vec3 center{0.0f};  // of the box, from the object
  int cullingMask = -1;
  bool hdr = true;
  int importance = 1;
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000.0f;
  bool timeSlicing = false;
  VELMORA_FIELDS(ReflectionProbe, resolution, size, center, cullingMask, hdr, importance, nearClipPlane,
                 farClipPlane, timeSlicing)

  void OnEnable() override;
  void OnDisable() override;

  // Asks for a picture at the next frame drawn (asks made before it is taken are answered by it);
  // the number of asks so far.
  int RenderProbe() { return ++requested_; }
  // Pictures taken so far.
  int renderCount() const { return renderCount_; }
  // The box in world space holds the point.
  bool Contains(const glm::vec3& point) const;

  // Held by the renderer: whether a picture is due, the cube it is drawn into and the faces of it
  // drawn so far.
  bool pending() const { return requested_ > rendered_; }
  void MarkRendered();
  std::shared_ptr<CubemapTexture> texture;
  int facesDrawn = 0;

 private:
  int requested_ = 0, rendered_ = 0, renderCount_ = 0;
};

}  // namespace velmora
