#pragma once

namespace velmora {

class GameObject;

// Joins the still meshes under an object into one mesh per look of material (and layer and shadow
// setting), so a town of props costs a few draw calls: each batch is a new child of the root,
// and the renderers it took from stop drawing (their objects, colliders included, stay).
// Renderers of level-of-detail groups, instanced and dynamic meshes are left as they are.
class StaticBatchingUtility {
 public:
  // The number of batches made.
  static int Combine(GameObject& root);
};

}  // namespace velmora
