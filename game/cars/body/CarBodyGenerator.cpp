/*
 * Builds a car's meshes from a handful of measures given as JSON. Read turns the parameters into
 * Dimensions, and the helpers derive every part from those, so lamps, trim, glass and mirrors move
 * with the body when a measure changes. Build gathers the geometry in one mesh builder per part,
 * adds each as a child object with its marker components, and then adds the wheels. The hull and
 * the driver go through the same Read, so equal parameters give shapes that fit together. The four
 * generators are registered by name during static initialisation.
 */
#include "game/cars/body/CarBodyGenerator.h"

#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/reflect/Fields.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshGenerators.h"
#include "game/cars/body/ObjectColor.h"
#include "game/cars/markers/Car_Lights_Ref.h"
#include "game/cars/markers/Markers.h"
#include "game/cars/body/TireComponent.h"
#include "game/cars/wheels/WheelPartsGenerator.h"

namespace velmora {

// Build's wheel loop relies on this order: even indices are left, odd ones right, and the first
// two are the front axle.
const char* const CarBodyGenerator::kWheelNames[4] = {"Wheel_FL", "Wheel_FR", "Wheel_RL", "Wheel_RR"};

namespace {

// The car's measures. Read fills them by position, so a field added or moved here has to be added
// or moved there too.
struct Dimensions {
  float length, width, height, wheelBase, track, wheelRadius, wheelWidth, clearance;
  float rearWheelRadius;
  // Shape: the belt line as a share of the height, the cabin's foot and roof ends along the
  // wheelbase (shares of it from the middle, rear negative), the drop of the hood to the nose.
  float deck, cabinRear, cabinFront, roofRear, roofFront, noseDrop;
  float halfLength() const { return length * 0.5f; }
  float halfWidth() const { return width * 0.5f; }
  float deckHeight() const { return height * deck; }
};

// Eases from 0 at e0 to 1 at e1 with a flat start and finish, and holds those values outside; a
// quarter of the way gives 0.156. The two edges must differ, since their distance divides.
float Smooth(float e0, float e1, float x) {
  float t = std::clamp((x - e0) / (e1 - e0), 0.0f, 1.0f);
  return t * t * (3 - 2 * t);
}

// Height of the lower body's top along the car: trunk, deck under the cabin, hood, nose.
float TopAt(const Dimensions& d, float z) {
  float zr = -d.halfLength(), zf = d.halfLength();
  float deck = d.deckHeight();
  // With the defaults the deck is 1.38 * 0.69 = 0.952, so the tail edge lies at 0.792 and the full
  // height is reached 0.35 further in.
  float rear = deck - 0.16f + 0.16f * Smooth(zr, zr + 0.35f, z);
  float hood = deck - 0.05f - d.noseDrop * Smooth(d.wheelBase * 0.2f, zf - 0.15f, z);
  // The last 0.25 falls by another 0.14, so the default front edge is 0.952 - 0.05 - 0.16 - 0.14 =
  // 0.602.
  float nose = hood - 0.14f * Smooth(zf - 0.25f, zf, z);
  return z < 0 ? rear : nose;
}

// Underside: the sill, raised into round arches over the wheels.
float BottomAt(const Dimensions& d, float z) {
  float sill = d.clearance + 0.08f;
  float b = sill;
  for (float zw : {d.wheelBase * 0.5f, -d.wheelBase * 0.5f}) {
    const float r = zw > 0 ? d.wheelRadius : d.rearWheelRadius;
    const float arch = r + 0.06f;
    float dz = z - zw;
    // The arch is a circle about the hub, 0.06 wider than the wheel: a radius of 0.33 gives 0.33 +
    // 0.39 = 0.72 right above the axle. Taking the maximum keeps the underside from dropping below
    // the sill.
    if (std::abs(dz) < arch) b = std::max(b, r + std::sqrt(arch * arch - dz * dz));
  }
  return b;
}

// Narrows the plan view toward both ends, measured from the nearer one: a default half width of
// 0.9 shrinks to 0.8 at the very end and is full from 0.45 inwards.
float HalfWidthAt(const Dimensions& d, float z) {
  float end = std::min(z + d.halfLength(), d.halfLength() - z);
  return d.halfWidth() - 0.1f * (1.0f - Smooth(0.0f, 0.45f, end));
}

// Sweeps an eight-point cross-section from tail to nose in sections + 1 rings, each listing its
// points in the same order. The curves are sampled only at the rings, so the count decides how
// round the arches look: over a length of 4.3, 48 sections give a ring about every 0.09 and 8
// about every 0.54. It must be above zero, as it divides.
void LowerBody(MeshBuilder& b, const Dimensions& d, int sections) {
  std::vector<std::vector<glm::vec3>> rings;
  for (int i = 0; i <= sections; ++i) {
    float z = -d.halfLength() + d.length * static_cast<float>(i) / sections;
    float w = HalfWidthAt(d, z), top = TopAt(d, z), bottom = BottomAt(d, z);
    // Thin sections over the arches get a smaller bevel: a top of 0.95 over a bottom of 0.72 gives
    // 0.069 instead of 0.1.
    float bevel = std::min(0.1f, (top - bottom) * 0.3f);
    // Keeps the shoulder at least 0.02 above the underside where an arch leaves hardly any side
    // wall.
    float shoulder = std::max(bottom + 0.02f, top - bevel);
    rings.push_back({{-w + 0.04f, bottom, z},
                     {w - 0.04f, bottom, z},
                     {w, bottom + 0.04f, z},
                     {w, shoulder, z},
                     {w - bevel * 1.4f, top, z},
                     {-w + bevel * 1.4f, top, z},
                     {-w, shoulder, z},
                     {-w, bottom + 0.04f, z}});
  }
  b.Loft(rings);
}

// The greenhouse: a sloped box whose faces are the windscreen, rear window, sides and roof.
void CabinCorners(const Dimensions& d, glm::vec3 (&c)[8]) {
  float base = d.deckHeight() - 0.02f;
  // The roof is narrower than the foot, so the sides lean in: 0.81 at the foot and 0.66 at the
  // roof for the default half width of 0.9.
  float wb = d.halfWidth() - 0.09f, wt = d.halfWidth() - 0.24f;
  float rb = d.wheelBase * d.cabinRear, fb = d.wheelBase * d.cabinFront;
  float rt = d.wheelBase * d.roofRear, ft = d.wheelBase * d.roofFront;
  // Windows and Mirrors index these corners. 0 to 3 go round the foot as rear left, rear right,
  // front right, front left, and 4 to 7 repeat that round the roof, so corner i + 4 belongs above
  // corner i.
  glm::vec3 corners[8] = {{-wb, base, rb}, {wb, base, rb}, {wb, base, fb}, {-wb, base, fb},
                          {-wt, d.height, rt}, {wt, d.height, rt}, {wt, d.height, ft}, {-wt, d.height, ft}};
  std::copy(std::begin(corners), std::end(corners), c);
}

// Glass set slightly proud of a cabin face, leaving a frame of the given width.
void Pane(MeshBuilder& b, glm::vec3 p0, glm::vec3 p1, glm::vec3 p2, glm::vec3 p3, float frame,
          const glm::vec3& inside) {
  glm::vec3 m = (p0 + p1 + p2 + p3) * 0.25f;
  glm::vec3 n = glm::normalize(glm::cross(p1 - p0, p2 - p0));
  // The corners may run either way round: the normal is flipped to point away from the inside
  // point, so the glass is raised outwards.
  if (glm::dot(n, m - inside) < 0) n = -n;
  auto in = [&](glm::vec3 p) {
    glm::vec3 toward = m - p;
    float l = glm::length(toward);
    // Moves a corner toward the pane's middle by the frame width, but by at most 45% of the way,
    // so a tiny pane cannot turn inside out: a corner 0.1 from the middle moves 0.045, not 0.07.
    // The 1e-4 floor avoids a division by zero.
    return p + toward * std::min(frame / std::max(l, 1e-4f), 0.45f) + n * 0.006f;
  };
  b.QuadFacingAway(in(p0), in(p1), in(p2), in(p3), inside);
}

void Windows(MeshBuilder& b, const glm::vec3 (&c)[8]) {
  glm::vec3 mid(0.0f);
  // The average of the eight corners lies inside the cabin and tells Pane which way is out.
  for (const auto& p : c) mid += p * 0.125f;
  Pane(b, c[2], c[3], c[7], c[6], 0.07f, mid);  // windscreen
  Pane(b, c[0], c[1], c[5], c[4], 0.08f, mid);  // rear window
  for (int side = 0; side < 2; ++side) {
    // Two panes per side, split by the middle pillar.
    int lowRear = side ? 1 : 0, lowFront = side ? 2 : 3;
    glm::vec3 br = c[lowRear], bf = c[lowFront], tr = c[lowRear + 4], tf = c[lowFront + 4];
    // The pillar leans back: by default its foot is at z -0.20 and its top at -0.40. Both panes
    // end on this line, and their frames leave the pillar between them.
    glm::vec3 bm = glm::mix(br, bf, 0.52f), tm = glm::mix(tr, tf, 0.45f);
    Pane(b, br, bm, tm, tr, 0.06f, mid);
    Pane(b, bm, bf, tf, tm, 0.06f, mid);
  }
}

void Lights(MeshBuilder& front, MeshBuilder& rear, MeshBuilder& reverse, const Dimensions& d) {
  float zf = d.halfLength(), zr = -d.halfLength();
  // Lamp heights are taken from the body's own top line, 0.1 in from each end, so a changed deck
  // height moves the lamps along.
  float yf = TopAt(d, zf - 0.1f) - 0.09f, yr = TopAt(d, zr + 0.1f) - 0.1f;
  for (float s : {-1.0f, 1.0f}) {
    float x = s * (d.halfWidth() - 0.3f);
    front.Box({x, yf, zf - 0.04f}, {0.36f, 0.09f, 0.1f});
    rear.Box({x, yr, zr + 0.04f}, {0.38f, 0.1f, 0.1f});
    reverse.Box({s * (d.halfWidth() - 0.58f), yr, zr + 0.04f}, {0.14f, 0.08f, 0.1f});
  }
}

void Trim(MeshBuilder& b, const Dimensions& d) {
  float zf = d.halfLength(), zr = -d.halfLength();
  float sill = d.clearance + 0.08f;
  b.Box({0, TopAt(d, zf) - 0.28f, zf - 0.02f}, {d.width * 0.42f, 0.13f, 0.08f});  // grille
  b.Box({0, sill + 0.06f, zf - 0.05f}, {d.width - 0.14f, 0.12f, 0.14f});          // front bumper
  b.Box({0, sill + 0.08f, zr + 0.05f}, {d.width - 0.14f, 0.14f, 0.14f});          // rear bumper
  // The skirts run between the wheels, and 0.12 covers the arches' extra 0.06 on both: 2.6 - 0.33
  // - 0.33 - 0.12 = 1.82 by default.
  float skirt = d.wheelBase - d.wheelRadius - d.rearWheelRadius - 0.12f;
  for (float s : {-1.0f, 1.0f}) b.Box({s * (d.halfWidth() - 0.01f), sill + 0.03f, 0}, {0.04f, 0.08f, skirt});
}

void Mirrors(MeshBuilder& b, const Dimensions& d, const glm::vec3 (&c)[8]) {
  for (float s : {-1.0f, 1.0f}) {
    // The mirror sits by a point 15% of the way up the windscreen's side edge, from corner 2 to 6
    // on the right and 3 to 7 on the left.
    glm::vec3 at = glm::mix(c[s > 0 ? 2 : 3], c[s > 0 ? 6 : 7], 0.15f);
    b.Box({s * (d.halfWidth() + 0.04f), at.y, at.z - 0.08f}, {0.14f, 0.09f, 0.16f});
  }
}

Dimensions Read(const reflect::Json& p) {
  using G = MeshGenerators;
  // Read first because it is also the fallback for the rear wheels, so a car that gives one radius
  // has four equal wheels.
  const float radius = G::Float(p, "wheelRadius", 0.33f);
  return {G::Float(p, "length", 4.3f),      G::Float(p, "width", 1.8f),     G::Float(p, "height", 1.38f),
          G::Float(p, "wheelBase", 2.6f),   G::Float(p, "track", 1.56f),    radius,
          G::Float(p, "wheelWidth", 0.24f), G::Float(p, "clearance", 0.16f), G::Float(p, "rearWheelRadius", radius),
          G::Float(p, "deck", 0.69f),       G::Float(p, "cabinRear", -0.4f), G::Float(p, "cabinFront", 0.22f),
          G::Float(p, "roofRear", -0.26f),  G::Float(p, "roofFront", -0.02f), G::Float(p, "noseDrop", 0.16f)};
}

// A key that is missing or holds something other than a string gives the fallback.
std::string Text(const reflect::Json& p, const char* key, const char* fallback) {
  auto it = p.find(key);
  return it != p.end() && it->is_string() ? it->get<std::string>() : fallback;
}

// A lip on the trunk's edge, or a wing on two posts above the deck.
void Spoiler(MeshBuilder& b, const Dimensions& d, const std::string& kind) {
  const float zr = -d.halfLength();
  const float top = TopAt(d, zr + 0.15f);
  // Any other word, "none" included, adds nothing.
  if (kind == "lip") {
    b.Box({0, top + 0.03f, zr + 0.12f}, {d.width - 0.3f, 0.05f, 0.16f});
  } else if (kind == "wing") {
    const float z = zr + 0.22f, rise = 0.22f;
    for (float s : {-1.0f, 1.0f}) b.Box({s * (d.halfWidth() - 0.35f), top + rise * 0.5f, z}, {0.05f, rise, 0.12f});
    b.Box({0, top + rise, z - 0.02f}, {d.width - 0.16f, 0.04f, 0.32f});
  }
}

// Takes the dimensions by value, so putting the rear radius in place of the front one affects this
// wheel alone.
void AddWheel(GameObject& wheel, Dimensions d, bool right, bool rearAxle, const reflect::Json& p) {
  if (rearAxle) d.wheelRadius = d.rearWheelRadius;
  using G = MeshGenerators;
  MeshBuilder t, r;
  // The generated shape is used as it is on the right and mirrored across x on the left, so the
  // two sides face opposite ways.
  if (!right) {
    t.Push(glm::scale(glm::mat4(1.0f), glm::vec3(-1, 1, 1)));
    r.Push(glm::scale(glm::mat4(1.0f), glm::vec3(-1, 1, 1)));
  }
  // The same builder is passed twice, so what the generator would split over two meshes ends up in
  // one; the rim below does the same.
  WheelPartsGenerator::TyreMesh(t, t, d.wheelRadius, d.wheelWidth, WheelPartsGenerator::kBead);
  WheelPartsGenerator::RimMeshes(r, r, d.wheelRadius, d.wheelWidth, reflect::Json::object());
  // The tyre is marked so the car's tyre component finds it and shows its type on it.
  G::AddPart(wheel, "Tyre", t.Build("Tyre"), G::MakeMaterial(G::Colour(p, "tyre", Color(0.05f, 0.05f, 0.05f)), 0.15f))
      ->AddComponent<TireComponent>();
  G::AddPart(wheel, "Rim", r.Build("Rim"), G::MakeMaterial(G::Colour(p, "rim", Color(0.78f, 0.79f, 0.8f)), 0.8f, 0.9f));
}

}  // namespace

void CarBodyGenerator::Build(GameObject& car, const reflect::Json& p) {
  using G = MeshGenerators;
  Dimensions d = Read(p);
  Color paint = G::Colour(p, "paint", Color(0.72f, 0.06f, 0.06f));
  Color trim = G::Colour(p, "trim", Color(0.07f, 0.07f, 0.08f));
  Color glass = G::Colour(p, "glass", Color(0.08f, 0.11f, 0.14f));
  Color head = G::Colour(p, "headlight", Color(1.0f, 0.97f, 0.86f));
  Color tail = G::Colour(p, "taillight", Color(0.85f, 0.04f, 0.04f));

  glm::vec3 cabin[8];
  CabinCorners(d, cabin);
  MeshBuilder body, top, windows, front, rear, reverse, trims;
  LowerBody(body, d, 48);
  // The spoiler and the mirrors go into the body's builder, so they share its mesh and its paint.
  Spoiler(body, d, Text(p, "spoiler", "none"));
  Mirrors(body, d, cabin);
  top.Hexahedron(cabin);
  Windows(windows, cabin);
  Lights(front, rear, reverse, d);
  Trim(trims, d);

  auto paintMat = [&] { return G::MakeMaterial(paint, 0.85f, 0.1f); };
  // The painted parts carry their paint state; the others are marked as the car's fixed parts.
  GameObject* shell = G::AddPart(car, "Body", body.Build("Body"), paintMat());
  GameObject* roof = G::AddPart(car, "Cabin", top.Build("Cabin"), paintMat());
  for (GameObject* painted : {shell, roof}) {
    painted->AddComponent<Body_Ref>();
    painted->AddComponent<ObjectColor>();
  }
  // An AI car's cabin wears the body's random look.
  shell->GetComponent<ObjectColor>()->OtherPartsRelatedToThisPart.emplace_back(roof);
  G::AddPart(car, "Windows", windows.Build("Windows"), G::MakeMaterial(glass, 0.95f))->AddComponent<Parts_Ref>();
  // Switched off, the lamps keep a faint glow; the car's lights raise "_EmissionStrength".
  // Full on, a lamp glows past its own colour.
  auto lamp = [&](const char* name, MeshBuilder& m, const Color& c, float rest, Car_Lights_Ref::Lamp kind, float glow) {
    // The resting glow is the lamp's own colour scaled by rest: the default tail lamp's red of
    // 0.85 times 0.3 gives 0.255. The full glow is only stored on the marker here.
    GameObject* part = G::AddPart(car, name, m.Build(name), G::MakeMaterial(c, 0.6f, 0.0f, c * rest));
    part->AddComponent<Parts_Ref>();
    auto* ref = part->AddComponent<Car_Lights_Ref>();
    ref->lamp = kind;
    ref->glow = glow;
  };
  lamp("FrontLights", front, head, 0.35f, Car_Lights_Ref::Lamp::Front, 20.0f);
  lamp("RearLights", rear, tail, 0.3f, Car_Lights_Ref::Lamp::Rear, 25.0f);
  lamp("ReverseLights", reverse, Color(0.95f, 0.95f, 0.92f), 0.15f, Car_Lights_Ref::Lamp::Reverse, 80.0f);
  G::AddPart(car, "Trim", trims.Build("Trim"), G::MakeMaterial(trim, 0.3f))->AddComponent<Parts_Ref>();

  auto wheels = p.find("wheels");
  // Only a real false leaves the wheels out; a missing key or another type, such as the number 0,
  // still builds them.
  if (wheels != p.end() && wheels->is_boolean() && !wheels->get<bool>()) return;
  for (int i = 0; i < 4; ++i) {
    bool right = i % 2 == 1, frontAxle = i < 2;
    GameObject* wheel = GameObject::Create(kWheelNames[i]);
    wheel->SetLayer(car.layer());
    wheel->transform()->SetParent(car.transform(), false);
    // The hub stands one wheel radius above the ground, so the tyre just touches y 0. The default
    // front left wheel is at (-0.78, 0.33, 1.3).
    wheel->transform()->SetLocalPosition({(right ? 0.5f : -0.5f) * d.track, frontAxle ? d.wheelRadius : d.rearWheelRadius,
                                         (frontAxle ? 0.5f : -0.5f) * d.wheelBase});
    AddWheel(*wheel, d, right, !frontAxle, p);
  }
}

// Uses 8 sections where Build uses 48 and leaves out the spoiler, mirrors, lamps and wheels. The
// mesh is set on the given object itself, not on a child part.
void CarBodyGenerator::BuildHull(GameObject& body, const reflect::Json& p) {
  using G = MeshGenerators;
  Dimensions d = Read(p);
  glm::vec3 cabin[8];
  CabinCorners(d, cabin);
  MeshBuilder hull;
  LowerBody(hull, d, 8);
  hull.Hexahedron(cabin);
  G::SetMesh(body, hull.Build("Hull"), G::MakeMaterial(Color(0.5f, 0.5f, 0.5f), 0.0f));
}

void CarBodyGenerator::BuildDriver(GameObject& driver, const reflect::Json& p) {
  using G = MeshGenerators;
  Dimensions d = Read(p);
  // In the left seat, under the roof's middle, facing forward.
  const float x = -0.22f * d.width, z = d.wheelBase * (d.roofRear + d.roofFront) * 0.5f;
  // The lower limit wins, which keeps the helmet inside the cabin: by default the seat is at
  // 0.832, and min(1.24, 1.452) puts the head at 1.24. The helmet reaches 0.13 higher, to 1.37
  // under a roof at 1.38.
  const float seat = d.deckHeight() - 0.12f, head = std::min(d.height - 0.14f, seat + 0.62f);
  MeshBuilder suit, helmet;
  suit.Box({x, seat + 0.25f, z}, {0.44f, 0.42f, 0.26f});
  // The profile is written about the helmet's own centre; the pushed matrix carries it to the
  // head.
  helmet.Push(glm::translate(glm::mat4(1.0f), glm::vec3(x, head, z)));
  helmet.Lathe({{0.0f, -0.13f}, {0.09f, -0.12f}, {0.13f, -0.04f}, {0.13f, 0.04f}, {0.09f, 0.12f}, {0.0f, 0.13f}}, 16,
               false);
  G::AddPart(driver, "Suit", suit.Build("Suit"), G::MakeMaterial(G::Colour(p, "suit", Color(0.15f, 0.16f, 0.2f)), 0.2f));
  G::AddPart(driver, "Helmet", helmet.Build("Helmet"),
             G::MakeMaterial(G::Colour(p, "helmet", Color(0.9f, 0.9f, 0.92f)), 0.85f));
}

void CarBodyGenerator::BuildArrow(GameObject& arrow, const reflect::Json& p) {
  using G = MeshGenerators;
  // Flat in its own x-y plane, pointing up +y, seen from both faces; white, tinted by the caller.
  // Laid flat on a car it sits a little above it (its -z), clear of the road under the minimap.
  MeshBuilder b;
  const float z = -0.1f;
  const glm::vec3 tip(0, 0.12f, z), left(-0.09f, -0.1f, z), notch(0, -0.04f, z), right(0.09f, -0.1f, z);
  // One copy of the quad is added for each face: the inside point lies one unit to either side of
  // the plane, so the two copies face opposite ways.
  for (float side : {-1.0f, 1.0f}) {
    b.QuadFacingAway(tip, left, notch, right, glm::vec3(0, 0, z + side));
  }
  G::SetMesh(arrow, b.Build("CarArrow"), G::MakeMaterial(G::Colour(p, "color", Color::white()), 0.0f));
}

// The comma expression runs the four registrations while the constant is initialised and ends in
// true, which is all the constant holds.
[[maybe_unused]] static const bool registered = (MeshGenerators::Register("CarBody", CarBodyGenerator::Build),
                                                 MeshGenerators::Register("CarHull", CarBodyGenerator::BuildHull),
                                                 MeshGenerators::Register("CarDriver", CarBodyGenerator::BuildDriver),
                                                 MeshGenerators::Register("CarArrow", CarBodyGenerator::BuildArrow),
                                                 true);

}  // namespace velmora
