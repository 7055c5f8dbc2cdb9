#pragma once
#include <map>
#include <utility>

namespace velmora {

class FontAtlas;

// GL copies of the text layer's glyph atlas pages, sent again when a page's version moves on.
class GlyphTextures {
 public:
  GlyphTextures() = default;
  ~GlyphTextures();
  GlyphTextures(const GlyphTextures&) = delete;
  GlyphTextures& operator=(const GlyphTextures&) = delete;

  // The texture of one page; needs a current GL context.
  unsigned Get(const FontAtlas& atlas, int page);

 private:
  struct Entry {
    unsigned texture = 0;
    int version = -1;
  };
  std::map<std::pair<const FontAtlas*, int>, Entry> pages_;
};

}  // namespace velmora
