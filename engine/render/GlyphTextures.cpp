/*
 * Keeps one GL texture per atlas page, made on the first Get and refilled when the page's version
 * differs from the one last sent. Get, Forget and the destructor make GL calls on the same map of
 * names, so the context that made the textures must be current.
 */
#include "engine/render/GlyphTextures.h"

#include <epoxy/gl.h>

#include "engine/text/FontAtlas.h"

namespace velmora {

GlyphTextures::~GlyphTextures() {
  for (auto& [key, e] : pages_) glDeleteTextures(1, &e.texture);
}

void GlyphTextures::Forget(uint64_t atlas) {
  // Keys sort by atlas, then page, so one atlas's pages lie together from page 0 on.
  for (auto it = pages_.lower_bound({atlas, 0}); it != pages_.end() && it->first.first == atlas;) {
    glDeleteTextures(1, &it->second.texture);
    it = pages_.erase(it);
  }
}

unsigned GlyphTextures::Get(const FontAtlas& atlas, int page) {
  if (page < 0 || page >= static_cast<int>(atlas.pages().size())) return 0;
  const FontAtlas::Page& p = atlas.pages()[static_cast<size_t>(page)];
  Entry& e = pages_[{atlas.id(), page}];
  if (!e.texture) {
    glGenTextures(1, &e.texture);
    glBindTexture(GL_TEXTURE_2D, e.texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  }
  if (e.version != p.version) {
    glBindTexture(GL_TEXTURE_2D, e.texture);
    // Rows are one byte per pixel with no padding; under the default alignment of 4, a page 30
    // pixels wide would be read as rows of 32 bytes.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // Page rows run from the top, as do the glyphs' texture coordinates.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, p.size, p.size, 0, GL_RED, GL_UNSIGNED_BYTE, p.pixels.data());
    e.version = p.version;
  }
  return e.texture;
}

}  // namespace velmora
