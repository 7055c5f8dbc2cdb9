#pragma once

namespace velmora::shaders {

// GLSL 3.30 core sources of the renderer's programs.
// Functions and uniforms every lit program shares (sky, ambient, fog, tone mapping, Output);
// RenderView::Apply sets its uniforms. Paste it after the version line.
extern const char* const kCommon;
extern const char* const kStandardVertex;
extern const char* const kStandardFragment;
// Given to the standard fragment source, it builds the program of the car paint surfaces.
extern const char* const kCarPaintDefine;
extern const char* const kShadowVertex;
extern const char* const kShadowFragment;
extern const char* const kSkyVertex;
extern const char* const kSkyFragment;
// Drawn with the sky's full-screen triangle.
extern const char* const kPostFragment;
extern const char* const kBloomDownFragment;
extern const char* const kBloomUpFragment;
extern const char* const kCompositeFragment;
extern const char* const kFxaaFragment;
extern const char* const kUiVertex;
extern const char* const kUiFragment;

}  // namespace velmora::shaders
