/*
 * Writes samples as CSV, where the header and the row format must keep the same column order
 * because nothing else ties them together.
 */
#include "tools/carlab/CarLabSample.h"

#include <cstdio>

namespace velmora {

void CarLabSample::WriteHeader(std::ostream& out) {
  out << "t,x,y,z,speed_kmh,gear,rpm";
  for (int i = 0; i < 4; ++i)
    for (const char* f : {"slip", "slip_angle", "fx", "fy", "load", "omega"}) out << ",w" << i << "_" << f;
  out << "\n";
}

void CarLabSample::WriteRow(std::ostream& out) const {
  char buf[96];
  std::snprintf(buf, sizeof buf, "%.2f,%.4f,%.4f,%.4f,%.3f,%d,%.1f", t, position.x, position.y, position.z, speedKmh,
                gear, rpm);
  out << buf;
  for (const Wheel& w : wheels) {
    // Each wheel brings its own leading comma, giving 7 + 4 * 6 = 31 fields.
    std::snprintf(buf, sizeof buf, ",%.5f,%.4f,%.1f,%.1f,%.1f,%.4f", w.slip, w.slipAngle, w.fx, w.fy, w.load, w.omega);
    out << buf;
  }
  out << "\n";
}

}  // namespace velmora
