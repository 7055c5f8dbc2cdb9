#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/reflect/Record.h"

namespace velmora {

// Whether the objectives banner is up, so screens that cover it can put it back.
class Objectives_Master : public Component {
 public:
  static inline Ref<Objectives_Master> instance;

  bool isObjectivesActive = false;
  VELMORA_FIELDS(Objectives_Master, isObjectivesActive)

  // Shows the banner with a language-table key (fill in place of its "{0}"), or hides and
  // empties it.
  static void Show(const std::string& messageKey, const std::string& fill = {});
  static void Hide();

  void Awake() override;
};

}  // namespace velmora
