/*
 * Finds font files by name, opens them once per name and size, and picks a face that has a wanted
 * character. The file cache, the open fonts and the marks of drawn atlases are function-local
 * statics shared by the static methods. ForChar goes through Exists and Get, which both rest on
 * FindFile. A font pointer stays valid until a Sweep finds its atlas unmarked, so MarkDrawn has to
 * be called between sweeps for a font that is to stay.
 */
#include "engine/text/FontLibrary.h"

#include <filesystem>
#include <map>
#include <memory>
#include <set>

#include "engine/core/Log.h"
#include "engine/text/Font.h"
#include "engine/text/TextLanguage.h"

namespace velmora {
namespace {

std::vector<std::string>& FolderList() {
  static std::vector<std::string> f{"/usr/share/fonts/truetype/noto", "/usr/share/fonts/opentype/noto",
                                    "/usr/share/fonts/truetype"};
  return f;
}

struct Loaded {
  // Owns the fonts; behind unique_ptr a Font keeps its address while other entries come and go.
  std::map<std::pair<std::string, int>, std::unique_ptr<Font>> fonts;
  std::set<const FontAtlas*> drawn;
  uint64_t generation = 0;
};

Loaded& State() {
  static Loaded loaded;
  return loaded;
}

std::map<std::string, std::string>& FileCache() {
  static std::map<std::string, std::string> files;
  return files;
}

// Font names are plain file stems; a name with a path in it finds nothing.
std::string FindFile(const std::string& name) {
  // Misses are cached too, as an empty path, so a missing font costs one search of the disk until
  // SetFolders clears the cache.
  if (auto it = FileCache().find(name); it != FileCache().end()) return it->second;
  std::string found;
  if (!name.empty() && name.find('/') == std::string::npos && name.find("..") == std::string::npos)
    for (const auto& folder : FolderList())
      for (const char* ext : {".ttf", ".otf"}) {
        std::filesystem::path p = std::filesystem::path(folder) / (name + ext);
        // The first hit wins: folders in their order, and .ttf before .otf within a folder.
        if (found.empty() && std::filesystem::exists(p)) found = p.string();
      }
  FileCache()[name] = found;
  return found;
}

bool IsArabicScript(char32_t c) {
  return (c >= 0x0600 && c <= 0x06FF) || (c >= 0x0750 && c <= 0x077F) || (c >= 0x08A0 && c <= 0x08FF) ||
         (c >= 0xFB50 && c <= 0xFDFF) || (c >= 0xFE70 && c <= 0xFEFF);
}

bool IsBoldName(const std::string& name) { return name.ends_with("-Bold"); }

std::string BoldName(const std::string& name) {
  const std::string regular = "-Regular";
  // "NotoSans-Regular" loses its last 8 characters and becomes "NotoSans-Bold"; a name without
  // that ending comes back unchanged.
  if (name.size() > regular.size() && name.ends_with(regular))
    return name.substr(0, name.size() - regular.size()) + "-Bold";
  return name;
}

// The family that draws a script for readers of a language: Urdu is read in Nastaliq.
std::string ScriptFamily(char32_t c, std::string_view language) {
  if (!IsArabicScript(c)) return "NotoSans";
  return TextLanguage::Primary(language) == "ur" ? "NotoNastaliqUrdu" : "NotoSansArabic";
}

}  // namespace

bool FontLibrary::Exists(const std::string& name) { return !FindFile(name).empty(); }

const std::vector<std::string>& FontLibrary::Folders() { return FolderList(); }

void FontLibrary::SetFolders(std::vector<std::string> folders) {
  FolderList() = std::move(folders);
  FileCache().clear();
}

Font* FontLibrary::Get(const std::string& name, int pixelSize) {
  auto& fonts = State().fonts;
  static std::set<std::string> reported;
  auto key = std::make_pair(name, pixelSize);
  if (auto it = fonts.find(key); it != fonts.end()) return it->second.get();
  std::string file = FindFile(name);
  std::unique_ptr<Font> font = file.empty() ? nullptr : Font::Open(file, pixelSize);
  if (!font) {
    if (reported.insert(name).second) Log::Warning("font \"", name, "\" not found; using ", kDefault);
    return name == kDefault ? nullptr : Get(kDefault, pixelSize);
  }
  return fonts.emplace(key, std::move(font)).first->second.get();
}

Font* FontLibrary::ForChar(const std::string& name, bool bold, char32_t c, int pixelSize, std::string_view language) {
  std::string wanted = bold && Exists(BoldName(name)) ? BoldName(name) : name;
  Font* f = Get(wanted, pixelSize);
  if (f && f->HasChar(c)) return f;
  // These draw nothing, so a missing glyph is no reason to change the font.
  if (c == U' ' || c == U'\n') return f;
  const std::string family = ScriptFamily(c, language);
  std::string script = family + ((bold || IsBoldName(name)) && Exists(family + "-Bold") ? "-Bold" : "-Regular");
  // Exists is asked first because Get would log a warning and return the default font for a
  // missing face.
  Font* s = Exists(script) ? Get(script, pixelSize) : nullptr;
  return s ? s : f;
}

void FontLibrary::MarkDrawn(const FontAtlas* atlas) { State().drawn.insert(atlas); }

std::vector<uint64_t> FontLibrary::Sweep() {
  Loaded& s = State();
  std::vector<uint64_t> freed;
  for (auto it = s.fonts.begin(); it != s.fonts.end();) {
    if (s.drawn.count(&it->second->atlas())) {
      ++it;
      continue;
    }
    // The id has to be read before erase, which destroys the font the atlas is reached through.
    freed.push_back(it->second->atlas().id());
    it = s.fonts.erase(it);
  }
  // Marks last for one interval only, so a font still in use must be marked again before the next
  // sweep.
  s.drawn.clear();
  if (!freed.empty()) ++s.generation;
  return freed;
}

uint64_t FontLibrary::generation() { return State().generation; }

std::string FontLibrary::CheckDefault() {
  std::string file = FindFile(kDefault);
  // Opening the font at 16 pixels tells a file that is there but unreadable from one that is
  // missing; the message below depends on which it was.
  if (!file.empty() && Get(kDefault, 16)) return {};
  std::string folders;
  for (const auto& folder : Folders()) folders += (folders.empty() ? "" : ", ") + folder;
  return std::string("the base font ") + kDefault + (file.empty() ? " is not in " + folders : " in " + file + " cannot be read") +
         "; install the Noto fonts (fonts-noto-core)";
}

}  // namespace velmora
