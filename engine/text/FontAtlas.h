#pragma once
#include <cstdint>
#include <vector>

namespace velmora {

// Glyph bitmaps packed in rows onto square one-channel pages of kPageSize; a glyph larger than
// that gets a page of its own size, so it is drawn whole. The renderer uploads a page again
// whenever its version has moved on.
class FontAtlas {
 public:
  static constexpr int kPageSize = 1024;
  struct Page {
    int size = kPageSize;
    std::vector<uint8_t> pixels;
    int version = 0;
    int shelfX = 1, shelfY = 1, shelfHeight = 0;
  };
  struct Slot {
    int page = 0, x = 0, y = 0, width = 0, height = 0;
  };

  FontAtlas();
  // Copies a bitmap (rows of `pitch` bytes) into free space; a new page opens when one is full.
  Slot Add(const uint8_t* bitmap, int width, int height, int pitch);
  const std::vector<Page>& pages() const { return pages_; }
  // Never the same for two atlases of one run, so a texture cache can tell a new one from a freed one.
  uint64_t id() const { return id_; }

 private:
  int NewPage(int size);
  Slot Put(int page, int x, int y, const uint8_t* bitmap, int width, int height, int pitch);
  std::vector<Page> pages_;
  int filling_ = -1;  // the shared page glyphs are packed onto
  uint64_t id_;
};

}  // namespace velmora
