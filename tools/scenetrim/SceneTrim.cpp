/*
 * Finds the objects of one hierarchy that match an object of another by name and local position,
 * and cuts them out of a JSON document. Trim works on a copy: it collects the kept hierarchy's
 * names and positions, marks the matches, erases them, then searches what is left for strings that
 * point into the erased paths. The copy replaces the document when no problem was found. Run wraps
 * this for the command line, reading the file, listing the paths and writing the result on
 * request.
 */
#include "tools/scenetrim/SceneTrim.h"

#include <cmath>
#include <algorithm>
#include <optional>
#include <utility>

#include <glm/glm.hpp>

#include "engine/io/Files.h"
#include "engine/reflect/Fields.h"

namespace velmora {

namespace {

using Json = reflect::Json;

// The slash makes whole names count: A/B/C is inside A/B, but A/Bc is not.
bool Inside(const std::string& path, const std::string& root) {
  return path == root || path.rfind(root + "/", 0) == 0;
}

// A missing name reads as an empty one, so two nameless objects have equal names and their
// positions decide.
std::string NameOf(const Json& object) {
  const auto it = object.find("name");
  return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// An object's local position; none when it is not three finite numbers, so it never matches.
std::optional<glm::vec3> LocalPosition(const Json& object) {
  const auto it = object.find("position");
  // An object without a position counts as standing at its parent's origin, so it matches one that
  // spells out three zeros.
  if (it == object.end()) return glm::vec3(0.0f);
  if (!it->is_array() || it->size() != 3) return std::nullopt;
  glm::vec3 p;
  for (int i = 0; i < 3; ++i) {
    const Json& v = (*it)[static_cast<size_t>(i)];
    if (!v.is_number() || !std::isfinite(v.get<double>())) return std::nullopt;
    p[i] = v.get<float>();
  }
  return p;
}

// The pointer leads into the document itself, so edits through it change the document.
Json* Children(Json& object, const char* key) {
  const auto it = object.find(key);
  return it != object.end() && it->is_array() ? &*it : nullptr;
}

// The object at a path of names, the first of each name; null when there is none.
Json* At(Json& document, const std::string& path) {
  // For A/B the first round looks for A among the top objects, the second for B among A's
  // children, where end reaches the path's size and B is returned. There is no going back: when
  // the first A has no B, a second A is not tried.
  Json* list = Children(document, "objects");
  Json* found = nullptr;
  size_t start = 0;
  while (list && start <= path.size()) {
    const size_t end = std::min(path.find('/', start), path.size());
    const std::string name = path.substr(start, end - start);
    found = nullptr;
    for (Json& o : *list)
      if (o.is_object() && NameOf(o) == name) {
        found = &o;
        break;
      }
    if (!found || end == path.size()) return found;
    list = Children(*found, "children");
    start = end + 1;
  }
  return nullptr;
}

// Holds no path, so an object can match one at another depth or under another parent.
struct Spot {
  std::string name;
  glm::vec3 position;
};

// An object without a usable position adds no spot, but its children are still collected.
void Collect(const Json& object, std::vector<Spot>& spots) {
  if (const std::optional<glm::vec3> p = LocalPosition(object)) spots.push_back({NameOf(object), *p});
  if (const auto it = object.find("children"); it != object.end() && it->is_array())
    for (const Json& child : *it)
      if (child.is_object()) Collect(child, spots);
}

// Compares squared distances, which saves the root: 0.000005 apart gives 2.5e-11 and matches,
// 0.00002 gives 4e-10 and does not. Components play no part in it.
bool Duplicates(const Json& object, const std::vector<Spot>& kept) {
  const std::optional<glm::vec3> p = LocalPosition(object);
  if (!p) return false;
  const std::string name = NameOf(object);
  for (const Spot& s : kept) {
    const glm::vec3 d = s.position - *p;
    if (s.name == name && glm::dot(d, d) < SceneTrim::kSameSpot) return true;
  }
  return false;
}

// Stays usable while other marks are erased, because no marked object lies below another and so no
// erase destroys a list that is still needed.
struct Mark {
  Json* list;
  size_t index;
};

// A duplicate goes with everything below it, so nothing below it is looked at.
void Find(Json& list, size_t index, const std::string& path, const std::vector<Spot>& kept, std::vector<Mark>& marks,
          std::vector<std::string>& paths) {
  Json& object = list[index];
  if (Duplicates(object, kept)) {
    // Marks and paths grow together, in document order, which the erasing in Trim relies on.
    marks.push_back({&list, index});
    paths.push_back(path);
    return;
  }
  if (Json* children = Children(object, "children"))
    for (size_t i = 0; i < children->size(); ++i)
      if ((*children)[i].is_object()) Find(*children, i, path + "/" + NameOf((*children)[i]), kept, marks, paths);
}

// Component fields that still name a removed object (or something below it).
void Dangling(const Json& value, const std::string& owner, const std::vector<std::string>& removed,
              std::vector<std::string>& problems) {
  // Any string counts, whatever its field is for, as nothing here tells a path from other text.
  // Lists and objects are searched to their full depth, by value and not by key.
  if (value.is_string()) {
    for (const std::string& r : removed)
      if (Inside(value.get<std::string>(), r)) problems.push_back(owner + " still refers to " + value.get<std::string>());
  } else if (value.is_structured()) {
    for (const Json& v : value) Dangling(v, owner, removed, problems);
  }
}

// Meant for the document after the erasing, so references held by the removed objects themselves
// don't count. The path is built up on the way down to name the owner in the message.
void References(const Json& object, const std::string& path, const std::vector<std::string>& removed,
                std::vector<std::string>& problems) {
  if (const auto it = object.find("components"); it != object.end()) Dangling(*it, path, removed, problems);
  if (const auto it = object.find("children"); it != object.end() && it->is_array())
    for (const Json& child : *it)
      if (child.is_object()) References(child, path + "/" + NameOf(child), removed, problems);
}

}  // namespace

SceneTrim::Result SceneTrim::Trim(Json& document, const std::string& keep, const std::string& from) {
  Result result;
  // Tested both ways, since either may lie within the other: A and A/B overlap, A/B and A/C do
  // not.
  if (Inside(keep, from) || Inside(from, keep)) {
    result.problems.push_back("the hierarchies " + keep + " and " + from + " overlap: every object would match itself");
    return result;
  }
  Json trimmed = document;
  const Json* kept = At(trimmed, keep);
  Json* cut = At(trimmed, from);
  // Both lookups are reported before returning, so two wrong paths show up in one run.
  if (!kept) result.problems.push_back("no object at " + keep);
  if (!cut) result.problems.push_back("no object at " + from);
  if (!result.problems.empty()) return result;
  std::vector<Spot> spots;
  Collect(*kept, spots);
  // The root of `from` is looked at in its own list, like every object below it.
  const size_t slash = from.rfind('/');
  // For Old/Part the list is Old's children; a path without a slash is a top object's. The parent
  // lookup can't give null, as the search for cut already went through it.
  Json* list = slash == std::string::npos ? Children(trimmed, "objects") : Children(*At(trimmed, from.substr(0, slash)), "children");
  std::vector<Mark> marks;
  // Compares addresses rather than names, because siblings may share a name and the mark needs the
  // index of this very object.
  for (size_t i = 0; list && i < list->size(); ++i)
    if (&(*list)[i] == cut) Find(*list, i, from, spots, marks, result.removed);
  // Last first, so the places of those before stay right.
  for (auto m = marks.rbegin(); m != marks.rend(); ++m) m->list->erase(m->index);
  for (const Json& top : trimmed["objects"])
    if (top.is_object()) References(top, NameOf(top), result.removed, result.problems);
  // With a problem the removed paths stay in the result although the document still has those
  // objects, so callers must look at problems first.
  if (result.problems.empty()) document = std::move(trimmed);
  return result;
}

const char* SceneTrim::Usage() {
  return "scenetrim --keep PATH --from PATH [--write] FILE\n"
         "  Lists the objects under --from (itself included) that duplicate one under --keep: the same\n"
         "  name at the same local position (exit 1 when there are any). With --write, the file is\n"
         "  written again without them (re-indented); nothing is written when a kept object would\n"
         "  still refer to one of them.\n";
}

int SceneTrim::Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  std::string keep, from, file;
  bool write = false;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // A --keep or --from in last place has no value and ends up in the branch for unexpected
    // arguments, as does a second file name.
    if ((a == "--keep" || a == "--from") && i + 1 < args.size()) {
      (a == "--keep" ? keep : from) = args[++i];
    } else if (a == "--write") {
      write = true;
    } else if (file.empty() && a.rfind("--", 0) != 0) {
      file = a;
    } else {
      err << "scenetrim: unexpected " << a << "\n" << Usage();
      return 2;
    }
  }
  if (keep.empty() || from.empty() || file.empty()) {
    err << Usage();
    return 2;
  }
  const std::optional<std::string> text = Files::ReadText(file, Files::kAssetLimit);
  Json document = text ? reflect::ParseJson(*text) : Json(nullptr);
  // The order matters: the brackets on a document that is not const would add a missing key, so
  // contains is asked first. A file that can't be read arrives here as null and fails the first
  // test.
  if (!document.is_object() || !document.contains("objects") || !document["objects"].is_array()) {
    err << "scenetrim: " << file << " is not a readable scene or template document\n";
    return 1;
  }
  const Result result = Trim(document, keep, from);
  for (const std::string& p : result.problems) err << "scenetrim: " << p << "\n";
  if (!result.problems.empty()) return 1;
  for (const std::string& r : result.removed) out << r << "\n";
  // Without --write, finding duplicates gives 1, so the tool can serve as a check. With it, a file
  // that has none is left alone and not even re-indented.
  if (!write || result.removed.empty()) return result.removed.empty() ? 0 : 1;
  if (!Files::WriteAtomic(file, document.dump(1) + "\n")) {
    err << "scenetrim: cannot write " << file << "\n";
    return 1;
  }
  return 0;
}

}  // namespace velmora
