#pragma once
#include <cstdint>
#include <vector>

namespace velmora {

// Glyph bitmaps packed in rows onto square one-channel pages. The renderer uploads a page
// again whenever its version has moved on.
class FontAtlas {
 public:
  static constexpr int kPageSize = 1024;
  struct Page {
    std::vector<uint8_t> pixels = std::vector<uint8_t>(kPageSize * kPageSize, 0);
    int version = 0;
    int shelfX = 1, shelfY = 1, shelfHeight = 0;
  };
  struct Slot {
    int page = 0, x = 0, y = 0, width = 0, height = 0;
  };

  // Copies a bitmap (rows of `pitch` bytes) into free space; a new page opens when one is full.
  Slot Add(const uint8_t* bitmap, int width, int height, int pitch);
  const std::vector<Page>& pages() const { return pages_; }

 private:
  std::vector<Page> pages_;
};

}  // namespace velmora
