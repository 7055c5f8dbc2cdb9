#pragma once
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/reflect/Fields.h"

namespace velmora {

class Component;

// Timed actions that drive a game headless, one per line:
//   <seconds> click <object path>
//   <seconds> input <control> <value>
//   <seconds> key <key name> [down|up]    a tap without down or up
//   <seconds> set <target> <value>      target: Component.field or object/path:Component.field
//   <seconds> log <target>
//   <seconds> quit
// Times are seconds of the game clock since start; '#' starts a comment.
class ScenarioScript {
 public:
  struct Action {
    double at = 0;
    std::string verb, target;
    reflect::Json value;
    int line = 0;
  };

  // Parses a script; on a bad line, returns nothing and sets error to "file:line: reason".
  static std::optional<ScenarioScript> Parse(const std::string& text, const std::string& fileName, std::string& error);

  // Registers itself with the running engine; log lines go to out.
  void Attach(std::ostream& out);
  const std::vector<Action>& actions() const { return actions_; }

  // Finds the component a target names; field receives the field name.
  static Component* ResolveTarget(const std::string& target, std::string& field);

 private:
  void RunDue();
  void Perform(const Action& a);
  std::vector<Action> actions_;
  size_t next_ = 0;
  std::ostream* out_ = nullptr;
};

}  // namespace velmora
