#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/DocumentContext.h"
#include "engine/reflect/Record.h"

namespace velmora {

// The map's pool of AI driver names. A card takes a name for the life of the scene: a name once
// taken is not given back, so no two cards of the map ever show the same one.
class Gameplay_AiPlayer_Master : public Component {
 public:
  static inline Ref<Gameplay_AiPlayer_Master> instance;

  std::vector<std::string> Ai_PlayerNames;
  std::vector<int> Ai_PlayerName_Taken;
  VELMORA_FIELDS(Gameplay_AiPlayer_Master, Ai_PlayerNames)

  void Awake() override;
  void Start() override;

  // The name at index, now taken; empty when the index is outside the pool or already taken.
  std::string Take(int index);
};

}  // namespace velmora
