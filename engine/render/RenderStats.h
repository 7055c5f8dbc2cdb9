#pragma once

namespace velmora {

// What the renderer did in the last frame, for benchmarks and the frame budget: draw calls and
// triangles sent (shadow maps and probes included), renderers left out by culling or level of
// detail, lamps lit, and the CPU time of culling and of submission up to the buffer swap. CPU time
// is the drawing thread's own: waits for the GPU (or for a software rasteriser's threads) are not in it.
struct RenderStats {
  int drawCalls = 0;
  int uiDrawCalls = 0;  // the UI's share of drawCalls
  long triangles = 0;
  int visibleRenderers = 0;
  int culledRenderers = 0;
  int instances = 0;
  int localLights = 0;
  double cullMs = 0;
  double submitMs = 0;  // everything else the renderer and the UI spent, to the swap

  // CPU time the calling thread has used, in milliseconds.
  static double ThreadCpuMs();
};

}  // namespace velmora
