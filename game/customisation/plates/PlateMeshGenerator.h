#pragma once
#include "engine/core/GameObject.h"
#include "engine/reflect/Fields.h"

namespace velmora {

// A number plate's meshes, facing +z with x along the reading direction: the backing, and each
// glyph as raised boxes for its lit cells, centred on its slot.
class PlateMeshGenerator {
 public:
  static constexpr float kCell = 0.0085f, kRaise = 0.004f;
  static constexpr float kSlotPitch = 0.064f;  // from one slot's centre to the next
  static constexpr float kWidth = 0.52f, kHeight = 0.11f, kDepth = 0.008f;

  // parameters: "glyph" (its place in the glyph table); nothing for a glyph off the table.
  static void BuildGlyph(GameObject& target, const reflect::Json& params);
  // parameters: none.
  static void BuildBacking(GameObject& target, const reflect::Json& params);
  // Where slot i's centre lies along the plate.
  static float SlotX(int slot);
};

}  // namespace velmora
