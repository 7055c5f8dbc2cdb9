/*
 * Queues requests for the finished frame and serves them together from a single read-back.
 * CaptureScreenshot and CaptureAtEndOfFrame add to two static lists, and WritePending empties
 * both, turning the pixels from Read into files through WritePng or handing them to the callbacks.
 * The lists have no lock, so requests and WritePending belong on one thread.
 */
#include "engine/render/Screenshot.h"

#include <epoxy/gl.h>

#include <cstring>

#include "engine/core/Log.h"
#include "engine/render/GraphicsDevice.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

namespace velmora {

void Screenshot::CaptureScreenshot(const std::string& path) {
  if (!GraphicsDevice::available()) {
    Log::Warning("no window: screenshot ", path, " not taken");
    return;
  }
  paths_.push_back(path);
}

void Screenshot::CaptureAtEndOfFrame(std::function<void(const Image&)> fn) {
  if (!GraphicsDevice::available()) {
    fn(Image{});
    return;
  }
  callbacks_.push_back(std::move(fn));
}

// Both lists are moved out before anything runs, so a callback that asks for another capture
// queues it for the next call instead of growing the list being walked. The Image lives in this
// call, so a callback that needs it later has to copy it.
void Screenshot::WritePending(int width, int height) {
  if (!pending()) return;
  Image image = Read(width, height);
  auto paths = std::move(paths_);
  auto callbacks = std::move(callbacks_);
  paths_.clear();
  callbacks_.clear();
  for (const auto& path : paths) WritePng(path, image);
  for (auto& fn : callbacks) fn(image);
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
  // Bytes per row. With height 3, picture row 0 is copied from GL row 2.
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

std::vector<uint8_t> Screenshot::EncodePng(const Image& image) {
  std::vector<uint8_t> out;
  if (image.width <= 0 || image.height <= 0) return out;
  stbi_write_png_to_func(
      [](void* ctx, void* data, int size) {
        auto* o = static_cast<std::vector<uint8_t>*>(ctx);
        o->insert(o->end(), static_cast<uint8_t*>(data), static_cast<uint8_t*>(data) + size);
      },
      &out, image.width, image.height, 4, image.rgba.data(), image.width * 4);
  return out;
}

// Compares each pixel's three colour bytes with the first pixel's and ignores alpha; an image
// without a whole pixel counts as blank.
bool Screenshot::IsBlank(const Image& image) {
  if (image.rgba.size() < 4) return true;
  for (size_t i = 4; i < image.rgba.size(); i += 4)
    if (std::memcmp(&image.rgba[i], &image.rgba[0], 3) != 0) return false;
  return true;
}

}  // namespace velmora
