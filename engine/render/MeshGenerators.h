#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Color.h"
#include "engine/reflect/Record.h"
#include "engine/render/Material.h"
#include "engine/core/Mesh.h"

namespace velmora {

class GameObject;

// Generators of procedural content by name. A generator gives its object (and, for
// multi-part content, child objects) meshes and materials built from the document's parameters.
class MeshGenerators {
 public:
  using Generator = std::function<void(GameObject& target, const reflect::Json& params)>;

  static void Register(const std::string& name, Generator g);
  // False (and a log line) for an unknown name.
  static bool Build(const std::string& name, const reflect::Json& params, GameObject& target);
  static bool Exists(const std::string& name);

  // Parameter reading: a missing or mistyped value gives the default.
  static float Float(const reflect::Json& p, const char* key, float fallback);
  static Color Colour(const reflect::Json& p, const char* key, const Color& fallback);

  static std::shared_ptr<Material> MakeMaterial(const Color& color, float glossiness, float metallic = 0.0f,
                                                const Color& emission = Color::black());
  // Gives the object (adding what it lacks) a mesh filter and a renderer with one material.
  static void SetMesh(GameObject& target, std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material);
  // A child object named so, carrying the mesh.
  static GameObject* AddPart(GameObject& parent, const std::string& name, std::shared_ptr<Mesh> mesh,
                             std::shared_ptr<Material> material);
};

}  // namespace velmora
