/*
 * Holds what a speed camera writes to its record file and reads back: its id and its best speed in
 * km/h.
 */
#pragma once
#include <string>

#include "engine/reflect/Record.h"

namespace velmora {

// One speed camera's file: the speed recorded there.
struct SpeedtrapCamera_Database {
  std::string SpeedtrapID;
  int RecordedSpeed = 0;
  // Gives the empty record that a read fills.
  SpeedtrapCamera_Database() = default;
  SpeedtrapCamera_Database(std::string speedtrapID, int recordedSpeed)
      : SpeedtrapID(std::move(speedtrapID)), RecordedSpeed(recordedSpeed) {}
  bool operator==(const SpeedtrapCamera_Database&) const = default;
  VELMORA_FIELDS(SpeedtrapCamera_Database, SpeedtrapID, RecordedSpeed)
};

}  // namespace velmora
