/*
 * Builds number plate meshes out of boxes. AddGlyph adds the lit cells of one glyph to a builder,
 * BuildGlyphs does so for a whole list and sets the result on the target as one mesh, and
 * BuildGlyph is the single-glyph case read from parameters. The single glyph and the backing are
 * also registered by name.
 */
#include "game/customisation/plates/PlateMeshGenerator.h"

#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshGenerators.h"
#include "game/customisation/plates/PlateGlyphs.h"

namespace velmora {

void PlateMeshGenerator::AddGlyph(MeshBuilder& b, int glyph, const glm::vec3& centre) {
  b.SetColor(Color(0.06f, 0.06f, 0.07f));
  // Cells spread evenly about the centre: column 0 lies two cells left (-0.017) and row 0 three
  // cells up (0.0255), so rows run downwards. The half kRaise rests each box's back on the
  // centre's plane.
  for (int row = 0; row < PlateGlyphs::kRows; ++row)
    for (int column = 0; column < PlateGlyphs::kColumns; ++column)
      if (PlateGlyphs::Lit(glyph, column, row))
        b.Box(centre + glm::vec3((static_cast<float>(column) - (PlateGlyphs::kColumns - 1) * 0.5f) * kCell,
                                 ((PlateGlyphs::kRows - 1) * 0.5f - static_cast<float>(row)) * kCell, kRaise * 0.5f),
              {kCell, kCell, kRaise});
}

void PlateMeshGenerator::BuildGlyph(GameObject& target, const reflect::Json& params) {
  // A missing parameter reads as -1, which is off the table, so no cell is lit.
  BuildGlyphs(target, {static_cast<int>(MeshGenerators::Float(params, "glyph", -1.0f))}, {glm::vec3(0.0f)});
}

void PlateMeshGenerator::BuildGlyphs(GameObject& target, const std::vector<int>& glyphs, const std::vector<glm::vec3>& centres) {
  MeshBuilder b;
  // An entry without a partner in the other list is ignored.
  for (size_t i = 0; i < glyphs.size() && i < centres.size(); ++i) AddGlyph(b, glyphs[i], centres[i]);
  MeshGenerators::SetMesh(target, b.Build("PlateGlyph"), MeshGenerators::MakeMaterial(Color::white(), 0.1f));
}

void PlateMeshGenerator::BuildBacking(GameObject& target, const reflect::Json&) {
  MeshBuilder b;
  b.SetColor(Color(0.1f, 0.1f, 0.12f));
  // The dark box ends at z = 0 and the light face lies on it, 0.001 thick. Being 0.012 smaller
  // each way, the face leaves a dark border of 0.006 all round.
  b.Box({0.0f, 0.0f, -kDepth * 0.5f}, {kWidth, kHeight, kDepth});
  b.SetColor(Color(0.93f, 0.92f, 0.86f));
  b.Box({0.0f, 0.0f, 0.0005f}, {kWidth - 0.012f, kHeight - 0.012f, 0.001f});
  MeshGenerators::SetMesh(target, b.Build("PlateBacking"), MeshGenerators::MakeMaterial(Color::white(), 0.5f));
}

float PlateMeshGenerator::SlotX(int slot) {
  // Slot 0 lies at -0.192, slot 3 at 0 and slot 6 at 0.192.
  return (static_cast<float>(slot) - (PlateGlyphs::kSlots - 1) * 0.5f) * kSlotPitch;
}

// The comma expression runs both registrations while this constant is initialised, so no other
// code has to call them.
[[maybe_unused]] static const bool registered =
    (MeshGenerators::Register("PlateGlyph", PlateMeshGenerator::BuildGlyph),
     MeshGenerators::Register("PlateBacking", PlateMeshGenerator::BuildBacking), true);

}  // namespace velmora
