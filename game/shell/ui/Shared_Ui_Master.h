/*
 * Gives screens one place to reach the scene's menus, labels, bars and buttons, through the static
 * instance that the first Awake sets. The bulk of the fields are plain references that this class
 * only holds; a small group at the top is live state that Update reads or rewrites. The message
 * box is the part with behaviour: ShowMessage opens it, GreyOutSecondButton may follow for that
 * message, and a button or CloseMessage ends it. References are tested before they are
 * dereferenced here, so a scene may leave some of them empty.
 */
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/DocumentContext.h"
#include "engine/core/GameObject.h"
#include "engine/reflect/Record.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace velmora {

// Registry of the scene's shared UI objects and owner of the one modal message box.
class Shared_Ui_Master : public Component {
 public:
  // The values are written out, so entries can be reordered without changing a key's number: Boss1
  // stays 2 wherever it stands.
  enum class GameCharactersKeys { Sponsor = 0, Mechanic = 1, Boss1 = 2, Boss2 = 3, Boss3 = 4 };
  // The button rows of the message box; exactly one is shown with a message.
  enum class MessageButtons { Okay, Yes_No, Delete_Cancel };

  // Seconds of unscaled time. Update compares with >=, so the real hold lasts until the first
  // frame at or past this length.
  static constexpr float kCardsSelectionHold = 0.1f;

  // The first instance to wake is kept; another one leaves it alone while it is set. Code that
  // runs before that Awake finds it empty.
  static inline Ref<Shared_Ui_Master> instance;

  // Overwritten in each Update with the event system's selected object, or with null when there is
  // no event system. A value written from outside lasts until the next Update at most.
  Ref<GameObject> ActiveSelection;
  // Start points it at HomeMenu and nothing else in this class changes it, so it follows later
  // menu switches only if the code that makes them writes it.
  Ref<GameObject> ActiveMenu;
  Ref<GameObject> RootMenu;
  // Worked out again in each Update: true when no map session runs and HomeMenu exists and is
  // active in the hierarchy. It can lag a menu switch until the next Update.
  bool HomeMenuActive = false;
  bool ShowRaceDetailsStage = false;
  // 0 means free and HoldCardsSelection sets 1. Writing a nonzero value directly does not start a
  // hold: Update clears it as soon as 0.1 s have passed since the last HoldCardsSelection call.
  int CardsSelectionIndx = 0;
  // Hidden together when the flag below is raised. The list is kept afterwards, so raising the
  // flag again hides the same objects again; nothing in this class shows them.
  std::vector<Ref<GameObject>> ExcludedMultiplayerComponents;
  // A request, not a state: the next Update carries it out and clears it.
  bool ExcludeMultiplayerComponentsNow = false;
  std::vector<GameCharactersKeys> GameGuideCharactersKeys;

  // Start switches the Google and Apple buttons as pairs: on Android both Google ones go on and
  // both Apple ones off, on IPhonePlayer the reverse.
  Ref<GameObject> GameStart_Container, GameStart_RegistrationOptions_Container, GameStart_Settings_Container,
      Google_LogIn_Registration_FirstTime_Button, Google_LogIn_Registration_Sync_Button,
      Apple_LogIn_Registration_FirstTime_Button, Apple_LogIn_Registration_Sync_Button, LogOut_Button,
      AccountDeletion_Button, ProcessingData_Container, DownloadingData_Container;
  Ref<Image> DownloadingDataBar;
  Ref<GameObject> PlayerProfilesOptions_GuestCreationMenu, PlayerProfilesOptions_UpdateUserNameMenu,
      PlayerProfileSyncSettingsMenu, PlayerProfileSyncSettingsContainer,
      PlayerProfileSyncSettings_AccountInfoContainer, PlayerProfileSyncSettings_SyncOptionsContainer,
      PlayerProfileSyncSettings_SyncedAccountInfoContainer;
  Ref<Image> PlayerProfileSyncSettings_SyncedAccountPlatformIcon;
  Ref<GameObject> PlayerProfileSyncSettings_Delete_LogoutContainer, PlayerProfileDataMenu, PlayerProfileAvatarsMenu;

  // Sprites are kept as names, the form that Image::sprite takes, so code can assign one straight
  // to an image.
  std::string Buy_ButtonSprite, Blank_ButtonSprite, WatchAd_ButtonSprite;

