/*
 * Turns the roster of cars into the JSON documents the game loads. The roster is read and checked,
 * the documents are made in memory as pairs of path and text, and these are then written into an
 * assets folder or compared with it. The roster's order carries meaning, since a car's place in it
 * becomes its catalogue index. Nothing is kept between calls; faults gather as lines in the
 * caller's list.
 */
#include "tools/cargen/CarGen.h"

#include <algorithm>
#include <filesystem>
#include <set>

#include "engine/io/Assets.h"
#include "engine/io/Files.h"
#include "engine/io/GeneratedFiles.h"
#include "engine/reflect/Fields.h"
#include "tools/cargen/AiCarTemplate.h"
#include "tools/cargen/CarDerivation.h"
#include "tools/cargen/CarTemplate.h"
#include "tools/cargen/ConfigSets.h"
#include "tools/cargen/TrafficCarTemplate.h"

namespace velmora {

namespace {

// One space of indent and a closing newline. A change here makes the documents already in the
// assets folder count as different.
std::string Document(const reflect::Json& doc) { return doc.dump(1) + "\n"; }

// A car document the generator makes: it carries a tuning record or an AI driver.
bool Generated(const std::string& text) {
  // The quotes are part of the search, so a longer type name that merely contains one of these is
  // no match. Car templates and their stock and race builds carry the first mark, drift builds the
  // second.
  return text.find("\"NewStockPerformanceData\"") != std::string::npos ||
         text.find("\"DriftingCar_PerformanceData\"") != std::string::npos ||
         text.find("\"Ai_Profile\"") != std::string::npos ||
         text.find("\"Ai_AutoDrive\"") != std::string::npos || text.find("\"TrafficCar\"") != std::string::npos;
}

}  // namespace

std::string CarGen::DefaultRoster() { return Assets::Root() + "/../tools/cargen/Roster.json"; }

// Gathers faults instead of stopping at the first; an unreadable file or a text that is no roster
// ends it early. The result is errors.empty(), so the list must come in empty: a line left from an
// earlier step would make a good roster fail.
bool CarGen::Load(const std::string& rosterFile, Roster& out, std::vector<std::string>& errors) {
  auto text = Files::ReadText(rosterFile, Files::kAssetLimit);
  if (!text) {
    errors.push_back(rosterFile + ": cannot be read");
    return false;
  }
  // Drops whatever roster the caller passed in before the file is read over it.
  out = Roster();
  // A value of the wrong kind or beyond its type is a fault of the roster, never quietly fitted.
  struct Report : reflect::ReadContext {
    std::vector<std::string>* errors;
    std::string file;
    void Problem(const std::string& field, const std::string& what) override { errors->push_back(file + ": " + field + " " + what); }
  } report;
  report.errors = &errors;
  report.file = rosterFile;
  if (!reflect::ReadText(*text, out, &report)) {
    errors.push_back(rosterFile + ": not a roster (a JSON object with ReferenceCar and Cars)");
    return false;
  }
  // Keyed as Brand/Name, the form ReferenceCar has, so one set finds both doubles and the
  // reference car. Two cars with the same key would claim the same file paths.
  std::set<std::string> names;
  for (const CarSpec& c : out.Cars) {
    for (const std::string& p : c.Problems()) errors.push_back(rosterFile + ": " + p);
    if (!names.insert(c.Brand + "/" + c.Name).second) errors.push_back(rosterFile + ": " + c.Brand + "/" + c.Name + " twice");
  }
  if (!names.count(out.ReferenceCar)) errors.push_back(rosterFile + ": the reference car " + out.ReferenceCar + " is not in it");
  std::set<std::string> classes;
  for (const SkillList& list : out.SkillLists) {
    for (const std::string& p : list.Problems()) errors.push_back(rosterFile + ": " + p);
    if (!classes.insert(list.Class).second) errors.push_back(rosterFile + ": skills of class " + list.Class + " twice");
  }
  // Needs the full set of classes, so it runs after the loop above. Generate stops at a car whose
  // class has no list.
  for (const CarSpec& c : out.Cars)
    if (!classes.count(c.Class)) errors.push_back(rosterFile + ": " + c.Brand + "/" + c.Name + ": no skills for its class");
  for (const std::string& p : out.Ranks.Problems()) errors.push_back(rosterFile + ": " + p);
  for (const std::string& p : out.Paints.Problems()) errors.push_back(rosterFile + ": " + p);
  for (const std::string& p : out.Skins.Problems()) errors.push_back(rosterFile + ": " + p);
  return errors.empty();
}

// Works in memory only. On failure it returns at once and out holds what was made up to then, so
// out is complete only after true. It looks up the skills and the reference car itself and does
// not rely on Load for them.
bool CarGen::Generate(const Roster& roster, std::vector<File>& out, std::vector<std::string>& errors) {
  out.clear();
  const CarSpec* reference = nullptr;
  for (size_t i = 0; i < roster.Cars.size(); ++i) {
    const CarSpec& c = roster.Cars[i];
    const auto skills = std::find_if(roster.SkillLists.begin(), roster.SkillLists.end(),
                                     [&c](const SkillList& list) { return list.Class == c.Class; });
    if (skills == roster.SkillLists.end()) {
      errors.push_back(c.Brand + "/" + c.Name + ": no skills for class " + c.Class);
      return false;
    }
    // The roster position i becomes the catalogue index, so moving a car within the roster changes
    // its documents and those of the cars it passes.
    out.push_back({CarTemplate::Path(c) + ".json", Document(CarTemplate::Car(c, static_cast<int>(i), *skills, roster.Skins.Prices(c)))});
    // Keeps a reference to c, not a copy, so the roster has to outlive it.
    const CarDerivation d(c);
    out.push_back({CarTemplate::BuildPath(c, "Manufacturer") + ".json", Document(CarTemplate::StockBuild("Manufacturer", d.Stock()))});
    out.push_back({CarTemplate::BuildPath(c, "Race") + ".json", Document(CarTemplate::StockBuild("Race", d.Race()))});
    out.push_back({CarTemplate::BuildPath(c, "Drift") + ".json", Document(CarTemplate::DriftBuild(c))});
    out.push_back({CarTemplate::StockRimPath(c) + ".json", Document(CarTemplate::StockRim())});
    out.push_back({AiCarTemplate::Path(c) + ".json", Document(AiCarTemplate::Car(c))});
    out.push_back({CarTemplate::Path(c) + " Components/Paint 0.json", Document(roster.Paints.Factory(c.Paint))});
    for (auto& [path, doc] : roster.Skins.Materials(c, static_cast<int>(i), CarTemplate::Path(c), roster.Paints)) out.push_back({path + ".json", Document(doc)});
    if (c.Brand + "/" + c.Name == roster.ReferenceCar) reference = &c;
  }
  if (!reference) {
    errors.push_back("no reference car " + roster.ReferenceCar);
    return false;
  }
  for (const CarSpec* c : TrafficCarTemplate::Models(roster.Cars))
    out.push_back({TrafficCarTemplate::Path(*c) + ".json", Document(TrafficCarTemplate::Car(*c))});
  for (bool earliest : {false, true})
    out.push_back({AiCarTemplate::OlderPath(*reference, earliest) + ".json",
                   Document(AiCarTemplate::OlderCar(*reference, earliest))});
  const CarDerivation d(*reference);
  // These come as finished text with their whole path, so neither Document nor a ".json" ending is
  // added.
  for (auto& [path, text] : ConfigSets::Files(d.Stock(), d.Drift())) out.push_back({path, text});
  out.push_back({RankCurve::kPath, Document(roster.Ranks.Table())});
  for (auto& [path, doc] : roster.Paints.Materials()) out.push_back({path + ".json", Document(doc)});
  out.push_back({std::string(SkinRange::kIcons) + ".json", Document(roster.Skins.Icons(roster.Cars))});
  return true;
}

bool CarGen::Write(const std::string& assets, const std::vector<File>& files, std::vector<std::string>& errors) {
  return GeneratedFiles::Write(assets, files, errors);
}

std::vector<std::string> CarGen::Check(const std::string& assets, const std::vector<File>& files) {
  std::vector<std::string> out = GeneratedFiles::Differences(assets, files);
  std::set<std::string> expected;
  for (const File& f : files) expected.insert(f.path);
  for (const char* folder : {CarTemplate::kFolder, AiCarTemplate::kFolder, TrafficCarTemplate::kFolder}) {
    // A folder that cannot be opened sets ec and its loop never starts, so a missing folder adds
    // no line here.
    std::error_code ec;
    const std::filesystem::path cars = std::filesystem::path(assets) / folder;
    for (auto it = std::filesystem::recursive_directory_iterator(cars, ec); !ec && it != decltype(it)(); it.increment(ec)) {
      if (!it->is_regular_file() || it->path().extension() != ".json") continue;
      // Relative and with forward slashes on every platform, the form the expected paths have.
      const std::string rel = std::filesystem::relative(it->path(), assets).generic_string();
      auto text = Files::ReadText(it->path().string(), Files::kAssetLimit);
      // Reported when the roster does not account for it and it bears a mark of the generator;
      // hand-made documents without one are passed over.
      if (!expected.count(rel) && text && Generated(*text)) out.push_back(rel + ": a car the roster no longer holds");
    }
  }
  // Puts both kinds of line in one order that does not depend on how the file system lists its
  // folders.
  std::sort(out.begin(), out.end());
  return out;
}

}  // namespace velmora
