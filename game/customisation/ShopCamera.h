#pragma once
#include <functional>

namespace velmora {

class GameObject;

// The garage camera as the shop screens ask for it. The garage's views lie above the shops, so
// the garage registers what it does here; with nothing registered (a shop on the map, or alone)
// the asks do nothing.
class ShopCamera {
 public:
  struct Views {
    // Glide to a view marker on the car and look at the part it marks.
    std::function<void(GameObject& marker)> part;
    // Back to the view the garage showed before the first part view.
    std::function<void()> back;
  };

  static void Register(Views views);
  static void ShowPart(GameObject* marker);
  static void Back();

 private:
  static Views& Registered();
};

}  // namespace velmora
