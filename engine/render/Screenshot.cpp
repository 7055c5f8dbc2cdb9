#include "engine/render/Screenshot.h"

#include <epoxy/gl.h>

#include <cstring>

#include "engine/core/Log.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

namespace velmora {

void Screenshot::CaptureScreenshot(const std::string& path) { pending_.push_back(path); }

void Screenshot::WritePending(int width, int height) {
  if (pending_.empty()) return;
  Image image = Read(width, height);
  for (const auto& path : pending_) WritePng(path, image);
  pending_.clear();
}

Screenshot::Image Screenshot::Read(int width, int height) {
  Image image;
  image.width = width;
  image.height = height;
  std::vector<uint8_t> raw(static_cast<size_t>(width) * height * 4);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, raw.data());
  // GL reads from the bottom row; pictures start at the top.
  image.rgba.resize(raw.size());
  size_t row = static_cast<size_t>(width) * 4;
  for (int y = 0; y < height; ++y)
    std::memcpy(&image.rgba[static_cast<size_t>(y) * row], &raw[static_cast<size_t>(height - 1 - y) * row], row);
  // The window's alpha is not part of the picture.
  for (size_t i = 3; i < image.rgba.size(); i += 4) image.rgba[i] = 255;
  return image;
}

bool Screenshot::WritePng(const std::string& path, const Image& image) {
  if (image.width <= 0 || image.height <= 0 ||
      !stbi_write_png(path.c_str(), image.width, image.height, 4, image.rgba.data(), image.width * 4)) {
    Log::Error("screenshot could not be written to ", path);
    return false;
  }
  Log::Info("screenshot written to ", path);
  return true;
}

bool Screenshot::IsBlank(const Image& image) {
  if (image.rgba.size() < 4) return true;
  for (size_t i = 4; i < image.rgba.size(); i += 4)
    if (std::memcmp(&image.rgba[i], &image.rgba[0], 3) != 0) return false;
  return true;
}

}  // namespace velmora
