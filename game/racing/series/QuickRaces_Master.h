#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentAction.h"
#include "engine/core/GameObject.h"
#include "engine/reflect/Record.h"

namespace velmora {

class RaceIconProfile;

// The ladder of quick races: single races on the map outside the series, the race icons under
// WorldRaces_Container in ladder order. A status per race is kept in "QuickRaces.json" in the
// racing folder; a completed race pays 1000 money and 200 XP from then on, and NextRaceIndx is
// the first open one. A quick race won is booked here when the player leaves it. Its screen, opened
// from the free drive's pause, shows a box per race in ladder order and marks the completed ones.
class QuickRaces_Master : public Component {
 public:
  static constexpr const char* kFileName = "QuickRaces";
  static constexpr int kCompletedMoney = 1000, kCompletedXP = 200;
  static inline Ref<QuickRaces_Master> instance;

  std::string QuickRaces_SeriesName;
  Ref<GameObject> WorldRaces_Container;
  std::vector<int> QuickRacesProfilesStatus;
  int NextRaceIndx = -1;
  std::vector<Ref<GameObject>> QuickRacesRaces_ListBoxes;
  std::string _isCompleteSprite;
  std::string QuickRacesDatabase_Path;
  bool SetupPathNow = false, ApplyLadder_Profile = false, SetupRacingProfilesNow = false, Setup_QuickRacesBoxes = false;
  VELMORA_FIELDS(QuickRaces_Master, QuickRaces_SeriesName, WorldRaces_Container, QuickRacesProfilesStatus,
                 NextRaceIndx, _isCompleteSprite, SetupPathNow, ApplyLadder_Profile, SetupRacingProfilesNow,
                 Setup_QuickRacesBoxes)

  // The ladder's races, in order.
  std::vector<RaceIconProfile*> Ladder() const;
  // A won quick race of the ladder: completed, and the file written. An index outside the ladder
  // books nothing.
  void Completed(int index);

  // The ladder's screen, in place of the pause menu, and back to it.
  void QuickRaces_Go();
  void QuickRaces_Back();
  VELMORA_ACTIONS(QuickRaces_Master, QuickRaces_Go, QuickRaces_Back)

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void QuickRaces_Setup_Path_Folders();
  void QuickRaces_Apply_Data();
  void QuickRaces_Retrive_Data();
  void QuickRaces_SetupRacingProfiles();
  void BuildBoxes();
  void MarkBoxes();
};

}  // namespace velmora
