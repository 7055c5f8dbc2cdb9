/*
 * Holds the templates of the persistent objects and the two flags that lead from the search for an
 * existing profile to their creation.
 */
#pragma once
#include "engine/core/Component.h"
#include "engine/core/DocumentContext.h"
#include "engine/core/Documents.h"
#include "engine/reflect/Record.h"

namespace velmora {

// On the first scene of a run: creates the persistent objects that survive scene loads.
class Shared_Profiles_Master : public Component {
 public:
  static inline Ref<Shared_Profiles_Master> instance;

  TemplateRef MusicMasterObj;
  TemplateRef LoadingScreenMasterObj;
  TemplateRef WaterMarkObj;
  TemplateRef PlayerDataProfileObj;
  TemplateRef RacingDataProfileObj;
  TemplateRef NetworkObj;
  // Start raises this; it leads to LoadProfiles only when no player profile is found.
  bool SearchForProfiles = false;
  bool LoadProfiles = false;
  // Off by default, so the overlay is created only where the scene's data asks for it.
  bool LoadWaterMark = false;

  VELMORA_FIELDS(Shared_Profiles_Master, MusicMasterObj, LoadingScreenMasterObj, WaterMarkObj, PlayerDataProfileObj,
                 RacingDataProfileObj, NetworkObj, SearchForProfiles, LoadProfiles, LoadWaterMark)

  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  static void Create(const TemplateRef& t, const char* what);
};

}  // namespace velmora
