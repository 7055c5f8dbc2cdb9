/*
 * Checks the recipes of the clip table and, when a folder is given, renders them to WAV files
 * there. Arguments are settled and the folder made first, then the table is read whole, then each
 * chosen recipe goes through check, synthesis and write. A bad recipe or a failed write is
 * reported and counted but does not stop the loop, so one run names them all.
 */
#include "tools/clipsynth/ClipSynthTool.h"

#include <cctype>

#include "engine/audio/AudioClips.h"
#include "engine/audio/ClipSynth.h"
#include "engine/io/Assets.h"
#include "engine/io/Files.h"
#include "tools/clipsynth/WavFile.h"

namespace velmora {

const char* ClipSynthTool::Usage() {
  return "clipsynth [--out DIR] [--only NAME]\n"
         "  Checks every recipe of the clip table Audio/Clips; with --out writes each clip as DIR/NAME.wav.\n";
}

std::string ClipSynthTool::FileName(const std::string& clip) {
  std::string name;
  // The unsigned char matters, since isalnum is undefined for negative values. Slashes and dots
  // become dashes too, so "ui/click.1" gives "ui-click-1.wav", directly in the output folder.
  for (unsigned char c : clip) name += std::isalnum(c) || c == '-' || c == '_' ? static_cast<char>(c) : '-';
  return name + ".wav";
}

int ClipSynthTool::Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  std::string folder, only;
  for (size_t i = 0; i < args.size(); ++i) {
    const bool valued = args[i] == "--out" || args[i] == "--only";
    if (!valued || i + 1 >= args.size()) {
      err << "clipsynth: " << (valued ? "no value for " : "unknown argument ") << args[i] << "\n" << Usage();
      return 2;
    }
    std::string& target = args[i] == "--out" ? folder : only;
    // Steps over the value as well; a repeated option keeps its last one.
    target = args[++i];
  }
  if (!folder.empty() && !Files::CreateDirectories(folder)) {
    err << "clipsynth: cannot make the folder " << folder << "\n";
    return 2;
  }
  // Read here rather than through the game's cache, whose failure is only a log line.
  std::vector<AudioClipRecipe> recipes;
  const auto table = Assets::ReadText(AudioClips::kTablePath);
  if (!table || !AudioClips::ParseTable(*table, recipes)) {
    err << "clipsynth: the clip table " << AudioClips::kTablePath << " is missing or does not parse\n";
    return 1;
  }
  int bad = 0, seen = 0;
  for (const AudioClipRecipe& r : recipes) {
    if (!only.empty() && r.name != only) continue;
    ++seen;
    // Synthesis below is reached only by a recipe with no problem reported.
    if (std::string problem = ClipSynth::Problem(r); !problem.empty()) {
      err << "clipsynth: " << r.name << ": " << problem << "\n";
      ++bad;
      continue;
    }
    if (folder.empty()) continue;
    const std::string path = folder + "/" + FileName(r.name);
    if (!WavFile::Write(path, *ClipSynth::Make(r))) {
      err << "clipsynth: cannot write " << path << "\n";
      ++bad;
      continue;
    }
    out << path << "\n";
  }
  // Without this a misspelt --only would end with 0, having checked nothing.
  if (!only.empty() && seen == 0) {
    err << "clipsynth: no clip " << only << " in the table\n";
    return 1;
  }
  return bad ? 1 : 0;
}

}  // namespace velmora
