#pragma once
#include "engine/core/Component.h"

namespace velmora {

// Parts of a race icon that its RaceIconProfile finds among its children: the billboard's open
// mark, its completed mark and the icon's picture on the minimap.
class Billboard_Icon : public Component {};
class Billboard_Complete_Icon : public Component {};
class Billboard_MinimapIcon : public Component {};

}  // namespace velmora
