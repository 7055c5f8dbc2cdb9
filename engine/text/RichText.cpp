/*
 * Splits label text into tags and visible characters. Parse and MapOutsideTags share one scheme:
 * bytes gather in a plain buffer, ReadTag is tried at each '<', and a recognised tag flushes the
 * buffer before it takes effect. Scanning by bytes works because '<' never occurs inside a
 * multi-byte UTF-8 sequence. Parse turns tags into styles, while MapOutsideTags copies them
 * through unchanged.
 */
#include "engine/text/RichText.h"

#include <cctype>
#include <optional>

#include "engine/text/Utf8.h"

namespace velmora {
namespace {

std::optional<Color> ParseColor(std::string_view v) {
  if (!v.empty() && (v.front() == '"' || v.front() == '\'') && v.size() >= 2) v = v.substr(1, v.size() - 2);
  static const std::pair<const char*, Color> names[] = {
      {"white", Color::white()}, {"black", Color::black()}, {"red", Color::red()},
      {"green", Color::green()}, {"blue", Color::blue()},   {"yellow", Color::yellow()},
      {"grey", Color::gray()},   {"gray", Color::gray()},   {"orange", Color(1.0f, 0.647f, 0.0f)}};
  for (auto& [n, c] : names)
    if (v == n) return c;
  if (v.size() != 7 && v.size() != 9) return std::nullopt;
  if (v[0] != '#') return std::nullopt;
  unsigned x = 0;
  for (char ch : v.substr(1)) {
    if (!std::isxdigit(static_cast<unsigned char>(ch))) return std::nullopt;
    x = x * 16 + static_cast<unsigned>(std::isdigit(static_cast<unsigned char>(ch)) ? ch - '0'
                                                                                      : (std::tolower(ch) - 'a' + 10));
  }
  // Six digits get an opaque alpha: "#ff8000" becomes 0xFF8000FF, which is red 1, green 128/255,
  // blue 0 and alpha 1.
  if (v.size() == 7) x = (x << 8) | 0xFFu;
  return Color(((x >> 24) & 0xFF) / 255.0f, ((x >> 16) & 0xFF) / 255.0f, ((x >> 8) & 0xFF) / 255.0f,
               (x & 0xFF) / 255.0f);
}

enum class TagKind { None, ColorOpen, ColorClose, BoldOpen, BoldClose };
struct Tag {
  TagKind kind = TagKind::None;
  size_t length = 0;
  Color color;
};

// A recognised tag starting at s[0] ('<'), or kind None.
Tag ReadTag(std::string_view s) {
  size_t end = s.find('>');
  if (end == std::string_view::npos) return {};
  std::string_view body = s.substr(1, end - 1);
  Tag t;
  // Counts both brackets, so a caller can skip the tag by adding it to its position.
  t.length = end + 1;
  if (body == "b") t.kind = TagKind::BoldOpen;
  else if (body == "/b") t.kind = TagKind::BoldClose;
  else if (body == "/color") t.kind = TagKind::ColorClose;
  else if (body.starts_with("color=")) {
    if (auto c = ParseColor(body.substr(6))) {
      t.kind = TagKind::ColorOpen;
      t.color = *c;
    }
  }
  // A failed match also drops the length. The caller then treats '<' as text and moves on one
  // byte, so in "<3 <b>" the real tag is still found.
  return t.kind == TagKind::None ? Tag{} : t;
}

}  // namespace

StyledText RichText::Parse(std::string_view utf8, Color base, bool rich) {
  StyledText out;
  // The bottom entry is the label's colour and is never popped, so back() is always valid and a
  // size above 1 means a tag is open.
  std::vector<Color> colors{base};
  int bold = 0;
  std::string plain;
  auto flush = [&] {
    if (plain.empty()) return;
    std::u32string cps = Utf8::Decode(plain);
    out.chars += cps;
    // One style per decoded code point keeps styles the same length as chars; TextLayout indexes
    // both alike.
    out.styles.insert(out.styles.end(), cps.size(), CharStyle{colors.back(), bold > 0, colors.size() > 1});
    plain.clear();
  };
  for (size_t i = 0; i < utf8.size();) {
    if (rich && utf8[i] == '<') {
      Tag t = ReadTag(utf8.substr(i));
      if (t.kind != TagKind::None) {
        // Text gathered so far belongs to the old style, so it must go out before the colour stack
        // or bold count changes.
        flush();
        switch (t.kind) {
          // The tag's alpha is multiplied by the label's, so a label at half opacity fades its
          // tagged words too.
          case TagKind::ColorOpen: colors.push_back(Color(t.color.r, t.color.g, t.color.b, t.color.a * base.a)); break;
          case TagKind::ColorClose: if (colors.size() > 1) colors.pop_back(); break;
          // A count rather than a flag, so in "<b>a<b>b</b>c</b>" the c stays bold; a surplus
          // closing tag is ignored.
          case TagKind::BoldOpen: ++bold; break;
          case TagKind::BoldClose: if (bold > 0) --bold; break;
          case TagKind::None: break;
        }
        i += t.length;
        continue;
      }
    }
    plain.push_back(utf8[i++]);
  }
  // Text after the last tag is still waiting in the buffer.
  flush();
  return out;
}

std::string RichText::MapOutsideTags(std::string_view utf8, const std::function<char32_t(char32_t)>& fn) {
  std::string out;
  std::string plain;
  auto flush = [&] {
    std::u32string mapped;
    for (char32_t c : Utf8::Decode(plain))
      if (char32_t m = fn(c)) mapped.push_back(m);
    out += Utf8::Encode(mapped);
    plain.clear();
  };
  for (size_t i = 0; i < utf8.size();) {
    if (utf8[i] == '<') {
      Tag t = ReadTag(utf8.substr(i));
      if (t.kind != TagKind::None) {
        flush();
        // Copied byte for byte, without passing through fn.
        out.append(utf8.substr(i, t.length));
        i += t.length;
        continue;
      }
    }
    plain.push_back(utf8[i++]);
  }
  flush();
  return out;
}

}  // namespace velmora
