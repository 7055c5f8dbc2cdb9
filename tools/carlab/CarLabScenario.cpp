/*
 * Reads timed inputs from text into a list sorted by time, then plays them into the held inputs as
 * a run advances. Parsing tries out each value, so playback can apply the stored text without
 * handling errors. The cursor only moves forward, so times should be passed in rising order, and a
 * replay needs a scenario that has not been played.
 */
#include "tools/carlab/CarLabScenario.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <sstream>

#include "engine/io/Files.h"

namespace velmora {

bool CarLabScenario::Parse(const std::string& text, const std::string& file, CarLabScenario& out,
                           std::string& error) {
  out = CarLabScenario();
  std::istringstream lines(text);
  std::string line;
  for (int number = 1; std::getline(lines, line); ++number) {
    const auto fail = [&](const std::string& what) {
      error = file + ":" + std::to_string(number) + ": " + what;
      return false;
    };
    if (const size_t hash = line.find('#'); hash != std::string::npos) line.erase(hash);
    std::istringstream words(line);
    std::vector<std::string> w;
    for (std::string s; words >> s;) w.push_back(s);
    if (w.empty()) continue;
    if (w[0] != "at") return fail("a line reads \"at SECONDS INPUT VALUE ...\", not \"" + w[0] + " ...\"");
    char* end = nullptr;
    const float at = w.size() > 1 ? std::strtof(w[1].c_str(), &end) : 0.0f;
    // The word count is tested first because end is still null when the line is just "at".
    if (w.size() < 2 || *end != '\0' || !std::isfinite(at) || at < 0.0f)
      return fail("\"" + (w.size() > 1 ? w[1] : std::string()) + "\" is not a time in seconds");
    // "at 2 throttle 1" is four words and each further pair keeps the count even.
    if (w.size() < 4 || w.size() % 2 != 0) return fail("each input needs a value");
    // A throwaway that only tests the pairs, starting afresh on each line.
    CarLabInputs check;
    for (size_t i = 2; i + 1 < w.size(); i += 2) {
      std::string why;
      if (!check.Set(w[i], w[i + 1], why)) return fail(why);
      out.changes_.push_back({at, w[i], w[i + 1]});
    }
  }
  // Stability decides ties: of two changes to one input at the same time, the later in the file
  // wins.
  std::stable_sort(out.changes_.begin(), out.changes_.end(),
                   [](const Change& a, const Change& b) { return a.at < b.at; });
  return true;
}

bool CarLabScenario::Load(const std::string& path, CarLabScenario& out, std::string& error) {
  // A folder, pipe or device is no scenario; reading one would play nothing or never end.
  const auto text = Files::ReadText(path, Files::kScriptLimit);
  if (!text) {
    error = path + ": cannot read the scenario file (a file of at most 1 MB)";
    return false;
  }
  return Parse(*text, path, out, error);
}

void CarLabScenario::PlayUntil(float time, CarLabInputs& inputs) {
  std::string unused;
  // The slack of 0.0001 s lets a change at 0.06 play when the float time lands just below it.
  for (; next_ < changes_.size() && changes_[next_].at <= time + 1e-4f; ++next_)
    inputs.Set(changes_[next_].input, changes_[next_].value, unused);
}

}  // namespace velmora
