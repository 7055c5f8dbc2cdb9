#pragma once
#include <glm/glm.hpp>

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/reflect/Record.h"

namespace velmora {

class MeshBuilder;

// A number plate's meshes, facing +z with x along the reading direction: the backing, and each
// glyph as raised boxes for its lit cells, centred on its slot.
class PlateMeshGenerator {
 public:
  static constexpr float kCell = 0.0085f, kRaise = 0.004f;
  static constexpr float kSlotPitch = 0.064f;  // from one slot's centre to the next
  static constexpr float kWidth = 0.52f, kHeight = 0.11f, kDepth = 0.008f;

  // parameters: "glyph" (its place in the glyph table); nothing for a glyph off the table.
  static void BuildGlyph(GameObject& target, const reflect::Json& params);
  // Glyphs at the given centres as one mesh, drawn with the glyphs' material.
  static void BuildGlyphs(GameObject& target, const std::vector<int>& glyphs, const std::vector<glm::vec3>& centres);
  // parameters: none.
  static void BuildBacking(GameObject& target, const reflect::Json& params);
  // Where slot i's centre lies along the plate.
  static float SlotX(int slot);

 private:
  static void AddGlyph(MeshBuilder& b, int glyph, const glm::vec3& centre);
};

}  // namespace velmora