  Ref<GameObject> CarSpecsContainer;
  std::string Upgrade_Arrow, Downgrade_Arrow;
  Ref<Image> CarBrand;
  // Horsepower, torque, weight and score level each have a value text, a Difference text and,
  // below, a Status image. A fifth figure of this kind needs all three, plus its names in
  // VELMORA_FIELDS.
  Ref<Text> CarBrandNameText, CarHorsePowerText, CarHorsePowerDifferenceText, CarTorqueText,
      CarTorqueDifferenceText, CarWeightText, CarWeightDifferenceText, CarScoreLevelText,
      CarScoreLevelDifferenceText;
  Ref<Image> CarHorsePowerStatus, CarTorqueStatus, CarWeightStatus, CarScoreLevelStatus;
  Ref<Text> New_CarTopSpeed, CarTopSpeedText, New_CarAcceleration, CarAccelerationText, New_CarHandling,
      CarHandlingText;
  // The bars come in Upgrade_ and Current_ pairs for the same three figures as the texts above, so
  // a change to one figure touches two texts and two bars.
  Ref<Image> Upgrade_CarTopSpeedBar, Current_CarTopSpeedBar, Upgrade_CarAccelerationBar,
      Current_CarAccelerationBar, Upgrade_CarHandlingBar, Current_CarHandlingBar;
  std::vector<std::string> Drivetrains;
  // CarDrivetrainIcon is held as a GameObject, unlike CarBrand, so changing its picture means
  // getting its Image component first.
  Ref<GameObject> CarDrivetrainIcon, CarBuildContainers;
  Ref<Text> CarBuildText;

  // MessageContainer is the box and the other three are its rows. ShowMessage leaves one row on,
  // while ShowNotice and CloseMessage leave none.
  Ref<GameObject> MessageContainer, Yes_No_Container, Delete_Cancel_Container, Okay_Container;
  // Yes, Okay and Delete run the caller's onFirst; No and Cancel run onSecond. Listeners added to
  // these buttons from other code are lost when ShowMessage next uses their row.
  Ref<Button> YesButton, NoButton, OkayButton, DeleteButton, CancelButton;
  Ref<Text> MessagesText;
  // Separate from the message box: ShowMessage, ShowNotice and CloseMessage do not touch it, so
  // its user has to show and hide it.
  Ref<GameObject> WarningMessageContainer;
  Ref<Text> WarningMessagesText;
  // Shared with the message box, which switches it on when it opens. CloseMessage switches it off
  // without asking who else wanted it, so a screen that needs the blur afterwards must turn it on
  // again.
  Ref<GameObject> BlurBackground;

  Ref<GameObject> TutorialsMainContainer, ObjectivesMessagesContainer;
  Ref<Text> ObjectivesMessageText;

  Ref<GameObject> Gameplay_Garage_InfoContainer, Gameplay_Garage_Container, GasStationInfoContainer,
      TutorialGasStationInfoContainer, GasStationContainer;

  // HomeMenu decides HomeMenuActive, and HomeHeader_PlayerVisualDataMenu and FreelookCameraButton
  // are set from that in each Update. Switching those two from elsewhere does not last; the other
  // menus here are left to their callers.
  Ref<GameObject> HomeMenu, HomeHeaderMenu, HomeHeader_PlayerVisualDataMenu, FreelookCameraButton,
      EnvironmentsMenu, GarageMenu, PlayerCarsMenu, CustomizationsMenu, VisualCustomizationsMenu,
      PartsCustomizationsMenu, CarPaints_Menu, CarRims_Menu, CarTires_Menu, CarSkillsMastery_Menu,
      CarBuilds_Menu, CarSkins_Menu, CarPlates_Menu, CarDealerMenu, StoreMenu, SettingsMenu,
      AudioSettingsMenu, QualitySettingsMenu, GameplaySettingsMenu, ControllersSettingsMenu,
      LanguageSettingsMenu, AboutUsMenu, WaitForLoadingMenu, FPSContainer, PlayerVisualDataContainer;

  Ref<GameObject> VelmoraGameplayTypes_Menu, VelmoraGameplay_SinglePlayer_Menu, VelmoraGameplay_Multiplayer_Menu,
      VelmoraGameplay_Multiplayer_Freeroam_Gameplay_Menu, VelmoraGameplay_Multiplayer_RankedRaces_Gameplay_Menu,
      VelmoraGameplay_Multiplayer_Public_Freeroam_Ranked_Races_Preperation_Menu,
      VelmoraGameplay_Multiplayer_Private_Freeroam_Ranked_Races_Preperation_Menu,
      Multiplayer_Public_Freeroam_RankedRaces_Settings_BackButton, MultiplayerButton,
      Multiplayer_Public_Freeroam_Ranked_Races_Button, Multiplayer_Private_Freeroam_Ranked_Races_Button;

