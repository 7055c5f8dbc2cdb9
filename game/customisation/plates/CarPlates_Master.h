#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/core/ComponentAction.h"
#include "engine/core/GameObject.h"
#include "engine/reflect/Record.h"
#include "game/customisation/ShopScreen.h"
#include "game/customisation/records/Plates_Database.h"

namespace velmora {

class CarPlateData;
class ListCard;

// The garage's plates screen: a card per character of the plate; the selected card's up and down
// buttons step its glyph through the glyph table, shown on the garage car at once. Plates are free:
// the purchase stores the characters and posts a charge of 0.
class CarPlates_Master : public ShopScreen {
 public:
  static constexpr float kCollectWait = 0.15f, kOldButtonWait = 0.35f, kHideWait = 1.0f;
  static constexpr const char* kQuitPrompt = "Quit Plates Without Save Changes ?!";

  static inline Ref<CarPlates_Master> instance;

  Ref<GameObject> PlateDigitsContainer, PlatesBuy_Button;
  std::vector<Ref<ListCard>> CardsPlateDigits;
  int OriginalPlateSkin = 0, NewPlateSkin = 0;
  std::vector<int> OriginalPlateDigitsIndxs, NewPlateDigitsIndxs;
  int NewPlateDigitIndx = 0;
  bool isPlateSystemActive = false, ClearPlatesLists = false;

  VELMORA_FIELDS(CarPlates_Master, PlateDigitsContainer, PlatesBuy_Button)
  VELMORA_ACTIONS(CarPlates_Master, PlatesSystem_CarPlatesMenu, PlatesSystem_BuyPlates, PlatesSystem_CarPlatesQuit)

  void PlatesSystem_CarPlatesMenu() { OpenScreen(); }
  void PlatesSystem_GetNewPlateDigit() { SelectCard(); }
  void PlatesSystem_BuyPlates() { BuyRequest(); }
  void PlatesSystem_CarPlatesQuit() { QuitScreen(); }
  // The character of card h one glyph on (up) or back, wrapping at both ends of the table.
  void StepCharacter(int h, bool up);
  // The glyph after (or before) s in a table of count glyphs.
  static int Stepped(int s, bool up, int count);

  void Awake() override;
  void Start() override;
  void Update() override;

 protected:
  Ref<GameObject> Menu() const override;
  Ref<GameObject> ParentMenu() const override;
  void Opened() override;
  int PriceOfPreview() override { return 0; }
  std::string BuyMessage() const override;
  std::string PurchasedMessage() const override;
  std::string QuitWithoutSaveMessage() const override { return kQuitPrompt; }
  float OldButtonDelay() const override { return kOldButtonWait; }
  void Pick(int indx) override;
  // Every click counts as a change, the selected card's too.
  bool RepicksSelectedCard() const override { return true; }
  std::optional<std::vector<SaveJournal::Entry>> Order() override;
  void Unorder() override;
  void Equipped() override;
  void PurchaseClosed() override { ClearPlatesLists = true; }
  bool DeclineClearsPrice() const override { return true; }
  void Leave() override;

 private:
  CarPlateData* Plates() const;
  void ClearStep();
  void Setup();
  void ShowCards(const std::vector<int>& glyphs);

  Plates_Database ordered_;
};

}  // namespace velmora
