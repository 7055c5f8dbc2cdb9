#pragma once
#include <glm/glm.hpp>

#include <cstdint>
#include <string>

namespace velmora {

// One event of the window system in a plain form: what the UI event system and the input
// layer read. Positions are screen pixels with the origin at the bottom left, y up. Touches
// arrive as touch events only (no emulated mouse events).
struct InputEvent {
  enum class Type {
    Quit,
    KeyDown,
    KeyUp,
    TextInput,
    MouseMove,
    MouseDown,
    MouseUp,
    MouseWheel,
    TouchDown,
    TouchMove,
    TouchUp,
    Resize,
    FocusLost,
    FocusGained,
  };
  Type type = Type::Quit;
  int32_t key = 0;       // layout key code (SDL keycode values)
  int32_t scancode = 0;  // physical key (SDL scancode values)
  uint16_t modifiers = 0;
  bool repeat = false;
  int button = 0;  // 1 left, 2 middle, 3 right
  int64_t fingerId = 0;
  glm::vec2 position{0.0f};
  glm::vec2 delta{0.0f};  // pointer motion, or wheel scroll (x right, y up)
  int width = 0, height = 0;  // Resize: the new drawable size
  std::string text;           // TextInput: UTF-8
};

}  // namespace velmora