  Ref<GameObject> WorldRacingContainer;
  // This class adds no listener to it; whoever handles the click must do so.
  Ref<Button> JoinRaceButton;
  std::vector<std::string> RaceCard_RaceTypes_Base, RaceCard_RaceTypes_Header, RaceCard_RaceCarLevels;
  Ref<Image> RaceCard_RacePictureIcon, RaceCard_RaceTypeBaseIcon, RaceCard_RaceTypeHeaderIcon, RaceCard_CarRank_Icon;
  // A GameObject, unlike the four RaceCard images above, so it can be switched on and off directly
  // but has no sprite to set without getting its Image.
  Ref<GameObject> RaceCard_CompletedIcon;
  Ref<Text> RaceCard_MoneyRewardText, RaceCard_Player_CarScoreLevelText, RaceCard_Recommended_CarScoreLevelText,
      RaceCard_RaceDistanceText;
  Ref<GameObject> RacingShared_UiContainer, RacingUiContainer, RacingCounterContainer;
  Ref<Text> Racing_Counter;
  Ref<GameObject> RacingContainer, DriftingContainer, RaceTime_Progress;
  Ref<Text> Race_TotalCarsInRace, Race_PlayerPosition, Drifting_TargetedDriftPoints,
      Drifting_PlayerDriftPoints, Race_Timer, Race_Progress;
  Ref<GameObject> RacingData_Container;
  Ref<Text> RacingDataText;
  Ref<GameObject> RaceFinishLineContainer, Race_ActionsContainer;
  Ref<Text> RacingStatus, Reward_Money, Reward_XP_Points, Reward_Golds;
  Ref<GameObject> inGameplay_QuickRacesContainer;
  Ref<Text> CampaignProgressLabelText, CampaignProgressText, CampaignBossText, CampaignCompletedRacesText,
      CampaignTotalRacesText;

  // If a GameCharactersKeys value is used as an index here, the list needs at least five entries,
  // since Boss3 is 4. This class does not check the lengths.
  std::vector<std::string> GameGuideCharacters, GameGuideCharactersNames;
  Ref<GameObject> StoryContainer;
  Ref<Image> DialogueCharacter;
  Ref<Text> CharacterName, CharacterDialogue;
  // Like JoinRaceButton, these get no listener from this class.
  Ref<Button> DialogueSkipButton, DialogueContinueButton;
  Ref<GameObject> GameGuideContainer;
  Ref<Image> GameGuideCharacter;
  Ref<Text> GameGuideCharacterName, GameGuideDialogue;

  Ref<GameObject> GameplayCarsOptionsContainer, PauseContainer, PointsCollectorContainer, HUDContainer,
      Digital_CarHUDContainer, MiniMapNavigationContainer, MinimapHUDContainer, MiniMapTextContainer, MiniMapMask,
      StaticMinimapIndicatorContainer, DynamicMiniMapIndicatorsContainer, Pause_Button, CarCamera_Button,
      CarReset_Button, PlayerMoneyIcon, PlayerGasIcon, TiresUsage_Container_Button;
  Ref<Image> TiresUsageIcon;
  Ref<Text> TiresUsageText;
  Ref<GameObject> ControllersGuideContainer, Controllers_Container, Arrows_Steering_ArrowsControl_Menu,
      Arrows_Steering_SteeringControl_Menu, Arrows_Steering_TiltBrake_Menu, Controller_Gearbox,
      Controller_Gearbox_ShiftUp, Controller_Gearbox_ShiftDown, Controller_Gas, Controller_Brake,
      Controller_HandBrake, Controller_Clutch, Controller_Nitrous, inGameplay_PlayerVisualDataProfileContainer;
  // A list instead of named fields, so its length is free; an entry can be empty and has to be
  // tested.
  std::vector<Ref<GameObject>> GameplayControllerContainers;

