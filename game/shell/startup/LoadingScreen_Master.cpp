/*
 * Answers a raised Load_BackgroundImageNow on the next Update by showing the loading container
 * with a random background for LoadingSceneName and a random tip, so the scene name must be set by
 * then. The first instance persists across scene loads and later ones destroy themselves.
 */
#include "game/shell/startup/LoadingScreen_Master.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/shell/settings/OptionLists.h"

namespace velmora {

VELMORA_COMPONENT(LoadingScreen_Master);

void LoadingScreen_Master::Awake() {
  if (instance) {
    Destroy(gameObject());
    return;
  }
  instance = this;
}

void LoadingScreen_Master::Start() {
  // Keeps a duplicate rejected in Awake from being made persistent, should its Start still run.
  if (instance == this) DontDestroyOnLoad(gameObject());
}

void LoadingScreen_Master::Update() { Load_BackgroundImage(); }

void LoadingScreen_Master::Load_BackgroundImage() {
  if (!Load_BackgroundImageNow) return;
  if (LoadingScreenContainer) LoadingScreenContainer->SetActive(true);
  if (LoadingSceneName == "Garage") {
    ShowBackground(Garage_LoadingBackgrounds, "Garage_LoadingBackgrounds");
  } else if (LoadingSceneName == "DesertEnvironment") {
    ShowBackground(ZIZ_LoadingBackgrounds, "ZIZ_LoadingBackgrounds");
  } else {
    // Another scene (a multiplayer room) keeps the last background; one tip, not one per frame.
    Log::Warning("loading screen: no backgrounds for scene \"", LoadingSceneName, "\"");
  }
  // Lowered even when the picture list was empty, so that error is logged once per request.
  Load_BackgroundImageNow = false;
  ShowTip();
}

void LoadingScreen_Master::ShowBackground(const std::vector<std::string>& pictures, const char* set) {
  if (pictures.empty()) {
    Log::Error("loading screen: ", set, " is empty");
    return;
  }
  // The upper bound is exclusive: three pictures give an index from 0 to 2.
  indx = Random::Range(0, static_cast<int>(pictures.size()));
  if (LoadingBackground) LoadingBackground->sprite = pictures[static_cast<size_t>(indx)];
}

void LoadingScreen_Master::ShowTip() {
  if (LoadingDescriptions.empty()) {
    Log::Error("loading screen: LoadingDescriptions is empty");
    return;
  }
  descriptionIndx = Random::Range(0, static_cast<int>(LoadingDescriptions.size()));
  OptionLists::ShowKey(LoadingDescriptionsText, LoadingDescriptions[static_cast<size_t>(descriptionIndx)]);
}

}  // namespace velmora
