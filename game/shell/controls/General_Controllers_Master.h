/*
 * Declares a set of public fields that joins the input actions to the code that polls them. Some
 * fields hold amounts, some hold press flags that outlast the release, and some are requests that
 * other code raises for Update to handle. The fields are plain members because their addresses are
 * published to the cars, so the component has to stay at one address while published. The private
 * part keeps what is needed to detach the handlers again.
 */
#pragma once
#include <glm/glm.hpp>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/DocumentContext.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/input/InputAction.h"
#include "engine/input/InputActionAsset.h"
#include "engine/reflect/GlmCodecs.h"
#include "engine/reflect/Record.h"

namespace velmora {

// The input layer: the last value every control source wrote (actions, on-screen buttons and
// wheel, tilt), read by the car's input hub, the camera, nitrous and launch control.
class General_Controllers_Master : public Component {
 public:
  enum class ButtonsNavigation {
    TriangleButton = 0, CrossButton = 1, CircleButton = 2, SquareButton = 3, R1 = 4, R2 = 5, L1 = 6, L2 = 7,
    PrimaryMovement = 8, SecondryMovement = 9
  };

  static inline Ref<General_Controllers_Master> instance;

  // Owned here. The action pointers in attached_ come from this set, so it must stay loaded while
  // handlers are attached.
  std::unique_ptr<InputActionAsset> GeneralControls_InputActions;

  // These two are requests, lowered by MapSwitch once handled; the two MapActive fields below
  // record which map was chosen last.
  bool isUiNavigation_Map = false;
  bool isVehicle_Map = false;
  bool isUiNavigation_MapActive = false;
  bool isVehicle_MapActive = false;
  bool isSelectedObjectReady = false;
  Ref<GameObject> newSelectedObject;
  Ref<GameObject> currentSelectedObject;
  bool isPlayerInput_DisableSlowMotion = false;
  bool isButtonChecked = false;
  // 1 while the delayed clearing of isButtonChecked is pending, otherwise 0.
  int isButtonCheckedIndx = 0;
  bool isPC = false;
  bool isPS = false;
  bool isXbox = false;
  bool isMobile = false;
  std::vector<std::string> PC_Icons;
  std::vector<std::string> PS_Icons;
  std::vector<std::string> Xbox_Icons;
  // Raised when a reset wait ends and consumed by the next ResetStep.
  bool ResetInputsNow = false;

  glm::vec2 _Navigate{0.0f};
  bool _isNavigate = false;
  // Amounts, back at zero as soon as the button is released; the matching _is flags are lowered
  // later, after the reset wait.
  float _Cross = 0.0f, _Circle = 0.0f, _Triangle = 0.0f, _Square = 0.0f;
  float _R1 = 0.0f, _R2 = 0.0f, _L1 = 0.0f, _L2 = 0.0f;
  bool _isCross = false, _isCircle = false, _isTriangle = false, _isSquare = false;
  bool _isR1 = false, _isR2 = false, _isL1 = false, _isL2 = false;
  ButtonsNavigation buttonsNavigation = ButtonsNavigation::TriangleButton;

  // The Steering action and the tilt controls both write this vector, so the later write counts.
  // Its x is what the cars read.
  glm::vec2 _SteeringDirections{0.0f};
  // True while the Steering action is held; tilt steering does not set it.
  bool SteeringDirections = false;
  bool RightArrow = false;
  bool LeftArrow = false;
  glm::vec2 _CamDirections{0.0f};
  bool CamDirections = false;
  glm::vec2 _Mouse{0.0f};
  bool _isMouse = false;

  float _Throttle = 0.0f;
  float _Brake = 0.0f;
  float _Handbrake = 0.0f;
  float _Clutch = 0.0f;
  float _Nitrous = 0.0f;
  int _NitrousIndx = 0;
  // One-shot requests, each paired with an Indx latch below. They fall on release at the latest.
  bool _GearShiftUp = false;
  bool _GearShiftDown = false;
  bool _ChangeCamera = false;
  bool _CameraLookBack = false;
  float _Radio = 0.0f;
  float _Escape = 0.0f;
  bool _isEscape = false;
  // Latches for the one-shot requests: 0 is ready for a press, 1 means the current press has
  // already been counted.
  int ShiftUpIndx = 0;
  int ShiftDownIndx = 0;
  int ChangeCameraIndx = 0;
  int ChangeCameraLookBackIndx = 0;
  // Seconds between a release and the lowering of the press flags.
  float Reset_Inputs_timer = 0.2f;

  VELMORA_FIELDS(General_Controllers_Master, isUiNavigation_Map, isVehicle_Map, isUiNavigation_MapActive,
                 isVehicle_MapActive, isSelectedObjectReady, newSelectedObject, currentSelectedObject,
                 isPlayerInput_DisableSlowMotion, isButtonChecked, isButtonCheckedIndx, isPC, isPS, isXbox, isMobile,
                 PC_Icons, PS_Icons, Xbox_Icons, ResetInputsNow, _Navigate, _isNavigate, _Cross, _Circle, _Triangle,
                 _Square, _R1, _R2, _L1, _L2, _isCross, _isCircle, _isTriangle, _isSquare, _isR1, _isR2, _isL1, _isL2,
                 buttonsNavigation, _SteeringDirections, SteeringDirections, RightArrow, LeftArrow, _CamDirections,
                 CamDirections, _Mouse, _isMouse, _Throttle, _Brake, _Handbrake, _Clutch, _Nitrous, _NitrousIndx,
                 _GearShiftUp, _GearShiftDown, _ChangeCamera, _CameraLookBack, _Radio, _Escape, _isEscape, ShiftUpIndx,
                 ShiftDownIndx, ChangeCameraIndx, ChangeCameraLookBackIndx, Reset_Inputs_timer)

  void Awake() override;
  // Attaches the handlers that OnDisable removes, so the two have to stay in balance.
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  using Handler = std::function<void(const InputAction::CallbackContext&)>;
  // One attached action with the ids its two events returned; removal needs the ids because the
  // handlers themselves cannot be compared.
  struct Attached {
    InputAction* action;
    int performed, canceled;
  };

  // Offers the driving controls to the cars through the engine's input layer.
  void Publish();
  // Takes the handlers by value and moves them into the action's events, keeping only the ids.
  void Attach(const char* action, Handler performed, Handler canceled);
  void AttachHandlers();
  void MapSwitch();
  void ResetStep();
  void StartResetWait();
  // A press is one request: set once, again only after a release.
  void OneShot(const InputAction::CallbackContext& c, bool& request, int& latch);

  // Filled by Attach and emptied by OnDisable, so it is empty while the component is disabled.
  std::vector<Attached> attached_;
};

}  // namespace velmora
