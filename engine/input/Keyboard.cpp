/*
 * Keeps key state by SDL scancode and translates binding names to scancodes through one table. Key
 * events update the held state and mark new presses; the marks last until the next frame start,
 * while held keys stay down until released. Queries by name go through the table, and queries by
 * scancode skip it.
 */
#include "engine/input/Keyboard.h"

#include <SDL2/SDL_scancode.h>

#include <map>

namespace velmora {
namespace {

const std::map<std::string, int>& KeyNames() {
  // Built once, on the first lookup, and constant afterwards.
  static const std::map<std::string, int> names = [] {
    std::map<std::string, int> m = {
        {"enter", SDL_SCANCODE_RETURN},        {"escape", SDL_SCANCODE_ESCAPE},
        {"space", SDL_SCANCODE_SPACE},         {"tab", SDL_SCANCODE_TAB},
        {"backspace", SDL_SCANCODE_BACKSPACE}, {"delete", SDL_SCANCODE_DELETE},
        {"leftShift", SDL_SCANCODE_LSHIFT},    {"rightShift", SDL_SCANCODE_RSHIFT},
        {"leftCtrl", SDL_SCANCODE_LCTRL},      {"rightCtrl", SDL_SCANCODE_RCTRL},
        {"leftAlt", SDL_SCANCODE_LALT},        {"rightAlt", SDL_SCANCODE_RALT},
        {"upArrow", SDL_SCANCODE_UP},          {"downArrow", SDL_SCANCODE_DOWN},
        {"leftArrow", SDL_SCANCODE_LEFT},      {"rightArrow", SDL_SCANCODE_RIGHT},
        {"digit0", SDL_SCANCODE_0},            {"home", SDL_SCANCODE_HOME},
        {"end", SDL_SCANCODE_END},             {"insert", SDL_SCANCODE_INSERT},
        {"pageUp", SDL_SCANCODE_PAGEUP},       {"pageDown", SDL_SCANCODE_PAGEDOWN},
        {"minus", SDL_SCANCODE_MINUS},         {"equals", SDL_SCANCODE_EQUALS},
        {"numpadPlus", SDL_SCANCODE_KP_PLUS},  {"numpadMinus", SDL_SCANCODE_KP_MINUS},
        {"numpadEnter", SDL_SCANCODE_KP_ENTER}, {"numpad0", SDL_SCANCODE_KP_0},
    };
    for (char c = 'a'; c <= 'z'; ++c) m[std::string(1, c)] = SDL_SCANCODE_A + (c - 'a');
    // SDL orders the digits 1 to 9 and then 0, so "digit5" is SDL_SCANCODE_1 + 4 and zero needs
    // its own entry above. The keypad follows the same order.
    for (int d = 1; d <= 9; ++d) m["digit" + std::to_string(d)] = SDL_SCANCODE_1 + (d - 1);
    for (int d = 1; d <= 9; ++d) m["numpad" + std::to_string(d)] = SDL_SCANCODE_KP_1 + (d - 1);
    for (int f = 1; f <= 12; ++f) m["f" + std::to_string(f)] = SDL_SCANCODE_F1 + (f - 1);
    return m;
  }();
  return names;
}

}  // namespace

void Keyboard::SetKey(int scancode, bool down) {
  // The arrays do not check their index, so codes outside them are dropped here.
  if (scancode < 0 || scancode >= static_cast<int>(keys_.size())) return;
  auto i = static_cast<size_t>(scancode);
  // Must run before the held state is overwritten: a repeated down event for a held key then marks
  // no new press. A release leaves the mark in place.
  if (down && !keys_[i]) downThisFrame_[i] = true;
  keys_[i] = down;
}

bool Keyboard::GetKeyDown(const std::string& keyName) const {
  int sc = ScancodeOf(keyName);
  // Table scancodes stay below the array's 512 entries, so only -1 has to be ruled out.
  return sc >= 0 && downThisFrame_[static_cast<size_t>(sc)];
}

bool Keyboard::AnyKeyDown() const {
  for (bool d : downThisFrame_)
    if (d) return true;
  return false;
}

bool Keyboard::IsPressed(int scancode) const {
  return scancode >= 0 && scancode < static_cast<int>(keys_.size()) && keys_[static_cast<size_t>(scancode)];
}

int Keyboard::ScancodeOf(const std::string& keyName) {
  auto it = KeyNames().find(keyName);
  return it == KeyNames().end() ? -1 : it->second;
}

}  // namespace velmora
