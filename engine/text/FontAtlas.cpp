#include "engine/text/FontAtlas.h"

#include <algorithm>
#include <cstring>

namespace velmora {

FontAtlas::Slot FontAtlas::Add(const uint8_t* bitmap, int width, int height, int pitch) {
  width = std::min(width, kPageSize - 2);
  height = std::min(height, kPageSize - 2);
  if (pages_.empty()) pages_.emplace_back();
  Page* p = &pages_.back();
  if (p->shelfX + width + 1 > kPageSize) {
    p->shelfX = 1;
    p->shelfY += p->shelfHeight + 1;
    p->shelfHeight = 0;
  }
  if (p->shelfY + height + 1 > kPageSize) {
    pages_.emplace_back();
    p = &pages_.back();
  }
  Slot s{static_cast<int>(pages_.size()) - 1, p->shelfX, p->shelfY, width, height};
  for (int row = 0; row < height; ++row)
    std::memcpy(&p->pixels[(s.y + row) * kPageSize + s.x], bitmap + row * pitch, width);
  p->shelfX += width + 1;
  p->shelfHeight = std::max(p->shelfHeight, height);
  ++p->version;
  return s;
}

}  // namespace velmora
