#include <gtest/gtest.h>

#include "engine/platform/InputEvents.h"
#include "support/EngineFixture.h"

using namespace velmora;

class InputEventsTest : public EngineFixture {};

TEST_F(InputEventsTest, EventsBelongToOneFrame) {
  InputEvents::Clear();
  InputEvent e;
  e.type = InputEvent::Type::KeyDown;
  e.key = 'a';
  InputEvents::Push(e);
  engine->Step(1.0f / 60);
  ASSERT_EQ(InputEvents::Current().size(), 1u);
  EXPECT_EQ(InputEvents::Current()[0].key, 'a');
  // A second read in the same frame sees the same events; the next frame sees none.
  EXPECT_EQ(InputEvents::Current().size(), 1u);
  engine->Step(1.0f / 60);
  EXPECT_TRUE(InputEvents::Current().empty());
}

// Each engine counts its own frames: what one run pushed never reaches the next one.
TEST_F(InputEventsTest, EventsOfOneEngineNeverReachTheNext) {
  InputEvent e;
  e.type = InputEvent::Type::KeyDown;
  for (int i = 0; i < 3; ++i) engine->Step(1.0f / 60);
  InputEvents::Push(e);
  engine = std::make_unique<Engine>(options);
  for (int i = 0; i < 4; ++i) {
    engine->Step(1.0f / 60);
    EXPECT_TRUE(InputEvents::Current().empty()) << "frame " << i;
  }
  InputEvents::Push(e);
  engine->Step(1.0f / 60);
  EXPECT_EQ(InputEvents::Current().size(), 1u);
}
