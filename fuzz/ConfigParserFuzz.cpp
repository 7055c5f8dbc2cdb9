/*
 * Writes each input to a file and reads it back through ConfigParser, as the parser takes a path
 * and not bytes. A ConfigParser::Error is an accepted outcome; a number that is not finite aborts
 * the run.
 */
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <string>

#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "game/cars/configs/ConfigParser.h"

// Any bytes as a config file: every setting is read as a number, a truth value and a vector;
// a number that comes back is finite.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using velmora::ConfigParser;
  // Made once per process. The persistent data path has to be set before the first parser is
  // built.
  static const std::string dir = [] {
    char tmpl[] = "/tmp/velmora-fuzz-XXXXXX";
    std::string d = mkdtemp(tmpl);
    velmora::Application::SetPersistentDataPath(d);
    velmora::Log::SetQuiet(true);
    return d;
  }();
  // The temporary stream closes at the end of this statement, so the bytes are on file before the
  // parser opens it, and trunc leaves nothing of a longer earlier input.
  std::ofstream(dir + "/input.json", std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data),
                                                                              static_cast<std::streamsize>(size));
  try {
    const ConfigParser p("/input", "json");
    for (const std::string& section : p.EnumSections())
      for (const std::string& key : p.EnumSection(section)) {
        if (!std::isfinite(p.ParseFloat(section, key, 0.0f))) std::abort();
        p.ParseInt(section, key, 0);
        p.ParseBool(section, key, false);
        // Caught per key, so one that is no vector does not end the walk over the rest.
        try {
          const glm::vec4 v = p.GetV4FSetting(section, key);
          for (int i = 0; i < 4; ++i)
            if (!std::isfinite(v[i])) std::abort();
          p.GetV3FSetting(section, key);
          p.GetV2FSetting(section, key);
        } catch (const ConfigParser::Error&) {
        }
      }
  } catch (const ConfigParser::Error&) {
  }
  return 0;
}
