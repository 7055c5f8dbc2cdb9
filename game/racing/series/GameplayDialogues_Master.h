#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/DocumentContext.h"
#include "engine/reflect/Record.h"

namespace velmora {

// The characters' messages between the series' races: the sponsor after the first win, each boss
// as the player nears them, the mechanic after two losses. A story message shows once per visit
// of the map; the mechanic's again whenever two more races are lost.
class GameplayDialogues_Master : public Component {
 public:
  static constexpr float kFirstLookDelay = 10.0f;
  static constexpr const char* kSeries = "ZIZ";
  static constexpr const char* kSponsorText =
      "Progress through each stage by completing races to rank up and earn rewards, XP, and access to new cars and "
      "customization options.";
  static constexpr const char* kBoss1Text = "You think you\u2019re ready to face me? Prove it on the streets.";
  static constexpr const char* kBoss2Text =
      "So you\u2019re the one climbing through my ranks.\n Impressive\u2026 but this is where your run ends.";
  static constexpr const char* kBoss3Text =
      "You\u2019ve come a long way\u2026 but the real test starts now.\r\n Every corner, every straight, I\u2019ll be "
      "there, pushing you to the limit. \r\n Win or lose, these streets don\u2019t forgive weakness.\r\n Let\u2019s "
      "see if you can handle the pressure.";
  static constexpr const char* kMechanicText =
      "You didn\u2019t make it this time. Upgrade your car\u2019s performance build before the next race to get back "
      "in the lead.";

  static inline Ref<GameplayDialogues_Master> instance;

  int ForcePlayerToCompleteRacesIndx = 0;
  int FirstBossMessageIndx = 0;
  int SecondBossMessageIndx = 0;
  int ThirdBossMessageIndx = 0;
  bool isDisplayMessagesStage = false;
  bool DisplayMessagesNow = false;
  int RacesLostCount = 0;
  VELMORA_FIELDS(GameplayDialogues_Master, ForcePlayerToCompleteRacesIndx, FirstBossMessageIndx, SecondBossMessageIndx,
                 ThirdBossMessageIndx, isDisplayMessagesStage, DisplayMessagesNow, RacesLostCount)

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  // The continue button's close of a message; a press on another dialogue's page leaves it alone.
  void HideDialogue();

 private:
  void DisplayMessages();
  void Show(int speaker, const char* text);

  int continueListener_ = 0;
};

}  // namespace velmora
