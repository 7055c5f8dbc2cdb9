/*
 * Declares the column reader, with its settings, its working row and cells, and the flags that
 * pass control between steps.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/reflect/Record.h"

namespace velmora {

// Reads one column of a language table, one row per frame.
class LanguageDetector : public Component {
 public:
  std::string separators = ",";
  std::string textAsset;
  std::vector<std::string> languagesData;
  // Counts cells, with the key at 0, so 1 is the first text column.
  int targetedLanguageIndx = 1;
  // Counts the rows already collected, despite its name.
  int languageColumnIndx = 0;
  std::string _languagesData;
  std::vector<std::string> languagesDataContent;
  std::vector<std::string> targetedLanguageData;
  bool DetectLanguageNow = false;
  bool FilteringLanguageNow = false;
  bool GetTargetedLanguageNow = false;
  VELMORA_FIELDS(LanguageDetector, separators, textAsset, targetedLanguageIndx, DetectLanguageNow)

  void Update() override;

 private:
  void Filter();
};

}  // namespace velmora
