#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/reflect/Record.h"
#include "engine/render/Material.h"

namespace velmora {

// Draws the object's MeshFilter mesh, sub-mesh i with material i (the last one for the rest).
// Documents name shared materials by packaged path ("Materials/Paint").
class MeshRenderer : public Component {
 public:
  std::vector<std::string> materialPaths;
  bool castShadows = true;
  bool receiveShadows = true;
  VELMORA_FIELDS(MeshRenderer, materialPaths, castShadows, receiveShadows)

  void OnEnable() override;
  void OnDisable() override;

  void Awake() override;

  std::vector<std::shared_ptr<Material>> sharedMaterials;
  std::shared_ptr<Material> sharedMaterial() const { return sharedMaterials.empty() ? nullptr : sharedMaterials[0]; }
  // The object's own copy of its first material, made on first use so that changes touch
  // only this renderer.
  Material* material();
  // Own copies of every material.
  const std::vector<std::shared_ptr<Material>>& materials();

 private:
  std::vector<bool> owned_;
};

}  // namespace velmora
