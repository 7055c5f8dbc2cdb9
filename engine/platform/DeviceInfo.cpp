/*
 * Reads the processor's name from the first usable line of /proc/cpuinfo and the memory size from
 * sysconf, unless an override above 0 is set.
 */
#include "engine/platform/DeviceInfo.h"

#include <unistd.h>

#include <fstream>

namespace velmora {

std::string DeviceInfo::processorType() {
  std::ifstream in("/proc/cpuinfo");
  std::string line;
  while (std::getline(in, line)) {
    if (line.rfind("model name", 0) != 0) continue;
    size_t colon = line.find(':');
    if (colon == std::string::npos) continue;
    size_t start = line.find_first_not_of(" \t", colon + 1);
    return start == std::string::npos ? std::string() : line.substr(start);
  }
  return {};
}

int DeviceInfo::systemMemorySize() {
  if (memoryOverride_ > 0) return memoryOverride_;
  long pages = sysconf(_SC_PHYS_PAGES);
  long size = sysconf(_SC_PAGE_SIZE);
  if (pages <= 0 || size <= 0) return 0;
  // Multiplied out as long long before the division: 4194304 pages of 4096 bytes give 16384.
  return static_cast<int>(static_cast<long long>(pages) * size / (1024 * 1024));
}

}  // namespace velmora
