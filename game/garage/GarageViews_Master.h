#pragma once
#include <array>

#include "engine/core/Component.h"
#include "engine/core/DocumentContext.h"
#include "engine/core/GameObject.h"
#include "engine/reflect/Record.h"

namespace velmora {

class ButtonSwitcher;
class VirtualCamera;

// The garage's one virtual camera, glided at a constant speed between five view points (garage,
// visual and parts customisation, plates, dealer) and pointed at each view's focus; the screens
// choose the view by raising its flag. The rims and tyres shops ask, through the shops' camera,
// for a view of a part of the car: a marker on the car, looking across at the part it marks, and
// back to the view shown before. While the free-look button is held the glide stops and a
// drag orbits the camera around what it looks at; 0.65 s after it is let go the glide resumes.
class GarageViews_Master : public Component {
 public:
  static constexpr float kFreeLookResume = 0.65f;
  // Degrees of orbit per pixel dragged.
  static constexpr float kOrbitPerPixel = 0.25f;

  static inline Ref<GarageViews_Master> instance;

  Ref<VirtualCamera> GarageVirtualCamera;
  Ref<ButtonSwitcher> FreeLookButton;
  int FreeLookState = 0;
  Ref<GameObject> GarageViewObj, VisualCustomizationsViewObj, PartsCustomizationsViewObj, DealerViewObj, PlatesViewObj;
  Ref<GameObject> GarageFocusViewObj, CarDealerFocusViewObj, PartsCustomizationsFocusViewObj, PlatesFocusViewObj;
  bool GarageView = false, VisualCustomizationsView = false, PartsCustomizationsView = false, DealerView = false,
       PlatesView = false;
  // The shops' view of a part: its marker on the car, and the point it looks at, across from the
  // marker on the car's middle line.
  Ref<GameObject> CarPartViewObj, CarPartFocusViewObj;
  bool CarPartView = false;
  float BaseCameraSpeed = 6.0f;
  float CameraSpeed = 0, ActiveCameraSpeed = 0;
  // What the garage camera follows; empty when no car is owned.
  Ref<GameObject> GarageCameraFollowTarget;
  bool Setup = false;
  bool ViewManagerActive = false;

  VELMORA_FIELDS(GarageViews_Master, GarageVirtualCamera, FreeLookButton, GarageViewObj, VisualCustomizationsViewObj,
                 PartsCustomizationsViewObj, DealerViewObj, PlatesViewObj, GarageFocusViewObj, CarDealerFocusViewObj,
                 PartsCustomizationsFocusViewObj, PlatesFocusViewObj, GarageView, VisualCustomizationsView,
                 PartsCustomizationsView, DealerView, PlatesView, BaseCameraSpeed, GarageCameraFollowTarget, Setup)

  // Whether a drag may orbit the camera during free look (at home, not in the garage's menus).
  void SetOrbit(bool on) { isOrbitOn = on; }
  bool isOrbitOn = true;
  // Whether the drag orbit is on now: during free look only.
  bool OrbitControlOn() const { return orbitControl_; }

  // The camera glides to the marker; the view shown now is the one Back returns to.
  void ShowCarPart(GameObject& marker);
  void BackFromCarPart();

  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  void GVM_Setup();
  void GVM_ViewManager();
  void GVM_FreeLookCameraManager();
  // One view's step: the other flags lowered; the camera glided and turned when what it needs exists.
  void ViewStep(bool& flag, const Ref<GameObject>& point, const Ref<GameObject>& focus, bool needsPoint);
  void Orbit();
  void PlaceCarPartFocus();
  std::array<bool*, 6> Flags();

  bool orbitControl_ = false;
  // The flag raised again when the part view ends; none for the garage view.
  bool* beforeCarPart_ = nullptr;
  bool platesShown_ = false;
};

}  // namespace velmora
