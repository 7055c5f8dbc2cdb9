/*
 * Holds one framebuffer with its textures and rebuilds them when the size, format or GL context
 * changes. Ensure comes before Bind and before the texture names are read, since a rebuild
 * replaces them.
 */
#include "engine/render/FrameTarget.h"

#include <epoxy/gl.h>

#include "engine/render/GlErrors.h"
#include "engine/render/GraphicsDevice.h"

namespace velmora {

FrameTarget::~FrameTarget() { Release(); }

void FrameTarget::Release() {
  // Names from an earlier context went with it, and the same numbers may belong to other objects
  // now, so they are only forgotten.
  if (fbo_ && context_ == GraphicsDevice::generation()) {
    glDeleteFramebuffers(1, &fbo_);
    glDeleteTextures(1, &color_);
    if (depth_) glDeleteTextures(1, &depth_);
  }
  fbo_ = color_ = depth_ = 0;
}

bool FrameTarget::Ensure(int width, int height, bool hdr, bool depth) {
  // A failed result is returned again as well, so a format that can't be made is not retried every
  // frame.
  if (fbo_ && context_ == GraphicsDevice::generation() && width == width_ && height == height_ && hdr == hdr_ &&
      depth == hasDepth_)
    return complete_;
  Release();
  context_ = GraphicsDevice::generation();
  width_ = width;
  height_ = height;
  hdr_ = hdr;
  hasDepth_ = depth;
  auto parameters = [](GLint filter) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  };
  glGenFramebuffers(1, &fbo_);
  glGenTextures(1, &color_);
  glBindTexture(GL_TEXTURE_2D, color_);
  // The high-range format stores no alpha, so blending that reads destination alpha gets 1.
  glTexImage2D(GL_TEXTURE_2D, 0, hdr ? GL_R11F_G11F_B10F : GL_RGBA8, width, height, 0, GL_RGBA,
               hdr ? GL_HALF_FLOAT : GL_UNSIGNED_BYTE, nullptr);
  parameters(GL_LINEAR);
  if (depth) {
    glGenTextures(1, &depth_);
    glBindTexture(GL_TEXTURE_2D, depth_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH24_STENCIL8, width, height, 0, GL_DEPTH_STENCIL, GL_UNSIGNED_INT_24_8,
                 nullptr);
    // Blending depths across an edge would give a depth that lies on neither surface.
    parameters(GL_NEAREST);
  }
  glBindTexture(GL_TEXTURE_2D, 0);
  // A rebuild leaves this framebuffer bound, but the early return above binds nothing, so drawing
  // needs Bind either way.
  glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color_, 0);
  if (depth) glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_TEXTURE_2D, depth_, 0);
  complete_ = GlErrors::CheckFramebuffer(name_);
  return complete_;
}

void FrameTarget::Bind() const {
  glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
  glViewport(0, 0, width_, height_);
}

}  // namespace velmora
