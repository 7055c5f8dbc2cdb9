#pragma once
#include <functional>
#include <memory>
#include <string>

namespace velmora {

class Texture;

// Pictures our code draws, under names a material document's "textures" entry can give. A maker
// runs once, on the first lookup, on the CPU; its pixels reach GL only when first drawn, so a
// headless run makes no GL work. Makers are registered before the materials naming them load.
class GeneratedTextures {
 public:
  using Maker = std::function<std::shared_ptr<Texture>()>;

  // A maker registered again replaces the old one and the texture it made.
  static void Register(const std::string& name, Maker make);
  // The texture of that name, made on the first call; null when no maker has that name or it
  // made none.
  static std::shared_ptr<Texture> Find(const std::string& name);
};

}  // namespace velmora
