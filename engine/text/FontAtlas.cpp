/*
 * Packs glyph bitmaps into pages from left to right in shelves, moving down until a page is full.
 * Add picks the place, Put copies the pixels and raises the page's version, and only then does the
 * shelf position move on. A free row or column is kept between neighbours and along the page
 * edges.
 */
#include "engine/text/FontAtlas.h"

#include <algorithm>
#include <atomic>
#include <cstring>

namespace velmora {

FontAtlas::FontAtlas() {
  static std::atomic<uint64_t> next{1};
  id_ = next++;
}

int FontAtlas::NewPage(int size) {
  Page p;
  p.size = size;
  p.pixels.assign(static_cast<size_t>(size) * size, 0);
  pages_.push_back(std::move(p));
  return static_cast<int>(pages_.size()) - 1;
}

FontAtlas::Slot FontAtlas::Put(int page, int x, int y, const uint8_t* bitmap, int width, int height, int pitch) {
  Page& p = pages_[static_cast<size_t>(page)];
  for (int row = 0; row < height; ++row)
    std::memcpy(&p.pixels[static_cast<size_t>(y + row) * p.size + x], bitmap + static_cast<ptrdiff_t>(row) * pitch,
                static_cast<size_t>(width));
  ++p.version;
  return {page, x, y, width, height};
}

FontAtlas::Slot FontAtlas::Add(const uint8_t* bitmap, int width, int height, int pitch) {
  // The 2 is the border on both sides: a bitmap 1022 wide still fits a shared page, one 1023 wide
  // gets its own page of 1025, and filling_ stays as it was.
  if (width + 2 > kPageSize || height + 2 > kPageSize)
    return Put(NewPage(std::max(width, height) + 2), 1, 1, bitmap, width, height, pitch);
  if (filling_ < 0) filling_ = NewPage(kPageSize);
  Page* p = &pages_[static_cast<size_t>(filling_)];
  if (p->shelfX + width + 1 > kPageSize) {
    p->shelfX = 1;
    p->shelfY += p->shelfHeight + 1;
    p->shelfHeight = 0;
  }
  if (p->shelfY + height + 1 > kPageSize) {
    filling_ = NewPage(kPageSize);
    // NewPage can move the pages in memory, so the old pointer must not be used after it.
    p = &pages_[static_cast<size_t>(filling_)];
  }
  Slot s = Put(filling_, p->shelfX, p->shelfY, bitmap, width, height, pitch);
  p->shelfX += width + 1;
  p->shelfHeight = std::max(p->shelfHeight, height);
  return s;
}

}  // namespace velmora
