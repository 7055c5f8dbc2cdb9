#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/DocumentContext.h"
#include "engine/core/GameObject.h"
#include "engine/reflect/Record.h"
#include "engine/spline/Spline.h"

namespace velmora {

class MeshRenderer;
class RouteArrow_Ref;

// Route arrows along the progress spline, every 6 m, coloured by how sharply the route bends:
// blue on straights, yellow in gentle bends, blending to red in sharp corners. They tilt up as
// the runner comes near, fade out close to it and stay hidden once it has passed. A pool of
// objects shows the arrows of the stretch ahead of the runner, so a long route costs no more per
// frame than a short one.
class SpawnCornerArrows : public Component {
 public:
  static constexpr const char* kArrowTemplate = "Races/Route Arrow Object";
  static constexpr int kPoolSize = 64;

  struct Arrow {
    float distance = 0, t = 0;   // along the spline: metres, and its share of the length
    float curvature = 0;         // degrees per metre
    glm::vec3 position{0.0f};
    glm::quat rotation{1, 0, 0, 0};
    Color color = Color::white();
    bool crossed = false;
  };

  float spacing = 2;
  float cornerEnterCurvature = 4, cornerExitCurvature = 2;
  int minCornerArrows = 5;
  float safeCurvature = 2, gentleCurvature = 3, sharpCurvature = 8;
  bool snapToGround = true;
  float raycastHeight = 2, raycastDistance = 100, groundOffset = 0.02f;
  float rotateDistance = 1, rotateSpeed = 50, maxTiltAngle = 85;
  float fadeStartDistance = 1, fadeEndDistance = 3;
  Ref<GameObject> PlayerProgressObject;
  TemplateRef ArrowPrefab;
  Ref<Spline> spline;
  std::vector<Ref<GameObject>> arrowsObjects;  // the pool
  std::vector<Arrow> arrows;
  bool CheckArrowsSnapNow = false;
  VELMORA_FIELDS(SpawnCornerArrows, PlayerProgressObject)

  void Start() override;
  void Update() override;

  // Lays the arrows along the spline (the first frame does it).
  void Lay();
  // The pool object showing arrow i, or none while it is off the shown stretch.
  GameObject* Shown(size_t i) const;

 private:
  struct Slot {
    Ref<GameObject> object;
    Ref<RouteArrow_Ref> snap;
    Ref<MeshRenderer> renderer;  // looked up once: the arrows fade every frame
    long arrow = -1;
    bool tinted = false;
  };
  void ApplyFirstFrameSettings();
  void Colour();
  void ColourCorner(const std::vector<size_t>& corner);
  Color CornerColour(float curvature) const;
  void ShowStretch();
  void Animate(Slot& slot, Arrow& a);
  float RunnerDistance() const;

  std::vector<Slot> slots_;
  float lastRunner_ = 0;
};

}  // namespace velmora
