#include "support/VelmoraBinary.h"

namespace velmora::test {

const char* VelmoraBinary() { return VELMORA_BINARY; }

}  // namespace velmora::test
