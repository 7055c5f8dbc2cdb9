/*
 * Turns input action callbacks into plain fields that other code can poll. Awake loads the action
 * set and publishes the driving fields, OnEnable attaches the handlers, and OnDisable and
 * OnDestroy undo these steps. Between frames the handlers write values and flags; Update then
 * carries out requested map switches and lowers flags whose wait is over. Many handlers follow one
 * pattern: performed stores the value, canceled returns it to zero.
 */
#include "game/shell/controls/General_Controllers_Master.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/input/AttitudeSensor.h"
#include "engine/input/PublishedControls.h"
#include "engine/ui/EventSystem.h"

namespace velmora {

VELMORA_COMPONENT(General_Controllers_Master);

namespace {
using Context = InputAction::CallbackContext;
// Buttons and pedals are read as two-axis values with the amount in y; x is ignored.
float Y(const Context& c) { return c.ReadValue<glm::vec2>().y; }

// What the cars read of this layer, by control name.
using Master = General_Controllers_Master;
// One table of names and member pointers serves both publishing and withdrawing, so an entry added
// here is covered at both ends.
const std::pair<const char*, float Master::*> kPublishedValues[] = {
    {"Vehicle/Throttle", &Master::_Throttle}, {"Vehicle/Brake", &Master::_Brake},
    {"Vehicle/Handbrake", &Master::_Handbrake}, {"Vehicle/Clutch", &Master::_Clutch},
};
const std::pair<const char*, bool Master::*> kPublishedPresses[] = {
    {"Vehicle/ShiftUp", &Master::_GearShiftUp}, {"Vehicle/ShiftDown", &Master::_GearShiftDown},
};
constexpr const char* kSteering = "Vehicle/Steering";
}  // namespace

void General_Controllers_Master::Awake() {
  // A second component stops here without loading an action set, so its OnEnable and OnDisable do
  // nothing and the first one's published controls stay in place.
  if (instance) return;
  instance = this;
  GeneralControls_InputActions = InputActionAsset::Load("Input/GeneralControls");
  Publish();
}

// Hands over the addresses of the fields, not their current values, so these must stay valid until
// OnDestroy withdraws them. Of the steering vector only x is published.
void General_Controllers_Master::Publish() {
  PublishedControls* published = PublishedControls::current();
  if (!published) return;
  published->PublishValue(kSteering, &_SteeringDirections.x);
  for (auto [name, field] : kPublishedValues) published->PublishValue(name, &(this->*field));
  for (auto [name, field] : kPublishedPresses) published->PublishPress(name, &(this->*field));
}

// Needs the action set that Awake loads. Handlers are attached at each enable and removed at each
// disable, so switching the component off and on does not attach them twice.
void General_Controllers_Master::OnEnable() {
  if (!GeneralControls_InputActions) return;
  GeneralControls_InputActions->Enable();
  if (AttitudeSensor* sensor = AttitudeSensor::current()) sensor->Enable();
  AttachHandlers();
}

void General_Controllers_Master::OnDisable() {
  if (!GeneralControls_InputActions) return;
  GeneralControls_InputActions->Disable();
  // The handlers capture this component, so they must be off the actions before it goes away. The
  // ids kept by Attach remove exactly these handlers and leave those of others alone.
  for (const auto& a : attached_) {
    a.action->performed.Remove(a.performed);
    a.action->canceled.Remove(a.canceled);
  }
  attached_.clear();
}

void General_Controllers_Master::OnDestroy() {
  // Only the component that published may withdraw; a surplus one being destroyed must not take
  // the controls from the active one.
  if (instance.get() != this) return;
  instance = nullptr;
  PublishedControls* published = PublishedControls::current();
  if (!published) return;
  published->Withdraw(kSteering);
  for (auto [name, field] : kPublishedValues) published->Withdraw(name);
  for (auto [name, field] : kPublishedPresses) published->Withdraw(name);
}

void General_Controllers_Master::Start() { isSelectedObjectReady = true; }

void General_Controllers_Master::Update() {
  EventSystem* events = EventSystem::current.get();
  newSelectedObject = events ? events->currentSelectedGameObject() : nullptr;
  MapSwitch();
  ResetStep();
}

// Expects a loaded action set. An unknown name is logged and skipped, so one missing action costs
// only its own control and the rest are still attached.
void General_Controllers_Master::Attach(const char* name, Handler performed, Handler canceled) {
  InputAction* action = GeneralControls_InputActions->FindAction(name);
  if (!action) {
    Log::Error("Input action missing: ", name);
    return;
  }
  attached_.push_back({action, action->performed.Add(std::move(performed)), action->canceled.Add(std::move(canceled))});
}

void General_Controllers_Master::AttachHandlers() {
  Attach(
      "GeneralActions/Point",
      [this](const Context& c) {
        _Mouse = c.ReadValue<glm::vec2>();
        _isMouse = true;
      },
      [this](const Context& c) {
        _isMouse = false;
        _Mouse = c.ReadValue<glm::vec2>();
      });
  Attach(
      "GeneralActions/Navigate",
      [this](const Context& c) {
        _Navigate = c.ReadValue<glm::vec2>();
        _isNavigate = true;
      },
      [this](const Context&) {
        // The vector drops to zero at once, but _isNavigate stays up until ResetStep sees the zero
        // in Update.
        _Navigate = glm::vec2(0.0f);
        StartResetWait();
      });
  Attach(
      "GeneralActions/Submit", [this](const Context& c) { _Cross = Y(c); },
      [this](const Context&) {
        _Cross = 0.0f;
        StartResetWait();
      });
  Attach(
      "GeneralActions/Cancel",
      [this](const Context& c) {
        _Circle = Y(c);
        _isCircle = true;
      },
      [this](const Context&) {
        // Only the value is cleared here. _isCircle stays up for the reset wait, so code polling
        // it can still notice a short press.
        _Circle = 0.0f;
        StartResetWait();
      });
  const std::pair<const char*, float General_Controllers_Master::*> triggers[] = {
      {"GeneralActions/Triggers_R1_Y", &General_Controllers_Master::_R1},
      {"GeneralActions/Triggers_R2_T", &General_Controllers_Master::_R2},
      {"GeneralActions/Triggers_L1_R", &General_Controllers_Master::_L1},
      {"GeneralActions/Triggers_L2_E", &General_Controllers_Master::_L2},
      {"GeneralActions/Triggers_Triangle_C", &General_Controllers_Master::_Triangle},
      {"GeneralActions/Triggers_Square_X", &General_Controllers_Master::_Square},
  };
  // The lambdas copy the member pointer, because the table is local and the handlers outlive this
  // function.
  for (auto [name, field] : triggers)
    Attach(
        name, [this, field](const Context& c) { this->*field = Y(c); },
        [this, field](const Context&) {
          this->*field = 0.0f;
          StartResetWait();
        });

  Attach(
      "Vehicle/Steering",
      [this](const Context& c) {
        _SteeringDirections = c.ReadValue<glm::vec2>();
        SteeringDirections = true;
      },
      [this](const Context&) {
        SteeringDirections = false;
        _SteeringDirections = glm::vec2(0.0f);
      });
  Attach(
      "Vehicle/FreeCamera",
      [this](const Context& c) {
        _CamDirections = c.ReadValue<glm::vec2>();
        CamDirections = true;
      },
      [this](const Context&) {
        CamDirections = false;
        _CamDirections = glm::vec2(0.0f);
      });
  const std::pair<const char*, float General_Controllers_Master::*> pedals[] = {
      {"Vehicle/Throttle", &General_Controllers_Master::_Throttle},
      {"Vehicle/Brake", &General_Controllers_Master::_Brake},
      {"Vehicle/Handbrake", &General_Controllers_Master::_Handbrake},
      {"Vehicle/Nitrous", &General_Controllers_Master::_Nitrous},
      {"Vehicle/Clutch", &General_Controllers_Master::_Clutch},
      {"Vehicle/Radio", &General_Controllers_Master::_Radio},
  };
  // Pedals return to zero on release without starting the reset wait, since they have no press
  // flags to lower.
  for (auto [name, field] : pedals)
    Attach(
        name, [this, field](const Context& c) { this->*field = Y(c); },
        [this, field](const Context&) { this->*field = 0.0f; });
  const std::tuple<const char*, bool General_Controllers_Master::*, int General_Controllers_Master::*> oneShots[] = {
      {"Vehicle/ShiftUp", &General_Controllers_Master::_GearShiftUp, &General_Controllers_Master::ShiftUpIndx},
      {"Vehicle/ShiftDown", &General_Controllers_Master::_GearShiftDown, &General_Controllers_Master::ShiftDownIndx},
      {"Vehicle/Camera", &General_Controllers_Master::_ChangeCamera, &General_Controllers_Master::ChangeCameraIndx},
      {"Vehicle/Camera Look Back", &General_Controllers_Master::_CameraLookBack,
       &General_Controllers_Master::ChangeCameraLookBackIndx},
  };
  for (auto [name, request, latch] : oneShots)
    Attach(
        name, [this, request, latch](const Context& c) { OneShot(c, this->*request, this->*latch); },
        [this, request, latch](const Context&) {
          // Releasing withdraws the request and also frees the latch, which makes the next press
          // count.
          this->*request = false;
          this->*latch = 0;
        });
  Attach(
      "Vehicle/Escape",
      [this](const Context& c) {
        _Escape = Y(c);
        _isEscape = true;
      },
      [this](const Context&) { _Escape = 0.0f; });
}

void General_Controllers_Master::OneShot(const Context& c, bool& request, int& latch) {
  // The latch is separate from the request so that a reader may clear the request while the button
  // is still held. With y at 1 the first callback sets both; a later one at 0.6 finds the latch at
  // 1 and changes nothing.
  if (Y(c) > 0.0f && latch == 0) {
    request = true;
    latch = 1;
  }
}

// Other code asks for a switch by raising a flag, which is lowered once handled. One map is
// disabled before the other is enabled, so menu and driving actions are not both live. If both
// flags are up in the same frame, the vehicle map wins because it is handled last. Without an
// action set only the state flags change.
void General_Controllers_Master::MapSwitch() {
  InputActionAsset* set = GeneralControls_InputActions.get();
  if (isUiNavigation_Map) {
    isUiNavigation_MapActive = true;
    isVehicle_MapActive = false;
    if (set) {
      if (InputActionMap* m = set->FindActionMap("Vehicle")) m->Disable();
      if (InputActionMap* m = set->FindActionMap("GeneralActions")) m->Enable();
    }
    isUiNavigation_Map = false;
  }
  if (isVehicle_Map) {
    Log::Info("isVehicle_Map Ready");
    isUiNavigation_MapActive = false;
    isVehicle_MapActive = true;
    if (set) {
      if (InputActionMap* m = set->FindActionMap("GeneralActions")) m->Disable();
      if (InputActionMap* m = set->FindActionMap("Vehicle")) m->Enable();
    }
    isVehicle_Map = false;
  }
}

// The callback only raises a flag, and the press flags are lowered in the next ResetStep. With the
// default timer that comes at least 0.2 seconds after the release.
void General_Controllers_Master::StartResetWait() {
  Invoke(Reset_Inputs_timer, [this] { ResetInputsNow = true; });
}

void General_Controllers_Master::ResetStep() {
  // One expired wait lowers the flags of all the face and shoulder buttons, whichever release
  // started it.
  if (ResetInputsNow) {
    _isCross = _isCircle = _isTriangle = _isSquare = false;
    _isR1 = _isR2 = _isL1 = _isL2 = false;
    ResetInputsNow = false;
  }
  if (_isNavigate && _Navigate == glm::vec2(0.0f)) _isNavigate = false;
  // The index marks that the delayed call is already on its way, so a flag that stays up for many
  // frames schedules it once. After 0.35 seconds both are cleared and a new check can begin.
  if (isButtonChecked && isButtonCheckedIndx == 0) {
    Invoke(0.35f, [this] {
      isButtonCheckedIndx = 0;
      isButtonChecked = false;
    });
    isButtonCheckedIndx = 1;
  }
}

}  // namespace velmora
