#pragma once
#include <glm/glm.hpp>

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/reflect/Record.h"
#include "game/cars/effects/MarkSection.h"

namespace velmora {

struct Mesh;

// The tyre marks on one kind of ground, for every car: one mesh holding a fixed ring of mark
// sections, two triangles between consecutive marks of a strip, the older half of the ring
// fading out. Mark n lives in slot n mod maxMarks; nothing is ever allocated after set-up.
class Skidmarks : public Component {
 public:
  int maxMarks = 1024;
  float markWidth = 0.275f;
  float groundOffset = 0.02f;
  float minDistance = 0.1f;
  float _intensity = 1.0f;
  bool updated = false;
  int numMarks = 0;
  int segmentCount = 0;
  VELMORA_FIELDS(Skidmarks, maxMarks, markWidth, groundOffset, minDistance, _intensity)

  std::vector<MarkSection> skidmarks;
  // Per segment: the intensity at its start and at its end.
  std::vector<glm::vec2> values;
  std::shared_ptr<Mesh> mesh;

  // The new mark's running number; lastIndex itself when the point is too close to it; -1
  // when no mark is made. Pass the result back with the strip's next mark; -1 starts a strip.
  int AddSkidMark(const glm::vec3& pos, const glm::vec3& normal, float intensity, int lastIndex);

  void OnEnable() override;
  void LateUpdate() override;

 private:
  void Setup();
  void AddSegment(const MarkSection& previous, const MarkSection& next);
  void Fade();
};

}  // namespace velmora
