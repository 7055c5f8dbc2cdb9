#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/reflect/Record.h"

namespace velmora {

// The localisation of one label: the table key it shows and how.
class Text_Ref : public Component {
 public:
  std::string label;
  std::string additionalText;
  std::string additional_SecondText;
  std::string newText;
  // Put in place of the text's "{0}".
  std::string fill;
  bool GetTextNow = false;
  bool DontGetText = false;
  bool isLowerCaseDisplay = false;
  bool isUpperCaseDisplay = false;
  bool ForceAlignmentToLanguage = false;
  VELMORA_FIELDS(Text_Ref, label, fill, additionalText, additional_SecondText, newText, GetTextNow, DontGetText,
                 isLowerCaseDisplay, isUpperCaseDisplay, ForceAlignmentToLanguage)

  // A label made after the scene's language pass (a template instantiated later) takes the
  // current language when it comes up.
  void Start() override;
  void Update() override;
};

}  // namespace velmora
