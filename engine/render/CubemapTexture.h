#pragma once

namespace velmora {

// A cube of six square faces that a camera-like view draws into one at a time, with mipmaps for
// blurrier reflections on rougher surfaces. Made and freed with the context that draws it.
class CubemapTexture {
 public:
  CubemapTexture(int size, bool hdr);
  ~CubemapTexture();
  CubemapTexture(const CubemapTexture&) = delete;
  CubemapTexture& operator=(const CubemapTexture&) = delete;

  int size() const { return size_; }
  bool hdr() const { return hdr_; }
  // False when the context that made it is gone or its framebuffer could not be made.
  bool valid() const;
  // Binds face 0 to 5 (+x, −x, +y, −y, +z, −z) for drawing, with its viewport.
  void BindFace(int face);
  // After the sixth face: the smaller levels, for sampling.
  void Finish();
  unsigned handle() const { return id_; }

 private:
  int size_;
  bool hdr_;
  unsigned id_ = 0, fbo_ = 0, depth_ = 0, context_ = 0;
  bool complete_ = false;
};

}  // namespace velmora
