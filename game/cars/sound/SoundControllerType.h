/*
 * Names the two sound modes that a SoundController chooses between.
 */
#pragma once

namespace velmora {

enum class SoundControllerType { basic = 0, advanced = 1 };

}  // namespace velmora
