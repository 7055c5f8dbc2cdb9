#pragma once
#include <string>

namespace velmora {

// One quality level of the renderer: how far and how finely the sun's shadows reach, how many
// lamps light the scene at once, and whether cameras draw in high dynamic range.
struct QualityLevel {
  std::string name;
  int shadowResolution = 2048;  // texels per side of each cascade; 0: no sun shadows
  float shadowDistance = 300.0f;  // m from the camera
  int shadowCascades = 4;         // 1 to 4 slices of the view, finer near the camera
  int pixelLightCount = 16;       // point and spot lights drawn per frame at most
  bool supportsHDR = true;        // off: lit colours are tone mapped as they are drawn, with no bloom
};

}  // namespace velmora
