/*
 * Turns ini text into an ordered list of section, key and value entries, with a hash index from
 * each section and key to its position in that list. Names are put in upper case both when stored
 * and when looked up, so their case does not matter. The typed getters fetch raw text through
 * GetSetting and convert it on each call, falling back to a default or zero in most failure cases.
 * Edits change only the list and index in memory; the save methods turn the list back into text
 * and write it out.
 */
#include "game/cars/configs/ConfigParser.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>

#include "engine/core/Log.h"
#include "engine/io/Assets.h"
#include "engine/io/Files.h"
#include "engine/platform/Application.h"

namespace velmora {
namespace {

// The cast to unsigned char is needed because toupper is undefined for negative char values, which
// bytes above 127 can be.
std::string Upper(std::string s) {
  for (char& ch : s) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
  return s;
}

std::string Lower(std::string s) {
  for (char& ch : s) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  return s;
}

std::string Trim(const std::string& s) {
  const char* ws = " \t\r\n\v\f";
  const size_t b = s.find_first_not_of(ws);
  // Text that is empty or all blanks has no first character to keep, so it ends here before substr
  // could get npos as a start.
  if (b == std::string::npos) return "";
  return s.substr(b, s.find_last_not_of(ws) - b + 1);
}

// Accepts CR, LF and CRLF breaks, even mixed: "a\r\nb" gives "a" and "b". Blank lines come back as
// empty strings, and a last line without a break is kept.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> out;
  std::string cur;
  for (size_t i = 0; i < text.size(); ++i) {
    const char ch = text[i];
    if (ch == '\r' || ch == '\n') {
      out.push_back(cur);
      cur.clear();
      if (ch == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else {
      cur += ch;
    }
  }
  if (!cur.empty()) out.push_back(cur);
  return out;
}

}  // namespace

// Multiplication binds before the xor, so the section hash is scaled first and swapping section
// and key normally gives a different hash.
size_t ConfigParser::SectionPairHash::operator()(const SectionPair& p) const {
  return std::hash<std::string>()(p.Section) * 31u ^ std::hash<std::string>()(p.Key);
}

// A missing file is not an error: it leaves exist_ false and no entries, so getters fall back. A
// duplicate key does throw, and then no object is constructed.
ConfigParser::ConfigParser(const std::string& iniPath, const std::string& ext)
    : fullPath_(Application::persistentDataPath() + iniPath + "." + ext) {
  auto text = Files::ReadText(fullPath_);
  if (!text) {
    exist_ = false;
    Log::Warning("File Not Found! ", fullPath_);
    return;
  }
  exist_ = true;
  Read(*text);
}

void ConfigParser::Read(const std::string& raw) {
  std::string text = raw;
  // A UTF-8 byte order mark would otherwise stick to the first line and stop a header there from
  // being recognised.
  if (text.rfind("\xEF\xBB\xBF", 0) == 0) text.erase(0, 3);
  std::optional<std::string> section;
  for (const std::string& rawLine : Lines(text)) {
    std::string line = Trim(rawLine);
    // The cut comes before the header test, so a header followed by a comment still counts. It
    // applies anywhere in the line, so a value cannot contain commentChar.
    if (const size_t cut = line.find(static_cast<char>(commentChar)); cut != std::string::npos)
      line = Trim(line.substr(0, cut));
    if (line.empty()) continue;
    if (line.front() == '[' && line.back() == ']' && line.size() >= 2) {
      // Blanks inside the brackets are not trimmed and become part of the name. A repeated header
      // is added to sections_ again, while its keys join the earlier ones.
      section = Upper(line.substr(1, line.size() - 2));
      sections_.push_back(*section);
      continue;
    }
    // Only the first valueChar splits the line. Without one, substr takes the whole line as the
    // key and the value stays nullopt, which differs from the empty string left by a key with
    // nothing after valueChar.
    const size_t eq = line.find(static_cast<char>(valueChar));
    std::string key = Upper(Trim(line.substr(0, eq)));
    Value value;
    if (eq != std::string::npos) value = Trim(line.substr(eq + 1));
    // Keys ahead of the first header go under ROOT, which is not added to sections_.
    if (!section) section = "ROOT";
    SectionPair pair{*section, key};
    // Put would point the index at the second entry and leave the first in the list, so duplicates
    // are refused here.
    if (index_.count(pair))
      throw Error("duplicate key [" + pair.Section + "] " + pair.Key + " in " + fullPath_);
    Put(std::move(pair), std::move(value));
  }
}

// The pair must not be in the index yet. The size before appending is the position the new entry
// will take, and the index copies the pair before it is moved into the list.
void ConfigParser::Put(SectionPair pair, Value value) {
  index_[pair] = keyPairs_.size();
  keyPairs_.emplace_back(std::move(pair), std::move(value));
}

int ConfigParser::KeyPairsSectionCount(const std::string& sectionName) const {
  const std::string s = Upper(sectionName);
  return static_cast<int>(std::count_if(keyPairs_.begin(), keyPairs_.end(),
                                        [&](const auto& e) { return e.first.Section == s; }));
}

// Returns nullopt both for an absent key and for a key without a value. An empty setting name
// gives the text "NaN", which ToFloat and ToInt reject, so numeric getters end at their default.
ConfigParser::Value ConfigParser::GetSetting(const std::string& sectionName, const std::string& settingName) const {
  if (settingName.empty()) return std::string("NaN");
  auto it = index_.find(SectionPair{Upper(sectionName), Upper(settingName)});
  if (it == index_.end()) return std::nullopt;
  return keyPairs_[it->second].second;
}

ConfigParser::Value ConfigParser::ParseString(const std::string& sectionName, const std::string& settingName) const {
  return GetSetting(sectionName, settingName);
}

// The sign is taken off first and put back at the end. For "-1,200.5" the whole part "1,200"
// becomes "1200", the body is rejoined as "1200.5" and the result is -1200.5.
std::optional<float> ConfigParser::ToFloat(const std::string& raw) {
  std::string s = Trim(raw);
  if (s.empty()) return std::nullopt;
  bool negative = false;
  std::string body = s;
  if (body[0] == '+' || body[0] == '-') {
    negative = body[0] == '-';
    body.erase(0, 1);
  }
  // Commas group thousands in the whole part of the number.
  const size_t wholeEnd = body.find_first_of(".eE");
  std::string whole = body.substr(0, wholeEnd);
  // Commas are removed only before the point or exponent. One after the point stays and makes the
  // parse stop short, so "1.5,0" is refused.
  if (!whole.empty() && whole[0] == ',') return std::nullopt;
  whole.erase(std::remove(whole.begin(), whole.end(), ','), whole.end());
  body = whole + (wholeEnd == std::string::npos ? "" : body.substr(wholeEnd));
  // from_chars accepts a minus of its own, so without this test "--5" would pass as a number.
  if (body.empty() || !(std::isdigit(static_cast<unsigned char>(body[0])) || body[0] == '.')) return std::nullopt;
  // Words such as "nan" and "infinity" and numbers beyond a float's range are no numbers here:
  // a setting holds a finite value or none.
  float v = 0.0f;
  auto res = std::from_chars(body.data(), body.data() + body.size(), v, std::chars_format::general);
  // The parse must reach the end of the text, so "12rpm" gives no value rather than 12.
  if (res.ec != std::errc() || res.ptr != body.data() + body.size() || !std::isfinite(v)) return std::nullopt;
  return negative ? -v : v;
}

// Takes whole decimal numbers only: "+7" gives 7, while "7.0", "1,000" and values too large for an
// int give nullopt. The plus is removed because from_chars does not accept one.
std::optional<int> ConfigParser::ToInt(const std::string& raw) {
  std::string s = Trim(raw);
  if (!s.empty() && s[0] == '+') s.erase(0, 1);
  if (s.empty() || s[0] == '+') return std::nullopt;
  int v = 0;
  auto res = std::from_chars(s.data(), s.data() + s.size(), v);
  if (res.ec != std::errc() || res.ptr != s.data() + s.size()) return std::nullopt;
  return v;
}

float ConfigParser::ParseFloat(const std::string& sectionName, const std::string& settingName,
                               float defaultValue) const {
  const Value v = GetSetting(sectionName, settingName);
  if (!v) return defaultValue;
  const std::optional<float> f = ToFloat(*v);
  // A blank value takes the default silently; only text that fails to convert is worth a warning.
  if (!f && !Trim(*v).empty())
    Log::Warning(fullPath_, ": [", sectionName, "] ", settingName, " = \"", *v, "\" is not a finite number; ",
                 defaultValue, " is used");
  return f.value_or(defaultValue);
}

// Unlike ParseFloat, falls back to the default without logging when the text is not an integer.
int ConfigParser::ParseInt(const std::string& sectionName, const std::string& settingName, int defaultValue) const {
  const Value v = GetSetting(sectionName, settingName);
  if (!v) return defaultValue;
  return ToInt(*v).value_or(defaultValue);
}

// Only the words true and false count, in any case; "1" or "yes" gives the default.
bool ConfigParser::ParseBool(const std::string& sectionName, const std::string& settingName,
                             bool defaultValue) const {
  const Value v = GetSetting(sectionName, settingName);
  if (!v) return defaultValue;
  const std::string word = Lower(Trim(*v));
  if (word == "true") return true;
  if (word == "false") return false;
  return defaultValue;
}

// Reads "(a, b, ...)" into N floats. A missing key or too few parts is logged and gives nullopt,
// text without the outer parentheses gives nullopt silently, and a part that is not a number
// throws.
template <int N>
std::optional<std::vector<float>> ConfigParser::Vector(const std::string& sectionName,
                                                       const std::string& settingName) const {
  const Value v = GetSetting(sectionName, settingName);
  const std::string prefix = "Error in section " + sectionName + ", setting " + settingName;
  if (!v) {
    Log::Error(prefix, ". Not found! Returning zero.");
    return std::nullopt;
  }
  const std::string& text = *v;
  if (text.size() < 2 || text.front() != '(' || text.back() != ')') return std::nullopt;
  const std::string inner = text.substr(1, text.size() - 2);
  std::vector<std::string> parts;
  size_t start = 0;
  // Stops after N - 1 commas, leaving the rest as the last part. With N = 3, "(1, 2.5, 3)" gives
  // "1", " 2.5" and " 3"; ToFloat trims the blanks.
  while (static_cast<int>(parts.size()) < N - 1) {
    const size_t comma = inner.find(',', start);
    if (comma == std::string::npos) break;
    parts.push_back(inner.substr(start, comma - start));
    start = comma + 1;
  }
  parts.push_back(inner.substr(start));
  if (static_cast<int>(parts.size()) < N) {
    // Indexed by N, with two empty slots so that 2, 3 and 4 line up; a larger N would need another
    // entry.
    static const char* endings[] = {"", "", ". Got 1 values but requested 2 values! Returning zero.",
                                    ". Got 2 or less values but requested 3 values! Returning zero.",
                                    ". Got 3 or less values but requested 4 values! Returning zero."};
    Log::Error(prefix, endings[N]);
    return std::nullopt;
  }
  std::vector<float> out;
  for (const std::string& p : parts) {
    auto f = ToFloat(p);
    if (!f) throw Error("bad number \"" + p + "\" in [" + sectionName + "] " + settingName + " of " + fullPath_);
    out.push_back(*f);
  }
  return out;
}

// Zero stands in for a missing or malformed value, so the result cannot be told apart from a
// stored "(0, 0)". The three- and four-part getters do the same.
glm::vec2 ConfigParser::GetV2FSetting(const std::string& sectionName, const std::string& settingName) const {
  auto v = Vector<2>(sectionName, settingName);
  return v ? glm::vec2((*v)[0], (*v)[1]) : glm::vec2(0.0f);
}

glm::vec3 ConfigParser::GetV3FSetting(const std::string& sectionName, const std::string& settingName) const {
  auto v = Vector<3>(sectionName, settingName);
  return v ? glm::vec3((*v)[0], (*v)[1], (*v)[2]) : glm::vec3(0.0f);
}

glm::vec4 ConfigParser::GetV4FSetting(const std::string& sectionName, const std::string& settingName) const {
  auto v = Vector<4>(sectionName, settingName);
  return v ? glm::vec4((*v)[0], (*v)[1], (*v)[2], (*v)[3]) : glm::vec4(0.0f);
}

// Drops one leading separator from the local path and adds one to the root if needed: "/data" and
// "/cars" give "/data/cars".
std::string ConfigParser::GetFullPath(const std::string& localPath) {
  std::string root = Trim(Application::persistentDataPath());
  if (root.empty() || (root.back() != '/' && root.back() != '\\')) root += '/';
  std::string local = Trim(localPath);
  if (!local.empty() && (local[0] == '/' || local[0] == '\\')) local.erase(0, 1);
  return root + local;
}

std::vector<std::string> ConfigParser::EnumSection(const std::string& sectionName) const {
  const std::string s = Upper(sectionName);
  std::vector<std::string> out;
  for (const auto& e : keyPairs_)
    if (e.first.Section == s) out.push_back(e.first.Key);
  return out;
}

// Deleting first keeps one entry per section and key, but a replaced setting moves to the end of
// the list. The value is stored untrimmed.
void ConfigParser::AddSetting(const std::string& sectionName, const std::string& settingName,
                              const std::string& settingValue) {
  DeleteSetting(sectionName, settingName);
  Put(SectionPair{Upper(sectionName), Upper(settingName)}, settingValue);
}

void ConfigParser::AddSetting(const std::string& sectionName, const std::string& settingName) {
  DeleteSetting(sectionName, settingName);
  Put(SectionPair{Upper(sectionName), Upper(settingName)}, std::nullopt);
}

// Erasing shifts each later entry down by one, so the stored positions are stale and the index is
// rebuilt. With three entries, removing position 1 moves position 2 to 1. An absent key changes
// nothing.
void ConfigParser::DeleteSetting(const std::string& sectionName, const std::string& settingName) {
  auto it = index_.find(SectionPair{Upper(sectionName), Upper(settingName)});
  if (it == index_.end()) return;
  keyPairs_.erase(keyPairs_.begin() + static_cast<long>(it->second));
  index_.clear();
  for (size_t i = 0; i < keyPairs_.size(); ++i) index_[keyPairs_[i].first] = i;
}

// Sections come out in the order their first key appears in the list, each with its keys gathered
// together. Comments and sections without keys are not in the list, so they are lost on saving,
// and names are written in upper case.
std::string ConfigParser::SettingsText() const {
  std::vector<std::string> order;
  for (const auto& e : keyPairs_)
    if (std::find(order.begin(), order.end(), e.first.Section) == order.end()) order.push_back(e.first.Section);
  std::string out;
  for (const std::string& section : order) {
    out += "[" + section + "]\r\n";
    for (const auto& e : keyPairs_) {
      if (e.first.Section != section) continue;
      out += e.first.Key;
      // A key without a value is written bare, while an empty value gives "KEY=", which keeps the
      // two apart.
      if (e.second) out += "=" + *e.second;
      out += "\r\n";
    }
    out += "\r\n";
  }
  return out;
}

// Replaces the file at the path given on construction, and throws if the write fails.
void ConfigParser::SaveSettings() const {
  if (!Files::WriteAtomic(fullPath_, SettingsText())) throw Error("cannot write " + fullPath_);
}

// The path is built from Assets::Root(), not the persistent data path. fullPath_ does not change,
// so a later SaveSettings still writes the original file.
void ConfigParser::SaveSettingsToANewFile(const std::string& newFilePath) const {
  const std::string path = Assets::Root() + newFilePath + ".ini";
  if (!Files::WriteAtomic(path, SettingsText())) throw Error("cannot write " + path);
}

}  // namespace velmora
