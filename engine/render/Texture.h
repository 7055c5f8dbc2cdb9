#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace velmora {

// An RGBA8 picture for materials and the UI. Pixels stay on the CPU side until first drawn.
class Texture {
 public:
  Texture(std::string name, int width, int height, std::vector<uint8_t> rgba = {});
  virtual ~Texture();
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  const std::string name;
  int width() const { return width_; }
  int height() const { return height_; }
  // Replaces the pixels (rows from the bottom, 4 bytes each).
  void SetPixels(std::vector<uint8_t> rgba);
  bool linearFilter = true;

  // The GL texture name, uploaded when needed; needs a current context.
  virtual unsigned Handle();

 protected:
  void Release();
  int width_, height_;
  unsigned id_ = 0, context_ = 0;

 private:
  std::vector<uint8_t> pixels_;
  bool changed_ = true;
};

}  // namespace velmora
