/*
 * Walks the UI's object trees and turns images and text into batch shapes in window pixels. Draw
 * picks and sorts the root canvases and opens the batch; DrawObject then goes depth first,
 * painting an object before its children so that they lie on top, and hands down a clip that masks
 * narrow. Images become a render texture or named shapes, text becomes glyphs. Positions are in
 * canvas units until multiplied by the scale. The batch's clip and turn outlast a call, so code
 * that changes them has to put them back.
 */
#include "engine/render/UiRenderer.h"

#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/GlyphTextures.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/UiBatch.h"
#include "engine/text/FontAtlas.h"
#include "engine/text/FontLibrary.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteLibrary.h"
#include "engine/ui/Text.h"

namespace velmora {

namespace {

// A canvas below another is drawn in that one's walk, so taking it as a root too would draw it
// twice. The upper canvas counts even when disabled.
bool IsRootCanvas(const Canvas* c) {
  for (Transform* t = c->transform()->parent(); t; t = t->parent())
    if (t->gameObject()->GetComponent<Canvas>()) return false;
  return true;
}

// Icon outlines in a unit box (-1..1), pointing right at rotation 0.
struct Icon {
  std::vector<std::pair<glm::vec2, glm::vec2>> bars;
  std::vector<std::array<glm::vec2, 3>> triangles;
};

const Icon* IconFor(const std::string& shape) {
  static const Icon triangle{{}, {{{{-1, -1}, {-1, 1}, {1, 0}}}}};
  static const Icon arrow{{{{-1, 0}, {0.1f, 0}}}, {{{{0, -0.85f}, {0, 0.85f}, {1, 0}}}}};
  static const Icon chevron{{{{-0.4f, -0.8f}, {0.45f, 0}}, {{0.45f, 0}, {-0.4f, 0.8f}}}, {}};
  static const Icon check{{{{-0.8f, 0}, {-0.25f, -0.6f}}, {{-0.25f, -0.6f}, {0.85f, 0.7f}}}, {}};
  static const Icon cross{{{{-0.8f, -0.8f}, {0.8f, 0.8f}}, {{-0.8f, 0.8f}, {0.8f, -0.8f}}}, {}};
  static const Icon bar{{{{-1, 0}, {1, 0}}}, {}};
  if (shape == "triangle") return &triangle;
  if (shape == "arrow") return &arrow;
  if (shape == "chevron") return &chevron;
  if (shape == "check") return &check;
  if (shape == "cross") return &cross;
  if (shape == "bar") return &bar;
  return nullptr;
}

// A radial fill's origin index: 0 starts at the bottom, 1 right, 2 top, 3 left (the order documents use).
float RadialStart(int origin) {
  const float starts[4] = {-glm::half_pi<float>(), 0.0f, glm::half_pi<float>(), glm::pi<float>()};
  return starts[std::clamp(origin, 0, 3)];
}

}  // namespace

UiRenderer::UiRenderer() : batch_(std::make_unique<UiBatch>()), glyphs_(std::make_unique<GlyphTextures>()) {}
UiRenderer::~UiRenderer() = default;

int UiRenderer::drawCalls() const { return batch_->drawCalls(); }

void UiRenderer::Draw(int width, int height) {
  std::vector<Canvas*> canvases;
  for (Canvas* c : Engine::current()->FindAll<Canvas>())
    if (c->enabled() && IsRootCanvas(c)) canvases.push_back(c);
  // Higher orders come later and so on top; the stable sort keeps canvases of equal order as they
  // were found.
  std::stable_sort(canvases.begin(), canvases.end(),
                   [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
  batch_->Begin(width, height);
  for (Canvas* c : canvases) DrawObject(*c->gameObject(), c->scaleFactor(), Clip{});
  batch_->End();
  // Fonts no label has drawn for a few seconds go, with their pages here.
  if (++framesSinceFontSweep_ >= kFontSweepFrames) {
    // The sweep waits until End has drawn, as the runs hold texture names of the glyph pages up to
    // then.
    framesSinceFontSweep_ = 0;
    for (uint64_t atlas : FontLibrary::Sweep()) glyphs_->Forget(atlas);
  }
}

void UiRenderer::DrawObject(GameObject& obj, float scale, Clip clip) {
  if (!obj.activeInHierarchy()) return;
  batch_->SetClip(clip.min, clip.max, clip.on);
  auto* rt = obj.GetComponent<RectTransform>();
  Clip inner = clip;
  if (rt) {
    // A box scaled to nothing (a menu shrunk away while it stays active) shows nothing inside.
    const glm::vec2 canvasScale = rt->CanvasScale();
    if (std::abs(canvasScale.x) < 1e-6f || std::abs(canvasScale.y) < 1e-6f) return;
    UiRect r = rt->CanvasRect();
    // A turned box is drawn unturned about its centre and the batch turns it into place.
    float angle = rt->CanvasAngle();
    if (angle != 0.0f) {
      UiRect own = rt->rect();
      // The size comes from the box's own rect: 100 by 20 at a canvas scale of 2 gives 200 by 40,
      // and abs keeps it positive when the scale is negative.
      glm::vec2 size = own.size * glm::abs(rt->CanvasScale());
      glm::vec2 centre = rt->ToCanvas(own.center());
      r = {centre - size * 0.5f, size};
      batch_->SetTurn(centre * scale, glm::radians(angle));
    }
    glm::vec2 min = r.min * scale, max = r.max() * scale;
    float alpha = CanvasGroup::AlphaOf(&obj);
    auto* mask = obj.GetComponent<Mask>();
    bool masking = mask && mask->enabled();
    auto* image = obj.GetComponent<Image>();
    if (image && image->enabled() && alpha > 0 && (!masking || mask->showMaskGraphic))
      DrawImage(*image, min, max, scale, alpha, clip);
    auto* text = obj.GetComponent<Text>();
    if (text && text->enabled() && alpha > 0) DrawText(*text, r.min, r.size, scale, alpha);
    // A child with no angle sets no turn of its own, so one left on would turn it too.
    if (angle != 0.0f) batch_->SetTurn({}, 0.0f);
    if (masking) {
      // Nested masks intersect: a clip of 0 to 100 with a mask of 50 to 200 leaves 50 to 100.
      // Boxes that don't meet give max below min, which SetClip makes an empty rect.
      inner.min = clip.on ? glm::max(clip.min, min) : min;
      inner.max = clip.on ? glm::min(clip.max, max) : max;
      inner.on = true;
    }
  }
  for (Transform* child : obj.transform()->children()) DrawObject(*child->gameObject(), scale, inner);
  batch_->SetClip(clip.min, clip.max, clip.on);
}

void UiRenderer::DrawImage(const Image& image, glm::vec2 min, glm::vec2 max, float scale, float alpha,
                           const Clip& clip) {
  Color c = image.color;
  c.a *= alpha;
  // The library is asked first, then render textures by the same name; a name neither knows ends
  // as a plain rect. A render texture is drawn without any fill.
  const SpriteShape* sprite = image.sprite.empty() ? nullptr : SpriteLibrary::Find(image.sprite);
  if (!sprite && !image.sprite.empty())
    if (auto tex = RenderTexture::Find(image.sprite)) {
      batch_->Picture(min, max, tex->Handle(), {0, 0}, {1, 1}, c);
      return;
    }
  float fill = std::clamp(image.fillAmount, 0.0f, 1.0f);
  bool filled = image.type == Image::Type::Filled;
  if (filled && fill <= 0.0f) return;
  // Straight fills cut the finished shape with the clip, so rounded bars keep their ends.
  bool cut = filled && fill < 1.0f && image.fillMethod != Image::FillMethod::Radial360;
  if (cut) {
    glm::vec2 a = min, b = max;
    bool horizontal = image.fillMethod == Image::FillMethod::Horizontal;
    int axis = horizontal ? 0 : 1;
    float span = (max[axis] - min[axis]) * fill;
    // Mirroring swaps the ends of a horizontal fill: origin 1 starts from the right, or from the
    // left when mirrored. From x 100 to 300 at fill 0.25 the span is 50, leaving 250 to 300 or 100
    // to 150.
    const bool fromEnd = (image.fillOrigin == 1) != (horizontal && image.mirrored);
    if (fromEnd) a[axis] = max[axis] - span;
    else b[axis] = min[axis] + span;
    // The cut replaces the batch's clip, so the outer one has to be worked in.
    if (clip.on) {
      a = glm::max(a, clip.min);
      b = glm::min(b, clip.max);
    }
    batch_->SetClip(a, b, true);
  }
  Fill f;
  f.radial = filled && image.fillMethod == Image::FillMethod::Radial360 ? fill : 1.0f;
  f.start = RadialStart(image.fillOrigin);
  f.clockwise = image.fillClockwise;
  f.mirrored = image.mirrored;
  if (sprite && !sprite->parts.empty()) {
    const glm::vec2 size = max - min;
    for (const SpritePart& part : sprite->parts) {
      Color pc = part.color;
      pc.r *= c.r, pc.g *= c.g, pc.b *= c.b, pc.a *= c.a;
      // A box holds fractions of the image, low corner then high: (0.5, 0, 1, 1) is the right
      // half.
      const glm::vec2 a = min + size * glm::vec2(part.box.x, part.box.y);
      const glm::vec2 b = min + size * glm::vec2(part.box.z, part.box.w);
      DrawShape({part.shape, part.radius, part.thickness, part.rotation}, a, b, pc, scale, f, clip);
    }
  } else if (sprite) {
    DrawShape({sprite->shape, sprite->radius, sprite->thickness, sprite->rotation}, min, max, c, scale, f, clip);
  } else {
    DrawShape({}, min, max, c, scale, f, clip);
  }
  // The same object's text is drawn next and must not be cut.
  if (cut) batch_->SetClip(clip.min, clip.max, clip.on);
}

void UiRenderer::DrawShape(const Shape& s, glm::vec2 min, glm::vec2 max, Color c, float scale, const Fill& f,
                           const Clip& clip) {
  glm::vec2 half = (max - min) * 0.5f;
  if (s.shape == "roundedRect") {
    batch_->RadialRect(min, max, c, s.radius * scale, 0, f.radial, f.start, f.clockwise);
  } else if (s.shape == "circle") {
    // The radius is half the shorter side: a square becomes a circle, 100 by 40 a bar with round
    // ends of radius 20.
    batch_->RadialRect(min, max, c, std::min(half.x, half.y), 0, f.radial, f.start, f.clockwise);
  } else if (s.shape == "ring") {
    // Without a thickness a ring takes a fifth of half the shorter side: 6 in a 100 by 60 box.
    float t = s.thickness > 0 ? s.thickness * scale : std::min(half.x, half.y) * 0.2f;
    batch_->RadialRect(min, max, c, std::min(half.x, half.y), t, f.radial, f.start, f.clockwise);
  } else if (s.shape == "frame") {
    float t = s.thickness > 0 ? s.thickness * scale : 2.0f * scale;
    batch_->RadialRect(min, max, c, s.radius * scale, t, f.radial, f.start, f.clockwise);
  } else if (s.shape == "stripes") {
    // Parallel bars radius apart across the rect, running at the sprite's rotation: a hatch.
    float gap = std::max(s.radius, 1.0f) * scale;
    float t = s.thickness > 0 ? s.thickness * scale : gap * 0.4f;
    float a = glm::radians(s.rotation);
    glm::vec2 along(std::cos(a), std::sin(a)), across(-along.y, along.x), centre = min + half;
    // Half the diagonal, so the bars cover the rect at any rotation: 50 for 80 by 60. Their ends
    // stick out, hence the clip.
    float reach = glm::length(half);
    glm::vec2 lo = clip.on ? glm::max(min, clip.min) : min, hi = clip.on ? glm::min(max, clip.max) : max;
    batch_->SetClip(lo, hi, true);
    for (float o = -reach; o <= reach; o += gap)
      batch_->Bar(centre + across * o - along * reach, centre + across * o + along * reach, t, c);
    batch_->SetClip(clip.min, clip.max, clip.on);
  } else if (const Icon* icon = IconFor(s.shape)) {
    float a = glm::radians(s.rotation);
    // The matrix is given by columns: at 90 degrees (1, 0) goes to (0, 1), so an arrow points up.
    glm::mat2 rot(std::cos(a), std::sin(a), -std::sin(a), std::cos(a));
    glm::vec2 centre = min + half;
    const glm::vec2 face(f.mirrored ? -1.0f : 1.0f, 1.0f);
    // Mirroring comes after the rotation, so an arrow in a square box at 45 degrees, up and right,
    // becomes up and left.
    auto at = [&](glm::vec2 p) { return centre + face * (rot * (p * half)); };
    float t = s.thickness > 0 ? s.thickness * scale : std::min(half.x, half.y) * 0.28f;
    for (const auto& [p, q] : icon->bars) batch_->Bar(at(p), at(q), t, c);
    for (const auto& tri : icon->triangles) batch_->Triangle(at(tri[0]), at(tri[1]), at(tri[2]), c);
  } else {
    batch_->RadialRect(min, max, c, 0, 0, f.radial, f.start, f.clockwise);
  }
}

void UiRenderer::DrawText(Text& text, glm::vec2 origin, glm::vec2 size, float scale, float alpha) {
  if (text.text.empty()) return;
  const TextLayoutResult& layout = text.Layout(size);
  const FontAtlas* marked = nullptr;
  for (const GlyphQuad& q : layout.quads) {
    if (!q.atlas) continue;
    // Marks when the atlas differs from the last quad's, not for each glyph; the mark is what
    // keeps a font from the sweep in Draw.
    if (q.atlas != marked) FontLibrary::MarkDrawn(marked = q.atlas);
    unsigned tex = glyphs_->Get(*q.atlas, q.page);
    // The batch takes texture 0 as flat and may bind the white texel for it, so a glyph without a
    // page texture is left out.
    if (!tex) continue;
    Color c = text.GlyphColor(q);
    c.a *= alpha;
    batch_->Glyph((origin + q.min) * scale, (origin + q.max) * scale, tex, q.uvMin, q.uvMax, c);
  }
}

}  // namespace velmora
