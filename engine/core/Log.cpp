/*
 * Sends each log line to an optional capture function and then, unless quiet, to stderr. Both
 * settings are global, and LogCapture installs itself on construction and resets them on
 * destruction.
 */
#include "engine/core/Log.h"

#include <cstdio>

namespace velmora {
namespace {
std::function<void(LogLevel, const std::string&)> g_capture;
bool g_quiet = false;
}  // namespace

void Log::Write(LogLevel level, const std::string& line) {
  // Comes before the quiet check, so a quiet capture still receives lines.
  if (g_capture) g_capture(level, line);
  if (g_quiet) return;
  const char* tag = level == LogLevel::Error ? "error: " : level == LogLevel::Warning ? "warning: " : "";
  std::fprintf(stderr, "%s%s\n", tag, line.c_str());
}

void Log::SetCapture(std::function<void(LogLevel, const std::string&)> capture, bool quiet) {
  g_capture = std::move(capture);
  g_quiet = quiet;
}

void Log::SetQuiet(bool quiet) { g_quiet = quiet; }

LogCapture::LogCapture(bool quiet) {
  Log::SetCapture([this](LogLevel, const std::string& l) { lines_.push_back(l); }, quiet);
}

// The installed function points at this object, so it must be removed before lines_ goes.
LogCapture::~LogCapture() { Log::SetCapture(nullptr, false); }

bool LogCapture::Contains(const std::string& part) const {
  for (const auto& l : lines_)
    if (l.find(part) != std::string::npos) return true;
  return false;
}

}  // namespace velmora
