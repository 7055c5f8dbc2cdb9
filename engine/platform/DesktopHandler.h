#pragma once
#include <string>
#include <vector>

namespace velmora {

// Hands a web address or a local file to the desktop's handler (a browser, an image viewer).
// The program runs with an argument list, never through a shell, so nothing in the target is
// read as a command; the game does not wait for it.
class DesktopHandler {
 public:
  // True when the target was handed over: an http or https address without spaces or control
  // characters, or an existing file by its absolute path.
  static bool Open(const std::string& target);
  static bool IsWebAddress(const std::string& target);

  // The program and its first arguments; the target is appended as one more argument.
  static void SetCommand(std::vector<std::string> command) { command_ = std::move(command); }
  static const std::vector<std::string>& command() { return command_; }

 private:
  static inline std::vector<std::string> command_{"xdg-open"};
};

}  // namespace velmora
