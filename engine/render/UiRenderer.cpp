#include "engine/render/UiRenderer.h"

namespace velmora {

UiRenderer::UiRenderer() = default;
UiRenderer::~UiRenderer() = default;
void UiRenderer::Draw(int, int) {}

}  // namespace velmora
