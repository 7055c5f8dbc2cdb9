/*
 * Makes a cube texture and one framebuffer with a single depth buffer that serves the faces in
 * turn. A caller draws after each BindFace, then calls Finish to rebuild the smaller levels from
 * the new faces. The context generation noted at construction decides whether the GL names still
 * mean anything.
 */
#include "engine/render/CubemapTexture.h"

#include <epoxy/gl.h>

#include "engine/render/GlErrors.h"
#include "engine/render/GraphicsDevice.h"

namespace velmora {

CubemapTexture::CubemapTexture(int size, bool hdr) : size_(size), hdr_(hdr) {
  context_ = GraphicsDevice::generation();
  glGenTextures(1, &id_);
  glBindTexture(GL_TEXTURE_CUBE_MAP, id_);
  for (int f = 0; f < 6; ++f)
    glTexImage2D(GL_TEXTURE_CUBE_MAP_POSITIVE_X + f, 0, hdr ? GL_RGBA16F : GL_RGBA8, size, size, 0, GL_RGBA,
                 hdr ? GL_HALF_FLOAT : GL_UNSIGNED_BYTE, nullptr);
  glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
  glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  for (GLenum w : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T, GL_TEXTURE_WRAP_R})
    glTexParameteri(GL_TEXTURE_CUBE_MAP, w, GL_CLAMP_TO_EDGE);
  glEnable(GL_TEXTURE_CUBE_MAP_SEAMLESS);
  // Allocates the whole mipmap chain, which the mipmapped filter needs before the texture counts
  // as complete.
  glGenerateMipmap(GL_TEXTURE_CUBE_MAP);
  glGenRenderbuffers(1, &depth_);
  glBindRenderbuffer(GL_RENDERBUFFER, depth_);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, size, size);
  glGenFramebuffers(1, &fbo_);
  glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
  // Any face would do for the completeness check; BindFace swaps in the one to draw.
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_CUBE_MAP_POSITIVE_X, id_, 0);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
  complete_ = GlErrors::CheckFramebuffer("reflection probe");
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

CubemapTexture::~CubemapTexture() {
  // In a newer context these numbers may name other objects, so they are left alone.
  if (context_ != GraphicsDevice::generation()) return;
  glDeleteFramebuffers(1, &fbo_);
  glDeleteRenderbuffers(1, &depth_);
  glDeleteTextures(1, &id_);
}

bool CubemapTexture::valid() const { return complete_ && context_ == GraphicsDevice::generation(); }

void CubemapTexture::BindFace(int face) {
  glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
  // GL numbers the face targets in a row, so face 3 is −y. The depth buffer still holds the
  // previous face's depths, and nothing is cleared here.
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_CUBE_MAP_POSITIVE_X + face, id_, 0);
  glViewport(0, 0, size_, size_);
}

void CubemapTexture::Finish() {
  glBindTexture(GL_TEXTURE_CUBE_MAP, id_);
  glGenerateMipmap(GL_TEXTURE_CUBE_MAP);
}

}  // namespace velmora
