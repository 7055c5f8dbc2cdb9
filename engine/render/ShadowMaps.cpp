/*
 * Draws the scene's depth as seen from the sun into one layer of a depth texture array per
 * cascade, then hands that array to lit shaders. Render first has Ensure build or reuse the
 * texture and framebuffer, then keeps the cascades and strength it was given. Apply uploads those
 * kept values, so it describes the maps of the last Render that got past Ensure.
 */
#include "engine/render/ShadowMaps.h"

#include <epoxy/gl.h>

#include <algorithm>

#include "engine/render/GlErrors.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/InstancedRenderer.h"
#include "engine/render/MeshBuffers.h"
#include "engine/render/RenderQueue.h"
#include "engine/render/RenderView.h"
#include "engine/render/Shader.h"
#include "engine/render/ShaderSources.h"

namespace velmora {

ShadowMaps::ShadowMaps()
    : shader_(std::make_unique<Shader>("Shadow", shaders::kShadowVertex, shaders::kShadowFragment)) {}

ShadowMaps::~ShadowMaps() {
  // GL names mean something only in the context that made them. After a generation change the same
  // numbers could belong to other objects, so they are dropped without deletion.
  if (fbo_ && context_ == GraphicsDevice::generation()) {
    glDeleteFramebuffers(1, &fbo_);
    glDeleteTextures(1, &depth_);
  }
}

bool ShadowMaps::valid() const { return shader_->valid(); }

bool ShadowMaps::Ensure(int resolution, int layers) {
  // A failed framebuffer check is remembered too: the same size and layer count return false again
  // without a new attempt until one of them or the generation changes.
  if (fbo_ && context_ == GraphicsDevice::generation() && size_ == resolution && layers_ == layers) return complete_;
  if (fbo_ && context_ == GraphicsDevice::generation()) {
    glDeleteFramebuffers(1, &fbo_);
    glDeleteTextures(1, &depth_);
  }
  context_ = GraphicsDevice::generation();
  size_ = resolution;
  layers_ = layers;
  glGenFramebuffers(1, &fbo_);
  glGenTextures(1, &depth_);
  glBindTexture(GL_TEXTURE_2D_ARRAY, depth_);
  glTexImage3D(GL_TEXTURE_2D_ARRAY, 0, GL_DEPTH_COMPONENT24, resolution, resolution, layers, 0, GL_DEPTH_COMPONENT,
               GL_FLOAT, nullptr);
  glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  // Sampling returns the result of a depth comparison instead of the depth, and linear filtering
  // can blend neighbouring results into a softer edge.
  glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
  glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
  // Layer 0 is attached so that the completeness check has an image to test; Render attaches each
  // layer in turn.
  glFramebufferTextureLayer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, depth_, 0, 0);
  glDrawBuffer(GL_NONE);
  glReadBuffer(GL_NONE);
  complete_ = GlErrors::CheckFramebuffer("shadow maps");
  return complete_;
}

bool ShadowMaps::Render(const ShadowCascades& cascades, int resolution, float strength, const RenderScene& scene,
                        RenderQueue& queue, const RenderView& camera) {
  if (!Ensure(resolution, cascades.count)) return false;
  cascades_ = cascades;
  strength_ = strength;
  glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
  glViewport(0, 0, size_, size_);
  // glClear obeys the depth mask, so writes must be on before the loop clears a layer.
  glDepthMask(GL_TRUE);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  // Both sides of a triangle cast, so an open sheet throws a shadow whichever way it faces.
  glDisable(GL_CULL_FACE);
  glDisable(GL_BLEND);
  glEnable(GL_POLYGON_OFFSET_FILL);
  // Pushes stored depths away from the sun, more on steep slopes, to keep lit surfaces from
  // shadowing themselves.
  glPolygonOffset(1.5f, 3.0f);
  Shader& s = *shader_;
  s.Use();
  for (int c = 0; c < cascades.count; ++c) {
    glFramebufferTextureLayer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, depth_, 0, c);
    glClear(GL_DEPTH_BUFFER_BIT);
    RenderView light = camera;
    // The cascade matrix already includes the view, hence the identity.
    light.SetMatrices(cascades.viewProj[static_cast<size_t>(c)], glm::mat4(1.0f));
    // Each slice casts the levels of detail the camera draws (a coarser ground would lose its
    // shadows on the finer ground in view), and drops casters whose shadow would cover less than
    // a couple of its texels.
    queue.ChooseLods(scene, camera.position, camera.fieldOfView);
    queue.CollectCasters(scene, light, cascades.texelSize[static_cast<size_t>(c)]);
    s.Set("uViewProj", light.viewProj);
    s.Set("uInstanced", 0);
    for (const RenderQueue::Item& it : queue.opaque) {
      s.Set("uModel", it.entry->model);
      MeshBuffers::Bind(*it.entry->mesh);
      camera.CountDraw(MeshBuffers::Draw(*it.entry->mesh, -1));
    }
    s.Set("uInstanced", 1);
    for (const RenderQueue::Batch& b : queue.instanced) {
      MeshBuffers::Bind(*b.renderer->mesh);
      instances_.Attach(b.models);
      camera.CountDraw(MeshBuffers::Draw(*b.renderer->mesh, -1, static_cast<int>(b.models.size())));
      InstanceBuffer::Detach();
    }
  }
  glDisable(GL_POLYGON_OFFSET_FILL);
  return true;
}

void ShadowMaps::Apply(Shader& lit, int unit) const {
  lit.Set("uCascadeCount", cascades_.count);
  // Slots past the count stay zero: two cascades give splits (s0, s1, 0, 0).
  glm::vec4 splits(0.0f), texel(0.0f);
  for (int c = 0; c < cascades_.count; ++c) {
    splits[c] = cascades_.splits[static_cast<size_t>(c)];
    texel[c] = cascades_.texelSize[static_cast<size_t>(c)];
    lit.Set("uCascadeViewProj[" + std::to_string(c) + "]", cascades_.viewProj[static_cast<size_t>(c)]);
  }
  lit.Set("uCascadeSplits", splits);
  lit.Set("uCascadeTexel", texel);
  lit.Set("uShadowStrength", strength_);
  glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
  glBindTexture(GL_TEXTURE_2D_ARRAY, depth_);
  glActiveTexture(GL_TEXTURE0);
}

}  // namespace velmora
