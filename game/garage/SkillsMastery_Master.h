#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentAction.h"
#include "engine/core/DocumentContext.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Record.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/cars/mechanics/StaticSkills.h"
#include "game/shell/ui/ListCard.h"

namespace velmora {

class Car_Skills;
struct SkillsProfile;

// The skills screen of the current car: a card per skill of the car's list, each bought, the next
// to buy or locked; the next one is bought with skill points, which unlocks the one after it. A
// purchase charges its price, pays an instant skill's reward and stores the car's new skill flags in
// its customisation file, all in one step. It opens from the garage at home and from the pause menu
// on the map, for the car driven there.
class SkillsMastery_Master : public Component {
 public:
  struct SkillsDescription {
    StaticSkills staticSkills = StaticSkills::Drifting;
    std::string Description;  // language-table key
    VELMORA_FIELDS(SkillsDescription, staticSkills, Description)
  };

  static constexpr float kCardWidth = 180.0f;
  static constexpr float kPanelOpenX = -62.25f, kPanelOpenStop = -62.2f, kPanelClosedStop = -0.01f;
  static constexpr float kPanelOpenShare = 0.125f, kPanelCloseShare = 0.25f;
  static constexpr float kSelectionSettle = 0.1f, kRefreshDelay = 1.0f, kMessageDelay = 1.0f;

  static inline Ref<SkillsMastery_Master> instance;

  Ref<GameObject> Player;
  Ref<RectTransform> SkillsContentContainer;
  Ref<GameObject> SkillsBuy_Button, SkillsBack_Button;
  float Skills_InitialPosition = 0.0f;
  std::vector<Ref<ListCard>> CarSkills;
  std::vector<std::string> SkillsIcons;  // sprite names; the last part of each is a skill kind's name
  std::vector<SkillsDescription> skillsDescription;
  Ref<RectTransform> SkillsVisualContainer;
  Ref<RectTransform> playerSkillsVisualContainer;
  float playerSkillsVisualContainerAnchoredPositionX = 0.0f;
  Ref<Text> skillLabelText, skillDescriptionText;
  // The skill points the player can spend, shown on the screen.
  Ref<Text> SkillPointsText;
  bool Setup_CarSkills = false, Activate_SkillsContainer = false, Disable_SkillsContainer = false,
       DisableCarSkillsItems = false, SetupCarSkillsItems_Now = false, ResetCarSkillsItems_Now = false,
       CheckSkillItem = false, ShowPurchaseMessage = false, showSkillDescription = false,
       NoEnoughSkillsPointsMessage = false;
  Ref<GameObject> OldButton, activeButton;
  int NewSkillSelectionIndx = 0;

  VELMORA_FIELDS(SkillsMastery_Master, SkillsContentContainer, SkillsBuy_Button, SkillsBack_Button,
                 Skills_InitialPosition, SkillsIcons, skillsDescription, SkillsVisualContainer, skillLabelText,
                 skillDescriptionText, SkillPointsText, Setup_CarSkills, SetupCarSkillsItems_Now,
                 ResetCarSkillsItems_Now, CheckSkillItem, ShowPurchaseMessage, NoEnoughSkillsPointsMessage,
                 NewSkillSelectionIndx)

  void SkillsMaster_CarSkillsMenu();
  void SkillsMaster_CarSkillsQuit();
  VELMORA_ACTIONS(SkillsMastery_Master, SkillsMaster_CarSkillsMenu, SkillsMaster_CarSkillsQuit)

  void SkillsMaster_BuySkill();
  void SkillsMaster_SkillSelection();
  void SkillsMaster_PurchaseSkill_Yes_Action();
  void SkillsMaster_PurchaseSkill_No_Action();
  void SkillsMaster_PurchaseSkill_Okay_Action();

  // A skill's card wording in the selected language: the word before or after its name, on two lines.
  static std::string Wording(const SkillsProfile& skill, const char* separator);

  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  void SkillsMaster_SetupCarSkills();
  void SkillsMaster_CheckSkillItem();
  void SetupStep();
  void PanelSlide();
  void HideCards();
  void LayoutCards();
  void RefreshCards();
  void BuyButtonState();
  void ShowDescription();
  void Messages();
  void ShowUnlocked(size_t i, ListCard* card);
  void ShowPurchased(ListCard* card, const SkillsProfile& skill, bool animate);
  void ShowLocked(ListCard* card);
  void SetBuyButton(const char* key, bool buy);
  void ShowSkillPoints();
  void Disable_PurchaseMessage();
  // The menu that the screen was opened from and returns to.
  GameObject* FromMenu() const;
  // The car whose skills are shown: the one driven on the map, else the home scene's active car.
  static GameObject* ShownCar();
  Car_Skills* Skills() const;
  bool InTutorial() const;
};

}  // namespace velmora
