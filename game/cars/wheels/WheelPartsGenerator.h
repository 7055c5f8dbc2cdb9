#pragma once
#include "engine/reflect/Record.h"

namespace velmora {

class GameObject;
class MeshBuilder;

// The parts of a car's wheel, made at one reference size so that any rim fits any car: the car
// scales its wheel objects to its own wheels. The outer face looks along +x; a left wheel is the
// same parts seen through a mirror.
// "Tyre": the tyre, for the rim of its "size" (see TireIndx) when it has one, its outer sidewall a
// second surface in the tyre's rubber until a brand is put on it. "Rim": a rim's two surfaces, face and lip, from "spokes" (3 to 12),
// "spokeWidth", "dish" (how far the spokes sit back from the face), "lip" (the outer ring's
// width, a share of the radius), "cap" (the centre cap's radius share, 0 for none), "style"
// ("straight", "split", "turbine" or "mesh"), the colours "face" and "lipColor" and "metallic".
// "BrakeDisc": hat and friction ring, the ring its second surface (it glows). "BrakeCaliper".
class WheelPartsGenerator {
 public:
  static constexpr float kRadius = 0.33f, kWidth = 0.24f;
  // The tyre's bead as a share of its radius, for a rim at its authored size.
  static constexpr float kBead = 0.66f;

  // The tyre's surface holding its outer sidewall.
  static constexpr int kSidewall = 1;
  // Where the outer sidewall meets the shoulder, as a share of the radius.
  static constexpr float kShoulder = 0.94f;

  // The tread, shoulders and inner face into one builder, the outer sidewall into the other. The
  // sidewall is mapped on its own: v from 0 at the shoulder to 1 at the bead, whatever the size.
  static void TyreMesh(MeshBuilder& tread, MeshBuilder& sidewall, float radius, float width, float bead);
  // A rim's face (spokes and cap) into one builder and its barrel and lip into the other.
  static void RimMeshes(MeshBuilder& face, MeshBuilder& lip, float radius, float width, const reflect::Json& params);
  // Where the rim wants the brake: inboard of the wheel's middle, further in the deeper the dish.
  static float BrakeOffset(const reflect::Json& params);

  static void BuildTyre(GameObject& tyre, const reflect::Json& params);
  static void BuildRim(GameObject& rim, const reflect::Json& params);
  static void BuildDisc(GameObject& disc, const reflect::Json& params);
  static void BuildCaliper(GameObject& caliper, const reflect::Json& params);
};

}  // namespace velmora
