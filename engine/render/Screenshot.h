#pragma once
#include <cstdint>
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
  static bool pending() { return !pending_.empty(); }
  // Writes the asked files from the current back buffer; the window calls it.
  static void WritePending(int width, int height);

  // Reads the bound frame buffer; needs a current GL context.
  static Image Read(int width, int height);
  static bool WritePng(const std::string& path, const Image& image);
  // True when every pixel has the same colour.
  static bool IsBlank(const Image& image);

 private:
  static inline std::vector<std::string> pending_;
};

}  // namespace velmora
