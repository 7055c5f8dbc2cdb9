/*
 * Turns action-set text into linked maps, actions and bindings, and passes switching and lookups
 * down to the maps. Parsing fills the declared fields through the record reader, then walks the
 * bindings to derive what a frame needs: parsed controls, composite sides and mode flags. Faults
 * are gathered along the way, and a single one discards the whole set.
 */
#include "engine/input/InputActionAsset.h"

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/io/Assets.h"
#include "engine/reflect/Codecs.h"

namespace velmora {
namespace {

// Writes out only on success; where names the action in the error text.
void ResolveControl(const std::string& path, InputControlPath& out, const std::string& where,
                    std::vector<std::string>& errors) {
  if (path.empty()) return;  // an empty binding reads nothing
  auto p = InputControlPath::Parse(path);
  if (!p || !Input::KnowsControl(*p)) {
    errors.push_back(where + ": unknown control \"" + path + "\"");
    return;
  }
  out = *p;
}

}  // namespace

std::unique_ptr<InputActionAsset> InputActionAsset::Parse(const std::string& text, std::vector<std::string>& errors) {
  auto asset = std::make_unique<InputActionAsset>();
  if (!reflect::ReadText(text, *asset)) {
    errors.push_back("not a JSON object");
    return nullptr;
  }
  for (auto& map : asset->maps) {
    for (auto& action : map.actions) {
      // Set before path() is called, since the path includes the map's name. The pointer leads
      // into the maps vector, so resizing that vector would leave it dangling, while moving the
      // returned unique_ptr does not.
      action.map_ = &map;
      std::string where = action.path();
      if (action.type != "Button" && action.type != "Value" && action.type != "PassThrough")
        errors.push_back(where + ": unknown action type \"" + action.type + "\"");
      for (auto& b : action.bindings) {
        if (b.isComposite()) {
          if (b.composite != "2DVector") errors.push_back(where + ": unknown composite \"" + b.composite + "\"");
          if (b.mode != "DigitalNormalized" && b.mode != "Digital" && b.mode != "Analog")
            errors.push_back(where + ": unknown composite mode \"" + b.mode + "\"");
          // "Digital" leaves both flags false, which means pressed or not, without scaling.
          b.analog = b.mode == "Analog";
          b.normalized = b.mode == "DigitalNormalized";
          for (auto& part : b.parts) {
            using Side = InputBinding::Part::Side;
            // A name that matches no side becomes None, which the next check reports.
            part.side = part.part == "up"     ? Side::Up
                        : part.part == "down"  ? Side::Down
                        : part.part == "left"  ? Side::Left
                        : part.part == "right" ? Side::Right
                                               : Side::None;
            if (part.side == Side::None) errors.push_back(where + ": unknown composite part \"" + part.part + "\"");
            ResolveControl(part.path, part.control, where, errors);
          }
        } else {
          ResolveControl(b.path, b.control, where, errors);
        }
      }
    }
  }
  // Entries already in the caller's list count too, so it has to be empty on entry.
  if (!errors.empty()) return nullptr;
  return asset;
}

std::unique_ptr<InputActionAsset> InputActionAsset::Load(const std::string& packagedPath) {
  auto text = Assets::ReadText(packagedPath);
  if (!text) {
    Log::Error("input actions \"", packagedPath, "\" are missing from the assets");
    return nullptr;
  }
  std::vector<std::string> errors;
  auto asset = Parse(*text, errors);
  for (const auto& e : errors) Log::Error("input actions \"", packagedPath, "\": ", e);
  return asset;
}

void InputActionAsset::Enable() {
  for (auto& m : maps) m.Enable();
}

void InputActionAsset::Disable() {
  for (auto& m : maps) m.Disable();
}

InputActionMap* InputActionAsset::FindActionMap(const std::string& mapName) {
  for (auto& m : maps)
    if (m.name == mapName) return &m;
  return nullptr;
}

// Splits at the first slash: "Vehicle/Throttle" looks for "Throttle" in "Vehicle" alone and does
// not fall back to other maps.
InputAction* InputActionAsset::FindAction(const std::string& nameOrPath) {
  size_t slash = nameOrPath.find('/');
  if (slash != std::string::npos) {
    InputActionMap* m = FindActionMap(nameOrPath.substr(0, slash));
    return m ? m->FindAction(nameOrPath.substr(slash + 1)) : nullptr;
  }
  for (auto& m : maps)
    if (InputAction* a = m.FindAction(nameOrPath)) return a;
  return nullptr;
}

}  // namespace velmora
