#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <string>

#include "engine/io/Assets.h"
#include "tests/support/CarOnFlatGroundFixture.h"

using namespace velmora;

namespace {

// The packaged car with its racing main file spoiled one way at a time, as a user editing the
// written file might.
class HostileCarConfigTest : public CarOnFlatGroundFixture {
 protected:
  void SpoilMainFile(const std::string& from, const std::string& to, bool whole) {
    std::string text = *Assets::ReadText("CarsConfig/RacingConfigs/Car");
    if (whole) {
      text = to;
    } else {
      const size_t at = text.find(from);
      ASSERT_NE(at, std::string::npos) << from;
      text.replace(at, from.size(), to);
    }
    std::ofstream(dataDir + "/CarsConfig/RacingConfigs/Car.json", std::ios::binary) << text;
  }
};

}  // namespace

TEST_F(HostileCarConfigTest, EachSpoiledFileIsNamedAndTheCarStaysOnTheGround) {
  const struct {
    const char* from;
    const char* to;
    bool whole;
    const char* logged;
  } rows[] = {
      {"Mass=1300", "Mass=NaN", false, "Mass=NaN refused"},
      {"Mass=1300", "Mass=-1300", false, "Mass=-1300 refused"},
      {"Inertia=(2210, 2350, 560)", "Inertia=(0, 0, 0)", false, "Inertia=(0, 0, 0) refused"},
      {"\ninertia=0.2", "\ninertia=0", false, "inertia=0 refused"},
      {"maxTorque=400", "maxTorque=inf", false, "maxTorque=inf refused"},
      {"maxTorque=400", "maxTorque=Infinity", false, "maxTorque=Infinity refused"},
      {"SpringRange=(59500, 0, 0)", "SpringRange=(1e9, 0, 0)", false, "SpringRange=(1e9, 0, 0) refused"},
      {"SpinInertia=4", "SpinInertia=0", false, "SpinInertia=0 refused"},
      {"", "", true, "holds no car settings"},
      {"", "\x7f" "ELF\x02\x01\x01\x00\x00 garbage \xff\xfe = \x01 [x", true, "holds no car settings"},
  };
  Run(0.8f);  // past the config writer's timed write, which would put the good file back
  for (const auto& r : rows) {
    SCOPED_TRACE(r.to);
    log.reset();  // one capture at a time
    log = std::make_unique<LogCapture>();
    SpoilMainFile(r.from, r.to, r.whole);
    Spawn();
    Drive(1, 0);
    for (int i = 0; i < 20; ++i) {
      if (i == 10) Drive(0, 1);
      Run(0.5f);
      ASSERT_TRUE(Finite()) << "at " << (i + 1) * 0.5f << " s";
      // Neither launched nor through the ground (a refused spring leaves the axle on its body).
      ASSERT_GT(body->position().y, -0.3f);
      ASSERT_LT(body->position().y, 2.0f);
    }
    EXPECT_TRUE(log->Contains(r.logged));
    EXPECT_TRUE(body->mass > 0.0f && std::isfinite(body->mass));
    Destroy(car->gameObject());
    Run(0.05f);
  }
}
