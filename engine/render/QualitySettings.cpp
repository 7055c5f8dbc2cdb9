/*
 * Keeps the quality levels in one table that both levels and current hand out, so a change made
 * through current shows in levels too and lasts when another level is chosen.
 */
#include "engine/render/QualitySettings.h"

#include <algorithm>

namespace velmora {

std::vector<QualityLevel>& QualitySettings::table() {
  // name, shadow map size, shadow distance, cascades, light cap, HDR
  static std::vector<QualityLevel> levels = {
      {"Very Low", 512, 60.0f, 1, 4, true},   {"Low", 1024, 120.0f, 2, 8, true},
      {"Medium", 1024, 200.0f, 3, 12, true},  {"High", 2048, 350.0f, 4, 16, true},
      {"Ultra", 2048, 600.0f, 4, 24, true},
  };
  return levels;
}

// Index of "Ultra", the table's last row.
int QualitySettings::level_ = 4;

const std::vector<QualityLevel>& QualitySettings::levels() { return table(); }

void QualitySettings::SetQualityLevel(int index) { level_ = std::clamp(index, 0, levelCount() - 1); }

QualityLevel& QualitySettings::current() { return table()[static_cast<size_t>(level_)]; }

}  // namespace velmora
