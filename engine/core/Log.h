#pragma once
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace velmora {

enum class LogLevel { Info, Warning, Error };

// Log lines go to stderr; tests can capture them.
class Log {
 public:
  template <class... A>
  static void Info(const A&... a) { Write(LogLevel::Info, Join(a...)); }
  template <class... A>
  static void Warning(const A&... a) { Write(LogLevel::Warning, Join(a...)); }
  template <class... A>
  static void Error(const A&... a) { Write(LogLevel::Error, Join(a...)); }

  static void Write(LogLevel level, const std::string& line);
  // While a capture is set, lines are handed to it as well; quiet stops the stderr copy.
  static void SetCapture(std::function<void(LogLevel, const std::string&)> capture, bool quiet = false);
  static void SetQuiet(bool quiet);

  template <class... A>
  static std::string Join(const A&... a) {
    std::ostringstream s;
    (s << ... << a);
    return s.str();
  }
};

// Collects log lines for a test's lifetime.
class LogCapture {
 public:
  explicit LogCapture(bool quiet = true);
  ~LogCapture();
  const std::vector<std::string>& lines() const { return lines_; }
  bool Contains(const std::string& part) const;

 private:
  std::vector<std::string> lines_;
};

}  // namespace velmora
