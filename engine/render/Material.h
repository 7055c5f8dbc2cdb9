#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include <glm/glm.hpp>

#include "engine/core/Color.h"
#include "engine/reflect/Record.h"
#include "engine/render/Texture.h"

namespace velmora {

// A shader with named float, colour and texture properties that the game sets ("_Color",
// "_Glossiness", "_Metallic", "_Dirt_Strength"…). A surface glows with "_EmissionColor" times
// "_EmissionStrength" (1 when unset); a strength above 1 reaches past white, for lamps that are
// switched on. Documents under "Materials/" hold the shared ones:
// {"shader", "renderQueue", "colors": {name: colour}, "floats": {...}, "textures": {...}}; a
// texture is named: a generated picture of that name, else a render texture.
class Material {
 public:
  explicit Material(std::string shader = "Standard") : shader(std::move(shader)) {}

  // The shared material of a packaged path; null and a logged error when absent.
  static std::shared_ptr<Material> Load(const std::string& path);
  static std::shared_ptr<Material> FromJson(const reflect::Json& doc, const std::string& name);
  static void ClearCache();

  std::string name;
  std::string shader;
  int renderQueue = 2000;  // from 3000 on drawn after the opaque ones, blended, back to front

  // Properties are looked up by view: cars set a few every frame by literal name, and making a
  // string of each name cost more than the lookup.
  bool HasProperty(std::string_view property) const;
  void SetFloat(std::string_view property, float v) { Put(floats_, property, v); }
  float GetFloat(std::string_view property, float fallback = 0.0f) const;
  // Where a set float is kept (null when unset), for callers that write one every frame; it stays
  // put as long as the material does.
  float* FloatSlot(std::string_view property);
  void SetColor(std::string_view property, const Color& c) { Put(colors_, property, c); }
  Color GetColor(std::string_view property, const Color& fallback = Color::white()) const;
  void SetTexture(std::string_view property, std::shared_ptr<Texture> t) { Put(textures_, property, std::move(t)); }
  std::shared_ptr<Texture> GetTexture(std::string_view property) const;

  // Draws the same: same shader, queue and property values (the name aside).
  bool SameLook(const Material& other) const;

  // The main colour: "_BaseColor" when set, else "_Color".
  Color color() const;
  // The light the surface gives off by itself, in linear units (may exceed 1).
  glm::vec3 emission() const;
  void SetMainColor(const Color& c);

 private:
  template <class T>
  static void Put(std::map<std::string, T, std::less<>>& to, std::string_view property, T v) {
    if (auto it = to.find(property); it != to.end()) it->second = std::move(v);
    else to.emplace(std::string(property), std::move(v));
  }

  std::map<std::string, float, std::less<>> floats_;
  std::map<std::string, Color, std::less<>> colors_;
  std::map<std::string, std::shared_ptr<Texture>, std::less<>> textures_;
};

}  // namespace velmora
