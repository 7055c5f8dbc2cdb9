#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/DocumentContext.h"
#include "engine/reflect/Record.h"
#include "game/shell/texts/Message_Key.h"

namespace velmora {

// Names the message objects below it after the message keys, in order.
class Message_Keys_Editor : public Component {
 public:
  std::vector<std::string> keysList;
  std::vector<Ref<Message_Key>> Message_Keys;
  bool Set_Messages_Keys_Now = false;
  VELMORA_FIELDS(Message_Keys_Editor, Set_Messages_Keys_Now)

  Message_Keys_Editor();
  void Start() override;
  void Update() override;
};

}  // namespace velmora
