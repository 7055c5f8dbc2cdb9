#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace velmora {

// Pictures of the rendered frame: read back from the window's back buffer and written as PNG.
class Screenshot {
 public:
  struct Image {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;  // rows from the top
  };

  // Asks for the frame being drawn to be written to the file once it is complete (at the end
  // of the frame, before it is shown). Without a window nothing is written.
  static void CaptureScreenshot(const std::string& path);
  // Hands the frame being drawn to fn once it is complete; without a window at once, with an
  // empty image.
  static void CaptureAtEndOfFrame(std::function<void(const Image&)> fn);
  static bool pending() { return !paths_.empty() || !callbacks_.empty(); }
  // Serves the requests from the current back buffer; the window calls it.
  static void WritePending(int width, int height);

  // Reads the bound frame buffer; needs a current GL context.
  static Image Read(int width, int height);
  static bool WritePng(const std::string& path, const Image& image);
  // The PNG file's bytes; empty for an empty image.
  static std::vector<uint8_t> EncodePng(const Image& image);
  // True when every pixel has the same colour.
  static bool IsBlank(const Image& image);

 private:
  static inline std::vector<std::string> paths_;
  static inline std::vector<std::function<void(const Image&)>> callbacks_;
};

}  // namespace velmora
