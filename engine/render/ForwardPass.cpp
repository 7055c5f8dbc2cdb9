/*
 * Draws queued items and instanced batches with two lit programs, picking one for each sub-mesh
 * from its material's surface number. Begin has to come first for a view: it loads the camera,
 * shadow and lamp uniforms into both programs and leaves the main texture unit active, which
 * SetMaterial counts on. Draw and DrawInstanced then take either the opaque or the blended
 * materials. Uniforms stay with their program, so object values are sent once to each program an
 * object uses, and material values before each draw call.
 */
#include "engine/render/ForwardPass.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/render/CubemapTexture.h"
#include "engine/render/InstancedRenderer.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuffers.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/NoiseTexture.h"
#include "engine/render/PaintLayer.h"
#include "engine/render/ReflectionProbe.h"
#include "engine/render/RenderView.h"
#include "engine/render/RoundelNumber.h"
#include "engine/render/Shader.h"
#include "engine/render/ShaderSources.h"
#include "engine/render/ShadowMaps.h"
#include "engine/render/Texture.h"

namespace velmora {

namespace {

// Sub-mesh i and those after it that share its material and follow on in the triangle list, as
// one range drawn in one call; i is left on the last of them. A part drawn with the material of
// the part before it (a tyre's sidewall until it has a brand) then costs no call of its own.
SubMesh SameMaterialRun(const Mesh& mesh, const std::vector<std::shared_ptr<Material>>& mats, int& i) {
  // A mesh with more sub-meshes than materials reuses the last one: with 2 materials, sub-mesh 4
  // gets material 1. The list must not be empty, or size() - 1 wraps round.
  const auto at = [&](int k) { return mats[std::min(static_cast<size_t>(k), mats.size() - 1)].get(); };
  SubMesh run = mesh.subMesh(i);
  while (i + 1 < mesh.subMeshCount() && at(i + 1) == at(i)) {
    const SubMesh next = mesh.subMesh(i + 1);
    // One call can cover only an unbroken index range: a run from 0 with 300 indices takes in a
    // next part that starts at 300, but not one at 360.
    if (next.indexStart != run.indexStart + run.indexCount) break;
    run.indexCount += next.indexCount;
    ++i;
  }
  return run;
}
constexpr int kMaxLamps = 24;  // the size of the program's light arrays
// A name's position is the number sent as uSurface, so kPaint and kPaintLayers must move with
// their names, and the noise surfaces must stay between 0 and kPaint.
constexpr std::array<std::string_view, 7> kSurfaces = {"Standard", "Sand",     "Rock",          "Asphalt",
                                                       "Concrete", "CarPaint", "CarPaintLayers"};
constexpr int kPaint = 5, kPaintLayers = 6;
const Color kDirtColor(0.42f, 0.34f, 0.25f);

// The program's uniforms of one paint slot, made once so a frame builds no strings.
struct PaintSlot {
  explicit PaintSlot(int i)
      : base("uPaintBase[" + std::to_string(i) + "]"), tint("uPaintFresnel[" + std::to_string(i) + "]"),
        lobes("uPaintLobes[" + std::to_string(i) + "]"), flakes("uPaintFlakes[" + std::to_string(i) + "]") {}
  std::string base, tint, lobes, flakes;
};

void SetPaintLayer(Shader& s, const Material& m, const PaintProperties& names, const PaintSlot& slot) {
  const PaintLayer l = PaintLayer::Read(m, names);
  s.Set(slot.base, glm::vec4(l.base.rgb(), l.ao));
  s.Set(slot.tint, glm::vec4(l.tint.rgb(), l.power));
  s.Set(slot.lobes, glm::vec4(l.metallic, l.smoothness, l.coat, l.coatSmoothness));
  s.Set(slot.flakes, glm::vec4(l.tiling, l.intensity, l.opacity, 0.0f));
}
// The main unit is the active one between steps, so a plain glBindTexture sets the material's
// picture. Code that activates another unit has to switch back.
enum Unit { kMainUnit = 0, kShadowUnit = 1, kNoiseUnit = 2, kProbeUnit = 3 };
}  // namespace

ForwardPass::ForwardPass()
    : programs_{std::make_unique<Shader>("Standard", shaders::kStandardVertex, shaders::kStandardFragment),
                std::make_unique<Shader>("CarPaint", shaders::kStandardVertex, shaders::kStandardFragment,
                                         shaders::kCarPaintDefine)},
      noise_(NoiseTexture::Get()) {}

ForwardPass::~ForwardPass() = default;

bool ForwardPass::valid() const { return programs_[kPlainProgram]->valid() && programs_[kPaintProgram]->valid(); }

Shader& ForwardPass::Use(size_t program, size_t& current) {
  Shader& s = *programs_[program];
  if (program != current) {
    s.Use();
    current = program;
  }
  return s;
}

void ForwardPass::SetAll(const std::string& uniform, int v) {
  for (const auto& p : programs_) {
    p->Use();
    p->Set(uniform, v);
  }
}

int ForwardPass::SurfaceOf(const Material& m) {
  // Starts at 1 because 0 is also the answer for a name not in the list: "Rock" gives 2, an
  // unknown name 0.
  for (size_t i = 1; i < kSurfaces.size(); ++i)
    if (m.shader == kSurfaces[i]) return static_cast<int>(i);
  return 0;
}

void ForwardPass::Begin(const RenderView& view, const ShadowMaps* shadows, const std::vector<const Light*>& lamps) {
  shadowsOn_ = shadows != nullptr;
  // Lamps past the first 24 are dropped, so the caller's order decides which ones light the view.
  const int n = std::min(static_cast<int>(lamps.size()), kMaxLamps);
  for (const auto& program : programs_) {
    Shader& s = *program;
    s.Use();
    view.Apply(s);
    s.Set("uCameraForward", view.forward);
    s.Set("uMainTex", kMainUnit);
    s.Set("uShadowMap", kShadowUnit);
    s.Set("uNoiseTex", kNoiseUnit);
    s.Set("uProbe", kProbeUnit);
    s.Set("uInstanced", 0);
    if (shadows) shadows->Apply(s, kShadowUnit);
    // Off until Draw or DrawInstanced turns it on for a renderer that receives shadows.
    s.Set("uShadowOn", 0);
    s.Set("uLightCount", n);
    for (int i = 0; i < n; ++i) {
      const Light& l = *lamps[static_cast<size_t>(i)];
      std::string k = "[" + std::to_string(i) + "]";
      // Raises the colour to linear light before scaling it, so 0.5 at intensity 2 gives about
      // 0.435. Negative channels are cut to 0 first, since pow has no defined result for them.
      glm::vec3 colour = glm::pow(glm::max(l.color.rgb(), glm::vec3(0.0f)), glm::vec3(2.2f)) * l.intensity;
      // spotAngle is the full width of the cone: 60 degrees gives a half angle of 30 and a cosine
      // of about 0.866. The clamp keeps the half angle above 0 and below 90 degrees.
      float halfAngle = glm::radians(std::clamp(l.spotAngle, 1.0f, 179.0f) * 0.5f);
      s.Set("uLightPos" + k, glm::vec4(l.transform()->position(), l.range));
      s.Set("uLightColor" + k, glm::vec4(colour, l.type == Light::Point ? 2.0f : 0.0f));
      s.Set("uLightAxis" + k, glm::vec4(l.transform()->forward(), std::cos(halfAngle)));
    }
  }
  glActiveTexture(GL_TEXTURE0 + kNoiseUnit);
  glBindTexture(GL_TEXTURE_2D, noise_->Handle());
  glActiveTexture(GL_TEXTURE0 + kMainUnit);
}

void ForwardPass::SetMaterial(Shader& s, const Material& m, int surface) {
  s.Set("uColor", m.color().vec4());
  s.Set("uEmission", m.emission());
  s.Set("uGlossiness", m.GetFloat("_Glossiness"));
  s.Set("uMetallic", m.GetFloat("_Metallic"));
  s.Set("uDirt", m.GetFloat("_Dirt_Strength"));
  s.Set("uSurface", surface);
  // Only surfaces 1 to 4 get these; for the others the program keeps the values of an earlier
  // material.
  if (surface != 0 && surface < kPaint) {
    s.Set("uNoise", glm::vec3(m.GetFloat("_NoiseScale", 0.25f), m.GetFloat("_NoiseStrength", 1.0f),
                              m.GetFloat("_Lines", 0.0f)));
    s.Set("uLineColor", m.GetColor("_LineColor", Color(0.92f, 0.9f, 0.82f)).rgb());
    s.Set("uDashes", glm::vec3(m.GetFloat("_DashLength", 3.0f), m.GetFloat("_DashGap", 6.0f),
                               m.GetFloat("_LineWidth", 0.015f)));
  }
  if (surface == kPaint || surface == kPaintLayers) {
    static const PaintSlot slot0(0), slot1(1);
    const bool layers = surface == kPaintLayers;
    SetPaintLayer(s, m, layers ? PaintProperties::Layer1() : PaintProperties::Single(), slot0);
    // A single paint fills both slots with the same values, so slot 1 never keeps a layer from an
    // earlier material.
    SetPaintLayer(s, m, layers ? PaintProperties::Layer2() : PaintProperties::Single(), slot1);
    s.Set("uPaintFade", layers ? std::clamp(m.GetFloat("_FadeValue"), 0.0f, 1.0f) : 0.0f);
    // Skins are single-layer paints with a pattern; the fade's layers have none.
    static const std::string kind("_PatternKind"), scale("_PatternScale"), split("_PatternSplit"),
        colour1("_PatternColor1"), colour2("_PatternColor2"), width("_BodyWidth"), height("_BodyHeight"),
        length("_BodyLength");
    s.Set("uPattern", glm::vec4(layers ? 0.0f : m.GetFloat(kind), m.GetFloat(scale, 1.0f), m.GetFloat(split, 0.5f), 0.0f));
    // Without a pattern the colours, body size and number stay as an earlier material left them;
    // the kind of 0 sent above marks them as not in use.
    if (!layers && m.GetFloat(kind) > 0.0f) {
      s.Set("uPatternColor1", m.GetColor(colour1).rgb());
      s.Set("uPatternColor2", m.GetColor(colour2).rgb());
      s.Set("uBodySize", glm::vec3(m.GetFloat(width, 1.8f), m.GetFloat(height, 1.4f), m.GetFloat(length, 4.4f)));
      const RoundelNumber number = RoundelNumber::Read(m);
      s.Set("uNumberDigits", number.digits);
      glUniform1iv(s.Location("uNumberRows"), RoundelNumber::kRowValues, number.rows.data());
    }
    s.Set("uDirtColor", m.GetColor("_Dirt_Color", kDirtColor).rgb());
  }
  auto tex = m.GetTexture("_MainTex");
  s.Set("uHasTexture", tex ? 1 : 0);
  // With no texture the earlier one stays bound, and uHasTexture at 0 says so.
  if (tex) glBindTexture(GL_TEXTURE_2D, tex->Handle());
}

void ForwardPass::Draw(const std::vector<RenderQueue::Item>& items, const RenderView& view, bool blended) {
  // Each program holds the uniforms of the item it last drew and of its own bound probe.
  std::array<const RenderQueue::Item*, 2> itemOf{};
  std::array<const ReflectionProbe*, 2> probeOf{};
  std::array<bool, 2> probeSet{};
  size_t current = programs_.size();  // none yet
  // An object scaled through a mirror (a left wheel made from a right one) winds its faces the other way.
  bool flipped = false;
  for (const RenderQueue::Item& it : items) {
    const RenderScene::Entry& e = *it.entry;
    // The determinant is negative when an odd number of axes is mirrored: scale (-1, 1, 1) gives
    // -1, while (-1, -1, 1) gives 1 and keeps the winding.
    if (const bool mirror = glm::determinant(glm::mat3(e.model)) < 0.0f; mirror != flipped) {
      flipped = mirror;
      // A mirrored view reverses the winding too, so a mirrored object in a mirrored view is back
      // to counter-clockwise.
      glFrontFace(view.mirrored != flipped ? GL_CW : GL_CCW);
    }
    // The inverse transpose keeps normals at right angles to their surface under uneven scaling,
    // where the model matrix itself would tilt them.
    const glm::mat3 normal = glm::transpose(glm::inverse(glm::mat3(e.model)));
    MeshBuffers::Bind(*e.mesh);
    const auto& mats = e.renderer->sharedMaterials;
    for (int i = 0; i < e.mesh->subMeshCount(); ++i) {
      const Material* m = mats[std::min(static_cast<size_t>(i), mats.size() - 1)].get();
      // Queue 3000 and above counts as blended, so two calls with opposite flags cover each
      // material once. A null material leaves its sub-mesh undrawn.
      if (!m || (m->renderQueue >= 3000) != blended) continue;
      const int surface = SurfaceOf(*m);
      const size_t p = surface >= kPaint ? kPaintProgram : kPlainProgram;
      Shader& s = Use(p, current);
      // Tracked for each program: an item whose parts go plain, paint, plain sends its matrices
      // twice, not three times.
      if (itemOf[p] != &it) {
        itemOf[p] = &it;
        s.Set("uModel", e.model);
        glUniformMatrix3fv(s.Location("uNormalMatrix"), 1, GL_FALSE, &normal[0][0]);
        s.Set("uShadowOn", shadowsOn_ && e.renderer->receiveShadows ? 1 : 0);
        if (!probeSet[p] || it.probe != probeOf[p]) {
          probeSet[p] = true;
          probeOf[p] = it.probe;
          bool on = it.probe && it.probe->texture && it.probe->texture->valid();
          s.Set("uProbeOn", on ? 1 : 0);
          if (on) {
            glActiveTexture(GL_TEXTURE0 + kProbeUnit);
            glBindTexture(GL_TEXTURE_CUBE_MAP, it.probe->texture->handle());
            glActiveTexture(GL_TEXTURE0 + kMainUnit);
            // The number of the smallest mipmap level: a 256-pixel face has levels 0 to 8.
            s.Set("uProbeLevels", std::log2(static_cast<float>(it.probe->texture->size())));
          }
        }
      }
      SetMaterial(s, *m, surface);
      // Moves i past the merged sub-meshes. They share this material, so the checks above hold for
      // them as well.
      view.CountDraw(MeshBuffers::Draw(*e.mesh, SameMaterialRun(*e.mesh, mats, i)));
    }
  }
  // GL keeps this state after the call, so the view's own winding is put back for later draws.
  if (flipped) glFrontFace(view.mirrored ? GL_CW : GL_CCW);
}

void ForwardPass::DrawInstanced(const std::vector<RenderQueue::Batch>& batches, const RenderView& view,
                                bool blended) {
  // Batches carry no probe. Draw sends uProbeOn afresh for the first item of each program, so this
  // does not leak into it.
  SetAll("uProbeOn", 0);
  SetAll("uInstanced", 1);
  std::array<const RenderQueue::Batch*, 2> batchOf{};
  size_t current = kPaintProgram;  // the one SetAll left in use
  for (const RenderQueue::Batch& b : batches) {
    const Mesh& mesh = *b.renderer->mesh;
    MeshBuffers::Bind(mesh);
    instances_.Attach(b.models);
    const auto& mats = b.renderer->materials;
    for (int i = 0; i < mesh.subMeshCount(); ++i) {
      const Material* m = mats[std::min(static_cast<size_t>(i), mats.size() - 1)].get();
      if (!m || (m->renderQueue >= 3000) != blended) continue;
      const int surface = SurfaceOf(*m);
      const size_t p = surface >= kPaint ? kPaintProgram : kPlainProgram;
      Shader& s = Use(p, current);
      if (batchOf[p] != &b) {
        batchOf[p] = &b;
        s.Set("uShadowOn", shadowsOn_ && b.renderer->receiveShadows ? 1 : 0);
      }
      SetMaterial(s, *m, surface);
      view.CountDraw(MeshBuffers::Draw(mesh, SameMaterialRun(mesh, mats, i), static_cast<int>(b.models.size())));
      // Counted for each draw call: 100 copies of a mesh drawn in 3 runs add 300.
      if (view.stats) view.stats->instances += static_cast<int>(b.models.size());
    }
    InstanceBuffer::Detach();
  }
  // Draw never sets this itself; it relies on the 0 from Begin or from here.
  SetAll("uInstanced", 0);
}

}  // namespace velmora
