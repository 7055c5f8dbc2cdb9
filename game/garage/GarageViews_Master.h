#pragma once
#include "engine/core/Component.h"
#include "engine/core/DocumentContext.h"
#include "engine/core/GameObject.h"
#include "engine/reflect/Record.h"

namespace velmora {

class ButtonSwitcher;
class VirtualCamera;

// The garage's one virtual camera, glided at a constant speed between five view points (garage,
// visual and parts customisation, plates, dealer) and pointed at each view's focus; the screens
// choose the view by raising its flag. While the free-look button is held the glide stops and a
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

  bool orbitControl_ = false;
  bool platesShown_ = false;
};

}  // namespace velmora
