#include "engine/render/Texture.h"

#include <epoxy/gl.h>

#include "engine/render/GraphicsDevice.h"

namespace velmora {

Texture::Texture(std::string n, int width, int height, std::vector<uint8_t> rgba)
    : name(std::move(n)), width_(width), height_(height), pixels_(std::move(rgba)) {}

Texture::~Texture() { Release(); }

void Texture::SetPixels(std::vector<uint8_t> rgba) {
  pixels_ = std::move(rgba);
  changed_ = true;
}

void Texture::Release() {
  if (id_ && context_ == GraphicsDevice::generation()) glDeleteTextures(1, &id_);
  id_ = context_ = 0;
}

unsigned Texture::Handle() {
  if (context_ != GraphicsDevice::generation()) Release();
  if (id_ && !changed_) return id_;
  if (!id_) {
    glGenTextures(1, &id_);
    context_ = GraphicsDevice::generation();
  }
  glBindTexture(GL_TEXTURE_2D, id_);
  GLint filter = linearFilter ? GL_LINEAR : GL_NEAREST;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, linearFilter ? GL_LINEAR_MIPMAP_LINEAR : GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
  bool complete = pixels_.size() >= static_cast<size_t>(width_) * height_ * 4;
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width_, height_, 0, GL_RGBA, GL_UNSIGNED_BYTE,
               complete ? pixels_.data() : nullptr);
  if (linearFilter) glGenerateMipmap(GL_TEXTURE_2D);
  changed_ = false;
  return id_;
}

}  // namespace velmora
