/*
 * Steps a small scene frame by frame to check how a place card fades with distance, sits on
 * screen, takes a driver name and shows a race position. The base fixture holds one card outside a
 * race, with a name pool and a camera at the origin. The race fixture builds on it: it refills the
 * pool, marks a race as running and hangs a card on each ranked car. Cards of a race share the
 * pool's taken flags, so a name given to one is refused to the others. Place texts follow the
 * order of the live ranking list.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/cars/profiles/Car_Profile.h"
#include "game/racing/cards/Card_PlayerPlace.h"
#include "game/racing/cards/Gameplay_AiPlayer_Master.h"
#include "game/racing/flow/GamePlayRacing_Master.h"
#include "game/racing/flow/RacingPositionManager.h"
#include "support/EngineFixture.h"

using namespace velmora;

namespace {

// A card on its own object with its art on a canvas, a camera looking down +z and a pool.
class PlaceCard : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    GameObject* view = GameObject::Create("MainCamera");
    view->tag = "MainCamera";
    view->AddComponent<Camera>();
    camera = view;
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    GameObject* art = GameObject::Create("PlaceCard");
    art->transform()->SetParent(canvas->transform(), false);
    // The placement test passes anchoredPosition straight to CanvasToScreen, so its result depends
    // on this anchor.
    art->AddComponent<RectTransform>()->anchorMax = glm::vec2(0.0f);
    GameObject* holder = GameObject::Create("AiDrivers");
    pool = holder->AddComponent<Gameplay_AiPlayer_Master>();
    pool->Ai_PlayerNames = {"Rafi Kassem", "Lina Oduya", "Tamsin Vale"};
    GameObject* o = GameObject::Create("Card");
    card = o->AddComponent<Card_PlayerPlace>();
    card->PlayerPlaceCard = art->AddComponent<Image>();
    card->PlayerNameText = GameObject::Create("Name")->AddComponent<Text>();
    card->PlayerPositionText = GameObject::Create("Place")->AddComponent<Text>();
    // One frame runs before the camera is assigned, so frame counts in the tests start after it.
    engine->Step(1.0f / 60.0f);
    card->GameplayCamera = camera;
  }
  // The camera stays at the origin looking down +z, so z is the card's distance, and a negative z
  // puts it behind the camera.
  void At(float z) { card->transform()->SetPosition(glm::vec3(0.0f, 0.0f, z)); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine->Step(1.0f / 60.0f);
  }
  GameObject* camera = nullptr;
  Gameplay_AiPlayer_Master* pool = nullptr;
  Card_PlayerPlace* card = nullptr;
};

}  // namespace

TEST_F(PlaceCard, FadesInNearTheCameraAndOutFrom350Metres) {
  At(349.9f);
  // Forty frames of 1/60 s make two thirds of a second. Checking at 39 and again at 40 pins the
  // length of the fade to the exact frame.
  Frames(39);
  EXPECT_LT(card->FadeValue, 1.0f);
  Frames(1);
  EXPECT_FLOAT_EQ(card->FadeValue, 1.0f) << "40 frames to full";
  EXPECT_FLOAT_EQ(card->PlayerNameText->color.a, 1.0f);
  EXPECT_FALSE(card->FadeIn);
  At(350.0f);
  Frames(1);
  EXPECT_TRUE(card->FadeOut);
  EXPECT_LT(card->PlayerPlaceCard->color.a, 1.0f);
  // A card at 0.95 near the camera starts no new fade-in.
  card->FadeOut = false;
  // FadeOut is cleared first so that a running fade-out cannot pull 0.95 down; the value then
  // moves only if a new fade-in begins.
  card->FadeValue = 0.95f;
  At(10.0f);
  Frames(1);
  EXPECT_FALSE(card->FadeIn);
  EXPECT_FLOAT_EQ(card->FadeValue, 0.95f);
}

// Outside a race the card shows no place and takes no name.
TEST_F(PlaceCard, OutsideARaceItTakesNoNameAndAShownNameStandsOverItsObject) {
  At(30.0f);
  Frames(5);
  EXPECT_TRUE(card->SetupAiPlayerName);
  EXPECT_EQ(card->PlayerNameText->text, "");
  EXPECT_EQ(card->PlayerPositionText->text, "");
  // The test never sizes these flags itself: the pool has one zero for each of its three names,
  // and the card has claimed none.
  EXPECT_EQ(pool->Ai_PlayerName_Taken, std::vector<int>(3, 0));
  EXPECT_FALSE(card->PlayerPlaceCard->gameObject()->activeSelf()) << "nothing to show";
  // The online sync writes a remote player's name into the card.
  card->PlayerNameText->text = "Player_#7";
  Frames(1);
  EXPECT_TRUE(card->PlayerPlaceCard->gameObject()->activeSelf());
  const glm::vec2 centre = glm::vec2(Screen::width(), Screen::height()) * 0.5f;
  const RectTransform* box = card->PlayerPlaceCard->gameObject()->GetComponent<RectTransform>();
  const Canvas* canvas = card->PlayerPlaceCard->gameObject()->GetComponentInParent<Canvas>();
  EXPECT_NEAR(glm::distance(canvas->CanvasToScreen(box->anchoredPosition), centre), 0.0f, 1.0f) << "straight ahead";
  // A point straight behind the camera also projects to the screen's centre, so only its depth can
  // hide the card. The name is still set, which rules out empty text as the cause.
  At(-30.0f);
  Frames(1);
  EXPECT_FALSE(card->PlayerPlaceCard->gameObject()->activeSelf()) << "behind the camera";
}

TEST_F(PlaceCard, APoolGivesEachNameOnceAndNothingOutsideIt) {
  EXPECT_EQ(pool->Take(1), "Lina Oduya");
  EXPECT_EQ(pool->Take(1), "") << "taken for the scene's life";
  // With three names the valid indices are 0 to 2, so 3 is the first one past the end. Refused
  // calls return an empty string and leave the flags as they were.
  EXPECT_EQ(pool->Take(3), "");
  EXPECT_EQ(pool->Take(-1), "");
  EXPECT_EQ(pool->Ai_PlayerName_Taken, (std::vector<int>{0, 1, 0}));
}

namespace {

// Cards on the cars of a race, drawing from a pool of the given size.
class RaceCards : public PlaceCard {
 protected:
  void Race(size_t poolSize, int cars) {
    card->SetupAiPlayerName = false;
    pool->Ai_PlayerNames.clear();
    for (size_t i = 0; i < poolSize; ++i) pool->Ai_PlayerNames.push_back("Driver " + std::to_string(i));
    // Names and flags are matched by index, so both are replaced together; flags left from the
    // earlier three names would not fit the new pool.
    pool->Ai_PlayerName_Taken.assign(poolSize, 0);
    GameObject::Create("Launcher")->AddComponent<GamePlayRacing_Master>()->inRacing = true;
    ranking = GameObject::Create("Ranking")->AddComponent<RacingPositionManager>();
    ranking->Positions_Names = {"1st", "2nd"};
    for (int i = 0; i < cars; ++i) {
      GameObject* car = GameObject::Create("Car" + std::to_string(i));
      car->AddComponent<Car_Profile>();
      // Cars enter the ranking in creation order, so cards[i] starts at rank i, counted from zero.
      ranking->Final_Cars_LiveSort.push_back(car);
      GameObject* o = GameObject::Create("Card");
      o->transform()->SetParent(car->transform(), false);
      // Twenty metres ahead of a car at the origin keeps the card in front of the camera and well
      // inside the 350 m fade limit.
      o->transform()->SetLocalPosition(glm::vec3(0.0f, 2.0f, 20.0f));
      auto* c = o->AddComponent<Card_PlayerPlace>();
      c->PlayerNameText = GameObject::Create("Name")->AddComponent<Text>();
      c->PlayerPositionText = GameObject::Create("Place")->AddComponent<Text>();
      cards.push_back(c);
    }
    engine->Step(1.0f / 60.0f);
    for (Card_PlayerPlace* c : cards) c->GameplayCamera = camera;
    Frames(3);
  }
  std::vector<std::string> Names() const {
    std::vector<std::string> out;
    for (const Card_PlayerPlace* c : cards) out.push_back(c->PlayerNameText->text);
    return out;
  }
  RacingPositionManager* ranking = nullptr;
  std::vector<Card_PlayerPlace*> cards;
};

}  // namespace

// A pool of two: every card draws the first name, so only one gets it.
TEST_F(RaceCards, APoolOfTwoNamesOneCard) {
  Race(2, 3);
  EXPECT_EQ(Names(), (std::vector<std::string>{"Driver 0", "", ""}));
  EXPECT_EQ(pool->Ai_PlayerName_Taken, (std::vector<int>{1, 0}));
}

// A pool of ten names nine cards at most, never one name twice; the last name is never drawn.
TEST_F(RaceCards, APoolOfTenNamesNineCardsEachOnce) {
  // A fixed seed makes the random draws repeat from run to run.
  Random::InitState(7);
  Race(10, 12);
  // Twelve cards drawing at random collide on names, so the count is checked only after many more
  // frames.
  Frames(200);
  std::vector<std::string> names = Names();
  const auto named = std::count_if(names.begin(), names.end(), [](const std::string& n) { return !n.empty(); });
  EXPECT_EQ(named, 9);
  std::sort(names.begin(), names.end());
  // Sorting puts the empty names first: 12 cards less 9 named leaves 3, which the offset skips
  // because equal empty strings would count as a duplicate. Change the offset along with either
  // count.
  EXPECT_EQ(std::adjacent_find(names.begin() + 3, names.end()), names.end()) << "no name twice";
  EXPECT_EQ(std::find(names.begin(), names.end(), "Driver 9"), names.end());
}

// The place comes from the live ranking; a car beyond its place names, or outside it, shows none.
TEST_F(RaceCards, ThePlaceIsTheCarsRankInTheLiveRanking) {
  Race(5, 3);
  EXPECT_EQ(cards[0]->PlayerPositionText->text, "1st");
  EXPECT_EQ(cards[1]->PlayerPositionText->text, "2nd");
  EXPECT_EQ(cards[2]->PlayerPositionText->text, "") << "no third place named";
  // The list goes from cars 0, 1, 2 to 1, 0, 2, and dropping the last leaves 1, 0. Car 0 is now
  // second, car 1 first and car 2 unranked, and a single frame must be enough for the cards to
  // show it.
  std::swap(ranking->Final_Cars_LiveSort[0], ranking->Final_Cars_LiveSort[1]);
  ranking->Final_Cars_LiveSort.pop_back();
  Frames(1);
  EXPECT_EQ(cards[0]->PlayerPositionText->text, "2nd");
  EXPECT_EQ(cards[1]->PlayerPositionText->text, "1st");
  EXPECT_EQ(cards[2]->indxOfPlayer, -1) << "knocked out of the ranking";
}
