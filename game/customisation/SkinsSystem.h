/*
 * Declares the skins shop as a set of answers to the ShopScreen flow, together with the cards and
 * indices those answers work on. The scene's buttons enter through the named actions, which pass
 * straight to the flow, and the flow calls back into the protected overrides. A purchase is
 * prepared in before_ and ordered_ and reaches the car's skins data only in Equipped.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/core/ComponentAction.h"
#include "engine/core/DocumentContext.h"
#include "engine/core/Documents.h"
#include "engine/core/GameObject.h"
#include "engine/reflect/Record.h"
#include "game/customisation/ShopScreen.h"
#include "game/customisation/records/Skins_Database.h"

namespace velmora {

class CarSkinsData;
class ListCard;

// The garage's skins shop: a card per skin of the garage car with its picture, put on the car at
// once when picked, bought once and then applied again for nothing.
class SkinsSystem : public ShopScreen {
 public:
  static constexpr float kStartInitialize = 4.0f, kFirstCardDelay = 0.25f, kBackToMenu = 0.5f;

  static inline Ref<SkinsSystem> instance;

  Ref<GameObject> SkinsContentList, SkinsBuy_Button;
  TemplateRef SkinCard;
  // A card's position is its skin's index, and the list never shrinks, so it can be longer than
  // the current car's skins.
  std::vector<Ref<ListCard>> SkinsCards;
  // EquipedSkinIndex is negative when the car wears no skin.
  int EquipedSkinIndex = -1, NewSkinIndex = 0;
  bool isSkinsStage = false, ReSetupCarSkinsNow = false;

  VELMORA_FIELDS(SkinsSystem, SkinsContentList, SkinsBuy_Button, SkinCard, Initialize, ReSetupCarSkinsNow)
  VELMORA_ACTIONS(SkinsSystem, SkinsSystem_SkinsMenu, SkinsSystem_BuySkins, SkinsSystem_Quit)

  // The card picture of a car's skin.
  static std::string SkinSprite(const std::string& brand, const std::string& name, int skin);

  void SkinsSystem_SkinsMenu() { OpenScreen(); }
  void SkinsSystem_Get_NewCarSkin() { SelectCard(); }
  void SkinsSystem_BuySkins() { BuyRequest(); }
  void SkinsSystem_Quit() { QuitScreen(); }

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
  // Only notes the choice; SelectCard calls Preview afterwards to put it on the car.
  void Pick(int indx) override { NewSkinIndex = indx; }
  void Preview() override;
  std::optional<std::vector<SaveJournal::Entry>> Order() override;
  void Unorder() override;
  void Equipped() override;
  bool DeclineClearsPrice() const override { return true; }
  void Leave() override;

 private:
  CarSkinsData* Skins() const;
  void InitializeStep();
  void CreateCards();
  void FillCards();
  void FirstCard();
  void BuyButton();

  // The record's skins as they were before the last Order, for Unorder.
  Skins_Database before_;
  // The ownership flags with the ordered skin added, handed to the car once the payment is kept.
  std::vector<int> ordered_;
};

}  // namespace velmora
