/*
 * Builds a GL program from two sources and sets its uniforms by name. The constructor compiles,
 * links and leaves program_ at 0 on failure, which is what valid() reports. Set writes to
 * whichever program is current, so Use has to come first.
 */
#include "engine/render/Shader.h"

#include <epoxy/gl.h>
#include <glm/gtc/type_ptr.hpp>

#include <cstring>

#include "engine/core/Log.h"

namespace velmora {

namespace {
// Returns 0 after logging when the source does not compile. The defines are spliced in without
// copying the source: for "#version 330 core\n" the first part is 18 characters long, newline
// included, and the length -1 marks a part that ends at its null.
GLuint Compile(const std::string& name, GLenum kind, const char* source, const char* defines) {
  GLuint s = glCreateShader(kind);
  const char* const split = defines ? std::strchr(source, '\n') : nullptr;
  if (split) {
    const char* parts[3] = {source, defines, split + 1};
    const GLint lengths[3] = {static_cast<GLint>(split + 1 - source), -1, -1};
    glShaderSource(s, 3, parts, lengths);
  } else {
    glShaderSource(s, 1, &source, nullptr);
  }
  glCompileShader(s);
  GLint ok = 0;
  glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char log[2048];
    glGetShaderInfoLog(s, sizeof log, nullptr, log);
    Log::Error("shader \"", name, "\" does not compile: ", log);
    glDeleteShader(s);
    return 0;
  }
  return s;
}
}  // namespace

Shader::Shader(const std::string& name, const char* vertexSource, const char* fragmentSource, const char* defines)
    : name_(name) {
  GLuint vs = Compile(name, GL_VERTEX_SHADER, vertexSource, defines);
  GLuint fs = Compile(name, GL_FRAGMENT_SHADER, fragmentSource, defines);
  if (!vs || !fs) {
    if (vs) glDeleteShader(vs);
    if (fs) glDeleteShader(fs);
    return;
  }
  program_ = glCreateProgram();
  glAttachShader(program_, vs);
  glAttachShader(program_, fs);
  glLinkProgram(program_);
  // The shaders are still attached, so GL just marks them here and frees them with the program.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = 0;
  glGetProgramiv(program_, GL_LINK_STATUS, &ok);
  if (!ok) {
    char log[2048];
    glGetProgramInfoLog(program_, sizeof log, nullptr, log);
    Log::Error("shader \"", name, "\" does not link: ", log);
    glDeleteProgram(program_);
    program_ = 0;
  }
}

Shader::~Shader() {
  if (program_) glDeleteProgram(program_);
}

void Shader::Use() const { glUseProgram(program_); }

// A name the program does not use is remembered as -1, which glUniform calls ignore, so setting a
// uniform that one variant lacks does no harm.
int Shader::Location(const std::string& uniform) {
  auto it = locations_.find(uniform);
  if (it != locations_.end()) return it->second;
  int loc = glGetUniformLocation(program_, uniform.c_str());
  locations_[uniform] = loc;
  return loc;
}

void Shader::Set(const std::string& u, int v) { glUniform1i(Location(u), v); }
void Shader::Set(const std::string& u, float v) { glUniform1f(Location(u), v); }
void Shader::Set(const std::string& u, const glm::vec2& v) { glUniform2fv(Location(u), 1, glm::value_ptr(v)); }
void Shader::Set(const std::string& u, const glm::vec3& v) { glUniform3fv(Location(u), 1, glm::value_ptr(v)); }
void Shader::Set(const std::string& u, const glm::vec4& v) { glUniform4fv(Location(u), 1, glm::value_ptr(v)); }
void Shader::Set(const std::string& u, const glm::mat4& v) {
  glUniformMatrix4fv(Location(u), 1, GL_FALSE, glm::value_ptr(v));
}

}  // namespace velmora
