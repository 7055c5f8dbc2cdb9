/*
 * Draws the particle systems a view can see as instanced quads, one draw call for each batch. The
 * constructor sets up a vertex array that mixes a fixed quad with per-instance data. Draw collects
 * the batches, copies the depth for the soft fade where it can, sets the common state once, and
 * then uploads and draws batch by batch through one shared buffer. Construction, drawing and
 * destruction all need a current GL context.
 */
#include "engine/render/ParticleRenderer.h"

#include <epoxy/gl.h>

#include <cstddef>

#include "engine/core/GameObject.h"
#include "engine/render/ParticleShaders.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderRegistry.h"
#include "engine/render/RenderView.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"

namespace velmora {

ParticleRenderer::ParticleRenderer() {
  shader_ = std::make_unique<Shader>("Particles", shaders::kParticleVertex, shaders::kParticleFragment);
  // Ordered for a triangle strip: two bottom corners, then two top ones.
  const float corners[] = {-1, -1, 1, -1, -1, 1, 1, 1};
  glGenVertexArrays(1, &vao_);
  glGenBuffers(1, &quad_);
  glGenBuffers(1, &instances_);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, quad_);
  glBufferData(GL_ARRAY_BUFFER, sizeof corners, corners, GL_STATIC_DRAW);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
  // glVertexAttribPointer records the array buffer bound at the time of the call, so the quad must
  // be bound for attribute 0 and this buffer for attributes 1 to 3.
  glBindBuffer(GL_ARRAY_BUFFER, instances_);
  using I = ParticleBatch::Instance;
  auto attrib = [](GLuint i, GLint n, size_t offset) {
    glEnableVertexAttribArray(i);
    glVertexAttribPointer(i, n, GL_FLOAT, GL_FALSE, sizeof(I), reinterpret_cast<void*>(offset));
    // Advances once per sprite instead of once per corner.
    glVertexAttribDivisor(i, 1);
  };
  attrib(1, 4, offsetof(I, positionSize));
  attrib(2, 4, offsetof(I, color));
  attrib(3, 2, offsetof(I, rotationSoftness));
  glBindVertexArray(0);
  // Stands in for batches without a texture. At 1 by 1 it is a whole mipmap chain by itself, so it
  // can be sampled without setting filters.
  const unsigned char white[] = {255, 255, 255, 255};
  glGenTextures(1, &white_);
  glBindTexture(GL_TEXTURE_2D, white_);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
  // Only a name so far; CopyDepth gives it storage once the size is known.
  glGenTextures(1, &depth_);
}

ParticleRenderer::~ParticleRenderer() {
  glDeleteBuffers(1, &quad_);
  glDeleteBuffers(1, &instances_);
  glDeleteVertexArrays(1, &vao_);
  glDeleteTextures(1, &white_);
  glDeleteTextures(1, &depth_);
  if (copy_) glDeleteFramebuffers(1, &copy_);
}

bool ParticleRenderer::valid() const { return shader_->valid(); }

// A copy of the depth drawn so far, blitted into a depth and stencil picture like every target
// the renderer draws into (a plain copy goes through a slow path on software renderers). A
// multisampled target can't be copied; its sprites go without the soft fade.
void ParticleRenderer::CopyDepth(int width, int height) {
  GLint drawn = 0;
  // The copy changes both framebuffer bindings, so the current target is remembered as the source
  // and bound again at the end.
  glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &drawn);
  if (width != depthWidth_ || height != depthHeight_) {
    glBindTexture(GL_TEXTURE_2D, depth_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH24_STENCIL8, width, height, 0, GL_DEPTH_STENCIL, GL_UNSIGNED_INT_24_8,
                 nullptr);
    // There are no mipmaps, and the default minifying filter would leave the texture incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    if (!copy_) glGenFramebuffers(1, &copy_);
    glBindFramebuffer(GL_FRAMEBUFFER, copy_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_TEXTURE_2D, depth_, 0);
    // Only depth and stencil are attached, so there is no colour buffer to draw to or read from.
    glDrawBuffer(GL_NONE);
    glReadBuffer(GL_NONE);
    depthWidth_ = width;
    depthHeight_ = height;
  }
  glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(drawn));
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, copy_);
  // GL allows only GL_NEAREST for a depth blit, with equal depth formats on both sides.
  glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_DEPTH_BUFFER_BIT, GL_NEAREST);
  glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(drawn));
}

