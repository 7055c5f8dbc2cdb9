/*
 * Runs the car dealer as a chain of request flags that Update works through, with timers between
 * the steps and the black screen hiding the changes. A visit goes from fading in to filling four
 * class lists, opening class D and previewing its first car; picking a card or tab repeats the
 * last part. A purchase is checked when pressed, confirmed in the message box, then paid and saved
 * together before its banner. PlayerCar is the garage car at first and the previewed one later,
 * and leaving replaces it with the saved active car.
 */
#include "game/garage/CarDealer_Master.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Documents.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/reflect/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/cars/physics/Car.h"
#include "game/cars/profiles/Car_Profile.h"
#include "game/cars/profiles/PlayerCarsCatalogue.h"
#include "game/garage/CarBrand_Master.h"
#include "game/garage/CarSpecs_Master.h"
#include "game/garage/GarageCarStand.h"
#include "game/garage/GarageViews_Master.h"
#include "game/garage/Garage_Master.h"
#include "game/shell/saves/Paths_Master.h"
#include "game/garage/PlayerCarsMaster.h"
#include "game/shell/saves/PlayerDataProfile.h"
#include "game/shell/saves/Wallet.h"
#include "game/shell/settings/GameThemes_Master.h"
#include "game/shell/settings/OptionLists.h"
#include "game/shell/startup/ScreenFade_Master.h"
#include "game/garage/SystemsHandler_Master.h"
#include "game/garage/Velmora_Master.h"
#include "game/shell/texts/Languages_Master.h"
#include "game/shell/ui/ButtonSwitcher.h"
#include "game/shell/ui/ListCard.h"
#include "game/shell/ui/Markers.h"
#include "game/shell/ui/Purchase_ImportManager.h"
#include "game/shell/ui/Shared_Ui_Master.h"
#include "game/shell/ui/cards/CardParts.h"
#include "game/shell/ui/cards/Markers.h"
#include "game/shell/ui/AmountText.h"
#include "game/world/story/StoryDialogues_Master.h"
#include "game/world/tutorial/Tutorial_Master.h"

