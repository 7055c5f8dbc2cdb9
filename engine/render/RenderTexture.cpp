/*
 * Gives a texture a framebuffer to draw into and shares such textures by name. GL objects are made
 * late: the constructor only stores a size, Handle creates them on first use, and BindTarget goes
 * through Handle. When the graphics device's generation changes, the next Handle call forgets the
 * old objects and makes new ones.
 */
#include "engine/render/RenderTexture.h"

#include <epoxy/gl.h>

#include <map>

#include "engine/render/GlErrors.h"
#include "engine/render/GraphicsDevice.h"

namespace velmora {

namespace {
std::map<std::string, std::shared_ptr<RenderTexture>>& Named() {
  static std::map<std::string, std::shared_ptr<RenderTexture>> m;
  return m;
}
}  // namespace

RenderTexture::RenderTexture(std::string name, int width, int height)
    : Texture(std::move(name), width < 1 ? 1 : width, height < 1 ? 1 : height) {}

RenderTexture::~RenderTexture() { ReleaseTarget(); }

std::shared_ptr<RenderTexture> RenderTexture::Get(const std::string& name, int width, int height) {
  auto& m = Named();
  auto it = m.find(name);
  // An existing texture keeps its size: asking for 1024 when the name holds a 512 one returns the
  // 512.
  if (it != m.end()) return it->second;
  auto t = std::make_shared<RenderTexture>(name, width, height);
  m[name] = t;
  return t;
}

std::shared_ptr<RenderTexture> RenderTexture::Find(const std::string& name) {
  auto it = Named().find(name);
  return it == Named().end() ? nullptr : it->second;
}

// Drops only the map's references. A texture held elsewhere lives on, but Find no longer returns
// it.
void RenderTexture::ReleaseAll() { Named().clear(); }

void RenderTexture::ReleaseTarget() {
  // Names from an earlier generation may belong to other objects by now, so they are forgotten
  // without being deleted.
  if (fbo_ && context_ == GraphicsDevice::generation()) {
    glDeleteFramebuffers(1, &fbo_);
    glDeleteRenderbuffers(1, &depth_);
  }
  fbo_ = depth_ = 0;
  Release();
}

void RenderTexture::Create() {
  glGenTextures(1, &id_);
  context_ = GraphicsDevice::generation();
  glBindTexture(GL_TEXTURE_2D, id_);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width_, height_, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glGenRenderbuffers(1, &depth_);
  glBindRenderbuffer(GL_RENDERBUFFER, depth_);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width_, height_);
  glGenFramebuffers(1, &fbo_);
  glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, id_, 0);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depth_);
  // The result is kept because a failed framebuffer still has a name: Handle will not build it
  // again, and BindTarget refuses it.
  complete_ = GlErrors::CheckFramebuffer("render texture " + name);
}

unsigned RenderTexture::Handle() {
  if (context_ != GraphicsDevice::generation()) ReleaseTarget();
  if (!fbo_) {
    Create();
    // Create leaves its framebuffer bound; a caller that only wants to sample the texture must not
    // end up drawing into it.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
  }
  return id_;
}

bool RenderTexture::BindTarget() {
  Handle();
  if (!complete_) return false;
  glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
  glViewport(0, 0, width_, height_);
  return true;
}

}  // namespace velmora
