#pragma once
#include <glm/glm.hpp>

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/DocumentContext.h"
#include "engine/core/Documents.h"
#include "engine/core/GameObject.h"
#include "engine/reflect/GlmCodecs.h"
#include "engine/reflect/Record.h"
#include "game/shell/saves/PlayerCarProfile.h"

namespace velmora {

// The in-world garage spot's car switch: the player's owned cars as cards, and picking one swaps
// the driven car in place behind a fade. The owned cars are the owned-cars master's, read once
// per scene; a swap writes nothing, so the next map starts with the stored active car again.
class Gameplay_PlayerCars_Master : public Component {
 public:
  static constexpr float kSwapLift = 0.5f;
  static constexpr float kMarkActiveDelay = 1.0f;
  static constexpr float kPlaceDelay = 0.5f;
  static constexpr float kReleaseDelay = 1.0f;
  static constexpr float kAudioDelay = 1.5f;
  static constexpr float kFadeBackDelay = 3.0f;

  static inline Ref<Gameplay_PlayerCars_Master> instance;

  // The car a pick replaces: the driven car, taken when the list opens, then each new one.
  Ref<GameObject> Player;
  TemplateRef PlayerCar_Card;
  Ref<GameObject> PlayerCars_ScrollViewContent;
  Ref<GameObject> OpenButton, CloseButton;
  std::vector<Ref<GameObject>> boxes;
  int CurrentCarSelectionIndx = -1;
  int NewCarSelectionIndx = -1;
  bool isGameplay_MyGarage_OnHold = false;
  bool isGameplay_MyGarage_Stage = false;
  glm::vec3 PlayerCarPosition{0.0f};
  glm::vec3 PlayerCarRotation{0.0f};
  bool SetupScrollView = false;
  bool GetActiveCarIndx = false;
  bool GetNewCar = false;

  VELMORA_FIELDS(Gameplay_PlayerCars_Master, PlayerCar_Card, PlayerCars_ScrollViewContent, OpenButton, CloseButton,
                 isGameplay_MyGarage_OnHold, isGameplay_MyGarage_Stage)

  void Awake() override;
  void Start() override;
  void Update() override;

  void OpenGarage();
  void CloseGarage();
  // The one list of owned cars, shown by the garage screen and by the station's cars tab: it
  // moves under the screen that opens it, keeping its layout, and takes the car being driven.
  void ShowListIn(GameObject* screen);
  // A card's button: the car at that place of the owned-cars list.
  void GPPCM_GetCarSelection(int index);

 private:
  void GPPCM_SetupPlayerCars_ToScrollView();
  void MarkActiveCar();
  void GPPCM_GetNewPlayerCar();
  const std::vector<PlayerCarProfile>* OwnedCars() const;
  void ShowSelected(int index, bool on);
  void RemoveDrivenCars();
  void HandOver(GameObject* car);
};

}  // namespace velmora
