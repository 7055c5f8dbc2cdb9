#pragma once
#include "engine/core/Component.h"

namespace velmora {

// Marks a message object under the localisation master; its object's name is the key.
class Message_Key : public Component {};

}  // namespace velmora