namespace velmora {

VELMORA_COMPONENT(CarDealer_Master);

namespace {

Shared_Ui_Master* Ui() { return Shared_Ui_Master::instance.get(); }

ScreenFade_Master* Fade() { return ScreenFade_Master::instance.get(); }

// False without a fade component, so code behind this test may use Fade() without checking it
// again.
bool ScreenBlack() { return Fade() && Fade()->FadeValue >= 1.0f; }

// Takes the colour as a pointer to member, so callers can choose one before knowing whether there
// is a theme; without a theme it is white.
Color Theme(Color GameThemes_Master::*c) {
  return GameThemes_Master::instance ? GameThemes_Master::instance.get()->*c : Color::white();
}

using cards::Select;
using cards::SwitcherOf;
using cards::Unselect;

// Every selected card or tab of the list but the first loses its selection.
void UnselectAfterFirst(const std::vector<GameObject*>& list) {
  // Starts at 1 because the first card is the one ShowClass selects when it opens a class.
  for (size_t i = 1; i < list.size(); ++i)
    if (auto* s = SwitcherOf(list[i]); s && s->isOptionSelected) s->OptionManualDisable = true;
}

// Finds a part of a card by its marker component, on inactive children too, and gives the object
// it sits on; null when the card or the part is missing.
template <class Part>
GameObject* PartOf(GameObject* card) {
  Part* part = card ? card->GetComponentInChildren<Part>(true) : nullptr;
  return part ? part->gameObject() : nullptr;
}

Text* LabelOf(GameObject* o) { return o ? o->GetComponent<Text>() : nullptr; }

void SetGarageFloor(bool on) {
  if (Velmora_Master* master = Velmora_Master::instance.get()) SetActive(master->GarageGround, on);
}

// The two view flags are written together so that exactly one of them is set.
void SetViews(bool dealer) {
  if (GarageViews_Master* views = GarageViews_Master::instance.get()) {
    views->DealerView = dealer;
    views->GarageView = !dealer;
  }
}

std::string Message(Languages_Master::MessageKey key) {
  return Languages_Master::instance ? Languages_Master::instance->GetMessage(key) : std::string();
}

Car_Profile* ProfileOf(const Ref<GameObject>& car) { return car ? car->GetComponent<Car_Profile>() : nullptr; }

}  // namespace

void CarDealer_Master::Awake() {
  if (!instance) instance = this;
}

// Gathers pointers to one class's own fields so that the same loops serve all four classes;
// writing through them changes this component. Index 0 is class D and 3 is class A, which is also
// what any other number gives, so callers keep the index in range.
CarDealer_Master::ClassParts CarDealer_Master::Class(int index) {
  switch (index) {
    case 0:
      return {&CarClassProfile_D, &Cars_Class_D_Stage, &Setup_Cars_Class_D_Stage_List, &Class_D_CarsContainer,
              &Class_D_CarsBackground, &Class_D_CarsScrollContent, &Class_D_Cars_ListBoxes,
              &CarDealer_Reset_Class_D_ListBoxes, "Car Dealer Class D"};
    case 1:
      return {&CarClassProfile_C, &Cars_Class_C_Stage, &Setup_Cars_Class_C_Stage_List, &Class_C_CarsContainer,
              &Class_C_CarsBackground, &Class_C_CarsScrollContent, &Class_C_Cars_ListBoxes,
              &CarDealer_Reset_Class_C_ListBoxes, "Car Dealer Class C"};
    case 2:
      return {&CarClassProfile_B, &Cars_Class_B_Stage, &Setup_Cars_Class_B_Stage_List, &Class_B_CarsContainer,
              &Class_B_CarsBackground, &Class_B_CarsScrollContent, &Class_B_Cars_ListBoxes,
              &CarDealer_Reset_Class_B_ListBoxes, "Car Dealer Class B"};
    default:
      return {&CarClassProfile_A, &Cars_Class_A_Stage, &Setup_Cars_Class_A_Stage_List, &Class_A_CarsContainer,
              &Class_A_CarsBackground, &Class_A_CarsScrollContent, &Class_A_Cars_ListBoxes,
              &CarDealer_Reset_Class_A_ListBoxes, "Car Dealer Class A"};
  }
}

// Each class's cards, inactive ones too, in the order the container holds them.
void CarDealer_Master::Start() {
  // The order matters: card i later shows car i of the class's profile.
  for (int k = 0; k < kClassCount; ++k) {
    ClassParts c = Class(k);
    c.cards->clear();
    if (GameObject* container = c.container->get())
      for (ListCard* card : container->GetComponentsInChildren<ListCard>(true)) c.cards->emplace_back(card->gameObject());
  }
}

// The order lets one request travel several steps in a frame: showing a class asks for a car, the
// car is made, and its specs are read. The save comes before the banner, so a failed purchase can
// call the banner off before it starts.
void CarDealer_Master::Update() {
  CarDealer_Path_Folders();
  CarDealer_Trigger_ActivationStage();
  CarDealer_Setup();
  CarDealer_SetupCarsClass();
  CarDealer_CarsManager();
  CarDealer_GetCarSpecs();
  CarDealer_Purchase_Save();
  CarDealer_ActivateNewCarCinematics();
  CarDealer_ShowMessages();
  CarDealer_Quit_Action();
}

void CarDealer_Master::CarDealer_Path_Folders() {
  // The request is taken down even when no path is known; the folder is made just when there is a
  // path and nothing stands there yet.
  if (!SetupPathNow) return;
  if (Paths_Master* paths = Paths_Master::instance.get()) PlayerCarsData_Path = paths->PlayerCars_Database_Path;
  if (!PlayerCarsData_Path.empty() && !Files::IsDirectory(PlayerCarsData_Path))
    Files::CreateDirectories(PlayerCarsData_Path);
  SetupPathNow = false;
}

// A visit from the home menu: the garage car stops being a car while the screen goes black.
void CarDealer_Master::CarDealer_CarDealerMenu() {
  // A second press during the fade or the visit is ignored, which keeps the opening timers from
  // running twice.
  if (isCarDealer_Stage || isGoingToDealer) return;
  isCarDealer_Stage = true;
  isGoingToDealer = true;
  if (ScreenFade_Master* fade = Fade()) {
    // The fade image takes the pointer while the dealer is being prepared; Opening gives it back
    // after two seconds.
    if (fade->FadeImage) fade->FadeImage->raycastTarget = true;
    fade->FadeIn = true;
  }
  if (PlayerCarsMaster* cars = PlayerCarsMaster::instance.get(); cars && cars->Player) {
    if (auto* car = cars->Player->GetComponent<Car>()) car->SetEnabled(false);
    GarageCarStand::SetKinematic(cars->Player.get(), true);
  }
}

void CarDealer_Master::CarDealer_Trigger_ActivationStage() {
  FirstCarVisit();
  // This flag is raised by the timer below, 0.67 s after the screen went black, when
  // isGoingToDealer is already down again.
  if (isGoingToDealer_FadingStage) Opening();
  if (!isGoingToDealer) return;
  // After the tutorials the specs panel may show at once. Before that, it waits for the purchase
  // dialogue to have been read.
  if (Tutorial_Master* t = Tutorial_Master::instance.get(); t && t->isTutorialsCompleted_Indx == 1)
    GetCarSpecsActive = true;
  if (!ScreenBlack()) return;
  Invoke(0.67f, [this] { isGoingToDealer_FadingStage = true; });
  isCarDealer_Stage = true;
  // Taken down in the same pass that starts the timer, so the timer is started once.
  isGoingToDealer = false;
}

// The first visit, sent here for a first car: the garage's systems on, then the welcome page.
void CarDealer_Master::FirstCarVisit() {
  // Waits for the black screen, so the request stays raised during the fade.
  if (!isGoingToDealer_FirstTime || !ScreenBlack()) return;
  if (SystemsHandler_Master* systems = SystemsHandler_Master::instance.get()) systems->ActivateSystemsNow = true;
  PaintBackButton();
  Invoke(kWelcomeDelay, [] {
    if (StoryDialogues_Master* runner = StoryDialogues_Master::instance.get())
      runner->Request(kWelcomePage, kWelcomePage, kWelcomePage);
  });
  isGoingToDealer_FirstTime = false;
}

// Counted from here, the dealer's menu replaces the home menu at 0.5 s, the first tab is selected
// at 1.0 s and the screen clears at 2.0 s. The lists started by Setup are ready at about 1.65 s,
// so the first car is asked for while the screen is still black.
void CarDealer_Master::Opening() {
  SetGarageFloor(false);
  Invoke(0.5f, [this] { GoingToDealer(); });
  Invoke(1.0f, [this] {
    GameObject* tab = !CarsClassesTabs.empty() && CarsClassesTabs[0] ? CarsClassesTabs[0]->gameObject() : nullptr;
    if (EventSystem::current && tab) EventSystem::current->SetSelectedGameObject(tab);
    Select(tab);
  });
  Invoke(2.0f, [this] {
    if (ScreenFade_Master* fade = Fade()) {
      if (fade->FadeImage) fade->FadeImage->raycastTarget = false;
      // With this flag up the screen stays black, and clearing it is left to whoever raised the
      // flag.
      if (!DontFadeOutByCarDealer) fade->WaitFadeOut = true;
    }
  });
  // Taken down at once, or the next frame would start the timers again.
  isGoingToDealer_FadingStage = false;
  Setup = true;
}

void CarDealer_Master::GoingToDealer() {
  SetupPathNow = true;
  SetViews(true);
  if (Shared_Ui_Master* ui = Ui()) {
    SetActive(ui->HomeMenu, false);
    SetActive(ui->CarDealerMenu, true);
    ui->ActiveMenu = ui->CarDealerMenu;
  }
  // On the first visit the lists are not ready yet and ShowClass does the selecting. Later visits
  // start again with the lists scrolled back and the first card of class D picked.
  if (!isCarListInitialized) return;
  for (int k = 0; k < kClassCount; ++k)
    if (auto* content = Class(k).scrollContent->get()) {
      if (auto* rect = content->GetComponent<RectTransform>()) rect->anchoredPosition.x = kListStartX;
    }
  if (!Class_D_Cars_ListBoxes.empty() && Class_D_Cars_ListBoxes[0]) {
    Select(Class_D_Cars_ListBoxes[0].get());
    OldButton = activeButton = Class_D_Cars_ListBoxes[0];
  }
}

void CarDealer_Master::CarDealer_Setup() {
  if (!Setup) return;
  if (PlayerDataProfile* profile = PlayerDataProfile::instance.get()) {
    PlayerProfileMoney = profile->Player_Money;
    // The saved rank counts from zero, while the ranks on the cards are the shown ones: a saved 2
    // becomes 3 and meets a requirement of 3.
    PlayerProfileRank = profile->Player_Rank + 1;
  }
  if (PlayerCarsMaster* cars = PlayerCarsMaster::instance.get()) PlayerCar = cars->Player;
  // The money and rank are read before the lists are asked for, because FillClass locks cards by
  // that rank.
  SetupCarsClasses = true;
  Setup = false;
}

void CarDealer_Master::CarDealer_SetupCarsClass() {
  if (SetupCarsClasses) PrepareClassLists();
  // Runs for all classes in each frame, but a class returns at once unless its fill was requested.
  // Filling comes before ShowClass so that a class does not open with empty cards.
  for (int k = 0; k < kClassCount; ++k) FillClass(k);
  if (Activate_CarClassTab) {
    Activate_CarClassTab = false;
    Activate_Class = true;
  }
  if (Activate_Class) ShowClass();
  ResetSelections();
}

// Three waits in a row: after 0.5 s the fills are requested and the lists hidden, 1 s later the
// lists are reset, and 0.15 s after that class D is opened, 1.65 s in all.
void CarDealer_Master::PrepareClassLists() {
  SetupCarsClasses = false;
  Invoke(0.5f, [this] {
    for (int k = 0; k < kClassCount; ++k) {
      ClassParts c = Class(k);
      *c.fillRequest = true;
      SetActive(*c.container, false);
    }
    Invoke(1.0f, [this] {
      for (int k = 0; k < kClassCount; ++k) {
        ClassParts c = Class(k);
        if (GameObject* container = c.container->get()) container->transform()->SetLocalScale(glm::vec3(1.0f));
        *c.resetRequest = true;
        *c.stage = false;
      }
      // With the stage flags just cleared, ShowClass treats class D as newly opened and asks for
      // its first car.
      ClassIndx = 0;
      isCarListInitialized = true;
      Invoke(0.15f, [this] { Activate_CarClassTab = true; });
    });
  });
}

// The class's cards from its cars: name, price, brand, and the rank lock.
void CarDealer_Master::FillClass(int index) {
  ClassParts c = Class(index);
  // The request stays up while the class has no cars, so cars that arrive later still fill it.
  if (!*c.fillRequest || c.profile->Cars.empty()) return;
  // Stops at the shorter list: with twelve cards and nine cars, nine cards are filled.
  for (size_t i = 0; i < c.cards->size() && i < c.profile->Cars.size(); ++i) {
    GameObject* card = (*c.cards)[i].get();
    Car_Profile car;
    // The profile is read into a local record, without putting the car in the scene. A car that
    // can't be read skips its card and the loop goes on.
    if (!card || !PlayerCarsCatalogue::ReadProfile(c.profile->Cars[i].get(), car)) continue;
    if (auto* holder = card->GetComponentInChildren<Purchase_ImportManager>(true))
      OptionLists::ShowPlain(LabelOf(PartOf<PriceTextInfo_Ref>(holder->gameObject())), car.CarName);
    if (ButtonSwitcher* s = SwitcherOf(card)) {
      s->OptionTag = c.optionTag;
      s->isCardSelection = true;
    }
    // CarDealer_GetCar reads this index back as the car's place in the class's profile.
    if (auto* marker = card->GetComponent<ListCard>()) marker->indx = static_cast<int>(i);
    Image* icon = nullptr;
    if (GameObject* o = PartOf<Card_Icon_Ref>(card)) {
      icon = o->GetComponent<Image>();
      if (icon) icon->sprite = car.CarBrandSprite;
    }
    // A car without an entry in the rank list requires 0. Otherwise meeting the rank is enough:
    // with a requirement of 5, rank 4 is locked and rank 5 is not.
    const int required = i < c.profile->CarsRequiredLvL.size() ? c.profile->CarsRequiredLvL[i] : 0;
    const bool locked = PlayerProfileRank < required;
    if (icon) icon->color = Theme(locked ? &GameThemes_Master::GrayColor : &GameThemes_Master::WhiteColor);
    GameObject* lockText = PartOf<Card_TextData_Ref>(card);
    SetActive(lockText, locked);
    if (locked) OptionLists::ShowKey(LabelOf(lockText), "CarDealerRankRequired", std::to_string(required));
    else SetActive(PartOf<Card_Status_Ref>(card), false);
    if (GameObject* background = PartOf<Card_Background_Ref>(card))
      if (auto* image = background->GetComponent<Image>()) image->sprite = *c.background;
    OptionLists::ShowPlain(LabelOf(PartOf<Card_Price_Ref>(card)), AmountText::Of(car.CarPrice));
    // Locked cards are bound as well: the car can be looked at, and the buy button is what stays
    // off.
    BindCard(card);
  }
  *c.fillRequest = false;
}

// A pressed card becomes the pick, as the event system's selection would.
void CarDealer_Master::BindCard(GameObject* card) {
  auto* button = card->GetComponent<Button>();
  if (!button) return;
  // The cards are filled again on a later visit, so the old listener must go or one press would be
  // handled twice.
  button->onClick.RemoveAllListeners();
  Ref<GameObject> self(card);
  button->onClick.AddListener([this, self] {
    // Stored before the call, because CarDealer_GetCar reads the pick from activeButton.
    activeButton = self;
    CarDealer_GetCar();
  });
}

void CarDealer_Master::ShowClass() {
  Activate_Class = false;
  // An index out of range opens class D.
  if (ClassIndx < 0 || ClassIndx >= kClassCount) ClassIndx = 0;
  ClassParts shown = Class(ClassIndx);
  // The stage flag marks the class on show, so asking for it again repaints the tabs without
  // resetting the list or making another car.
  if (!*shown.stage) {
    for (int k = 0; k < kClassCount; ++k) *Class(k).stage = k == ClassIndx;
    // The old list is hidden before the new one is shown. Both can be the same list, as on a new
    // visit, and the other order would leave it hidden.
    SetActive(Active_Class_CarsContainer, false);
    SetActive(*shown.container, true);
    Active_Class_CarsContainer = *shown.container;
    if (GameObject* content = shown.scrollContent->get())
      if (auto* rect = content->GetComponent<RectTransform>()) rect->anchoredPosition.x = kListStartX;
    GameObject* first = shown.cards->empty() ? nullptr : (*shown.cards)[0].get();
    Select(first);
    OldButton = activeButton = first;
    NewCarIndx = 0;
    // Opening a class picks its first car, which CarDealer_CarsManager makes later in this Update
    // if no other preview is in progress.
    GetCarNow = true;
  }
  for (int k = 0; k < static_cast<int>(CarsClassesTabs.size()); ++k) {
    GameObject* tab = CarsClassesTabs[static_cast<size_t>(k)] ? CarsClassesTabs[static_cast<size_t>(k)]->gameObject() : nullptr;
    if (k == ClassIndx) Select(tab);
    else Unselect(tab);
  }
}

void CarDealer_Master::CarDealer_FocusOnCarsClass(int Indx) {
  if (Indx == ClassIndx || Indx < 0 || Indx >= kClassCount) return;
  // Off until the new class's first car stands ready; PreviewCar decides by rank whether it comes
  // back.
  SetBuyButton(false);
  ClassIndx = Indx;
  for (int k = 0; k < kClassCount; ++k) {
    ClassParts c = Class(k);
    *c.resetRequest = true;
    SetActive(*c.container, false);
  }
  // The short wait lets ResetSelections drop the old selections before ShowClass selects the new
  // class's first card.
  Invoke(0.15f, [this] { Activate_CarClassTab = true; });
}

void CarDealer_Master::ResetSelections() {
  auto Objects = [](const std::vector<Ref<GameObject>>& refs) {
    std::vector<GameObject*> out;
    for (const Ref<GameObject>& r : refs) out.push_back(r.get());
    return out;
  };
  if (CarDealer_Reset_Class_Icons) {
    std::vector<GameObject*> tabs;
    for (const Ref<Image>& tab : CarsClassesTabs) tabs.push_back(tab ? tab->gameObject() : nullptr);
    UnselectAfterFirst(tabs);
    CarDealer_Reset_Class_Icons = false;
  }
  for (int k = 0; k < kClassCount; ++k) {
    ClassParts c = Class(k);
    // Handled list by list, so a request for one class leaves the selections of the others alone.
    if (!*c.resetRequest) continue;
    UnselectAfterFirst(Objects(*c.cards));
    *c.resetRequest = false;
  }
}

void CarDealer_Master::CarDealer_GetCar() {
  GameObject* picked = activeButton.get();
  ListCard* marker = picked ? picked->GetComponentInParent<ListCard>() : nullptr;
  // A second press on the selected card does nothing, so the car on show is not made again.
  if (!marker || !OldButton || OldButton == activeButton) return;
  if (auto* s = SwitcherOf(OldButton.get())) s->OptionManualDisable = true;
  CurrentCarSelectionIndx = NewCarSelectionIndx = NewCarIndx = marker->indx;
  Select(picked);
  // The old car goes at once, though the new one may have to wait until an earlier preview has
  // finished. PlayerCar can be a child of newCarObject, so both are handled.
  if (newCarObject) Destroy(newCarObject.get());
  if (PlayerCar) Destroy(PlayerCar.get());
  SetBuyButton(false);
  GetCarNow = true;
  // The timer keeps this press's card, so another pick within 0.1 s does not change what it
  // stores.
  Ref<GameObject> newOld = activeButton;
  Invoke(0.1f, [this, newOld] { OldButton = newOld; });
}

// Component and interactable flag are switched together, and the label's colour follows, so the
// button looks the way it behaves. Without a button nothing happens.
void CarDealer_Master::SetBuyButton(bool usable) {
  GameObject* o = CarDealerBuyButton.get();
  if (!o) return;
  if (auto* button = o->GetComponent<Button>()) {
    button->SetEnabled(usable);
    button->interactable = usable;
  }
  if (Text* label = o->GetComponentInChildren<Text>(true))
    label->color = Theme(usable ? &GameThemes_Master::WhiteColor : &GameThemes_Master::GrayColor);
}

// The back button's label says whether it leads anywhere yet.
void CarDealer_Master::PaintBackButton() {
  GameObject* o = CarDealerBackButton.get();
  auto* button = o ? o->GetComponent<Button>() : nullptr;
  if (Text* label = button ? o->GetComponentInChildren<Text>(true) : nullptr)
    label->color = Theme(button->interactable ? &GameThemes_Master::WhiteColor : &GameThemes_Master::GrayColor);
}

void CarDealer_Master::CarDealer_CarsManager() {
  if (GetCarNow && GetCarIndx == 0) PreviewCar();
  if (ResetCarNow) ParkPreview();
}

// A copy of the picked car is made below the floor behind the spinner, then parked.
void CarDealer_Master::PreviewCar() {
  GetCarNow = false;
  // On a visit's first preview PlayerCar is still the garage's own car, which gives up its place
  // here; later it is the previous preview.
  if (newCarObject) Destroy(newCarObject.get());
  if (PlayerCar) Destroy(PlayerCar.get());
  ClassParts shown = Class(ClassIndx);
  const size_t i = static_cast<size_t>(NewCarIndx);
  // A negative index, one past the list or an empty entry gives no car. Returning here leaves
  // GetCarIndx at 0, so the next pick is not held up.
  const Template* car = NewCarIndx >= 0 && i < shown.profile->Cars.size() ? shown.profile->Cars[i].get() : nullptr;
  if (!car) return;
  GameObject* copy = Instantiate(car, glm::vec3(0.0f, kPreviewDepth, 0.0f), glm::quat(1, 0, 0, 0));
  if (!copy) return;
  newCarObject = copy;
  const int required = i < shown.profile->CarsRequiredLvL.size() ? shown.profile->CarsRequiredLvL[i] : 0;
  // The car is shown whatever the rank; the rank decides just whether it can be bought.
  SetBuyButton(PlayerProfileRank >= required);
  // The Car component may sit on a child of the copy. PlayerCar is the object that carries it,
  // while newCarObject stays the root that is parked and destroyed.
  Car* simulation = copy->GetComponentInChildren<Car>(true);
  PlayerCar = simulation ? simulation->gameObject() : copy;
  // CarDealer_GetCarSpecs runs after this in the same Update, so the panel need not wait for the
  // parking.
  GetCarSpecsNow = true;
  GarageCarStand::HoldStill(PlayerCar.get());
  GarageCarStand::ShowSpinner(true);
  // Held until it stands on the parking spot, so it does not fall while out of sight.
  GarageCarStand::SetKinematic(PlayerCar.get(), true);
  GetCarIndx = 1;
  Invoke(1.5f, [this] { ResetCarNow = true; });
}

void CarDealer_Master::ParkPreview() {
  ResetCarNow = false;
  GarageCarStand::Park(newCarObject.get());
  // Released after the parking: let go any earlier, the car would start to fall from below the
  // floor.
  GarageCarStand::SetKinematic(PlayerCar.get(), false);
  Invoke(0.15f, [] { GarageCarStand::ShowSpinner(false); });
  Invoke(0.35f, [this] { GetCarIndx = 0; });
}

void CarDealer_Master::CarDealer_GetCarSpecs() {
  if (!GetCarSpecsNow) return;
  // Taken down before the checks, so a request made while the panel is not allowed yet, or while
  // quitting, is dropped and does not wait.
  GetCarSpecsNow = false;
  Car_Profile* profile = ProfileOf(PlayerCar);
  if (!GetCarSpecsActive || !profile || isCarDealer_QuitStage) return;
  if (CarBrand_Master* brand = CarBrand_Master::instance.get()) {
    brand->CurrentCarBrand = profile->CarBrand;
    brand->GetCarDealer_Brand_Now = true;
  }
  if (Shared_Ui_Master* ui = Ui()) OptionLists::ShowPlain(ui->CarBrandNameText, profile->CarDealerName);
  CarSpecs_Master::Show(PlayerCar.get());
  // CarBrand_Master finds the logo in its own Update, so the sprite is read a moment later, from
  // instances looked up again.
  Invoke(0.1f, [] {
    Shared_Ui_Master* ui = Ui();
    CarBrand_Master* brand = CarBrand_Master::instance.get();
    if (ui && ui->CarBrand && brand) ui->CarBrand->sprite = brand->Active_CarDealer_Brand;
  });
}

void CarDealer_Master::Tutorial_Activate_CarSpecs_OnComplete_Reading_Car_Purchasing_Dialogue() {
  // The earlier requests were dropped while the panel was not allowed, so a new one is raised
  // along with the permission.
  GetCarSpecsNow = true;
  GetCarSpecsActive = true;
  CarSpecs_Master::Show(PlayerCar.get());
}

// The lock is the button's, and the purchase checks it again so no other press gets past it.
void CarDealer_Master::CarDealer_Purchase() {
  PlayerCarsMaster* cars = PlayerCarsMaster::instance.get();
  Car_Profile* car = ProfileOf(PlayerCar);
  // Nothing is sold before the player's cars have been read, since the save writes that whole list
  // back, nor while an earlier purchase waits to be saved.
  if (!cars || !cars->isPlayerCarsDataRead || !car || SaveDataNow) return;
  ClassParts shown = Class(ClassIndx);
  const size_t i = static_cast<size_t>(NewCarIndx);
  if (i < shown.profile->CarsRequiredLvL.size() && PlayerProfileRank < shown.profile->CarsRequiredLvL[i]) return;
  Cars_ID_Count = cars->CarsProfiles_Database.playerCarsID_Database.Car_ID_Count;
  // The wallet is asked again here; the figure taken at the start of the visit could be out of
  // date after a purchase.
  PlayerProfileMoney = Wallet::Available(Wallet::Currency::Money);
  NewCarPrice = car->CarPrice;
  CarSpecs_Master::Hide();
  // Having exactly the price is enough: 5000 against 5000 goes on to the question.
  if (PlayerProfileMoney < NewCarPrice) Show_NoEnoughCash = true;
  else Show_PurchasingMessage = true;
}

void CarDealer_Master::CarDealer_ShowMessages() {
  Shared_Ui_Master* ui = Ui();
  // The requests stay raised until there is a screen to show them on.
  if (!ui) return;
  if (Show_PurchasingMessage || Show_NoEnoughCash) {
    ShowPurchaseMessages(Show_PurchasingMessage);
    Show_PurchasingMessage = Show_NoEnoughCash = false;
  }
  if (CarDealer_Quit) {
    CarDealer_Quit = false;
    SetActive(ui->CarDealerMenu, false);
    SetActive(ui->HomeHeaderMenu, false);
    CarSpecs_Master::Hide();
    ui->ShowMessage(
        Shared_Ui_Master::MessageButtons::Yes_No, Message(Languages_Master::MessageKey::CarDealerQuit),
        [this] { CarDealer_ShowMessages_Action_Quit_Yes(); }, [this] { CarDealer_ShowMessages_Action_Quit_No(); });
  }
}

// The caller has already checked that the shared screens exist. The story and guide panels are
// hidden too, and CloseMessageBox brings back whichever is still active.
void CarDealer_Master::ShowPurchaseMessages(bool enoughMoney) {
  Shared_Ui_Master* ui = Ui();
  SetActive(ui->HomeHeaderMenu, false);
  SetActive(ui->CarDealerMenu, false);
  CarSpecs_Master::Hide();
  if (enoughMoney)
    ui->ShowMessage(
        Shared_Ui_Master::MessageButtons::Yes_No, Message(Languages_Master::MessageKey::CarDealerBuy),
        [this] { CarDealer_ShowMessages_Action_Purchase_Yes(); }, [this] { CarDealer_ShowMessages_Action_Purchase_No(); });
  else
    ui->ShowMessage(Shared_Ui_Master::MessageButtons::Okay, Message(Languages_Master::MessageKey::NoCredits),
                    [this] { CarDealer_ShowMessages_Action_Okay(); });
  SetActive(ui->StoryContainer, false);
  SetActive(ui->GameGuideContainer, false);
}

// The box itself is already shut by its button; what it covered comes back.
void CarDealer_Master::CloseMessageBox() {
  Shared_Ui_Master* ui = Ui();
  if (!ui) return;
  ui->CloseMessage();
  if (ui->MessagesText) ui->MessagesText->text.clear();
  StoryDialogues_Master* runner = StoryDialogues_Master::instance.get();
  if (runner && runner->isGameDialogeActive) SetActive(ui->StoryContainer, true);
  if (runner && runner->isGameGuideActive) SetActive(ui->GameGuideContainer, true);
}

void CarDealer_Master::CarDealer_ShowMessages_Action_Purchase_Yes() {
  SaveDataNow = true;
  // Cleared before the box closes, or CloseMessageBox would bring the story panels back over the
  // banner.
  if (StoryDialogues_Master* runner = StoryDialogues_Master::instance.get())
    runner->isGameDialogeActive = runner->isGameGuideActive = false;
  CloseMessageBox();
  // Waits for the black screen, while the save runs in the next pass, so the result is known
  // before the banner can start.
  ActivateNewCarCinematics = true;
  if (ScreenFade_Master* fade = Fade()) fade->FadeIn = true;
}

void CarDealer_Master::CarDealer_ShowMessages_Action_Purchase_No() {
  if (Shared_Ui_Master* ui = Ui()) {
    SetActive(ui->HomeHeaderMenu, true);
    SetActive(ui->CarDealerMenu, true);
  }
  CarSpecs_Master::Show(nullptr);
  CloseMessageBox();
}

void CarDealer_Master::CarDealer_ShowMessages_Action_Okay() { CarDealer_ShowMessages_Action_Purchase_No(); }

// The new car and its charge are written in one step, so neither is kept without the other.
void CarDealer_Master::CarDealer_Purchase_Save() {
  if (!SaveDataNow) return;
  SaveDataNow = false;
  PlayerCarsMaster* cars = PlayerCarsMaster::instance.get();
  Car_Profile* car = ProfileOf(PlayerCar);
  // The answer came from a message box, so the car and the account are checked again before
  // anything is written.
  if (!cars || !car) {
    Log::Error("car dealer: the purchase lost its car or its account; nothing was bought");
    CancelPurchase();
    return;
  }
  Player_CarBrand = car->CarBrand;
  Player_CarName = car->CarName;
  Player_CarClass = car->CarClass;
  Player_CarIndx = car->CarIndx;
  // Ids count up from the number read when the buy button was pressed: a count of 4 gives the new
  // car id 5, which then becomes the saved count.
  Player_CarID = Cars_ID_Count + 1;

  // The purchase is worked out on a copy, so a failed payment leaves the player's list as it was.
  CarsProfiles_Database owned = cars->CarsProfiles_Database;
  owned.playerCarsID_Database.Car_ID_Count = Player_CarID;
  PlayerActiveCar_Database& active = owned.playerActiveCar_Database;
  active.ActiveCarBrand = Player_CarBrand;
  active.ActiveCarName = Player_CarName;
  active.ActiveCarClass = Player_CarClass;
  // Read before the car is added, the size is the place it will take: with three cars owned, the
  // new one is at index 3.
  active.ActiveCarIndx = static_cast<int>(owned.playerCars_Profiles.size());
  active.ActiveCarID = Player_CarID;
  active.ActiveCarGarageIndx = 0;
  owned.playerCars_Profiles.push_back({Player_CarBrand, Player_CarName, Player_CarClass, Player_CarIndx, Player_CarID, 0});
  // The charge and the text of the cars file go in together. The list in memory follows below,
  // once this has succeeded.
  if (!Wallet::Pay(Wallet::Currency::Money, NewCarPrice, {{cars->FilePath(), reflect::WriteText(owned)}})) {
    Log::Error("car dealer: the purchase of ", Player_CarName, " was not made; nothing was charged");
    CancelPurchase();
    return;
  }
  // The preview stays a copy: the bought car comes alive with its id when it is spawned at home.
  Cars_ID_Count = Player_CarID;
  cars->CarsProfiles_Database = owned;
  // With the first car bought the player can leave, so the back button starts to work and its
  // label is repainted to match.
  if (cars->NoPlayerCars) {
    if (auto* back = CarDealerBackButton ? CarDealerBackButton->GetComponent<Button>() : nullptr) back->interactable = true;
    PaintBackButton();
    cars->NoPlayerCars = false;
    cars->isPlayerCarReady = true;
  }
  // Changes this screen's figure alone; the wallet itself was charged by Pay.
  PlayerProfileMoney -= NewCarPrice;
  cars->Player = PlayerCar;
  cars->isRefreshingCarListNow = true;
}

// Nothing was bought: no banner, and the dealer comes back once the screen clears.
void CarDealer_Master::CancelPurchase() {
  ActivateNewCarCinematics = false;
  // The Yes answer has already asked for the black screen, so it must be cleared again or the
  // dealer would come back behind it.
  if (ScreenFade_Master* fade = Fade()) fade->WaitFadeOut = true;
  CarDealer_ShowMessages_Action_Purchase_No();
}

// Both halves wait for the black screen: the first puts the banner up and clears the screen, and
// after 5.4 s another fade lets the second take it away and bring the menus back.
void CarDealer_Master::CarDealer_ActivateNewCarCinematics() {
  Shared_Ui_Master* ui = Ui();
  if (ActivateNewCarCinematics && ScreenBlack()) {
    ActivateNewCarCinematics = false;
    if (ui) SetActive(ui->BlurBackground, false);
    SetActive(BuyNewCarCinematicsContainer, true);
    Fade()->WaitFadeOut = true;
    Invoke(5.4f, [this] {
      if (ScreenFade_Master* fade = Fade()) fade->FadeIn = true;
      DisableNewCarCinematics = true;
    });
  }
  if (DisableNewCarCinematics && ScreenBlack()) {
    DisableNewCarCinematics = false;
    SetActive(BuyNewCarCinematicsContainer, false);
    if (ui) {
      SetActive(ui->HomeHeaderMenu, true);
      SetActive(ui->CarDealerMenu, true);
    }
    CarSpecs_Master::Show(nullptr);
    Fade()->WaitFadeOut = true;
  }
}

// Just raises the question, which CarDealer_ShowMessages asks. The quit stage keeps a late specs
// request from opening the panel behind it.
void CarDealer_Master::CarDealer_Back() {
  if (Shared_Ui_Master* ui = Ui()) SetActive(ui->CarSpecsContainer, false);
  CarDealer_Quit = true;
  isCarDealer_QuitStage = true;
}

void CarDealer_Master::CarDealer_ShowMessages_Action_Quit_No() {
  if (Shared_Ui_Master* ui = Ui()) {
    SetActive(ui->CarDealerMenu, true);
    SetActive(ui->HomeHeaderMenu, true);
  }
  isCarDealer_QuitStage = false;
  CarSpecs_Master::Show(nullptr);
  CloseMessageBox();
}

void CarDealer_Master::CarDealer_ShowMessages_Action_Quit_Yes() {
  isCarDealer_QuitStage = false;
  // CarDealer_Quit_Action waits for the fade asked for here before anything in the garage is
  // swapped.
  CarDealer_QuitNow = true;
  if (ScreenFade_Master* fade = Fade()) fade->FadeIn = true;
  Unselect(OldButton.get());
  if (Shared_Ui_Master* ui = Ui(); ui && ui->CarDealerMenu) {
    // Shrunk out of sight at once, put away once the screen is black.
    SetActive(ui->CarDealerMenu, true);
    ui->CarDealerMenu->transform()->SetLocalScale(glm::vec3(0.0f));
    Ref<GameObject> menu = ui->CarDealerMenu;
    // The menu is held by the timer itself. Its scale is restored after it is hidden, so it does
    // not flash up now and has its full size on the next visit.
    Invoke(1.25f, [this, menu] {
      SetActive(menu, false);
      if (menu) menu->transform()->SetLocalScale(glm::vec3(1.0f));
      for (int k = 0; k < kClassCount; ++k) *Class(k).stage = false;
    });
  }
  // The tabs and cards lose their selections now, so the next visit starts from the first of each.
  CarDealer_Reset_Class_Icons = true;
  for (int k = 0; k < kClassCount; ++k) *Class(k).resetRequest = true;
  SetGarageFloor(true);
  CloseMessageBox();
}

void CarDealer_Master::CarDealer_Quit_Action() {
  if (CarDealer_QuitNow && ScreenBlack()) LeaveDealer();
}

// Back home behind the black screen: the active car (maybe the one just bought) parked again.
void CarDealer_Master::LeaveDealer() {
  CarDealer_QuitNow = false;
  // Both previews go before the home car is made, so that two cars never share the parking spot.
  if (PlayerCar) Destroy(PlayerCar.get());
  if (newCarObject) Destroy(newCarObject.get());
  PlayerCar = newCarObject = nullptr;
  PlayerCarsMaster* cars = PlayerCarsMaster::instance.get();
  // The car is made from the saved active car, which a successful purchase has already changed. It
  // is no preview copy, so it stands for the player's own car.
  if (GameObject* car =
          cars ? PlayerCarsCatalogue::Spawn(cars->CarsProfiles_Database.playerActiveCar_Database, glm::vec3(0.0f))
               : nullptr) {
    GarageCarStand::HoldStill(car);
    GarageCarStand::SetKinematic(car, true);
    PlayerCar = car;
    GarageCarStand::Park(car);
    cars->Player = car;
    if (CarBrand_Master* brand = CarBrand_Master::instance.get()) {
      // The brand is set before the request that looks its logo up for the wall badge.
      if (auto* profile = car->GetComponent<Car_Profile>()) brand->CurrentCarBrand = profile->CarBrand;
      brand->CarBrand_SetupNow = true;
    }
    Ref<GameObject> parked(car);
    // The car is held for 0.35 s after parking before physics takes over. The Ref is captured
    // because the car could be gone by then.
    Invoke(0.35f, [parked] { GarageCarStand::SetKinematic(parked.get(), false); });
  } else {
    Log::Error("car dealer: no active car to park on the way home");
  }
  if (GarageViews_Master* views = GarageViews_Master::instance.get()) views->Setup = true;
  // The home screen and its systems return while the screen is still black, and the fade out is
  // asked for last, so none of the change is seen.
  Invoke(1.25f, [] {
    if (Shared_Ui_Master* ui = Ui()) {
      SetActive(ui->HomeHeaderMenu, true);
      SetActive(ui->BlurBackground, false);
      SetActive(ui->HomeMenu, true);
      ui->ActiveMenu = ui->HomeMenu;
    }
    if (SystemsHandler_Master* systems = SystemsHandler_Master::instance.get()) {
      systems->ActivateSystemsNow = true;
      systems->TriggerInitializeSystems = true;
    }
    SetViews(false);
    if (ScreenFade_Master* fade = Fade()) fade->WaitFadeOut = true;
  });
  if (PlayerDataProfile* profile = PlayerDataProfile::instance.get(); profile && profile->is_OnIntroGameplay) {
    if (Velmora_Master* master = Velmora_Master::instance.get()) master->FirstTimeLoadingComplete = false;
    profile->is_OnIntroGameplay = false;
    profile->is_IntroGameplayComplete = false;
  }
  if (Tutorial_Master* t = Tutorial_Master::instance.get(); t && t->isTutorialsCompleted_Indx == 0) {
    // A tutorial already at its first step is not started or saved again; the list is checked in
    // both cases.
    if (t->GarageTutorialsIndx != 0) {
      t->GarageTutorialsIndx = 0;
      t->newTutorialActive = 1;
      t->Tutorial_SaveNow = true;
    }
    t->waitCheckTutorialsList = true;
  }
  // From here on CarDealer_CarDealerMenu accepts a new visit.
  isCarDealer_Stage = false;
  CarSpecs_Master::Hide();
  DontFadeOutByCarDealer = false;
}

}  // namespace velmora
