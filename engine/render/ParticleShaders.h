#pragma once

namespace velmora::shaders {

// GLSL 3.30 core sources of the particle sprites.
extern const char* const kParticleVertex;
extern const char* const kParticleFragment;

}  // namespace velmora::shaders
