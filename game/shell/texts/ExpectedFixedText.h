#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/DocumentContext.h"
#include "engine/reflect/Record.h"
#include "engine/ui/Text.h"

namespace velmora {

// Prepares a right-to-left label once its object is shown: diacritics and digit forms here,
// joining and right-to-left order when the label is laid out.
class ExpectedFixedText : public Component {
 public:
  std::string UnfixedText;
  std::string FixedText;
  bool ShowTashkeel = false;
  bool UseHinduNumbers = true;
  bool FixNow = false;
  Ref<Text> text;
  VELMORA_FIELDS(ExpectedFixedText, UnfixedText, FixedText, ShowTashkeel, UseHinduNumbers, FixNow, text)

  // Prepared as it is shown, so its first drawn frame is already the language's.
  void OnEnable() override;
  void Update() override;
  // Prepares the text now, shown or not.
  void Fix();
};

}  // namespace velmora