void ParticleRenderer::Draw(const RenderView& view) {
  std::vector<ParticleSystem*> seen;
  for (ParticleSystem* s : RenderRegistry::Current().All<ParticleSystem>())
    if (view.SeesLayer(s->gameObject()->layer())) seen.push_back(s);
  ParticleBatch::Collect(seen, view.position, batches_);
  // Leaves before any GL state is touched.
  if (batches_.empty()) return;
  const int width = view.width, height = view.height;

  GLint samples = 0;
  glGetIntegerv(GL_SAMPLE_BUFFERS, &samples);
  const bool soft = samples == 0;
  // The shader cannot read the depth buffer it is being tested against, hence the copy. It comes
  // before the texture units are set up, because CopyDepth may bind its texture on whichever unit
  // is active.
  if (soft) CopyDepth(width, height);

  shader_->Use();
  view.Apply(*shader_);
  shader_->Set("uView", view.view);
  // The view's first two rows are the camera's right and up in the world.
  shader_->Set("uCameraRight", glm::vec3(view.view[0][0], view.view[1][0], view.view[2][0]));
  shader_->Set("uCameraUp", glm::vec3(view.view[0][1], view.view[1][1], view.view[2][1]));
  // The two projection terms that take view z to clip z; with them a stored depth can be turned
  // back into a distance.
  shader_->Set("uDepthParams", glm::vec2(view.projection[2][2], view.projection[3][2]));
  shader_->Set("uViewport", glm::vec2(static_cast<float>(width), static_cast<float>(height)));
  shader_->Set("uSoftOn", soft ? 1 : 0);
  shader_->Set("uTexture", 0);
  shader_->Set("uDepth", 1);
  glActiveTexture(GL_TEXTURE1);
  glBindTexture(GL_TEXTURE_2D, soft ? depth_ : 0);
  // Unit 0 is made active last, so the texture binds in the loop below land on uTexture.
  glActiveTexture(GL_TEXTURE0);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  // Sprites are tested against the scene but write no depth, or nearer ones would cut out others
  // drawn after them.
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBindVertexArray(vao_);
  // The vertex array does not keep this binding, and the uploads below go to whatever buffer is
  // bound here.
  glBindBuffer(GL_ARRAY_BUFFER, instances_);
  for (const ParticleBatch& b : batches_) {
    const size_t bytes = b.instances.size() * sizeof(ParticleBatch::Instance);
    // The buffer only ever grows. At 40 bytes an instance, 100 sprites reserve 4000 bytes and a
    // following batch of 60 just overwrites the first 2400.
    if (bytes > instanceCapacity_) {
      instanceCapacity_ = bytes;
      glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(bytes), nullptr, GL_STREAM_DRAW);
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), b.instances.data());
    // Additive sprites add their colour times alpha. Blended ones treat alpha separately: 0.5 over
    // a target alpha of 1 leaves 1, where the colour factors would give 0.75.
    if (b.additive) glBlendFunc(GL_SRC_ALPHA, GL_ONE);
    else glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    shader_->Set("uHasTexture", b.texture ? 1 : 0);
    shader_->Set("uAdditive", b.additive ? 1 : 0);
    glBindTexture(GL_TEXTURE_2D, b.texture ? b.texture->Handle() : white_);
    glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, static_cast<GLsizei>(b.instances.size()));
    // A strip of four corners is two triangles.
    view.CountDraw(2 * static_cast<long>(b.instances.size()));
  }
  glBindVertexArray(0);
  glDisable(GL_BLEND);
  // Depth writes must be on again for later passes, since the mask also stops glClear from
  // clearing depth.
  glDepthMask(GL_TRUE);
}

}  // namespace velmora
