/*
 * Turns what the driver reports into log errors by three routes: a debug callback that fires on
 * its own once Install has registered it, error flags that Check drains, and a completeness test
 * of the bound framebuffer. Install comes first, with a context current, and also discards flags
 * raised before it. Check and CheckFramebuffer add to one shared count, while messages from the
 * callback are logged without being counted.
 */
#include "engine/render/GlErrors.h"

#include <epoxy/gl.h>

#include "engine/core/Log.h"

namespace velmora {

namespace {

const char* ErrorName(GLenum e) {
  switch (e) {
    case GL_INVALID_ENUM: return "GL_INVALID_ENUM";
    case GL_INVALID_VALUE: return "GL_INVALID_VALUE";
    case GL_INVALID_OPERATION: return "GL_INVALID_OPERATION";
    case GL_INVALID_FRAMEBUFFER_OPERATION: return "GL_INVALID_FRAMEBUFFER_OPERATION";
    case GL_OUT_OF_MEMORY: return "GL_OUT_OF_MEMORY";
    default: return "unknown error";
  }
}

const char* StatusName(GLenum s) {
  switch (s) {
    case GL_FRAMEBUFFER_UNDEFINED: return "undefined";
    case GL_FRAMEBUFFER_INCOMPLETE_ATTACHMENT: return "an attachment is incomplete";
    case GL_FRAMEBUFFER_INCOMPLETE_MISSING_ATTACHMENT: return "nothing is attached";
    case GL_FRAMEBUFFER_INCOMPLETE_DRAW_BUFFER: return "a draw buffer has no attachment";
    case GL_FRAMEBUFFER_INCOMPLETE_READ_BUFFER: return "the read buffer has no attachment";
    case GL_FRAMEBUFFER_UNSUPPORTED: return "the attachments' formats are not supported together";
    case GL_FRAMEBUFFER_INCOMPLETE_MULTISAMPLE: return "the attachments' sample counts differ";
    // glCheckFramebufferStatus returns 0 when the call itself fails, and that ends up here.
    default: return "unknown status";
  }
}

void GLAPIENTRY OnDebugMessage(GLenum source, GLenum type, GLuint, GLenum severity, GLsizei, const GLchar* message,
                               const void*) {
  // Only what is wrong is worth a line: performance hints and notes would flood the log. Shaders
  // that don't compile are logged with their program's name already.
  if (type != GL_DEBUG_TYPE_ERROR && severity != GL_DEBUG_SEVERITY_HIGH) return;
  // A compiler message of type error passes the test above, so it takes this second one to drop
  // it.
  if (source == GL_DEBUG_SOURCE_SHADER_COMPILER) return;
  Log::Error("OpenGL: ", message);
}

}  // namespace

void GlErrors::Install(bool checks) {
  checks_ = checks;
  // Debug output is core from OpenGL 4.3, which epoxy reports as 43; an older context needs the
  // extension. With neither, no callback is registered.
  if (epoxy_gl_version() >= 43 || epoxy_has_gl_extension("GL_KHR_debug")) {
    glEnable(GL_DEBUG_OUTPUT);
    // Synchronous messages arrive inside the GL call that caused them, so a stack trace in the
    // callback leads to that call.
    if (checks) glEnable(GL_DEBUG_OUTPUT_SYNCHRONOUS);
    glDebugMessageCallback(OnDebugMessage, nullptr);
  }
  while (glGetError() != GL_NO_ERROR) {
  }
}

int GlErrors::Check(const char* where) {
  int found = 0;
  // A lost context can keep one flag raised for ever; a bounded drain can't hang the frame.
  for (GLenum e = glGetError(); e != GL_NO_ERROR && found < 16; e = glGetError()) {
    Log::Error("OpenGL error ", ErrorName(e), " in ", where);
    ++found;
  }
  // Two raised flags, say, give two log lines, a return of 2 and reported_ up by 2.
  reported_ += found;
  return found;
}

bool GlErrors::CheckFramebuffer(const std::string& name) {
  // GL_FRAMEBUFFER means the draw framebuffer here, so the caller must have bound the one that
  // name describes.
  GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
  if (status == GL_FRAMEBUFFER_COMPLETE) return true;
  Log::Error("framebuffer \"", name, "\" is incomplete: ", StatusName(status));
  ++reported_;
  return false;
}

}  // namespace velmora
