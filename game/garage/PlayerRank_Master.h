#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Fields.h"

namespace velmora {

// The player's rank as the rank screen shows it.
class PlayerRank_Master : public Component {
 public:
  static inline Ref<PlayerRank_Master> instance;

  int Rank = 0;
  int CurrentPlayerRank = 0;
  VELMORA_FIELDS(PlayerRank_Master, Rank, CurrentPlayerRank)

  void Awake() override;
};

}  // namespace velmora
