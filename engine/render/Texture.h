#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace velmora {

// An RGBA8 picture for materials and the UI, mipmapped when linearly filtered. Pixels stay on the
// CPU side until first drawn.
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
  // Negative values sharpen, positive ones blur (mipmapped textures only).
  float mipMapBias = 0.0f;
  // Leaves out the quality's mip limit of finest levels (material textures, not the UI's).
  bool followsMipmapLimit = false;

  // The GL texture name, uploaded when needed; needs a current context.
  virtual unsigned Handle();

  // Every texture alive now, in the order they were made.
  static const std::vector<Texture*>& Loaded();

 protected:
  void Release();
  // Sets the mip limit and bias when they changed; the texture stays bound when they did.
  void ApplyDetail();
  int width_, height_;
  unsigned id_ = 0, context_ = 0;

 private:
  std::vector<uint8_t> pixels_;
  bool changed_ = true;
  float appliedBias_ = 0.0f;
  int appliedLimit_ = 0;
};

}  // namespace velmora
