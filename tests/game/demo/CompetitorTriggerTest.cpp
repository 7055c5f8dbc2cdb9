/*
 * Drives a lap timer by hand through finish and sector gates and checks laps, times and prize
 * money. Cross lets simulated time pass and then reports the gate directly to the timer, so no car
 * has to move and each expected time is a sum of the waits. The bank is shared static state, which
 * the fixture sets to zero before each test.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "game/demo/CompetitorTrigger.h"
#include "game/demo/GameData.h"
#include "game/demo/Track.h"
#include "tests/support/EngineFixture.h"

using namespace velmora;

TEST(CompetitorTriggerFormat, ShowsMinutesSecondsAndThousandths) {
  struct Case {
    float seconds;
    const char* text;
  };
  // 125.25 s splits into 2 minutes and 5.25 s. 6000 s is 100 minutes, more than two minute digits
  // can hold, and is shown as zeros.
  const Case cases[] = {
      {83.5f, "01:23.500"}, {125.25f, "02:05.250"}, {6000.0f, "00:00.000"}, {0.0f, "00:00.000"},
      {59.75f, "00:59.750"}, {3599.5f, "59:59.500"},
  };
  for (const Case& c : cases) EXPECT_EQ(CompetitorTrigger::FormatTime(c.seconds), c.text) << c.seconds;
}

class CompetitorTriggerTest : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    GameData::bank = 0.0f;
    track = GameObject::Create("Track")->AddComponent<Track>();
    timer = GameObject::Create("Car")->AddComponent<CompetitorTrigger>();
    finish = Gate("xFinish");
    sector1 = Gate("xSector1");
    sector2 = Gate("xSector2");
    Run(0.1f);
  }
  Collider* Gate(const char* tag) {
    GameObject* o = GameObject::Create(tag);
    o->tag = tag;
    auto* box = o->AddComponent<BoxCollider>();
    box->SetTrigger(true);
    return box;
  }
  // The wait comes before the crossing, so after is the time since the previous gate.
  void Cross(Collider* gate, float after) {
    Run(after);
    timer->OnTriggerEnter(gate);
  }

  Track* track = nullptr;
  CompetitorTrigger* timer = nullptr;
  Collider *finish = nullptr, *sector1 = nullptr, *sector2 = nullptr;
};

TEST_F(CompetitorTriggerTest, FirstFinishCrossingStartsLapOneWithoutCountingIt) {
  Cross(finish, 0.5f);
  EXPECT_EQ(timer->GetRaceLap(), 1);
  EXPECT_TRUE(timer->running);
  EXPECT_TRUE(timer->preRace);
  EXPECT_FALSE(timer->lastLapStored);
  EXPECT_EQ(GameData::bank, 0.0f);

  // The clock started at the first crossing, so the 0.5 s before it is not part of this lap.
  Cross(finish, 10.0f);
  EXPECT_EQ(timer->GetRaceLap(), 2);
  EXPECT_FALSE(timer->preRace);
  EXPECT_TRUE(timer->lastLapStored);
  EXPECT_EQ(timer->lastCount, 1);
  EXPECT_NEAR(timer->lastTime, 10.0f, 0.05f);
  EXPECT_EQ(timer->bestTime, timer->lastTime);
  EXPECT_FALSE(timer->bestLapStored);
  EXPECT_EQ(GameData::bank, 2000.0f);
  EXPECT_EQ(timer->GetLastTime(), CompetitorTrigger::FormatTime(timer->lastTime));
}

TEST_F(CompetitorTriggerTest, FasterLapReplacesTheBestAndRaceTimeAddsUp) {
  Cross(finish, 0.1f);
  Cross(finish, 12.0f);
  Cross(finish, 9.0f);
  EXPECT_TRUE(timer->bestLapStored);
  EXPECT_NEAR(timer->bestTime, 9.0f, 0.05f);
  Cross(finish, 11.0f);
  EXPECT_NEAR(timer->bestTime, 9.0f, 0.05f);
  // 12 + 9 + 11 = 32; the 0.1 s before the start is left out.
  EXPECT_NEAR(timer->totalTime, 32.0f, 0.1f);
  Run(2.0f);
  EXPECT_NEAR(timer->ellapsedTime, 2.0f, 0.05f);
  EXPECT_EQ(timer->GetRaceTime(), CompetitorTrigger::FormatTime(timer->totalTime + timer->ellapsedTime));
  EXPECT_EQ(timer->GetRaceLap(), 4);
  // Three counted laps at 2000 each.
  EXPECT_EQ(GameData::bank, 6000.0f);
}

TEST_F(CompetitorTriggerTest, WithSectorsALapCountsOnlyThroughBothSectors) {
  timer->useSectors = true;
  Cross(finish, 0.1f);
  // Sector 2 before sector 1 does not make the lap valid, so the next finish crossing is refused.
  Cross(sector2, 4.0f);
  Cross(finish, 4.0f);
  EXPECT_EQ(timer->GetRaceLap(), 1) << "sector 1 was missed";
  EXPECT_FALSE(timer->lastLapStored);

  Cross(sector1, 3.0f);
  // The refused finish did not restart the clock: 4 + 4 + 3 = 11, and the full lap below comes to
  // 17.
  EXPECT_NEAR(timer->sector1Time, 11.0f, 0.05f);
  Cross(sector2, 3.0f);
  Cross(finish, 3.0f);
  EXPECT_EQ(timer->GetRaceLap(), 2);
  EXPECT_NEAR(timer->lastTime, 17.0f, 0.05f);
  EXPECT_FALSE(timer->sector1complete);
  EXPECT_FALSE(timer->sector2complete);
}

TEST_F(CompetitorTriggerTest, SectorLogsWhetherItWasFaster) {
  LogCapture log;
  Cross(finish, 0.1f);
  Cross(sector1, 5.0f);
  Cross(finish, 5.0f);
  Cross(sector1, 4.0f);
  // The sector took 5 s and then 4 s, a gain of about one second. The thousandths are left open
  // because time advances in whole frames.
  EXPECT_TRUE(log.Contains("Race: Sector1 faster! 00:01."));
  EXPECT_TRUE(log.Contains("Race: Start!"));
  EXPECT_NEAR(timer->sector1LastTime, 4.0f, 0.05f);
}

TEST_F(CompetitorTriggerTest, NoTrackStillCountsTheLap) {
  Destroy(track->gameObject());
  Cross(finish, 0.1f);
  Cross(finish, 5.0f);
  EXPECT_EQ(timer->GetRaceLap(), 2);
  // The prize depends on a Track being present, while the lap count does not.
  EXPECT_EQ(GameData::bank, 0.0f);
}
