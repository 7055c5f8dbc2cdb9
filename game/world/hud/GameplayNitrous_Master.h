#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/DocumentContext.h"
#include "engine/core/GameObject.h"
#include "engine/reflect/Record.h"
#include "engine/ui/Image.h"
#include "game/cars/session/MapNitrousGauge.h"

namespace velmora {

// The map's nitrous HUD: one fill bar per jar of the player's car, and the pour that moves what
// is left after a burst towards the top jars.
class GameplayNitrous_Master : public MapNitrousGauge {
 public:
  static constexpr float kJarSize = 100.0f;

  static inline Ref<GameplayNitrous_Master> instance;

  Ref<GameObject> Player;
  std::vector<Ref<GameObject>> NitrousJarsObjects;
  std::vector<Ref<Image>> NitrousJarsBars;
  int NitrousJarsCount = 0;
  bool SetupNitrousJarsNow = false;
  int SetupNitrousJarsIndx = 0;
  bool SetNewNitrousJarsNow = false;
  bool isCarNitrousReady = false;

  VELMORA_FIELDS(GameplayNitrous_Master, NitrousJarsObjects, NitrousJarsBars, NitrousJarsCount, SetupNitrousJarsNow,
                 SetupNitrousJarsIndx, SetNewNitrousJarsNow, isCarNitrousReady, isCarNitrousActive,
                 ReCalculate_NitrousJarsNow)

  // One pass of the pour over the jars, pair by pair from the bottom: a pair whose upper jar is
  // below full pours the lower into it; an overflow fills the upper jar, keeps the rest below and
  // ends the pass. True when the pass should run again on the next frame, because its very first
  // pair overflowed; a pass over full upper jars changes nothing and is done.
  static bool Pour(std::vector<float>& jars);

  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  void SetNewNitrousJars();
  void SetupJars();
  void ShowJarWidgets();
  void RefreshBars();
  void PourJars();
  void Trigger_NitrousData(float seconds);
  void Disable_NitrousData(float seconds);
  std::vector<float>* Jars() const;
};

}  // namespace velmora
