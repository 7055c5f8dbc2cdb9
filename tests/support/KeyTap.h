#pragma once
#include <string>

#include "engine/input/Keyboard.h"
#include "engine/platform/InputEvents.h"

// A key pressed and let go within one frame, as the next frame's input sees it.
inline void PushKeyTap(const std::string& key) {
  for (bool down : {true, false}) {
    velmora::InputEvent e;
    e.type = down ? velmora::InputEvent::Type::KeyDown : velmora::InputEvent::Type::KeyUp;
    e.scancode = velmora::Keyboard::ScancodeOf(key);
    velmora::InputEvents::Push(e);
  }
}
