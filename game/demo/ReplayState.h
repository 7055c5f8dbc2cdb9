/*
 * Selects what ReplayManager does each fixed step; NONE does neither.
 */
#pragma once

namespace velmora {

enum class ReplayState { Recording = 0, Playing = 1, NONE = 2 };

}  // namespace velmora
