#include "game/world/map/MapScreenshots.h"

#include <filesystem>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Screenshot.h"
#include "engine/ui/Canvas.h"
#include "game/world/map/MapNames.h"

namespace velmora {

bool MapScreenshots::FindViewpoints() {
  for (GameObject* o : Engine::current()->AllObjects()) {
    if (o->name != MapNames::kViewpoints) continue;
    for (Transform* t : o->transform()->children()) views_.emplace_back(t->gameObject());
  }
  if (views_.empty()) return false;
  GameObject* c = GameObject::Create("ScreenshotCamera");
  Camera* cam = c->AddComponent<Camera>();
  cam->depth = 100;
  cam->farClipPlane = 6000;
  cam->nearClipPlane = 0.5f;
  // The minimap's flat layer is for the minimap's camera alone.
  cam->cullingMask = ~(1 << Layers::NameToLayer("Minimap"));
  camera_ = cam;
  return true;
}

void MapScreenshots::Update() {
  if (views_.empty()) {
    if (FindViewpoints()) return;
    if (++waited_ < patienceFrames) return;
    Log::Error("screenshots: the scene has no \"", MapNames::kViewpoints, "\" to photograph");
    failed = true;
    Engine::current()->RequestQuit();
    return;
  }
  if (index_ >= views_.size()) {
    // The last picture is written at the end of the frame that asked for it.
    Engine::current()->RequestQuit();
    return;
  }
  // The pictures are of the map: the screens over it (loading, fade, HUD) stay off for the tour.
  for (Canvas* c : Engine::current()->FindAll<Canvas>())
    if (c->enabled()) c->SetEnabled(false);
  GameObject* view = views_[index_].get();
  Camera* cam = camera_.get();
  if (!view || !cam) {
    ++index_;
    return;
  }
  cam->transform()->SetPosition(view->transform()->position());
  cam->transform()->SetRotation(view->transform()->rotation());
  if (++frames_ < settleFrames) return;
  Screenshot::CaptureScreenshot((std::filesystem::path(folder) / (view->name + ".png")).string());
  ++written;
  frames_ = 0;
  ++index_;
}

}  // namespace velmora
