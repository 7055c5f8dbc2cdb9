#pragma once
#include <glm/glm.hpp>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/DocumentContext.h"
#include "engine/core/GameObject.h"
#include "engine/reflect/Record.h"

namespace velmora {

// The full-screen map view: behind a fade the driving view's cameras give way to the map
// camera, which flies up above the car and raises the race icons so they can be tapped; a tapped
// icon opens its race card; back (or a race join) restores the driving view. The cameras are
// named here, so no second camera ever carries the main camera's tag.
class GamePlayMap_Master : public Component {
 public:
  static constexpr float kFlightHeight = 400.0f;
  static constexpr float kFlightSpeed = 400.0f;
  static constexpr float kFlightBehind = 225.0f;  // the target lies this far behind the car
  static constexpr float kFlightPitch = 65.0f;
  static constexpr float kBackDelay = 1.5f;
  // The fixed places' minimap icons lie under the ground; on the map view they stand this far
  // above their places, this much larger, where the map camera sees them.
  static constexpr float kPlaceIconHeight = 40.0f;
  static constexpr float kPlaceIconScale = 3.0f;

  static inline Ref<GamePlayMap_Master> instance;

  Ref<GameObject> MapNavigatorCamera;
  Ref<GameObject> GameplayCameraObject, MinimapCameraObject;
  Ref<GameObject> MapButton, BackButton;
  glm::vec3 MapNavigatorCameraPosition{0.0f};
  float MapNavigatorCameraSpeed = kFlightSpeed;
  float MapNavigatorCameraMaxDistance = kFlightHeight;
  bool MapNavigatorActive = false;
  bool OpenMapNavigator = false;
  bool DisableMapNavigator_ToJoinRaceNow = false;
  bool GetActiveWorldRacesContainerNow = false;
  bool DisableActiveWorldRacesContainerNow = false;

  VELMORA_FIELDS(GamePlayMap_Master, MapNavigatorCamera, GameplayCameraObject, MinimapCameraObject, MapButton,
                 BackButton, MapNavigatorActive, OpenMapNavigator, DisableMapNavigator_ToJoinRaceNow,
                 GetActiveWorldRacesContainerNow, DisableActiveWorldRacesContainerNow)

  void Awake() override;
  void Start() override;
  void Update() override;

  void GPMM_OpenMapNavigator_Go();
  void GPMM_OpenMapNavigator_Back();

 private:
  void Flight();
  void JoinRace();
  void RaceIcons();
  void PickRace();
  void ShowMapView();
  void RestoreDrivingView();
  void LiftPlaceIcons(bool up);
  bool mapViewShown_ = false;
  struct LiftedIcon {
    Ref<GameObject> icon;
    glm::vec3 position, scale;
  };
  std::vector<LiftedIcon> liftedIcons_;
};

}  // namespace velmora
