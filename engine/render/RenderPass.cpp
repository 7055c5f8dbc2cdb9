/*
 * Keeps one list of live passes, maintained by their constructors and destructors, and hands out a
 * sorted copy for each stage.
 */
#include "engine/render/RenderPass.h"

#include <algorithm>

namespace velmora {

namespace {
std::vector<RenderPass*>& Live() {
  static std::vector<RenderPass*> passes;
  return passes;
}
}  // namespace

RenderPass::RenderPass(Stage stage, int order) : stage_(stage), order_(order) { Live().push_back(this); }

RenderPass::~RenderPass() { std::erase(Live(), this); }

std::vector<RenderPass*> RenderPass::Passes(Stage stage) {
  std::vector<RenderPass*> out;
  for (RenderPass* p : Live())
    if (p->stage() == stage) out.push_back(p);
  // Stable, so passes of equal order keep the order they were constructed in.
  std::stable_sort(out.begin(), out.end(), [](RenderPass* a, RenderPass* b) { return a->order() < b->order(); });
  return out;
}

}  // namespace velmora
