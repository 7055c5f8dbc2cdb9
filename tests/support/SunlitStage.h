#pragma once
#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"

namespace velmora::test {

// The main camera, one sun and the default environment a picture is taken in. Each picture keeps
// its own aim and light; one that moves them between shots aims or turns the sun again.
class SunlitStage {
 public:
  explicit SunlitStage(float sunIntensity) {
    GameObject* view = GameObject::Create("Main Camera");
    view->tag = "MainCamera";
    camera = view->AddComponent<Camera>();
    sun = GameObject::Create("Sun")->AddComponent<Light>();
    sun->intensity = sunIntensity;
    GameObject::Create("Environment")->AddComponent<RenderSettings>();
  }

  void Aim(const glm::vec3& eye, const glm::vec3& target) {
    camera->transform()->SetPosition(eye);
    camera->transform()->LookAt(target);
  }
  // Euler angles in degrees.
  void TurnSun(const glm::vec3& angles) { sun->transform()->SetEulerAngles(angles); }

  Camera* camera;
  Light* sun;
};

}  // namespace velmora::test
