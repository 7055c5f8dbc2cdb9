/*
 * Drives one packaged car inside the test and checks what the lab reports. List gives the cars,
 * Parse makes the options, and Drive fills rows with one sample per time step, which are then
 * checked as numbers and as CSV text.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "tools/carlab/CarLab.h"

using namespace velmora;

// The packaged car driven in process, as carlab drives it.
TEST(CarLabTest, ListsAndDrivesThePackagedCar) {
  CarLab lab;
  const std::vector<CarLab::PackagedCar> cars = lab.List();
  ASSERT_FALSE(cars.empty());
  bool found = false;
  for (const auto& c : cars) found = found || (c.name == "Sandstorm" && c.drive == "RWD");
  EXPECT_TRUE(found);

  CarLabOptions o;
  std::string error;
  ASSERT_TRUE(CarLabOptions::Parse({"--car", "Sandstorm", "--speed", "60", "--seconds", "1", "--throttle", "0.3"}, o,
                                   error));
  std::vector<CarLabSample> rows;
  ASSERT_TRUE(lab.Drive(o, CarLabScenario(), rows, error)) << error;
  // 50 rows in 1 second make a step of 0.02 s. The first row is taken after the first step, so the
  // times run from 0.02 to 1.0.
  ASSERT_EQ(rows.size(), 50u);
  EXPECT_NEAR(rows.front().t, 0.02f, 1e-6f);
  EXPECT_NEAR(rows.back().t, 1.0f, 1e-5f);
  EXPECT_NEAR(rows.front().speedKmh, 60.0f, 1.0f);
  // 60 km/h is about 16.7 m/s, so a second of driving covers more than 15 m.
  EXPECT_GT(rows.back().position.z, 15.0f);
  for (const auto& w : rows.back().wheels) {
    EXPECT_GT(w.load, 1000.0f);
    // Rolling: the tuned model's spin is 3.6 times the speed in m/s, the speed in km/h.
    EXPECT_NEAR(w.omega, rows.back().speedKmh, 3.0f);
  }

  std::ostringstream csv;
  CarLabSample::WriteHeader(csv);
  rows.front().WriteRow(csv);
  const std::string text = csv.str();
  const std::string header = text.substr(0, text.find('\n'));
  EXPECT_EQ(header.rfind("t,x,y,z,speed_kmh,gear,rpm,w0_slip,w0_slip_angle,w0_fx,w0_fy,w0_load,w0_omega,w1_slip", 0), 0u);
  EXPECT_EQ(header.substr(header.size() - 8), "w3_omega");
  const std::string row = text.substr(header.size() + 1);
  // Equal comma counts mean that a row has a value for every column of the header.
  EXPECT_EQ(std::count(header.begin(), header.end(), ','), std::count(row.begin(), row.end(), ','));

  o.car = "Nothing";
  EXPECT_FALSE(lab.Drive(o, CarLabScenario(), rows, error));
  EXPECT_NE(error.find("\"Nothing\""), std::string::npos);
}
