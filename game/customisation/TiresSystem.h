#pragma once
#include <string>
#include <vector>

#include "engine/core/ComponentAction.h"
#include "engine/core/DocumentContext.h"
#include "engine/core/GameObject.h"
#include "engine/reflect/Record.h"
#include "game/customisation/ShopScreen.h"
#include "game/customisation/TyreStock.h"
#include "game/customisation/records/Tires_Database.h"

namespace velmora {

class Button;
class CarTiresData;
class Image;
class ListCard;
class Slider;
class Text;

// The garage's tyres shop, in three stages: the types (preview a type, switch to a bought one,
// renew the worn set, or buy packs of spare sets in the packs view), the sidewall brands, and the
// front and rear sizes. Each purchase keeps only its own stage's choice: a pack buys sets, a brand
// its brand, the size stage the two sizes.
class TiresSystem : public ShopScreen {
 public:
  enum class Stage { Types, Packs, Brands, Size };
  static constexpr float kStartInitialize = 4.0f, kMarksDelay = 0.25f, kRefreshDelay = 0.1f, kRenewRefresh = 0.15f,
                         kBackToMenu = 0.15f;
  // The front wheels turn out while the screen is open, so their tread shows.
  static constexpr float kShowTreadSteer = -1.0f;
  static constexpr const char* kBrandBuy = "Do You Want To Buy This Tire Brand ?!";
  static constexpr const char* kBrandApply = "Do You Want To Apply This Tire Brand ?!";
  static constexpr const char* kBrandBought = "New Tires Brand Bought";

  static inline Ref<TiresSystem> instance;

  Ref<GameObject> TiresOptionsContainer, TiresTypesPacksContainer, TiresTypesContainer, TiresBrandsContainer,
      TiresSizeContainer, TiresTypesUsageContainer, TiresTypes_ActionsContainer, TiresBrands_Size_ActionsContainer;
  Ref<Text> TiresTypeText, TiresUsageText, FrontTiresSizeText, RearTiresSizeText;
  Ref<Image> TiresUsageBar, TiresGripBar, TiresDriftBar;
  Ref<Slider> FrontTiresSizeSlider, RearTiresSizeSlider;
  Ref<Button> Switch_Renew_Button, TiresBrands_Size_ActionButton;
  std::vector<Ref<ListCard>> TiresTypesBoxes, TiresTypesPacksBoxes, TiresBrandsBoxes;
  // Sets in each pack card, in card order.
  std::vector<int> TiresTypesSetPacks;
  // Per tyre type, by catalogue row: the pack cards' picture and the packs view's background.
  std::vector<std::string> TiresTypesSetPacksIcons, TiresTypesIcons;
  std::vector<Ref<Image>> TiresTypesSetPacksImages;
  Ref<Image> TiresTypesBackgroundImage;

  int EquipedTiresTypeIndx = 0, EquipedTiresBrandIndx = 0, EquipedFrontTiresSize = 0, EquipedRearTiresSize = 0;
  int NewTiresTypeIndx = 0, NewTiresSetPackIndx = 0, NewTiresBrandIndx = 0, NewFrontTiresIndx = 0, NewRearTiresIndx = 0;
  bool isTiresStage = false;
  Stage stage = Stage::Types;

  VELMORA_FIELDS(TiresSystem, TiresOptionsContainer, TiresTypesPacksContainer, TiresTypesContainer, TiresBrandsContainer,
                 TiresSizeContainer, TiresTypesUsageContainer, TiresTypes_ActionsContainer,
                 TiresBrands_Size_ActionsContainer, TiresTypeText, TiresUsageText, FrontTiresSizeText,
                 RearTiresSizeText, TiresUsageBar, TiresGripBar, TiresDriftBar, FrontTiresSizeSlider,
                 RearTiresSizeSlider, Switch_Renew_Button, TiresBrands_Size_ActionButton, TiresTypesBoxes,
                 TiresTypesPacksBoxes, TiresBrandsBoxes, TiresTypesSetPacks, TiresTypesSetPacksIcons, TiresTypesIcons,
                 TiresTypesSetPacksImages, TiresTypesBackgroundImage, Initialize)
  VELMORA_ACTIONS(TiresSystem, TiresSystem_TiresMenu, TiresSystem_OpenTiresTypes, TiresSystem_OpenTiresBrands,
                  TiresSystem_OpenTiresSize, TiresSystem_OpenTiresTypesPacks_Go, TiresSystem_OpenTiresTypesPacks_Back,
                  TiresSystem_EditFrontTiresSize, TiresSystem_EditRearTiresSize, TiresSystem_BuyTires, TiresSystem_Quit)

  void TiresSystem_TiresMenu() { OpenScreen(); }
  void TiresSystem_OpenTiresTypes();
  void TiresSystem_OpenTiresBrands();
  void TiresSystem_OpenTiresSize();
  void TiresSystem_OpenTiresTypesPacks_Go();
  void TiresSystem_OpenTiresTypesPacks_Back();
  void TiresSystem_EditFrontTiresSize();
  void TiresSystem_EditRearTiresSize();
  void TiresSystem_BuyTires();
  void TiresSystem_Quit() { QuitScreen(); }
  void TiresSystem_SwitchTires();
  void TiresSystem_RenewTires();

  // A pack card's price: the type's set price for each set in it; 0 for a card or type that isn't.
  int PackPrice(int type, int packCard) const;

  void Awake() override;
  void Start() override;
  void Update() override;

 protected:
  Ref<GameObject> Menu() const override;
  Ref<GameObject> ParentMenu() const override;
  void Opened() override;
  int PriceOfPreview() override;
  std::string BuyMessage() const override;
  std::string PurchasedMessage() const override;
  std::string QuitWithoutSaveMessage() const override;
  void Pick(int indx) override;
  void Preview() override;
  bool RepicksSelectedCard() const override { return stage == Stage::Types || stage == Stage::Brands; }
  std::optional<std::vector<SaveJournal::Entry>> Order() override;
  void Unorder() override;
  void Equipped() override;
  void Leave() override;

 private:
  CarTiresData* Tyres() const;
  void InitializeStep();
  void TakeEquipped();
  void BindCards();
  void Refresh();
  void ShowStage(Stage next);
  void ShowType();
  void PackPictures();
  void ActionButton(Button* button, const std::string& key, bool enabled);
  void EditSize(bool front);
  int Sets(int packCard) const;

  TyreStock ordered_;
  Tires_Database storedBefore_;
  bool initialized_ = false;
};

}  // namespace velmora
