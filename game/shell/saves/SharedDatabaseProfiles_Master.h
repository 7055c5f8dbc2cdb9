#pragma once
#include <array>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/shell/saves/GasProfile.h"
#include "game/shell/saves/NitrousProfile.h"
#include "game/shell/saves/TiresPacksProfilesData.h"

namespace velmora {

// Holds the static game tables and the car stat ranges. The save records live beside the
// classes that own their files.
class SharedDatabaseProfiles_Master : public Component {
 public:
  // Built once per process, before the first use of the holder; the index of a tyre row is the
  // tyre-type index used everywhere.
  static const std::vector<TiresPacksProfilesData>& tiresPacksProfilesData();
  static const std::array<GasProfile, 3>& gasProfiles();
  static const std::array<NitrousProfile, 2>& nitrousProfiles();

  static constexpr float MinimumGasTankUsage = 5;
  static constexpr float MinimumTiresUsage = 15;
  static constexpr float ExpiredTiresUsage = 8;

  static inline Ref<SharedDatabaseProfiles_Master> instance_SDPM;

  // The same objects as the static tables.
  const std::vector<TiresPacksProfilesData>* _tiresPacksProfilesData = nullptr;
  const std::array<GasProfile, 3>* _gasProfiles = nullptr;
  const std::array<NitrousProfile, 2>* _nitrousProfiles = nullptr;

  int MaxHP = 0;
  int MinHP = 0;
  int MaxTorque = 0;
  int MinTorque = 0;
  int MaxGears = 0;
  int MinGears = 0;
  int MaxRPM = 0;
  int MinRPM = 0;
  int MaxTopSpeed = 0;
  int MinTopSpeed = 0;
  float WorstAcceleration = 0;
  float BestAcceleration = 0;
  int MaxWeight = 0;
  int MinWeight = 0;
  int MaxHandling = 0;

  void Awake() override;
};

}  // namespace velmora