  // Names each public field except the static instance. The macro sees just the names written
  // here, so a new field must be added to this list as well as declared; the private message and
  // hold state is left out.
  VELMORA_FIELDS(Shared_Ui_Master, ActiveSelection, ActiveMenu, RootMenu, HomeMenuActive, ShowRaceDetailsStage,
                 CardsSelectionIndx, ExcludedMultiplayerComponents, ExcludeMultiplayerComponentsNow,
                 GameGuideCharactersKeys, GameStart_Container, GameStart_RegistrationOptions_Container,
                 GameStart_Settings_Container, Google_LogIn_Registration_FirstTime_Button,
                 Google_LogIn_Registration_Sync_Button, Apple_LogIn_Registration_FirstTime_Button,
                 Apple_LogIn_Registration_Sync_Button, LogOut_Button, AccountDeletion_Button,
                 ProcessingData_Container, DownloadingData_Container, DownloadingDataBar,
                 PlayerProfilesOptions_GuestCreationMenu, PlayerProfilesOptions_UpdateUserNameMenu,
                 PlayerProfileSyncSettingsMenu, PlayerProfileSyncSettingsContainer,
                 PlayerProfileSyncSettings_AccountInfoContainer, PlayerProfileSyncSettings_SyncOptionsContainer,
                 PlayerProfileSyncSettings_SyncedAccountInfoContainer,
                 PlayerProfileSyncSettings_SyncedAccountPlatformIcon, PlayerProfileSyncSettings_Delete_LogoutContainer,
                 PlayerProfileDataMenu, PlayerProfileAvatarsMenu, Buy_ButtonSprite, Blank_ButtonSprite,
                 WatchAd_ButtonSprite, CarSpecsContainer, Upgrade_Arrow, Downgrade_Arrow, CarBrand, CarBrandNameText,
                 CarHorsePowerText, CarHorsePowerDifferenceText, CarTorqueText, CarTorqueDifferenceText, CarWeightText,
                 CarWeightDifferenceText, CarScoreLevelText, CarScoreLevelDifferenceText, CarHorsePowerStatus,
                 CarTorqueStatus, CarWeightStatus, CarScoreLevelStatus, New_CarTopSpeed, CarTopSpeedText,
                 New_CarAcceleration, CarAccelerationText, New_CarHandling, CarHandlingText, Upgrade_CarTopSpeedBar,
                 Current_CarTopSpeedBar, Upgrade_CarAccelerationBar, Current_CarAccelerationBar,
                 Upgrade_CarHandlingBar, Current_CarHandlingBar, Drivetrains, CarDrivetrainIcon, CarBuildContainers,
                 CarBuildText, MessageContainer, Yes_No_Container, Delete_Cancel_Container, Okay_Container, YesButton,
                 NoButton, OkayButton, DeleteButton, CancelButton, MessagesText, WarningMessageContainer,
                 WarningMessagesText, BlurBackground, TutorialsMainContainer, ObjectivesMessagesContainer,
                 ObjectivesMessageText, Gameplay_Garage_InfoContainer, Gameplay_Garage_Container,
                 GasStationInfoContainer, TutorialGasStationInfoContainer, GasStationContainer, HomeMenu,
                 HomeHeaderMenu, HomeHeader_PlayerVisualDataMenu, FreelookCameraButton, EnvironmentsMenu, GarageMenu,
                 PlayerCarsMenu, CustomizationsMenu, VisualCustomizationsMenu, PartsCustomizationsMenu,
                 CarPaints_Menu, CarRims_Menu, CarTires_Menu, CarSkillsMastery_Menu, CarBuilds_Menu, CarSkins_Menu,
                 CarPlates_Menu, CarDealerMenu, StoreMenu, SettingsMenu, AudioSettingsMenu, QualitySettingsMenu,
                 GameplaySettingsMenu, ControllersSettingsMenu, LanguageSettingsMenu, AboutUsMenu,
                 WaitForLoadingMenu, FPSContainer, PlayerVisualDataContainer, VelmoraGameplayTypes_Menu,
                 VelmoraGameplay_SinglePlayer_Menu, VelmoraGameplay_Multiplayer_Menu,
                 VelmoraGameplay_Multiplayer_Freeroam_Gameplay_Menu,
                 VelmoraGameplay_Multiplayer_RankedRaces_Gameplay_Menu,
                 VelmoraGameplay_Multiplayer_Public_Freeroam_Ranked_Races_Preperation_Menu,
                 VelmoraGameplay_Multiplayer_Private_Freeroam_Ranked_Races_Preperation_Menu,
                 Multiplayer_Public_Freeroam_RankedRaces_Settings_BackButton, MultiplayerButton,
                 Multiplayer_Public_Freeroam_Ranked_Races_Button, Multiplayer_Private_Freeroam_Ranked_Races_Button,
                 WorldRacingContainer, JoinRaceButton, RaceCard_RaceTypes_Base, RaceCard_RaceTypes_Header,
                 RaceCard_RaceCarLevels, RaceCard_RacePictureIcon, RaceCard_RaceTypeBaseIcon,
                 RaceCard_RaceTypeHeaderIcon, RaceCard_CarRank_Icon, RaceCard_CompletedIcon, RaceCard_MoneyRewardText,
                 RaceCard_Player_CarScoreLevelText, RaceCard_Recommended_CarScoreLevelText, RaceCard_RaceDistanceText,
                 RacingShared_UiContainer, RacingUiContainer, RacingCounterContainer, Racing_Counter, RacingContainer,
                 DriftingContainer, RaceTime_Progress, Race_TotalCarsInRace, Race_PlayerPosition,
                 Drifting_TargetedDriftPoints, Drifting_PlayerDriftPoints, Race_Timer, Race_Progress,
                 RacingData_Container, RacingDataText, RaceFinishLineContainer, Race_ActionsContainer, RacingStatus,
                 Reward_Money, Reward_XP_Points, Reward_Golds, inGameplay_QuickRacesContainer,
                 CampaignProgressLabelText, CampaignProgressText, CampaignBossText, CampaignCompletedRacesText,
                 CampaignTotalRacesText, GameGuideCharacters, GameGuideCharactersNames, StoryContainer,
                 DialogueCharacter, CharacterName, CharacterDialogue, DialogueSkipButton, DialogueContinueButton,
                 GameGuideContainer, GameGuideCharacter, GameGuideCharacterName, GameGuideDialogue,
                 GameplayCarsOptionsContainer, PauseContainer, PointsCollectorContainer, HUDContainer,
                 Digital_CarHUDContainer, MiniMapNavigationContainer, MinimapHUDContainer, MiniMapTextContainer,
                 MiniMapMask, StaticMinimapIndicatorContainer, DynamicMiniMapIndicatorsContainer, Pause_Button,
                 CarCamera_Button, CarReset_Button, PlayerMoneyIcon, PlayerGasIcon, TiresUsage_Container_Button,
                 TiresUsageIcon, TiresUsageText, ControllersGuideContainer, Controllers_Container,
                 Arrows_Steering_ArrowsControl_Menu, Arrows_Steering_SteeringControl_Menu,
                 Arrows_Steering_TiltBrake_Menu, Controller_Gearbox, Controller_Gearbox_ShiftUp,
                 Controller_Gearbox_ShiftDown, Controller_Gas, Controller_Brake, Controller_HandBrake,
                 Controller_Clutch, Controller_Nitrous, inGameplay_PlayerVisualDataProfileContainer,
                 GameplayControllerContainers)

