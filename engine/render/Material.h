#pragma once
#include <map>
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "engine/core/Color.h"
#include "engine/reflect/Fields.h"
#include "engine/render/Texture.h"

namespace velmora {

// A shader with named float, colour and texture properties that the game sets ("_Color",
// "_Glossiness", "_Metallic", "_Dirt_Strength"…). A surface glows with "_EmissionColor" times
// "_EmissionStrength" (1 when unset); a strength above 1 reaches past white, for lamps that are
// switched on. Documents under "Materials/" hold the shared ones:
// {"shader", "renderQueue", "colors": {name: colour}, "floats": {...}, "textures": {...}}.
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

  bool HasProperty(const std::string& property) const;
  void SetFloat(const std::string& property, float v) { floats_[property] = v; }
  float GetFloat(const std::string& property, float fallback = 0.0f) const;
  void SetColor(const std::string& property, const Color& c) { colors_[property] = c; }
  Color GetColor(const std::string& property, const Color& fallback = Color::white()) const;
  void SetTexture(const std::string& property, std::shared_ptr<Texture> t) { textures_[property] = std::move(t); }
  std::shared_ptr<Texture> GetTexture(const std::string& property) const;

  // Draws the same: same shader, queue and property values (the name aside).
  bool SameLook(const Material& other) const;

  // The main colour: "_BaseColor" when set, else "_Color".
  Color color() const;
  // The light the surface gives off by itself, in linear units (may exceed 1).
  glm::vec3 emission() const;
  void SetMainColor(const Color& c);

 private:
  std::map<std::string, float> floats_;
  std::map<std::string, Color> colors_;
  std::map<std::string, std::shared_ptr<Texture>> textures_;
};

}  // namespace velmora
