#pragma once
#include <string>

#include "engine/core/GameObject.h"

namespace velmora {

class Image;
class Text;
struct Active_TireTypeProfileDatabase;

// What the tyre screens show of a car's own set of a type (its name, usage and a bar, red once it
// is worn enough to renew) and of the spare sets of a type.
class TyreSetPanel {
 public:
  // Shows the set in the panel; hides the panel when there is none.
  static void Show(const Ref<GameObject>& container, Text* type, Text* usage, Image* bar,
                   const Active_TireTypeProfileDatabase* own);
  // The language key of a count of spare sets: one pack, or {0} packs.
  static std::string StockKey(int sets);
};

}  // namespace velmora
