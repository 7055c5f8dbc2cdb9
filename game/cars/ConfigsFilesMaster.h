/*
 * A component with one reflected flag and a static reference to a shared instance, which Awake
 * fills only while it is empty.
 */
#pragma once
#include "engine/core/Component.h"
#include "engine/core/DocumentContext.h"
#include "engine/core/GameObject.h"
#include "engine/reflect/Fields.h"

namespace velmora {

// Writer of the car config files.
class ConfigsFilesMaster : public Component {
 public:
  static inline Ref<ConfigsFilesMaster> instance;

  bool CreateConfigsFilesNow = false;

  VELMORA_FIELDS(ConfigsFilesMaster, CreateConfigsFilesNow)

  void Awake() override;
};

}  // namespace velmora
