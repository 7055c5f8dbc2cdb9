/*
 * Checks the racing rules that need no scene: each is called directly with plain values and
 * compared with a result worked out by hand. The tests cover who may enter a race and how its card
 * reads, the race clock, corner detection and speed, and the drag race's shift grades and nitrous
 * jars. Most tables sit on the limits, where an inclusive and an exclusive comparison give
 * different answers.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "game/racing/flow/RaceCard.h"
#include "game/racing/flow/RacingSetupManager.h"
#include "game/racing/hud/DragRace_HUD.h"
#include "game/racing/types/RaceClock.h"
#include "game/shell/ui/AmountText.h"

using namespace velmora;
using Type = RacingTypesProfile::RacingTypes;

namespace {

// Sets just the type and the lowest class; the other fields keep their defaults.
RacingTypesProfile Race(Type type, int minClass) {
  RacingTypesProfile r;
  r.racingTypes = type;
  r.CarDifficultyLvl = minClass;
  return r;
}

TEST(RaceCardRules, WhichCarMayTakeARace) {
  using V = RaceCard::Verdict;
  // A drift build is required in a drift race and refused in the others. The row with class 1 and
  // a drift build breaks both rules, and the class verdict must be the one reported.
  struct Case {
    const char* name;
    int carClass;
    bool drift;
    Type type;
    int minClass;
    V verdict;
  } cases[] = {
      {"the race's class exactly", 2, false, Type::Sprint, 2, V::Accepted},
      {"a class above", 4, false, Type::Drag, 2, V::Accepted},
      {"one class below", 1, false, Type::Sprint, 2, V::ClassTooLow},
      {"the class is checked before the build", 1, true, Type::Sprint, 2, V::ClassTooLow},
      {"a drift race without a drift build", 3, false, Type::Drift, 1, V::NeedsDriftBuild},
      {"a drift build in a drift race", 3, true, Type::Drift, 1, V::Accepted},
      {"a drift build in a sprint", 3, true, Type::Sprint, 1, V::NeedsOtherBuild},
      {"a drift build in a drag", 3, true, Type::Drag, 1, V::NeedsOtherBuild},
  };
  for (const Case& c : cases) EXPECT_EQ(RaceCard::Check(c.carClass, c.drift, Race(c.type, c.minClass)), c.verdict) << c.name;
  EXPECT_STREQ(RaceCard::MessageKey(V::NeedsDriftBuild), "Race_NeedDriftBuild");
  EXPECT_STREQ(RaceCard::MessageKey(V::NeedsOtherBuild), "Race_NeedOtherBuild");
  EXPECT_STREQ(RaceCard::MessageKey(V::ClassTooLow), "Race_MinimumClass");
}

TEST(RaceCardRules, NamesAndNumbers) {
  // Levels count from 1, so level 1 is the first entry and 4 the last; 0 and 5 fall just outside
  // and must not read past the list.
  const std::vector<std::string> guide = {"D", "C", "B", "A"};
  EXPECT_EQ(RaceCard::ClassName(guide, 1), "D");
  EXPECT_EQ(RaceCard::ClassName(guide, 4), "A");
  EXPECT_EQ(RaceCard::ClassName(guide, 0), "") << "a level outside the guide names nothing";
  EXPECT_EQ(RaceCard::ClassName(guide, 5), "");

  EXPECT_EQ(RaceCard::HeaderName(Race(Type::Drag, 1), false), "Drag");
  EXPECT_EQ(RaceCard::HeaderName(Race(Type::Drag, 1), true), "King") << "a king race of any type";
  const std::vector<std::string> sprites = {"Races/Card/Header/Sprint", "Races/Card/Header/Drag", "Races/Card/Header/King"};
  EXPECT_EQ(RaceCard::SpriteIndex(sprites, "King"), 2);
  EXPECT_EQ(RaceCard::SpriteIndex(sprites, "Drift"), -1);

  EXPECT_EQ(AmountText::Of(0), "0");
  EXPECT_EQ(AmountText::Of(999), "999");
  EXPECT_EQ(AmountText::Of(1250000), "1,250,000");
  EXPECT_EQ(RaceCard::DistanceText(3.0f), "3.0 Km");
  EXPECT_EQ(RaceCard::DistanceText(12.46f), "12.5 Km");
  // A whole level drops its decimals, unlike the distance, where 3 still reads 3.0.
  EXPECT_EQ(RaceCard::LevelText(250.0f), "250");
  EXPECT_EQ(RaceCard::LevelText(250.5f), "250.5");
}

TEST(RaceClockRules, CountsHundredthsIntoSecondsAndMinutes) {
  RaceClock clock;
  clock.CountUp(99.7f);
  EXPECT_EQ(clock.Text(), "00:00:99") << "hundredths are cut, never rounded up to 100";
  // The clock must keep the fraction it doesn't show: 99.7 + 0.5 = 100.2 makes a full second. Had
  // the 0.7 been lost, 99.5 would still read 00:00:99.
  clock.CountUp(0.5f);
  EXPECT_EQ(clock.Text(), "00:01:00");
  clock.CountUp(59 * 100.0f);
  EXPECT_EQ(clock.Text(), "01:00:00") << "the 60th second is the next minute";
  // 3600 steps of one second each add 60 minutes to the one already there.
  for (int i = 0; i < 60 * 60; ++i) clock.CountUp(100.0f);
  EXPECT_EQ(clock.Text(), "61:00:00") << "minutes go on past the hour";
  clock.CountUp(-5.0f);
  // A NaN once added would stay in the sum for good, so it has to be turned away like a negative
  // step.
  clock.CountUp(std::numeric_limits<float>::quiet_NaN());
  EXPECT_EQ(clock.Text(), "61:00:00") << "no step back";
}

TEST(CornerRules, RadiusSpeedAndSharpness) {
  const glm::vec3 a(0, 0, 0), b(50, 0, 0), c(100, 0, 0);
  EXPECT_TRUE(std::isinf(RacingSetupManager::CalculateCornerRadius(a, b, c))) << "points on one line";
  EXPECT_EQ(RacingSetupManager::CalculateCornerSpeed(INFINITY, 500, 0.35f, 10, 550), 550.0f);
  // Converting an infinite float to int is undefined in C++, so Whole has to settle the result
  // itself: the lowest int.
  EXPECT_EQ(RacingSetupManager::Whole(INFINITY), std::numeric_limits<int>::min());
  EXPECT_NEAR(RacingSetupManager::CalculateCornerSharpnessByCurvature(a, b, c), 0.0f, 1e-3f);

  // Three points on a circle of radius 50.
  const glm::vec3 p(50, 0, 0), q(0, 0, 50), r(-50, 0, 0);
  EXPECT_NEAR(RacingSetupManager::CalculateCornerRadius(p, q, r), 50.0f, 0.01f);
  // For radius 50 the base is about 31.9. The second argument scales it by a factor held between
  // 0.8 and 1.3: 50 and 100 both give about 25.5, 1000 and 5000 both about 41.5.
  const float base = std::sqrt(std::pow(50.0f, 0.8f) * 0.35f * 9.81f) * 3.6f;
  EXPECT_NEAR(RacingSetupManager::CalculateCornerSpeed(50, 100, 0.35f, 10, 550), base * 0.8f, 0.01f);
  EXPECT_NEAR(RacingSetupManager::CalculateCornerSpeed(50, 50, 0.35f, 10, 550), base * 0.8f, 0.01f);
  EXPECT_NEAR(RacingSetupManager::CalculateCornerSpeed(50, 1000, 0.35f, 10, 550), base * 1.3f, 0.01f);
  EXPECT_NEAR(RacingSetupManager::CalculateCornerSpeed(50, 5000, 0.35f, 10, 550), base * 1.3f, 0.01f);
  // Radius 0.5 works out at about 4, so the lower bound of 10 takes over.
  EXPECT_EQ(RacingSetupManager::CalculateCornerSpeed(0.5f, 100, 0.35f, 10, 550), 10.0f) << "held to the lower bound";
  EXPECT_NEAR(RacingSetupManager::CalculateCornerSharpnessByCurvature(p, q, r), 0.2f, 1e-3f);
  EXPECT_EQ(RacingSetupManager::Whole(42.9f), 42);
}

TEST(CornerRules, DetectionLimits) {
  EXPECT_TRUE(RacingSetupManager::DetectCorners({{0, 0, 0}, {10, 0, 0}}, 100, 10, 550).empty()) << "two points";
  // A straight run counts (turning 0 degrees), at the upper speed.
  const auto straight = RacingSetupManager::DetectCorners({{0, 0, 0}, {20, 0, 0}, {40, 0, 0}, {60, 0, 0}}, 100, 10, 550);
  // Four points have two inner ones, and each corner's index is that of its middle point, so the
  // first is 1.
  ASSERT_EQ(straight.size(), 2u);
  EXPECT_EQ(straight[0].index, 1u);
  EXPECT_EQ(straight[0].info.speed, 550);
  EXPECT_EQ(straight[0].info.radius, INFINITY);
  // A right-angle bend counts; its next-but-one point 10 m away or closer does not.
  const auto bend = RacingSetupManager::DetectCorners({{0, 0, 0}, {30, 0, 0}, {30, 0, 30}}, 100, 10, 550);
  ASSERT_EQ(bend.size(), 1u);
  EXPECT_NEAR(bend[0].info.angle, 90.0f, 0.01f);
  EXPECT_LT(bend[0].info.speed, 550);
  EXPECT_TRUE(RacingSetupManager::DetectCorners({{0, 0, 0}, {30, 0, 0}, {30, 0, 10}}, 100, 10, 550).empty());
  // Height is ignored; a U-turn of 160 degrees or more is no corner.
  const auto high = RacingSetupManager::DetectCorners({{0, 0, 0}, {30, 40, 0}, {30, -9, 30}}, 100, 10, 550);
  ASSERT_EQ(high.size(), 1u);
  EXPECT_NEAR(high[0].info.angle, 90.0f, 0.01f);
  // The route turns back by about 178 degrees. The last point is 30 m from the bend, so it is the
  // angle that rules it out, not the distance.
  EXPECT_TRUE(RacingSetupManager::DetectCorners({{0, 0, 0}, {30, 0, 0}, {0, 0, 1}}, 100, 10, 550).empty());
}

// Redline 7000 in first gear after "GO!": the band starts at 6465, the early band at 5265;
// the edges sit 100 rpm below each, the late edge 150 below the redline.
TEST(DragShiftGrades, TheBandEdges) {
  using G = DragRace_HUD::Grade;
  const float early = 5265 - 100, start = 6465 - 100, late = 7000 - 150;
  // A lower edge belongs to its grade: 5165 is Early and 6365 is Perfect. The late edge belongs to
  // none: 6849 is Perfect, 6850 None, 6851 Late. Late has no upper end, as 9000 shows.
  struct Case {
    float rpm;
    G grade;
  } cases[] = {{5164, G::None}, {5165, G::Early}, {6364, G::Early}, {6365, G::Perfect},
               {6849, G::Perfect}, {6850, G::None}, {6851, G::Late}, {9000, G::Late}};
  for (const Case& c : cases) EXPECT_EQ(DragRace_HUD::GradeOf(c.rpm, early, start, late), c.grade) << c.rpm;
  EXPECT_STREQ(DragRace_HUD::GradeName(G::Perfect), "Perfect");
}

TEST(DragShiftGrades, NitrousPoursTowardTheLastJar) {
  std::vector<float> jars = {60, 70};
  // The second jar has room for 30 of the 60, so 30 stay behind in the first and the result is
  // false.
  EXPECT_FALSE(DragRace_HUD::PourJars(jars)) << "an overflow stops the pass";
  EXPECT_EQ(jars, (std::vector<float>{30, 100}));
  jars = {40, 30, 100};
  // The 40 fit into the middle jar, making 70, which then stays there because the last jar is
  // full.
  EXPECT_TRUE(DragRace_HUD::PourJars(jars));
  EXPECT_EQ(jars, (std::vector<float>{0, 70, 100})) << "a full jar is passed over";
}

}  // namespace
