#pragma once
#include <vector>

#include "engine/core/GameObject.h"

namespace velmora {

// Every component of a type under a document's top objects, inactive ones included, in
// hierarchy order: what the map's and the races' rules look at.
template <class T>
std::vector<T*> ComponentsUnder(const std::vector<GameObject*>& roots) {
  std::vector<T*> out;
  for (GameObject* r : roots)
    for (T* t : r->GetComponentsInChildren<T>(true)) out.push_back(t);
  return out;
}

}  // namespace velmora
