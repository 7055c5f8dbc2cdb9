/*
 * Keeps a table of generator functions by name and runs one of them on a GameObject. The
 * generators defined here follow one path: read sizes and colours from the JSON parameters with
 * fallbacks, collect faces in a MeshBuilder, then let MakeMaterial and SetMesh put the result on
 * the target. Register writes into the same table that Build and Exists look in.
 */
#include "engine/render/MeshGenerators.h"

#include <map>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/reflect/Fields.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

namespace velmora {

namespace {

std::map<std::string, MeshGenerators::Generator>& Table();

void Cube(GameObject& target, const reflect::Json& p) {
  MeshBuilder b;
  b.Box(glm::vec3(0.0f), glm::vec3(MeshGenerators::Float(p, "x", 1), MeshGenerators::Float(p, "y", 1),
                                   MeshGenerators::Float(p, "z", 1)));
  MeshGenerators::SetMesh(target, b.Build("Cube"),
                          MeshGenerators::MakeMaterial(MeshGenerators::Colour(p, "color", Color::white()),
                                                       MeshGenerators::Float(p, "glossiness", 0.3f)));
}

void Plane(GameObject& target, const reflect::Json& p) {
  float x = MeshGenerators::Float(p, "x", 10) * 0.5f, z = MeshGenerators::Float(p, "z", 10) * 0.5f;
  MeshBuilder b;
  // The inside point lies one unit below the plane, which makes the quad face +y.
  b.QuadFacingAway({-x, 0, -z}, {x, 0, -z}, {x, 0, z}, {-x, 0, z}, {0, -1, 0});
  MeshGenerators::SetMesh(target, b.Build("Plane"),
                          MeshGenerators::MakeMaterial(MeshGenerators::Colour(p, "color", Color::white()),
                                                       MeshGenerators::Float(p, "glossiness", 0.2f)));
}

void Cylinder(GameObject& target, const reflect::Json& p) {
  float r = MeshGenerators::Float(p, "radius", 0.5f), h = MeshGenerators::Float(p, "height", 1) * 0.5f;
  MeshBuilder b;
  // Upright: the lathe turns about x, so the piece is turned onto y.
  b.Push(glm::mat4(glm::vec4(0, 1, 0, 0), glm::vec4(-1, 0, 0, 0), glm::vec4(0, 0, 1, 0), glm::vec4(0, 0, 0, 1)));
  // The matrix above sends x to y and y to -x, a pure rotation, so the winding stays as it is. The
  // segment count is cut to a whole number (24.9 gives 24), and below 3 the lathe adds no faces.
  b.Cylinder(r, -h, h, static_cast<int>(MeshGenerators::Float(p, "segments", 24)));
  MeshGenerators::SetMesh(target, b.Build("Cylinder"),
                          MeshGenerators::MakeMaterial(MeshGenerators::Colour(p, "color", Color::white()),
                                                       MeshGenerators::Float(p, "glossiness", 0.3f)));
}

std::map<std::string, MeshGenerators::Generator>& Table() {
  // Made on the first call, so a Register that runs during static initialisation elsewhere still
  // finds a ready table.
  static std::map<std::string, MeshGenerators::Generator> t = {
      {"Cube", Cube}, {"Plane", Plane}, {"Cylinder", Cylinder}};
  return t;
}

}  // namespace

// A name that is already taken gets the new generator, the built-in ones included.
void MeshGenerators::Register(const std::string& name, Generator g) { Table()[name] = std::move(g); }

bool MeshGenerators::Exists(const std::string& name) { return Table().count(name) > 0; }

bool MeshGenerators::Build(const std::string& name, const reflect::Json& params, GameObject& target) {
  auto it = Table().find(name);
  if (it == Table().end()) {
    Log::Error("no mesh generator \"", name, "\" for ", target.transform()->Path());
    return false;
  }
  // Parameters that are not an object, such as null or an array, become an empty one, so a
  // generator can look up keys and fall back to its defaults.
  it->second(target, params.is_object() ? params : reflect::Json::object());
  return true;
}

float MeshGenerators::Float(const reflect::Json& p, const char* key, float fallback) {
  auto it = p.find(key);
  // Whole numbers count as numbers too, while a quoted "2" gives the fallback.
  return it != p.end() && it->is_number() ? it->get<float>() : fallback;
}

Color MeshGenerators::Colour(const reflect::Json& p, const char* key, const Color& fallback) {
  Color c = fallback;
  // c already holds the fallback, so a missing key needs no branch of its own.
  if (auto it = p.find(key); it != p.end()) reflect::FromJson(*it, c);
  return c;
}

std::shared_ptr<Material> MeshGenerators::MakeMaterial(const Color& color, float glossiness, float metallic,
                                                       const Color& emission) {
  auto m = std::make_shared<Material>();
  m->SetColor("_Color", color);
  m->SetFloat("_Glossiness", glossiness);
  m->SetFloat("_Metallic", metallic);
  m->SetColor("_EmissionColor", emission);
  // Only an alpha below 1 changes the queue; an opaque colour keeps the material's own default.
  if (color.a < 1.0f) m->renderQueue = 3000;
  return m;
}

void MeshGenerators::SetMesh(GameObject& target, std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material) {
  // Existing components are reused, so generating again on the same object replaces its mesh and
  // does not add a second filter or renderer.
  auto* f = target.GetComponent<MeshFilter>();
  if (!f) f = target.AddComponent<MeshFilter>();
  auto* r = target.GetComponent<MeshRenderer>();
  if (!r) r = target.AddComponent<MeshRenderer>();
  f->SetMesh(std::move(mesh));
  // The whole list is replaced, so materials from an earlier mesh do not linger in higher slots.
  r->sharedMaterials = {std::move(material)};
}

GameObject* MeshGenerators::AddPart(GameObject& parent, const std::string& name, std::shared_ptr<Mesh> mesh,
                                    std::shared_ptr<Material> material) {
  GameObject* part = GameObject::Create(name);
  // The child starts on its parent's layer, so a view that picks objects by layer treats both
  // alike.
  part->SetLayer(parent.layer());
  part->transform()->SetParent(parent.transform(), false);
  SetMesh(*part, std::move(mesh), std::move(material));
  return part;
}

}  // namespace velmora
