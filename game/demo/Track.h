/*
 * Describes one circuit as data to be filled in through the listed fields. Its own code only
 * maintains instance, which refers to the first track awakened and is emptied when that track is
 * destroyed.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/DocumentContext.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Record.h"

namespace velmora {

// A demo circuit: where its grid, pits and hotlap start lie, its layouts and its lighting.
class Track : public Component {
 public:
  // A layout carries its own hotlap, pit and start places, separate from those of the track as a
  // whole.
  struct Layout {
    std::string name;
    float length = 2000.0f;
    std::vector<Ref<GameObject>> transform;
    std::string preview, outline;
    Ref<GameObject> hotlap;
    std::vector<Ref<GameObject>> pit, start;
    VELMORA_FIELDS(Layout, name, length, transform, preview, outline, hotlap, pit, start)
  };
  struct Lighting {
    Ref<GameObject> sunTransform;
    // Heading and pitch are in degrees.
    float sunHeadingAngle = 300.0f;
    float sunPitchAngle = 22.0f;
    std::string skyMaterial;
    float skyRotation = 0.0f;
    float skyExposure = 1.0f;
    VELMORA_FIELDS(Lighting, sunTransform, sunHeadingAngle, sunPitchAngle, skyMaterial, skyRotation, skyExposure)
  };

  // Empty when no track is registered, so check it before use.
  static inline Ref<Track> instance;

  std::string country, city;
  std::vector<Layout> layouts;
  Lighting lighting;
  float winCredits = 2000.0f;
  Ref<GameObject> hotlap;
  std::vector<Ref<GameObject>> pit, start;

  VELMORA_FIELDS(Track, country, city, layouts, lighting, winCredits, hotlap, pit, start)

  void Awake() override;
  void OnDestroy() override;
};

}  // namespace velmora
