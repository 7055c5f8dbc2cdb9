/*
 * Keeps a picture's pixels in memory and its GL copy in step with them. Handle is the way in for
 * drawing: it drops a name from another context generation, uploads when there is no name or
 * SetPixels has marked a change, and otherwise just refreshes the mip settings. The pixels are
 * kept after an upload, so a new generation can be filled again.
 */
#include "engine/render/Texture.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>

#include "engine/render/GraphicsDevice.h"
#include "engine/render/QualitySettings.h"

namespace velmora {

namespace {
// Never destroyed: textures held by other statics (generated pictures) go at exit, after this list would.
std::vector<Texture*>& Alive() {
  static auto* textures = new std::vector<Texture*>;
  return *textures;
}
}  // namespace

Texture::Texture(std::string n, int width, int height, std::vector<uint8_t> rgba)
    : name(std::move(n)), width_(width), height_(height), pixels_(std::move(rgba)) {
  Alive().push_back(this);
}

Texture::~Texture() {
  Release();
  std::erase(Alive(), this);
}

const std::vector<Texture*>& Texture::Loaded() { return Alive(); }

void Texture::SetPixels(std::vector<uint8_t> rgba) {
  pixels_ = std::move(rgba);
  changed_ = true;
}

void Texture::Release() {
  // A name from another generation is only forgotten, since in the current context the same number
  // may belong to a different texture.
  if (id_ && context_ == GraphicsDevice::generation()) glDeleteTextures(1, &id_);
  id_ = context_ = 0;
}

unsigned Texture::Handle() {
  if (context_ != GraphicsDevice::generation()) Release();
  if (id_ && !changed_) {
    ApplyDetail();
    return id_;
  }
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
  // Too few bytes (a 2 by 2 picture needs 16) would make GL read past the end, so storage is then
  // made with undefined contents.
  bool complete = pixels_.size() >= static_cast<size_t>(width_) * height_ * 4;
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width_, height_, 0, GL_RGBA, GL_UNSIGNED_BYTE,
               complete ? pixels_.data() : nullptr);
  if (linearFilter) glGenerateMipmap(GL_TEXTURE_2D);
  changed_ = false;
  appliedBias_ = 0.0f;
  appliedLimit_ = 0;
  ApplyDetail();
  return id_;
}

void Texture::ApplyDetail() {
  if (!linearFilter) return;
  int levels = 1;
  // 1024 by 256 gives 11 levels, so the limit stays within 0 to 10 and a level to sample remains.
  for (int s = std::max(width_, height_); s > 1; s /= 2) ++levels;
  int limit = followsMipmapLimit ? std::clamp(QualitySettings::globalTextureMipmapLimit, 0, levels - 1) : 0;
  // NaN never equals the applied value, so let through it would set the parameters again on each
  // call.
  float bias = std::isfinite(mipMapBias) ? std::clamp(mipMapBias, -8.0f, 8.0f) : 0.0f;
  if (limit == appliedLimit_ && bias == appliedBias_) return;
  glBindTexture(GL_TEXTURE_2D, id_);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_BASE_LEVEL, limit);
  glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_LOD_BIAS, bias);
  appliedLimit_ = limit;
  appliedBias_ = bias;
}

}  // namespace velmora
