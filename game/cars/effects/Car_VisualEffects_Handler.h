#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Record.h"

namespace velmora {

class Car;
class CarController;
class Car_BrakeAssistant;
class Car_Handler;
class Car_LaunchController;
class Car_GroundVFXManager;
class Car_Profile;
class Collider;
class GameObject;
class Material;
class MeshRenderer;

// What the player's car shows of the ground it drives on: dirt building up on the body and
// wheels off the road and wearing off on it, the tyres sitting lower on dirt, the drag of loose
// ground, a backfire when lifting off after revving at a standstill, thicker tyre smoke in
// burnouts and drifts, and a whoosh when it flashes past road traffic.
class Car_VisualEffects_Handler : public Component {
 public:
  // The dirt clock was tuned as Δt × 100 / fps per frame at 60 frames per second; it runs at
  // that rate per second of game time.
  static constexpr float kDirtClockRate = 100.0f / 60.0f;

  Ref<Car> _Car;
  Ref<CarController> _CarController;
  Ref<Car_LaunchController> _Car_LaunchController;
  Ref<Car_BrakeAssistant> _Car_BrakeAssistant;
  Ref<Car_Handler> _Car_Handler;
  bool isBurnout = false, isDrifting = false, isOnGround = false;
  float MaxDirtValue = 5.0f;
  float baseTimeToDirtMask = 1.0f;
  float timeToDirtMask = 0.0f;
  float DirtValue = 0.0f;
  float DirtValueFactor = 0.05f;
  float NonOffroadTires_Dirt_Drags = 0.125f;
  float OffroadTires_Dirt_Drag = 0.075f;
  float Active_Dirt_Drag = 0.0f;
  bool Car_BodyLinerDamping_Manager_Active = true;
  float baseSmokeDesity = 0.135f;
  float smokeDesity = 0.0f;
  float smokeLerpDesity = 2.0f;
  float newSmokeDensityFactor = 0.001f;
  int newBackfireIndx = 0;
  bool prepareNewBackfire = false;
  int prepareNewBackfireIndx = 0;
  bool newBackfire = false;
  bool newWhooshing = false;

  VELMORA_FIELDS(Car_VisualEffects_Handler, isOnGround, MaxDirtValue, timeToDirtMask, DirtValue, Active_Dirt_Drag,
                 Car_BodyLinerDamping_Manager_Active, smokeDesity, newBackfireIndx, prepareNewBackfire, newBackfire,
                 newWhooshing)

  void Start() override;
  void Update() override;
  void OnTriggerEnter(Collider* other) override;

 private:
  void Dirt();
  void WriteDirt();
  void CollectDirtParts();
  void TyreAirValue();
  void DirtDrag();
  void StandStillBackfire();
  void SmokeDensity();
  void Whoosh();
  bool OnAsphalt();
  bool OnDirt();
  template <class T>
  T* Above(Ref<T>& kept) const;

  Ref<GameObject> whoosh_;
  Ref<Car_Profile> profile_;
  Ref<Car_GroundVFXManager> ground_;
  struct DirtPart {
    Ref<MeshRenderer> renderer;
    float share;
    // What the last write left: the value and the materials it went to, so that a frame whose
    // dirt and materials are as before writes nothing.
    float written = -1.0f;
    std::vector<const Material*> wrote;
  };
  std::vector<DirtPart> dirtParts_;
  bool dirtPartsFound_ = false;
};

}  // namespace velmora
