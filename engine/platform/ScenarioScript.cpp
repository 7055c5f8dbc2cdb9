/*
 * Runs a timed script of actions against the running engine. Parse turns text into actions sorted
 * by time, stopping at the first bad line with its file and number. Attach hooks RunDue to the
 * start of each frame, and RunDue hands the actions that have come due to Perform, with next_
 * marking how far it has got. Perform acts by verb; set and log reach a component's field through
 * reflection. The hook holds the script's address and out_ the stream's, so both must stay in
 * place while frames run.
 */
#include "engine/platform/ScenarioScript.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <sstream>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Keyboard.h"
#include "engine/input/ScriptedInput.h"
#include "engine/platform/InputEvents.h"
#include "engine/reflect/Fields.h"
#include "engine/text/Utf8.h"
#include "engine/ui/Button.h"

namespace velmora {
namespace {

constexpr double kLatestAction = 1e9;  // seconds: some thirty years of play

// 5 parses as a number and true as a boolean, while hello, which is not JSON, stays the string
// "hello".
reflect::Json ParseValue(const std::string& s) {
  auto j = reflect::ParseJson(s);
  if (j.is_discarded()) return s;  // a bare word is a string
  return j;
}

std::string Trim(const std::string& s) {
  size_t a = s.find_first_not_of(" \t\r");
  if (a == std::string::npos) return "";
  size_t b = s.find_last_not_of(" \t\r");
  return s.substr(a, b - a + 1);
}

}  // namespace

std::optional<ScenarioScript> ScenarioScript::Parse(const std::string& text, const std::string& fileName,
                                                    std::string& error) {
  ScenarioScript script;
  std::istringstream in(text);
  std::string raw;
  int lineNo = 0;
  auto fail = [&](const std::string& why) {
    error = fileName + ":" + std::to_string(lineNo) + ": " + why;
    return std::nullopt;
  };
  while (std::getline(in, raw)) {
    ++lineNo;
    // Without a '#', find gives npos and substr takes the whole line. A '#' inside a value starts
    // a comment too.
    std::string line = Trim(raw.substr(0, raw.find('#')));
    if (line.empty()) continue;
    // Words are logged and shown; they must be text.
    if (!Utf8::IsValid(line)) return fail("not UTF-8 text");
    std::istringstream words(line);
    std::string timeWord;
    Action a;
    a.line = lineNo;
    words >> timeWord >> a.verb;
    char* end = nullptr;
    a.at = std::strtod(timeWord.c_str(), &end);
    // The whole word must be a number, so "1.5s" is refused. The negated range test also refuses
    // NaN, for which both comparisons are false.
    if (timeWord.empty() || *end != '\0' || !(a.at >= 0 && a.at <= kLatestAction))
      return fail("bad time \"" + timeWord + "\": seconds from 0 to " + std::to_string(int(kLatestAction)));
    std::string rest;
    std::getline(words, rest);
    rest = Trim(rest);
    if (a.verb == "quit") {
      if (!rest.empty()) return fail("quit takes nothing");
    } else if (a.verb == "click" || a.verb == "log") {
      if (rest.empty() || rest.find(' ') != std::string::npos) return fail(a.verb + " needs one target");
      a.target = rest;
    } else if (a.verb == "input" || a.verb == "set") {
      size_t sp = rest.find(' ');
      if (sp == std::string::npos) return fail(a.verb + " needs a target and a value");
      a.target = rest.substr(0, sp);
      a.value = ParseValue(Trim(rest.substr(sp + 1)));
      // The bound keeps Perform's get<float>() in range: 1e39 is a finite double but too large for
      // a float.
      if (a.verb == "input" && (!a.value.is_number() || !(std::fabs(a.value.get<double>()) <= FLT_MAX)))
        return fail("input value must be a finite number");
    } else if (a.verb == "key") {
      std::istringstream parts(rest);
      std::string name, how, extra;
      parts >> name >> how >> extra;
      if (name.empty() || !extra.empty()) return fail("key needs a key name and down, up or nothing");
      if (Keyboard::ScancodeOf(name) < 0) return fail("unknown key \"" + name + "\"");
      if (!how.empty() && how != "down" && how != "up") return fail("key takes down, up or nothing");
      a.target = name;
      // "tap" is neither "up" nor "down", so it passes both of Perform's tests and sends both
      // events.
      a.value = how.empty() ? "tap" : how;
    } else {
      return fail("unknown action \"" + a.verb + "\"");
    }
    if ((a.verb == "set" || a.verb == "log") && a.target.find('.') == std::string::npos)
      return fail("target must be Component.field or path:Component.field");
    script.actions_.push_back(std::move(a));
  }
  // Stable, so actions with the same time run in the order written. RunDue needs rising times, as
  // it stops at the first action not yet due.
  std::stable_sort(script.actions_.begin(), script.actions_.end(),
                   [](const Action& x, const Action& y) { return x.at < y.at; });
  return script;
}

void ScenarioScript::Attach(std::ostream& out) {
  out_ = &out;
  if (Engine* e = Engine::current()) e->AddHook(Engine::Hook::FrameStart, [this] { RunDue(); }, 100);
}

void ScenarioScript::RunDue() {
  while (next_ < actions_.size() && actions_[next_].at <= Time::unscaledTime() + 1e-9) Perform(actions_[next_++]);
}

// Splits at the last colon, then at the first dot after it, so the path may hold dots:
// Map/Car:Body.mass gives the path Map/Car, the component Body and the field mass. Once an engine
// runs, field is filled even when null is returned.
Component* ScenarioScript::ResolveTarget(const std::string& target, std::string& field) {
  Engine* e = Engine::current();
  if (!e) return nullptr;
  size_t colon = target.rfind(':');
  std::string path = colon == std::string::npos ? "" : target.substr(0, colon);
  std::string compField = colon == std::string::npos ? target : target.substr(colon + 1);
  size_t dot = compField.find('.');
  std::string comp = compField.substr(0, dot);
  field = dot == std::string::npos ? "" : compField.substr(dot + 1);
  if (!path.empty()) {
    GameObject* o = e->FindByPath(path);
    return o ? o->GetComponentByName(comp) : nullptr;
  }
  // Without a path: the first live component of that type, as its singleton would be.
  for (GameObject* o : e->AllObjects())
    if (Component* c = o->GetComponentByName(comp)) return c;
  return nullptr;
}

void ScenarioScript::Perform(const Action& a) {
  Engine* e = Engine::current();
  auto where = [&] { return "script line " + std::to_string(a.line) + ": "; };
  if (a.verb == "quit") {
    e->RequestQuit();
  } else if (a.verb == "click") {
    GameObject* o = e->FindByPath(a.target);
    Button* b = o ? o->GetComponent<Button>() : nullptr;
    if (!b) Log::Error(where(), "no button at ", a.target);
    else if (!b->Click()) Log::Warning(where(), "button ", a.target, " is not clickable now");
  } else if (a.verb == "input") {
    ScriptedInput::Set(a.target, a.value.get<float>());
  } else if (a.verb == "key") {
    // A tap is a press and a release in one frame: a frame's key-down still sees it.
    InputEvent ev;
    // Parse has already refused key names without a scancode.
    ev.scancode = Keyboard::ScancodeOf(a.target);
    const std::string how = a.value.get<std::string>();
    if (how != "up") {
      ev.type = InputEvent::Type::KeyDown;
      InputEvents::Push(ev);
    }
    if (how != "down") {
      ev.type = InputEvent::Type::KeyUp;
      InputEvents::Push(ev);
    }
  } else {
    // Only set and log arrive here, as Parse lets no other verb through.
    std::string field;
    Component* c = ResolveTarget(a.target, field);
    const ComponentType* type = c ? ComponentRegistry::Find(c->typeName()) : nullptr;
    const reflect::FieldInfo* f = type ? type->FindField(field) : nullptr;
    if (!f) {
      Log::Error(where(), "no field ", a.target);
      return;
    }
    if (a.verb == "set") {
      // A value refused or fitted on the way in is said, as a save file's would be.
      struct Said : reflect::ReadContext {
        std::string what;
        // Only the first problem is kept, so one action logs one line.
        void Problem(const std::string&, const std::string& w) override {
          if (what.empty()) what = w;
        }
      } said;
      if (!f->set(c, a.value, &said)) Log::Error(where(), "bad value for ", a.target);
      else if (!said.what.empty()) Log::Error(where(), a.target, " ", said.what);
    } else {
      char t[32];
      std::snprintf(t, sizeof t, "%.2f", Time::unscaledTime());
      *out_ << "[" << t << "] " << a.target << " = " << f->get(c).dump() << std::endl;
    }
  }
}

}  // namespace velmora
