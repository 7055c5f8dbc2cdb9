#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioClipRecipe.h"
#include "engine/reflect/Record.h"

namespace velmora {

// The game's clips by name, made from the recipes of the clip table "Audio/Clips" on first use
// and kept for the run.
class AudioClips {
 public:
  static constexpr const char* kTablePath = "Audio/Clips";

  // None, logged, when the table has no such clip.
  static std::shared_ptr<AudioClip> Get(const std::string& name);
  // Every clip name of the table, in its order.
  static std::vector<std::string> Names();
  // The table's recipes, in its order.
  static const std::vector<AudioClipRecipe>& Recipes();
  // Reads the text of a clip table; false when it is no table.
  static bool ParseTable(const std::string& text, std::vector<AudioClipRecipe>& clips);
};

}  // namespace velmora

namespace velmora::reflect {
// In documents a clip is its name in the clip table; null is no clip.
template <>
struct Codec<std::shared_ptr<AudioClip>> {
  static void Write(const std::shared_ptr<AudioClip>& c, Json& out);
  static bool Read(const Json& j, std::shared_ptr<AudioClip>& c, ReadContext*);
};
}  // namespace velmora::reflect
