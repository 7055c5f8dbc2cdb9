#pragma once

#include "engine/reflect/Record.h"

namespace velmora {

// The language part of the settings file.
struct LanguagesSettings_Database {
  int Active_LanguageIndx = 0;
  LanguagesSettings_Database() = default;
  explicit LanguagesSettings_Database(int activeLanguageIndx) : Active_LanguageIndx(activeLanguageIndx) {}
  bool operator==(const LanguagesSettings_Database&) const = default;
  VELMORA_FIELDS(LanguagesSettings_Database, Active_LanguageIndx)
};

}  // namespace velmora
