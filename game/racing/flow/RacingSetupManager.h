#pragma once
#include <limits>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/DocumentContext.h"
#include "engine/core/GameObject.h"
#include "engine/reflect/Record.h"

namespace velmora {

class AiPositions_Ref;
class BrakeZonesManager;
class PlayerSplineController_Ref;
class SplineController_Ref;
class Template;

// The race's grid, on a race template's root. On its first frame it measures the corners of the
// AI route and writes a target speed into each corner object authored without one. When the launcher asks, it
// registers the player as car 0, draws the AI opponents from the race's definition, spawns them
// on the grid slots and holds them, places the player on the player slot and tells the launcher
// the race can start. The race type asks it to warm the opponents up during the count and to
// release them at the start; 2.75 s later the progress tracking starts.
class RacingSetupManager : public Component {
 public:
  struct CornerInfo {
    std::string name;
    glm::vec3 position{0.0f};
    float radius = 0;
    float angle = 0;
    int speed = 0;
    float sharpness = 0;
  };

  static constexpr float kAngleThreshold = 160.0f, kMinCornerDistance = 10.0f, kGrip = 0.35f;
  static constexpr float kSlotHeight = 0.25f;
  static constexpr float kPlaceAiDelay = 0.65f, kReadyDelay = 0.25f, kProgressDelay = 2.75f;
  static constexpr float kDestroyDelay = 1.0f, kTutorialDamping = 0.4f;
  static constexpr int kMostOpponents = 7;
  // The whole value an infinite radius or speed is written as.
  static constexpr int kInfiniteWhole = std::numeric_limits<int>::min();

  static inline Ref<RacingSetupManager> instance;

  Ref<GameObject> Player;
  std::string RacingType;
  std::vector<Ref<AiPositions_Ref>> AiPositions;
  std::vector<Ref<SplineController_Ref>> SplineControllers;
  Ref<PlayerSplineController_Ref> PlayerSplineController;
  std::vector<Ref<::velmora::BrakeZonesManager>> BrakeZonesManager;
  std::vector<std::string> Ai_ActiveCarsObjects;
  std::vector<Ref<GameObject>> Ai_ActiveCars;
  int RecommendedRank = 0;
  float angleThreshold = 360.0f;
  float minCornerDistance = kMinCornerDistance;
  std::vector<CornerInfo> corners;
  bool RacingSetupManager_SetupNow = false;
  bool setupAiCars = false, getAiCars = false, sortAiCars = false, setupAiCarsPositions = false,
       setupPlayerCarPosition = false;
  bool warmUpAiCars = false, activateAiCars = false, activateProgressSplineComponents = false;
  bool DestroyOnLoadAnotherRace = false;
  VELMORA_FIELDS(RacingSetupManager, RacingType, Ai_ActiveCarsObjects, RecommendedRank, angleThreshold,
                 minCornerDistance, RacingSetupManager_SetupNow, setupAiCars, getAiCars, sortAiCars,
                 setupAiCarsPositions, setupPlayerCarPosition, warmUpAiCars, activateAiCars,
                 activateProgressSplineComponents, DestroyOnLoadAnotherRace)

  // The circumradius of the triangle (horizontal points); infinite for points on one line.
  static float CalculateCornerRadius(glm::vec3 a, glm::vec3 b, glm::vec3 c);
  // 10 m over the radius, held to 0..1.
  static float CalculateCornerSharpnessByCurvature(glm::vec3 a, glm::vec3 b, glm::vec3 c);
  // The speed (km/h) at a corner for a car level: slower for low levels, held to the car speeds'
  // bounds; an infinite radius gives the upper bound.
  static float CalculateCornerSpeed(float cornerRadius, float carRank, float grip, float minSpeed, float maxSpeed);
  // The whole value a radius or speed is written as: cut toward zero, infinite as kInfiniteWhole.
  static int Whole(float v);
  // The corners among corner objects at these points, in route order (each object's index i).
  struct Detected {
    size_t index;
    CornerInfo info;
  };
  static std::vector<Detected> DetectCorners(const std::vector<glm::vec3>& points, int rank, float minSpeed,
                                             float maxSpeed, float angleThreshold = kAngleThreshold,
                                             float minDistance = kMinCornerDistance);

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void MeasureCorners();
  void Register();
  void DrawAiCars();
  void SortAiCars();
  void PlaceAiCars();
  void PlacePlayer();
  void WarmUp();
  void Release();
  void RemoveEarlierRace();
  GameObject* SpawnOpponent(const std::string& path, size_t slot);
  static void SpeedBounds(float& minSpeed, float& maxSpeed);
};

}  // namespace velmora
