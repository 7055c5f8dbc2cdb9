/*
 * Builds tyres, rims, brake discs and calipers from JSON parameters. The registration at the end
 * ties each Build method to a generator name. A Build method reads its parameters, fills
 * MeshBuilders and hands them over with materials; Set joins two builders into one mesh with two
 * surfaces. Profiles are lathed around the x axis from pairs of radius and x position, all at the
 * reference size.
 */
#include "game/cars/wheels/WheelPartsGenerator.h"

#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/reflect/Fields.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshGenerators.h"
#include "engine/render/MeshRenderer.h"
#include "game/cars/body/TireIndx.h"

namespace velmora {

namespace {

using G = MeshGenerators;

// A value of another type counts as absent, so the fallback is used.
std::string Text(const reflect::Json& p, const char* key, const char* fallback) {
  auto it = p.find(key);
  return it != p.end() && it->is_string() ? it->get<std::string>() : fallback;
}

// One spoke from the cap to the lip, in the wheel's face plane, turned by `twist` about its own
// length (a turbine blade) and leaning by `lean` in the face (a split spoke's halves). Only its
// face and sides are seen: the back and the ends sit against the barrel and the cap, so any rim
// costs about what the stock one does to draw.
void Spoke(MeshBuilder& b, float x, float inner, float outer, float width, float twist, float lean) {
  // The pushes act on the spoke in reverse: it is twisted about its own length at the origin,
  // moved out to its middle radius, then turned about the axle. The three pops must match them.
  b.Push(glm::rotate(glm::mat4(1.0f), lean, glm::vec3(1, 0, 0)));
  b.Push(glm::translate(glm::mat4(1.0f), glm::vec3(x, (inner + outer) * 0.5f, 0.0f)));
  b.Push(glm::rotate(glm::mat4(1.0f), twist, glm::vec3(0, 1, 0)));
  // With the default cap and lip a spoke runs from 0.0561 to 0.2046, so its middle is at 0.1304
  // and hy is 0.0743.
  const float hx = 0.015f, hy = (outer - inner) * 0.5f, hz = width * 0.5f;
  const glm::vec3 centre(0.0f);
  b.QuadFacingAway({hx, -hy, -hz}, {hx, hy, -hz}, {hx, hy, hz}, {hx, -hy, hz}, centre);
  for (float side : {-hz, hz}) b.QuadFacingAway({-hx, -hy, side}, {hx, -hy, side}, {hx, hy, side}, {-hx, hy, side}, centre);
  b.Pop();
  b.Pop();
  b.Pop();
}

// Surface and material are paired by position: the first builder takes material a, the second b.
// The push relies on SetMesh having left a MeshRenderer that holds a alone.
void Set(GameObject& target, const MeshBuilder& first, const MeshBuilder& second, const char* name,
         std::shared_ptr<Material> a, std::shared_ptr<Material> b) {
  auto mesh = std::make_shared<Mesh>();
  mesh->name = name;
  mesh->AppendSubMesh(*first.Build(name));
  mesh->AppendSubMesh(*second.Build(name));
  mesh->RecalculateBounds();
  G::SetMesh(target, mesh, std::move(a));
  target.GetComponent<MeshRenderer>()->sharedMaterials.push_back(std::move(b));
}

}  // namespace

void WheelPartsGenerator::TyreMesh(MeshBuilder& b, MeshBuilder& sidewall, float r, float width, float bead) {
  const float h = width * 0.5f, in = r * bead, shoulder = r * kShoulder;
  // The profile ends at the outer shoulder, the point where the sidewall's begins, so the two
  // surfaces meet without a gap.
  b.Lathe({{in, -h}, {shoulder, -h}, {r, -h + 0.03f}, {r, h - 0.03f}, {shoulder, h}}, 32, false);
  sidewall.Lathe({{shoulder, h}, {in, h}}, 32, false);
  // Dark backing behind the spokes.
  b.Lathe({{in, h - 0.07f}, {0.0f, h - 0.07f}}, 24, false);
}

void WheelPartsGenerator::RimMeshes(MeshBuilder& face, MeshBuilder& lip, float r, float width, const reflect::Json& p) {
  const float h = width * 0.5f, front = h - 0.03f;
  // The cast drops fractions before the clamp: 5.9 gives 5 spokes, 20 gives 12 and 1 gives 3.
  const int spokes = std::clamp(static_cast<int>(G::Float(p, "spokes", 5)), 3, 12);
  const float spokeWidth = std::clamp(G::Float(p, "spokeWidth", 0.07f), 0.01f, 0.2f);
  const float dish = std::clamp(G::Float(p, "dish", 0.0f), 0.0f, 0.06f);
  const float lipShare = std::clamp(G::Float(p, "lip", 0.08f), 0.02f, 0.2f);
  const float cap = std::clamp(G::Float(p, "cap", 0.17f), 0.0f, 0.3f);
  const std::string style = Text(p, "style", "straight");
  // At the reference size the barrel is at 0.231 and the default lip reaches in to 0.2046. The
  // plain tyre's bead, at 0.2178, falls between them, so the lip covers the edge.
  const float barrel = r * 0.7f, inner = r * (0.7f - lipShare);
  lip.Lathe({{barrel, -h + 0.02f}, {barrel, front}, {inner, front}, {inner, front - 0.03f}}, 32, false);
  // Spokes are 0.03 thick, so with no dish their faces end flush with the lip: 0.075 + 0.015 =
  // 0.09. Without a cap they still start at a tenth of the radius instead of meeting at the axle.
  const float x = front - 0.015f - dish, hub = std::max(cap, 0.1f) * r;
  if (cap > 0.0f) face.Lathe({{cap * r, x - 0.025f}, {cap * r, x + 0.025f}, {0.0f, x + 0.03f}}, 16, false);
  for (int k = 0; k < spokes; ++k) {
    const float a = glm::two_pi<float>() * static_cast<float>(k) / static_cast<float>(spokes);
    face.Push(glm::rotate(glm::mat4(1.0f), a, glm::vec3(1, 0, 0)));
    // Lean turns about the axle, so a split pair stands 0.24 radians apart. A style not named here
    // gets straight spokes.
    if (style == "split") {
      for (float side : {-1.0f, 1.0f}) Spoke(face, x, hub, inner, spokeWidth * 0.5f, 0.0f, side * 0.12f);
    } else if (style == "turbine") {
      Spoke(face, x, hub, inner, spokeWidth, 0.45f, 0.0f);
    } else if (style == "mesh") {
      for (float side : {-1.0f, 1.0f}) Spoke(face, x, hub, inner, spokeWidth * 0.4f, 0.0f, side * 0.35f);
    } else {
      Spoke(face, x, hub, inner, spokeWidth, 0.0f, 0.0f);
    }
    face.Pop();
  }
}

float WheelPartsGenerator::BrakeOffset(const reflect::Json& p) {
  // Uses the same clamp as RimMeshes, so the brake moves back exactly as far as the spokes: a dish
  // of 0.03 gives -0.07, and 0.2 is held to 0.06 and gives -0.10.
  return -0.04f - std::clamp(G::Float(p, "dish", 0.0f), 0.0f, 0.06f);
}

void WheelPartsGenerator::BuildTyre(GameObject& tyre, const reflect::Json& p) {
  MeshBuilder b;
  // A sized tyre's bead sits where that size's rim ends.
  const auto size = p.find("size");
  // The size must be a JSON integer; 2.0 counts as unsized. Integers out of range are pulled to
  // the nearest known size.
  const float bead = size != p.end() && size->is_number_integer()
                         ? kBead * TireIndx::RimScale(std::clamp(size->get<int>(), 0, TireIndx::kLastSize))
                         : kBead;
  MeshBuilder sidewall;
  TyreMesh(b, sidewall, kRadius, kWidth, bead);
  const auto rubber = G::MakeMaterial(G::Colour(p, "tyre", Color(0.05f, 0.05f, 0.05f)), 0.15f);
  Set(tyre, b, sidewall, "Tyre", rubber, rubber);
}

void WheelPartsGenerator::BuildRim(GameObject& rim, const reflect::Json& p) {
  MeshBuilder face, lip;
  RimMeshes(face, lip, kRadius, kWidth, p);
  const float metallic = std::clamp(G::Float(p, "metallic", 0.9f), 0.0f, 1.0f);
  const Color faceColour = G::Colour(p, "face", Color(0.78f, 0.79f, 0.8f));
  // A rim without a lip colour takes its face colour for both surfaces.
  Set(rim, face, lip, "Rim", G::MakeMaterial(faceColour, 0.8f, metallic),
      G::MakeMaterial(G::Colour(p, "lipColor", faceColour), 0.85f, metallic));
}

// The disc sits across the hub position, the ring outside the hat.
void WheelPartsGenerator::BuildDisc(GameObject& disc, const reflect::Json& p) {
  // The radius, 0.2046, stays inside the rim's barrel at 0.231. t is half the ring's thickness.
  const float r = kRadius * 0.62f, t = 0.0125f;
  MeshBuilder hat, ring;
  hat.Lathe({{0.0f, t + 0.02f}, {r * 0.45f, t + 0.02f}, {r * 0.45f, -t}}, 20, false);
  ring.Lathe({{r * 0.45f, t}, {r, t}, {r, -t}, {r * 0.45f, -t}}, 32, false);
  // The ring has to come second, because Car_FrontBrakeDisk lights the material at index 1.
  Set(disc, hat, ring, "BrakeDisc", G::MakeMaterial(Color(0.18f, 0.18f, 0.19f), 0.4f, 0.7f),
      G::MakeMaterial(G::Colour(p, "disc", Color(0.55f, 0.55f, 0.56f)), 0.6f, 0.9f));
}

// Over the disc's rear edge, gripping the ring.
void WheelPartsGenerator::BuildCaliper(GameObject& caliper, const reflect::Json& p) {
  const float r = kRadius * 0.62f;
  MeshBuilder b;
  // The box is placed straight above the axle, 0.168 out, and the turn carries it to about y
  // -0.084, z -0.145.
  b.Push(glm::rotate(glm::mat4(1.0f), glm::radians(-120.0f), glm::vec3(1, 0, 0)));
  b.Box({0.0f, r * 0.82f, 0.0f}, {0.07f, r * 0.38f, 0.12f});
  b.Pop();
  G::SetMesh(caliper, b.Build("BrakeCaliper"), G::MakeMaterial(G::Colour(p, "caliper", Color(0.7f, 0.08f, 0.06f)), 0.5f));
}

// Runs during static initialisation; the comma list ends in true just to give the constant a
// value.
[[maybe_unused]] static const bool registered = (MeshGenerators::Register("Tyre", WheelPartsGenerator::BuildTyre),
                                                 MeshGenerators::Register("Rim", WheelPartsGenerator::BuildRim),
                                                 MeshGenerators::Register("BrakeDisc", WheelPartsGenerator::BuildDisc),
                                                 MeshGenerators::Register("BrakeCaliper", WheelPartsGenerator::BuildCaliper),
                                                 true);

}  // namespace velmora
