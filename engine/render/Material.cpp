/*
 * Builds materials from JSON and stores their properties by name in three maps, for floats,
 * colours and textures. Load keeps what it loads in a shared cache, so callers with the same path
 * get the same object and a change by one shows for the others; FromJson makes a fresh, uncached
 * one. Getters return a fallback for an unset name and add nothing to the maps.
 */
#include "engine/render/Material.h"

#include <array>
#include <cmath>
#include <map>

#include "engine/core/Log.h"
#include "engine/io/Assets.h"
#include "engine/reflect/Fields.h"
#include "engine/render/GeneratedTextures.h"
#include "engine/render/RenderTexture.h"

namespace velmora {

namespace {
// The static inside the function is built on first use, so a Load during static initialisation
// finds it ready.
std::map<std::string, std::shared_ptr<Material>>& Cache() {
  static std::map<std::string, std::shared_ptr<Material>> m;
  return m;
}
// Properties every shader of the renderer reads.
constexpr std::array<const char*, 8> kKnown = {"_Color",     "_BaseColor",        "_MainTex",
                                              "_EmissionColor", "_EmissionStrength", "_Metallic",
                                              "_Glossiness",    "_Dirt_Strength"};
}  // namespace

std::shared_ptr<Material> Material::Load(const std::string& path) {
  auto it = Cache().find(path);
  if (it != Cache().end()) return it->second;
  auto text = Assets::ReadText(path);
  // Failures aren't cached: a later call for the same path reads again and logs again.
  if (!text) {
    Log::Error("material \"", path, "\" not found");
    return nullptr;
  }
  auto doc = reflect::ParseJson(*text);
  if (doc.is_discarded() || !doc.is_object()) {
    Log::Error("material \"", path, "\" is not a JSON object");
    return nullptr;
  }
  auto m = FromJson(doc, path);
  Cache()[path] = m;
  return m;
}

std::shared_ptr<Material> Material::FromJson(const reflect::Json& doc, const std::string& name) {
  auto m = std::make_shared<Material>();
  m->name = name;
  // An absent key leaves the default in place: shader "Standard", queue 2000.
  if (doc.contains("shader")) reflect::FromJson(doc["shader"], m->shader);
  if (doc.contains("renderQueue")) reflect::FromJson(doc["renderQueue"], m->renderQueue);
  if (auto c = doc.find("colors"); c != doc.end() && c->is_object())
    for (auto& [k, v] : c->items()) {
      Color col;
      // A colour that doesn't parse is skipped, and the rest of the document still loads.
      if (reflect::FromJson(v, col)) m->SetColor(k, col);
    }
  if (auto f = doc.find("floats"); f != doc.end() && f->is_object())
    for (auto& [k, v] : f->items())
      if (v.is_number()) m->SetFloat(k, v.get<float>());
  if (auto t = doc.find("textures"); t != doc.end() && t->is_object())
    for (auto& [k, v] : t->items())
      if (v.is_string()) {
        // A generated picture of that name, else a target a camera draws into.
        std::shared_ptr<Texture> generated = GeneratedTextures::Find(v.get<std::string>());
        m->SetTexture(k, generated ? std::move(generated) : RenderTexture::Get(v.get<std::string>()));
      }
  return m;
}

void Material::ClearCache() { Cache().clear(); }

bool Material::HasProperty(std::string_view p) const {
  // These names count even when unset, so a true result doesn't promise that FloatSlot finds a
  // value.
  for (const char* k : kKnown)
    if (p == k) return true;
  return floats_.count(p) || colors_.count(p) || textures_.count(p);
}

float Material::GetFloat(std::string_view p, float fallback) const {
  auto it = floats_.find(p);
  return it == floats_.end() ? fallback : it->second;
}

float* Material::FloatSlot(std::string_view p) {
  auto it = floats_.find(p);
  // Nodes of a std::map stay where they are when others are inserted, which lets callers hold on
  // to this address.
  return it == floats_.end() ? nullptr : &it->second;
}

Color Material::GetColor(std::string_view p, const Color& fallback) const {
  auto it = colors_.find(p);
  return it == colors_.end() ? fallback : it->second;
}

std::shared_ptr<Texture> Material::GetTexture(std::string_view p) const {
  auto it = textures_.find(p);
  return it == textures_.end() ? nullptr : it->second;
}

Color Material::color() const {
  if (colors_.count("_BaseColor")) return GetColor("_BaseColor");
  return GetColor("_Color");
}

// Textures compare by pointer, so equal pictures in two objects count as different. So does a
// property set to its fallback value against one left unset.
bool Material::SameLook(const Material& o) const {
  return shader == o.shader && renderQueue == o.renderQueue && floats_ == o.floats_ && colors_ == o.colors_ &&
         textures_ == o.textures_;
}

glm::vec3 Material::emission() const {
  float strength = GetFloat("_EmissionStrength", 1.0f);
  if (!std::isfinite(strength) || strength <= 0.0f) return glm::vec3(0.0f);
  // Negative channels are cut to 0 first, since pow is undefined for a negative base with this
  // exponent. A channel of 0.5 at strength 2 gives about 0.218 * 2 = 0.435.
  glm::vec3 c = glm::max(GetColor("_EmissionColor", Color::black()).rgb(), glm::vec3(0.0f));
  // Colours are given in display values; the light they stand for is linear.
  return glm::pow(c, glm::vec3(2.2f)) * strength;
}

void Material::SetMainColor(const Color& c) {
  // color() prefers "_BaseColor", so writing "_Color" alone would leave the main colour unchanged
  // where both are set.
  if (colors_.count("_BaseColor")) SetColor("_BaseColor", c);
  SetColor("_Color", c);
}

}  // namespace velmora
