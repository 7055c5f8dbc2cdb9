#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "support/EngineFixture.h"

using namespace velmora;

namespace {

class CameraPicking : public EngineFixture {};

// A pixel's direction points back at the world point that was drawn there, for any turn of the
// camera and any shape of screen.
TEST_F(CameraPicking, ThePixelOfAPointLeadsBackToIt) {
  struct Case {
    glm::vec3 euler;
    float fov;
    int w, h;
  };
  const Case cases[] = {{{0, 0, 0}, 60, 1920, 1080}, {{65, 0, 0}, 45, 1280, 720}, {{30, 120, 0}, 90, 800, 800}};
  const glm::vec3 points[] = {{10, -5, 80}, {-30, 20, 150}, {0, 0, 40}};
  for (const Case& c : cases) {
    GameObject* o = GameObject::Create("Camera");
    o->transform()->SetPosition({5, 400, -225});
    o->transform()->SetEulerAngles(c.euler);
    auto* camera = o->AddComponent<Camera>();
    camera->fieldOfView = c.fov;
    for (glm::vec3 local : points) {
      glm::vec3 world = o->transform()->TransformPoint(local);
      glm::vec3 pixel = camera->WorldToScreenPoint(world, c.w, c.h);
      glm::vec3 dir = camera->ScreenPointToDirection(glm::vec2(pixel), c.w, c.h);
      glm::vec3 expected = glm::normalize(world - o->transform()->position());
      EXPECT_NEAR(glm::dot(dir, expected), 1.0f, 1e-5f) << c.euler.x << " " << c.euler.y;
    }
  }
}

}  // namespace
