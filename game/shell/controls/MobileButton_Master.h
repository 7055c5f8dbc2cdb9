#pragma once
#include "engine/core/Component.h"
#include "engine/reflect/Record.h"
#include "engine/ui/PointerHandler.h"

namespace velmora {

// One on-screen driving button: while held it writes its control into the input layer every
// frame; a release is handled at pointer up and again 0.15 s later.
class MobileButton_Master : public Component, public PointerHandler {
 public:
  enum class MobileControllers {
    Gas = 0, Brake = 1, HandBrake = 2, RightArrow = 3, LeftArrow = 4, Nitrous = 5, ShiftUp = 6, ShiftDown = 7,
    Clutch = 8, Steering = 9, Camera = 10
  };

  MobileControllers MobileController = MobileControllers::Gas;
  bool isPressed = false;
  bool checkPressedButtons = false;
  int CameraIndx = 0;
  int ShiftUpIndx = 0;
  int ShiftDownIndx = 0;
  int isPressedIndx = 0;
  VELMORA_FIELDS(MobileButton_Master, MobileController, isPressed, checkPressedButtons, CameraIndx, ShiftUpIndx,
                 ShiftDownIndx, isPressedIndx)

  void OnPointerDown(const PointerEventData&) override;
  void OnPointerUp(const PointerEventData&) override;
  void Update() override;
  void OnDisable() override;

 private:
  void Press();
  void Release();
};

}  // namespace velmora
