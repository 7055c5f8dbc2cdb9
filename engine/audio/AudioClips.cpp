/*
 * Turns clip names into shared clips. Get looks among the clips already made, then searches the
 * table, which Table loads through ParseTable, and has ClipSynth generate the samples. The codec
 * writes a clip as its name and reads it back through Get, so loading a document can synthesise
 * sound.
 */
#include "engine/audio/AudioClips.h"

#include <map>

#include "engine/audio/AudioClipRecipe.h"
#include "engine/audio/ClipSynth.h"
#include "engine/core/Log.h"
#include "engine/io/Assets.h"
#include "engine/reflect/Fields.h"

namespace velmora {
namespace {

struct ClipTable {
  std::vector<AudioClipRecipe> clips;
  VELMORA_FIELDS(ClipTable, clips)
};

// The static is filled once, so a table that fails to load stays empty for the run and later
// lookups find nothing.
const ClipTable& Table() {
  static const ClipTable table = [] {
    ClipTable t;
    auto text = Assets::ReadText(AudioClips::kTablePath);
    if (!text || !AudioClips::ParseTable(*text, t.clips))
      Log::Error("the clip table \"", AudioClips::kTablePath, "\" is missing or does not parse");
    return t;
  }();
  return table;
}

}  // namespace

std::shared_ptr<AudioClip> AudioClips::Get(const std::string& name) {
  static std::map<std::string, std::shared_ptr<AudioClip>> made;
  if (auto it = made.find(name); it != made.end()) return it->second;
  // With duplicate names the first recipe wins.
  for (const auto& r : Table().clips) {
    if (r.name != name) continue;
    auto clip = ClipSynth::Make(r);
    if (!clip) Log::Error("audio clip \"", name, "\" cannot be made: ", ClipSynth::Problem(r));
    // A null is kept too, so a recipe that cannot be made is tried and logged once. An unknown
    // name is not kept and logs on each call.
    made[name] = clip;
    return clip;
  }
  Log::Error("no audio clip \"", name, "\" in \"", kTablePath, "\"");
  return nullptr;
}

std::vector<std::string> AudioClips::Names() {
  std::vector<std::string> out;
  for (const auto& r : Table().clips) out.push_back(r.name);
  return out;
}

const std::vector<AudioClipRecipe>& AudioClips::Recipes() { return Table().clips; }

// Parses into a local table so that a failed read leaves clips as it was.
bool AudioClips::ParseTable(const std::string& text, std::vector<AudioClipRecipe>& clips) {
  ClipTable t;
  if (!reflect::ReadText(text, t)) return false;
  clips = std::move(t.clips);
  return true;
}

}  // namespace velmora

namespace velmora::reflect {

void Codec<std::shared_ptr<AudioClip>>::Write(const std::shared_ptr<AudioClip>& c, Json& out) {
  out = c ? Json(c->name()) : Json(nullptr);
}

bool Codec<std::shared_ptr<AudioClip>>::Read(const Json& j, std::shared_ptr<AudioClip>& c, ReadContext*) {
  if (j.is_null()) {
    c.reset();
    return true;
  }
  if (!j.is_string()) return false;
  c = AudioClips::Get(j.get<std::string>());
  return c != nullptr;
}

}  // namespace velmora::reflect
