/*
 * Names the views that CarCamera switches between on physics steps.
 */
#pragma once

namespace velmora {

enum class CamMode { Chase = 0, Fixed = 1, Cockpit = 2, Tracking = 3 };

}  // namespace velmora
