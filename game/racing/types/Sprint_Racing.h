#pragma once
#include "game/racing/types/RaceTypeComponent.h"

namespace velmora {

// A point-to-point race: the first car over the finish line wins.
class Sprint_Racing : public RaceTypeComponent {
 public:
  RacingTypesProfile::RacingTypes type() const override { return RacingTypesProfile::RacingTypes::Sprint; }
  void Receive(const RaceHandOff& h) override;
  void Update() override;

 protected:
  void SetupTexts() override { PlaceRaceTexts(); }

 private:
  void HandOver();
};

}  // namespace velmora
