#pragma once
#include <memory>
#include <string>

#include "engine/render/Texture.h"

namespace velmora {

// A texture a camera draws into, shown elsewhere (a minimap, a garage view on the UI).
// Render textures are shared by name, so a camera and a UI picture meet through one.
class RenderTexture : public Texture {
 public:
  RenderTexture(std::string name, int width, int height);
  ~RenderTexture() override;

  // The texture of that name, created at the given size when absent.
  static std::shared_ptr<RenderTexture> Get(const std::string& name, int width = 512, int height = 512);
  static std::shared_ptr<RenderTexture> Find(const std::string& name);
  static void ReleaseAll();

  unsigned Handle() override;
  // Binds the frame buffer for drawing; needs a current context. False (and nothing bound) when
  // its framebuffer could not be made, which was logged when it was made.
  bool BindTarget();

 private:
  void Create();
  void ReleaseTarget();
  unsigned fbo_ = 0, depth_ = 0;
  bool complete_ = false;
};

}  // namespace velmora
