#pragma once
#include <glm/glm.hpp>

#include <string>
#include <unordered_map>

namespace velmora {

// A linked GL program with its uniform locations looked up once per name.
class Shader {
 public:
  // Defines ("#define NAME\n" lines) go after each source's first line, its version line, so one
  // source builds several programs.
  Shader(const std::string& name, const char* vertexSource, const char* fragmentSource,
         const char* defines = nullptr);
  ~Shader();
  Shader(const Shader&) = delete;
  Shader& operator=(const Shader&) = delete;

  bool valid() const { return program_ != 0; }
  void Use() const;
  int Location(const std::string& uniform);
  void Set(const std::string& uniform, int v);
  void Set(const std::string& uniform, float v);
  void Set(const std::string& uniform, const glm::vec2& v);
  void Set(const std::string& uniform, const glm::vec3& v);
  void Set(const std::string& uniform, const glm::vec4& v);
  void Set(const std::string& uniform, const glm::mat4& v);

 private:
  std::string name_;
  unsigned program_ = 0;
  std::unordered_map<std::string, int> locations_;
};

}  // namespace velmora
