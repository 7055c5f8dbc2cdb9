/*
 * Problems are logged as they arrive until the limit; the count runs on, so after 25 of them the
 * destructor reports 5 more.
 */
#include "engine/io/SaveReadReport.h"

#include "engine/core/Log.h"

namespace velmora {

SaveReadReport::~SaveReadReport() {
  if (problems_ > kLinesPerFile)
    Log::Warning("save file ", file_, ": ", problems_ - kLinesPerFile, " more values out of range or of the wrong kind");
}

void SaveReadReport::Problem(const std::string& field, const std::string& what) {
  if (++problems_ <= kLinesPerFile) Log::Warning("save file ", file_, ": ", field.empty() ? "the record" : field, " ", what);
}

}  // namespace velmora
