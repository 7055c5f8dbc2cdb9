#pragma once
#include <string>

#include "engine/reflect/Fields.h"

namespace velmora {

// A packaged object template: the parsed document and the path it came from.
struct Template {
  std::string path;
  reflect::Json doc;
};

}  // namespace velmora
