#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/world/points/PlayerPointsCollector_Master.h"
#include "game/world/points/PlayerPoints_Convertor_Master.h"
#include "support/EngineFixture.h"

using namespace velmora;

namespace {
// The collector with its panel; the convertor is held still, so its hand-over value can be read.
class Collector : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    GameObject* o = GameObject::Create("Points");
    collector = o->AddComponent<PlayerPointsCollector_Master>();
    convertor = o->AddComponent<PlayerPoints_Convertor_Master>();
    convertor->SetEnabled(false);
    collector->SkillTag = GameObject::Create("Tag")->AddComponent<Text>();
    collector->SkillPoints = GameObject::Create("Line")->AddComponent<Text>();
    collector->SkillPointsBackground = GameObject::Create("Backdrop")->AddComponent<Image>();
    Frame(60);
  }
  void Frame(int fps) { engine->Step(1.0f / static_cast<float>(fps)); }
  // Points every frame for the given time, the detector letting the multiplier grow.
  void Drive(float seconds, int fps, int points = 4) {
    for (int i = 0; i < static_cast<int>(seconds * static_cast<float>(fps) + 0.5f); ++i) {
      collector->add_Drifting(points);
      Frame(fps);
    }
  }
  void Wait(float seconds, int fps) {
    for (int i = 0; i < static_cast<int>(seconds * static_cast<float>(fps) + 0.5f); ++i) Frame(fps);
  }
  // The multiplier after n steps, summed in single precision as the collector sums it.
  static float Steps(int n) {
    float m = 1.0f;
    for (int i = 0; i < n; ++i) m += 0.05f;
    return m;
  }

  PlayerPointsCollector_Master* collector = nullptr;
  PlayerPoints_Convertor_Master* convertor = nullptr;
};
}  // namespace

// One step of 0.05 per 2.6 s of frames with points, one down per 3 s of decay, at either frame rate.
TEST_F(Collector, TheMultiplierTimelineHoldsAt30And60Fps) {
  struct Row {
    float drive, decay;
    float want;
  } rows[] = {
      {2.5f, 0.0f, 1.0f}, {2.7f, 0.0f, Steps(1)}, {5.3f, 0.0f, Steps(2)}, {14.0f, 0.0f, Steps(5)},
      {5.3f, 2.9f, Steps(2)}, {5.3f, 3.1f, Steps(1)}, {5.3f, 6.1f, 1.0f}, {2.7f, 12.1f, 1.0f},
  };
  for (int fps : {30, 60}) {
    for (const Row& r : rows) {
      SCOPED_TRACE(testing::Message() << fps << " fps, " << r.drive << " s of points, " << r.decay << " s of decay");
      collector->PointsMultiplier = 1.0f;
      collector->PointsMultiplierFactorTimer = collector->DecreasePointsMultiplierFactorTimer = 0.0f;
      Drive(r.drive, fps);
      collector->CalculatePointsMultiplierNow = false;
      collector->DecreasePointsMultiplierNow = r.decay > 0.0f;
      Wait(r.decay, fps);
      collector->DecreasePointsMultiplierNow = false;
      EXPECT_NEAR(collector->PointsMultiplier, r.want, 1e-6f);
      EXPECT_GE(collector->PointsMultiplier, 1.0f - 1e-6f);
    }
  }
}

// The hand-over is the single-precision product truncated: 1.0499999 x 1000 is 1050.
TEST_F(Collector, TheRunHandsOverItsMultipliedPointsAtItsEnd) {
  struct Row {
    int steps, points, want;
  } rows[] = {{0, 1000, 1000}, {1, 1000, 1050}, {1, 999, 1048}, {7, 1000, 1349}};
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << r.steps << " steps, " << r.points << " points");
    convertor->New_Points = 0.0f;
    collector->PointsMultiplier = Steps(r.steps);
    collector->add_Drifting(r.points);
    Frame(60);
    collector->Calculate_Reset_Points = true;
    Wait(1.9f, 60);
    EXPECT_FALSE(convertor->Convert_XP_Points) << "the end of a run comes 2 s after it is asked";
    ASSERT_TRUE(RunUntil([this] { return convertor->Convert_XP_Points; }, 0.2f));
    EXPECT_FLOAT_EQ(convertor->New_Points, static_cast<float>(r.want));
    EXPECT_EQ(collector->TotalSkillPoints, 0);
    EXPECT_FLOAT_EQ(collector->PointsMultiplier, 1.0f);
    EXPECT_EQ(collector->SkillPoints->text, "0 X1.00") << "until the next tag step";
    convertor->Convert_XP_Points = false;
  }
}

// Points that arrive after a run ended start the next one: they never replace the ended run's value.
TEST_F(Collector, PointsAfterTheEndOfARunStartTheNext) {
  collector->add_Drifting(2000);
  Frame(60);
  collector->Quick_Calculate_Reset_Points = true;
  Frame(60);
  collector->Calculate_Reset_Points = true;  // asked while the first is scheduled: served after it
  Wait(0.4f, 60);
  EXPECT_FLOAT_EQ(convertor->New_Points, 2000.0f);
  collector->add_HighSpeed(30);
  Frame(60);
  EXPECT_FLOAT_EQ(convertor->New_Points, 2000.0f);
  EXPECT_EQ(collector->Convert_XP_PointsIndx, 1) << "the waiting request is scheduled once the first ended";
  Wait(1.9f, 60);
  EXPECT_FLOAT_EQ(convertor->New_Points, 2000.0f);
  Wait(0.2f, 60);
  EXPECT_FLOAT_EQ(convertor->New_Points, 2030.0f) << "both runs wait for the convertor, added up";
}

// A repeated feat queues once, alternating feats queue each change; the first points fade the panel
// in and the tag follows the queue; a quick end of run fades it all out.
TEST_F(Collector, TagsQueueOnChangeAndThePanelFadesInAndOut) {
  for (int i = 0; i < 5; ++i) collector->add_Drifting(4);
  collector->add_HighSpeed(4);
  collector->add_Drifting(4);
  collector->add_Drifting(4);
  EXPECT_EQ(collector->SkillTags_OnHold, (std::vector<std::string>{"Drifting", "HighSpeed", "Drifting"}));
  EXPECT_EQ(collector->SkillsCount, 3);
  EXPECT_EQ(collector->New_Drift_Skill_Name, "Drifting");
  Wait(0.3f, 60);
  EXPECT_TRUE(collector->isPointsCollectorActive);
  EXPECT_FLOAT_EQ(collector->SkillPointsBackground->color.a, 1.0f);
  Wait(3.0f, 60);
  EXPECT_EQ(collector->SkillsIndx, 3) << "each queued name was shown in turn";
  EXPECT_EQ(collector->SkillTag->text, "Drifting");
  EXPECT_EQ(collector->SkillPoints->text, "32 X1.0");

  collector->Quick_Calculate_Reset_Points = true;
  Wait(0.6f, 60);
  EXPECT_TRUE(collector->isPointsCollectorActive);
  Wait(0.1f, 60);
  EXPECT_FALSE(collector->isPointsCollectorActive);
  EXPECT_TRUE(collector->SkillTags_OnHold.empty());
  Wait(0.5f, 60);
  EXPECT_FLOAT_EQ(collector->FadeValue, 0.0f);
  EXPECT_FLOAT_EQ(collector->SkillPointsBackground->color.a, 0.0f);
  EXPECT_EQ(collector->SkillTag->text, "");
}
