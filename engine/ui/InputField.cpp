#include "engine/ui/InputField.h"

#include "engine/core/ComponentRegistry.h"

namespace velmora {

VELMORA_COMPONENT(InputField);

}  // namespace velmora
