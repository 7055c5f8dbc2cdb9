/*
 * Finds the highest car id still traceable when the owned-cars file cannot be read. One pass
 * searches the damaged text for id keys and another takes ids from customisation file names; the
 * larger result wins, and 0 means neither found one.
 */
#include "game/shell/saves/CarIdRecovery.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <limits>

#include "engine/io/Files.h"

namespace velmora {
namespace {

constexpr std::string_view kSuffix = "_CarCustomization.json";

// The whole number at the start of text, if any, capped at the largest int.
int LeadingNumber(std::string_view text) {
  size_t n = 0;
  while (n < text.size() && std::isdigit(static_cast<unsigned char>(text[n]))) ++n;
  long long value = 0;
  // At most 12 digits are parsed, which fits a long long, and the cap follows: 3000000000 becomes
  // 2147483647. Text that starts with no digit, a minus sign included, gives 0.
  if (n == 0 || std::from_chars(text.data(), text.data() + std::min<size_t>(n, 12), value).ec != std::errc())
    return 0;
  return static_cast<int>(std::min<long long>(value, std::numeric_limits<int>::max()));
}

int HighestInText(std::string_view text) {
  int best = 0;
  // Plain text search is used because damaged text may not parse. The quotes belong to the key, so
  // a longer name that merely contains it does not match.
  for (std::string_view key : {"\"Car_ID_Count\"", "\"Player_CarID\"", "\"ActiveCarID\""})
    for (size_t at = text.find(key); at != std::string_view::npos; at = text.find(key, at + 1)) {
      size_t p = at + key.size();
      while (p < text.size() && (text[p] == ' ' || text[p] == ':' || text[p] == '\t' || text[p] == '\n')) ++p;
      best = std::max(best, LeadingNumber(text.substr(p)));
    }
  return best;
}

int HighestInNames(const std::string& folder) {
  int best = 0;
  for (const std::string& name : Files::ListFiles(folder)) {
    if (name.size() <= kSuffix.size() || !name.ends_with(kSuffix)) continue;
    const std::string_view head(name.data(), name.size() - kSuffix.size());
    // The last underscore is used, so a car name may contain some itself:
    // "my_car_12_CarCustomization.json" gives 12.
    const size_t underscore = head.rfind('_');
    if (underscore != std::string_view::npos) best = std::max(best, LeadingNumber(head.substr(underscore + 1)));
  }
  return best;
}

}  // namespace

int CarIdRecovery::HighestId(const std::string& unreadableText, const std::string& customisationFolder) {
  return std::max(HighestInText(unreadableText), HighestInNames(customisationFolder));
}

}  // namespace velmora
