#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/ComponentAction.h"
#include "engine/core/DocumentContext.h"
#include "engine/core/Documents.h"
#include "engine/core/GameObject.h"
#include "engine/reflect/Record.h"
#include "engine/render/PaintLayer.h"
#include "engine/ui/Text.h"
#include "game/customisation/PaintFade.h"
#include "game/customisation/ShopScreen.h"
#include "game/customisation/records/Paints_Database.h"
#include "game/customisation/records/Skins_Database.h"

namespace velmora {

class CarPaintsData;
class ListCard;
class Material;

// The garage's paint shop: the whole body in one paint type and one colour card of a palette
// (the plain one, or the pearl one for the pearl type). A pick fades the body into it over the
// two-layer paint; every purchase costs the type's price, since colours are never owned, and
// takes the car's skin off. Each part keeps its own paint through a visit: leaving fades every
// part back to what it showed and puts its stored paint back on it.
class PaintingSystem_BodyParts : public ShopScreen {
 public:
  static constexpr float kStartInitialize = 4.0f, kFadeDelay = 0.2f, kTypeLock = 0.25f, kBackToMenu = 0.1f,
                         kSkinBack = 0.35f;
  static constexpr const char* kAllBody = "All Body";

  static inline Ref<PaintingSystem_BodyParts> instance;

  Ref<GameObject> PaintsListContainer, PaintsContentList, PearlPaintsListContainer, PearlPaintsContentList;
  Ref<GameObject> BuyPaints_Button;
  // One tab per paint type, in the order of PaintTypes.
  std::vector<Ref<GameObject>> PaintTypesTabs;
  TemplateRef PaintCard;
  std::vector<std::string> PaintTypes = {"Metallic", "Glossy", "Matte", "Chrome", "Pearl"};
  // The price of a purchase, per paint type.
  std::vector<int> PaintsCosts;
  Ref<Text> PaintType_text, ActivePartsText;

  bool isPaintingStage = false, isChangingPaintType = false, isSetupNewPaintsBusy = false;
  std::vector<Ref<ListCard>> PaintsBoxes, PearlPaintsBoxes;
  int PaintIndx = 0, PaintTypeIndx = 0;
  std::string PaintType = "Metallic";
  PaintLayer Paint2;

  VELMORA_FIELDS(PaintingSystem_BodyParts, PaintsListContainer, PaintsContentList, PearlPaintsListContainer,
                 PearlPaintsContentList, BuyPaints_Button, PaintTypesTabs, PaintCard, PaintTypes, PaintsCosts,
                 PaintType_text, ActivePartsText, Initialize)
  VELMORA_ACTIONS(PaintingSystem_BodyParts, PaintingSystem_PaintingMenu, PaintingSystem_NextPaintType,
                  PaintingSystem_PreviousPaintType, PaintingSystem_SetPaintType, PaintingSystem_BuyPaints,
                  PaintingSystem_Quit)

  void PaintingSystem_PaintingMenu();
  void PaintingSystem_GetNewPaints() { SelectCard(); }
  void PaintingSystem_NextPaintType();
  void PaintingSystem_PreviousPaintType();
  void PaintingSystem_SetPaintType(int type);
  void PaintingSystem_BuyPaints() { BuyRequest(); }
  void PaintingSystem_Quit() { QuitScreen(); }

  // The fade the body is in.
  const PaintFade& Fade() const { return fade_; }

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
  void Pick(int indx) override { PaintIndx = indx; }
  void Preview() override;
  bool RepicksSelectedCard() const override { return true; }
  std::optional<std::vector<SaveJournal::Entry>> Order() override;
  void Unorder() override;
  void Equipped() override;
  void Leave() override;

 private:
  // A painted part through a visit: its own two-layer material, the paint it had when the screen
  // opened (or was bought), the one its layer 1 shows and the one its layer 2 brings.
  struct Part {
    Ref<GameObject> object;
    std::shared_ptr<Material> layers;
    PaintLayer original, shown, coming;
  };

  CarPaintsData* Paints() const;
  bool Pearl() const { return PaintType == "Pearl"; }
  void InitializeStep();
  void CreateCards();
  void FillCards();
  void TypeStep();
  void CheckPalette();
  void NewPaint();
  void StepFade();
  void RestoreSingleLayers();
  void ShowType();

  std::vector<Part> parts_;
  PaintFade fade_;
  int fadeTicket_ = 0;
  bool resetting_ = false, pearlShown_ = false, paletteChecked_ = false;
  Paints_Database paintsBefore_;
  Skins_Database skinsBefore_;
  Paints_Database ordered_;
};

}  // namespace velmora
