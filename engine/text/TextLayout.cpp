/*
 * Turns a label's settings into positioned glyph quads. Build parses the tags, splits the text at
 * newlines into paragraphs, and gives each code point a level, a script and a font. Measure shapes
 * a paragraph for its advances, BreakLines cuts it by them, and PlaceLine shapes each line again
 * in visual order with its baseline at y 0. Build then moves the finished lines into the rect,
 * which needs the total height first. Indices count code points with tags removed: within a
 * paragraph they start at 0, and Paragraph::offset leads back to the whole text.
 */
#include "engine/text/TextLayout.h"

#include <hb.h>

#include <algorithm>
#include <cmath>

#include "engine/text/Font.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/RichText.h"
#include "engine/text/TextLanguage.h"

namespace velmora {
namespace {

struct ShapedGlyph {
  unsigned index;
  int cluster;
  float advance, xOffset, yOffset;
};

std::vector<ShapedGlyph> Shape(const std::u32string& text, int lo, int hi, Font* font, bool rtl, hb_script_t script,
                               hb_language_t language) {
  hb_buffer_t* buf = hb_buffer_create();
  // The whole paragraph is passed with lo and hi marking the part to shape, so HarfBuzz sees the
  // neighbouring letters for joining, and clusters come back as indices into the paragraph.
  hb_buffer_add_utf32(buf, reinterpret_cast<const uint32_t*>(text.data()), static_cast<int>(text.size()),
                      static_cast<unsigned>(lo), hi - lo);
  hb_buffer_set_direction(buf, rtl ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
  hb_buffer_set_script(buf, script);
  hb_buffer_set_language(buf, language);
  hb_shape(font->shaper(), buf, nullptr, 0);
  unsigned n = 0;
  hb_glyph_info_t* info = hb_buffer_get_glyph_infos(buf, &n);
  hb_glyph_position_t* pos = hb_buffer_get_glyph_positions(buf, &n);
  std::vector<ShapedGlyph> out;
  out.reserve(n);
  // Positions are in 1/64 pixel. The arrays belong to the buffer, so they are copied before it is
  // destroyed.
  for (unsigned i = 0; i < n; ++i)
    out.push_back({info[i].codepoint, static_cast<int>(info[i].cluster), pos[i].x_advance / 64.0f,
                   pos[i].x_offset / 64.0f, pos[i].y_offset / 64.0f});
  hb_buffer_destroy(buf);
  return out;
}

// The script of every code point; digits, blanks and marks take the script of the letters
// around them (the one before, else the first after), as shaping wants whole runs.
std::vector<hb_script_t> Scripts(const std::u32string& text) {
  hb_unicode_funcs_t* unicode = hb_unicode_funcs_get_default();
  std::vector<hb_script_t> out(text.size());
  // HB_SCRIPT_INVALID marks neutrals with no letter before them. In "12 ab 3" the forward pass
  // gives the 3 the script of "ab", and the backward pass gives it to "12 "; text without letters
  // ends as COMMON.
  hb_script_t last = HB_SCRIPT_INVALID;
  for (size_t i = 0; i < text.size(); ++i) {
    hb_script_t s = hb_unicode_script(unicode, text[i]);
    const bool neutral = s == HB_SCRIPT_COMMON || s == HB_SCRIPT_INHERITED || s == HB_SCRIPT_UNKNOWN;
    if (!neutral) last = s;
    out[i] = neutral ? last : s;
  }
  hb_script_t next = HB_SCRIPT_COMMON;
  for (size_t i = text.size(); i-- > 0;) {
    if (out[i] == HB_SCRIPT_INVALID) out[i] = next;
    next = out[i];
  }
  return out;
}

bool IsBlank(char32_t c) { return c == U' ' || c == U'\t'; }

struct Paragraph {
  std::u32string text;
  int offset = 0;  // of its first code point in the whole styled text
  Bidi::Paragraph bidi;
  // One entry per code point of text, as with scripts; an entry is null when no font could be
  // loaded.
  std::vector<Font*> fonts;
  std::vector<hb_script_t> scripts;
  hb_language_t language = HB_LANGUAGE_INVALID;

  // Whether code points a and b can be shaped in one run.
  bool SameRun(size_t a, size_t b) const {
    // Colour is not compared, so a colour tag inside a word does not break its shaping. Bold does
    // break it when it leads to another font.
    return bidi.levels[a] == bidi.levels[b] && fonts[a] == fonts[b] && scripts[a] == scripts[b];
  }
};

// Logical runs of one level and one font, shaped; each code point's advance.
std::vector<float> Measure(const Paragraph& p) {
  // Indexed by logical position. A ligature's whole advance falls on the code point its cluster
  // names and the others stay 0, as do code points without a font.
  std::vector<float> adv(p.text.size(), 0.0f);
  for (size_t i = 0; i < p.text.size();) {
    size_t j = i + 1;
    while (j < p.text.size() && p.SameRun(i, j)) ++j;
    if (p.fonts[i])
      for (const ShapedGlyph& g : Shape(p.text, static_cast<int>(i), static_cast<int>(j), p.fonts[i],
                                        p.bidi.levels[i] % 2 == 1, p.scripts[i], p.language))
        adv[g.cluster] += g.advance;
    i = j;
  }
  return adv;
}

// Greedy breaks after blanks; a word wider than the line is cut where it overflows.
std::vector<std::pair<int, int>> BreakLines(const Paragraph& p, const std::vector<float>& adv, float width) {
  std::vector<std::pair<int, int>> lines;
  const int n = static_cast<int>(p.text.size());
  int start = 0;
  // The second condition gives an empty paragraph one line (0, 0), so blank lines keep their
  // height.
  while (start < n || lines.empty()) {
    if (width <= 0.0f) {
      lines.emplace_back(start, n);
      break;
    }
    float w = 0.0f;
    int lastBreak = -1, end = n;
    for (int i = start; i < n; ++i) {
      // Blanks never overflow; they hang past the edge. With advances of 10 and a width of 35, "ab
      // cd" breaks at the c (30 + 10 > 35) into (0, 3) and (3, 5). Requiring i > start puts at
      // least one code point on each line, or a glyph wider than the rect would loop forever.
      if (!IsBlank(p.text[i]) && w + adv[i] > width && i > start) {
        // With no blank behind it the word itself is cut: "abcd" at a width of 25 gives (0, 2) and
        // (2, 4).
        end = lastBreak > start ? lastBreak : i;
        break;
      }
      w += adv[i];
      if (IsBlank(p.text[i])) lastBreak = i + 1;
    }
    lines.emplace_back(start, end);
    start = end;
    if (start >= n) break;
  }
  return lines;
}

struct PlacedLine {
  std::vector<GlyphQuad> quads;
  std::u32string visual;
  float width = 0.0f, ascent = 0.0f, descent = 0.0f, height = 0.0f;
};

PlacedLine PlaceLine(Paragraph& p, const std::vector<CharStyle>& styles, int begin, int end, Font* primary) {
  PlacedLine line;
  // Trailing blanks are dropped from the drawn line, so they do not count in its width and cannot
  // shift centred or right-aligned text.
  int drawnEnd = end;
  while (drawnEnd > begin && IsBlank(p.text[drawnEnd - 1])) --drawnEnd;
  std::vector<int> order = Bidi::ReorderLine(p.text, p.bidi, begin, drawnEnd);
  // Starting from the label's own font gives an empty line its height and keeps a line in a
  // smaller fallback face from shrinking.
  if (primary) {
    line.ascent = primary->ascender();
    line.descent = primary->descender();
    line.height = primary->lineHeight();
  }
  float pen = 0.0f;
  for (size_t k = 0; k < order.size();) {
    const int first = order[k];
    const bool rtl = p.bidi.levels[first] % 2 == 1;
    size_t m = k + 1;
    // A run grows while its indices are adjacent in the reading direction, falling by 1 for right
    // to left.
    while (m < order.size() && order[m] == order[m - 1] + (rtl ? -1 : 1) &&
           p.SameRun(static_cast<size_t>(order[m]), static_cast<size_t>(first)))
      ++m;
    // Shape wants a logical range: a right-to-left run ordered 5, 4, 3 gives lo 3 and hi 6.
    const int lo = std::min(first, order[m - 1]), hi = std::max(first, order[m - 1]) + 1;
    for (size_t v = k; v < m; ++v) line.visual.push_back(p.text[order[v]]);
    Font* font = p.fonts[first];
    if (font) {
      line.ascent = std::max(line.ascent, font->ascender());
      // The smallest value is kept because descenders go below the baseline and count as negative
      // here.
      line.descent = std::min(line.descent, font->descender());
      line.height = std::max(line.height, font->lineHeight());
      for (const ShapedGlyph& g : Shape(p.text, lo, hi, font, rtl, p.scripts[first], p.language)) {
        const Font::Glyph& gl = font->GetGlyph(g.index);
        if (!gl.empty) {
          GlyphQuad q;
          q.atlas = &font->atlas();
          q.page = gl.slot.page;
          // y points up and the baseline is 0, so top is the upper edge and the bitmap's height is
          // taken off for the lower one.
          q.min = {pen + g.xOffset + gl.left, g.yOffset + gl.top - gl.slot.height};
          q.max = {q.min.x + gl.slot.width, g.yOffset + gl.top};
          // Read from the page itself, as an oversized glyph's page is not kPageSize wide.
          const float page = static_cast<float>(font->atlas().pages()[static_cast<size_t>(gl.slot.page)].size);
          q.uvMin = {gl.slot.x / page, gl.slot.y / page};
          q.uvMax = {(gl.slot.x + gl.slot.width) / page, (gl.slot.y + gl.slot.height) / page};
          q.source = p.offset + g.cluster;
          q.color = styles[q.source].color;
          q.tagged = styles[q.source].tagged;
          line.quads.push_back(q);
        }
        // Glyphs without a bitmap, such as spaces, still move the pen.
        pen += g.advance;
      }
    }
    k = m;
  }
  line.width = pen;
  return line;
}

}  // namespace

TextLayoutResult TextLayout::Build(const TextLayoutSettings& s) {
  TextLayoutResult result;
  // Fonts are kept per whole pixel size, so 36.4 uses 36; anything that rounds below 1 becomes 1.
  const int px = std::max(1, static_cast<int>(std::lround(s.fontSize)));
  Font* primary = FontLibrary::Get(s.font, px);
  StyledText styled = RichText::Parse(s.text, s.color, s.richText);
  const TextDirection direction = s.direction != TextDirection::Auto ? s.direction : TextLanguage::Direction(s.language);
  const hb_language_t language =
      s.language.empty() ? HB_LANGUAGE_INVALID : hb_language_from_string(s.language.c_str(), -1);

  std::vector<PlacedLine> lines;
  size_t start = 0;
  // The comparison includes the end, so empty text, or text after a final newline, still makes a
  // paragraph: "a\n" gives two lines.
  while (start <= styled.chars.size()) {
    size_t nl = styled.chars.find(U'\n', start);
    if (nl == std::u32string::npos) nl = styled.chars.size();
    Paragraph p;
    p.text = styled.chars.substr(start, nl - start);
    // Drops the first half of a CRLF. It is last in the paragraph, so the indices into styles stay
    // right.
    if (!p.text.empty() && p.text.back() == U'\r') p.text.pop_back();
    p.offset = static_cast<int>(start);
    p.bidi = Bidi::Analyse(p.text, direction);
    p.scripts = Scripts(p.text);
    p.language = language;
    for (size_t i = 0; i < p.text.size(); ++i)
      p.fonts.push_back(FontLibrary::ForChar(s.font, styled.styles[start + i].bold, p.text[i], px, s.language));
    std::vector<float> adv = Measure(p);
    for (auto [b, e] : BreakLines(p, adv, s.wrap ? s.size.x : 0.0f))
      lines.push_back(PlaceLine(p, styled.styles, b, e, primary));
    // When no newline was left, nl is the text's size and this step ends the loop.
    start = nl + 1;
  }

  float total = 0.0f;
  for (const PlacedLine& l : lines) {
    total += l.height;
    result.extent.x = std::max(result.extent.x, l.width);
  }
  result.extent.y = total;
  // The y of the block's upper edge. For a rect 100 high and 40 of text, top gives 100, middle
  // (100 + 40) / 2 = 70, and bottom 40, so the last line ends at 0.
  float top = s.vertical == 0 ? s.size.y : s.vertical == 1 ? (s.size.y + total) * 0.5f : total;
  for (PlacedLine& l : lines) {
    const float baseline = top - l.ascent;
    const float x = s.horizontal == 0 ? 0.0f : s.horizontal == 1 ? (s.size.x - l.width) * 0.5f : s.size.x - l.width;
    for (GlyphQuad& q : l.quads) {
      // PlaceLine measured from the line's left end and baseline; this moves the quad into the
      // rect.
      q.min += glm::vec2(x, baseline);
      q.max += glm::vec2(x, baseline);
      result.quads.push_back(q);
    }
    result.lines.push_back(std::move(l.visual));
    top -= l.height;
  }
  return result;
}

}  // namespace velmora
