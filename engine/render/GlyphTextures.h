#pragma once
#include <cstdint>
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
  // Deletes the textures of an atlas that is gone.
  void Forget(uint64_t atlas);

 private:
  struct Entry {
    unsigned texture = 0;
    int version = -1;
  };
  std::map<std::pair<uint64_t, int>, Entry> pages_;  // by atlas id and page
};

}  // namespace velmora