  // The message box protocol: shows the box with one button row and the text, and replaces the
  // handlers code added to that row's buttons (the document's stay). Each handler closes the box,
  // then runs the caller's work. A second call while the box is open replaces the first.
  void ShowMessage(MessageButtons row, const std::string& text, std::function<void()> onFirst,
                   std::function<void()> onSecond = {});
  // The box with a text and no buttons (a purchase or a sale done); its caller closes it.
  void ShowNotice(const std::string& text);
  // Hides the box, every button row and the blur.
  void CloseMessage();
  // A card was just drawn selected: for 0.1 s of real time no other card takes the look, so a
  // menu over the paused map takes picks as fast as anywhere.
  void HoldCardsSelection();
  // The shown message's second button, greyed out and doing nothing for this message only: the
  // next ShowMessage has it back as it was.
  void GreyOutSecondButton(Color labelColor);

  // Sets instance, so other components should read it in Start or later, when this Awake has run.
  void Awake() override;
  // Chooses the log-in buttons once and takes HomeMenu as the active menu; a HomeMenu assigned
  // later does not reach ActiveMenu.
  void Start() override;
  // HomeMenuActive is worked out before the two header objects are switched, so they follow this
  // frame's value and not the last one's.
  void Update() override;

 private:
  // Called from Start, so a session that is running then leaves the buttons unset for good, unless
  // this is called again.
  void Check_Set_OS_Components();
  // Unscaled time of the last hold. The initial 0.0 has no effect, because Update looks at it only
  // while CardsSelectionIndx is nonzero.
  double cardsSelectionHeldAt_ = 0.0;

  // What GreyOutSecondButton changed, put back by the next message.
  Ref<Button> greyed_, second_;
  // The label's own colour, saved just before it is greyed; it has meaning only while greyed_ is
  // set.
  Color greyedLabel_;
};

}  // namespace velmora
