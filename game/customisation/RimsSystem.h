#pragma once
#include <string>
#include <vector>

#include "engine/core/ComponentAction.h"
#include "engine/core/DocumentContext.h"
#include "engine/core/Documents.h"
#include "engine/core/GameObject.h"
#include "engine/reflect/Record.h"
#include "game/customisation/ShopScreen.h"
#include "game/customisation/records/Rims_Database.h"

namespace velmora {

class CarRimsData;
class ListCard;

// The garage's rims shop: a card per catalogue rim (the car's own stock rim first), fitted on the
// garage car at once on all four wheels or one axle, bought for the axles it goes on.
class RimsSystem : public ShopScreen {
 public:
  static constexpr float kStartInitialize = 4.0f, kMarksDelay = 0.35f, kRefreshDelay = 0.25f, kViewLock = 0.35f,
                         kClickLock = 0.15f, kHubReset = 0.5f, kBackToMenu = 0.5f;

  static inline Ref<RimsSystem> instance;

  // Per catalogue position: the card price (the rim's price for all the car's wheels), 0 when owned.
  std::vector<int> RimsPrices;
  Ref<GameObject> Stock_RimCard, RimsBrandsList, RimsBuy_Button;
  TemplateRef RimCard;
  std::vector<Ref<ListCard>> RimsCards;
  bool RimsCardsInitialized = false;
  int EquipedFrontRimsIndex = 0, EquipedRearRimsIndex = 0, NewFrontRimsIndex = 0, NewRearRimsIndex = 0;
  bool AllWheels = true, FrontWheels = false, RearWheels = false;
  int ViewPartObjsIndx = 0;
  std::string ActivePartName = "Rims";
  int RimsPrice = 0, FrontRimsPrice = 0, RearRimsPrice = 0;
  bool isRimsStage = false, isMovingToView = false, isFoucsSelection = false;

  VELMORA_FIELDS(RimsSystem, Stock_RimCard, RimsBrandsList, RimsBuy_Button, RimCard, Initialize)
  VELMORA_ACTIONS(RimsSystem, RimsSystem_RimsMenu, RimsSystem_NextView, RimsSystem_BuyRims, RimsSystem_Quit)

  // The hub's share across for a tyre size: narrower on lower profiles.

  void RimsSystem_RimsMenu() { OpenScreen(); }
  void RimsSystem_NextView(int view);
  void RimsSystem_GetNewRims();
  void RimsSystem_BuyRims() { BuyRequest(); }
  void RimsSystem_Quit() { QuitScreen(); }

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
  bool RepicksSelectedCard() const override { return true; }
  std::optional<std::vector<SaveJournal::Entry>> Order() override;
  void Unorder() override;
  void Equipped() override;
  void PurchaseClosed() override;
  bool DeclineClearsPrice() const override { return true; }
  void Leave() override;

 private:
  CarRimsData* Rims() const;
  bool Owned(int rim) const;
  void InitializeStep();
  void CreateCards();
  void FillCards();
  void MarkEquipped();
  void BuyButton();
  void Fit(int front, int rear);
  void HubReset();

  Rims_Database ordered_;
  std::vector<int> ownedBefore_;
};

}  // namespace velmora
