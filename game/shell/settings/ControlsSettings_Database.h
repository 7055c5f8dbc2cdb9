/*
 * Holds the on-screen control, tilt, horizon, gearbox and clutch choices as one comparable record.
 * Its field list names each of them for reflection, so a new setting has to be added there as well
 * as to the struct.
 */
#pragma once

#include "engine/reflect/Record.h"

namespace velmora {

// The controls part of the settings file.
struct ControlsSettings_Database {
  int Controls_Ui_Interface_Indx = 0;
  float TiltSensetivity = 0;
  int HorizonTilt = 0;
  int GearboxType = 0;
  int Clutch = 0;
  ControlsSettings_Database() = default;
  // The tilt float stands among ints that convert to it silently, so arguments in the wrong order
  // can still compile.
  ControlsSettings_Database(int uiInterface, float tiltSensetivity, int horizonTilt, int gearboxType, int clutch)
      : Controls_Ui_Interface_Indx(uiInterface), TiltSensetivity(tiltSensetivity), HorizonTilt(horizonTilt),
        GearboxType(gearboxType), Clutch(clutch) {}
  bool operator==(const ControlsSettings_Database&) const = default;
  VELMORA_FIELDS(ControlsSettings_Database, Controls_Ui_Interface_Indx, TiltSensetivity, HorizonTilt, GearboxType,
                 Clutch)
};

}  // namespace velmora
