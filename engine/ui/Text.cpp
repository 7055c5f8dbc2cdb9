#include "engine/ui/Text.h"

#include "engine/core/ComponentRegistry.h"

namespace velmora {

VELMORA_COMPONENT(Text);

HorizontalAlignment Text::horizontalAlignment() const {
  return static_cast<HorizontalAlignment>(static_cast<int>(alignment) % 3);
}

void Text::SetHorizontalAlignment(HorizontalAlignment h) {
  int row = static_cast<int>(alignment) / 3;
  alignment = static_cast<TextAnchor>(row * 3 + static_cast<int>(h));
}

}  // namespace velmora
