/*
 * Tests the engine's frame: the order of callbacks, timed waits, fixed steps, deferred
 * destruction, active states, and lookups of objects, components and services. Small probe
 * components write their callbacks to one shared log, and a test compares that log with the exact
 * order it expects. Within a frame the fixed updates come first, then updates, then late updates,
 * each in the order in which the components were created. Destroyed objects drop out of lookups at
 * once but are removed only when a frame ends, so many tests run one more step before they look
 * again. The service test makes its own engines, as it has to watch one end.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "support/EngineFixture.h"

using namespace velmora;

namespace {

// The shared log of all recording components. SetUp empties it, and tests empty it again after
// their own preparations so that only the calls of interest are compared.
std::vector<std::string> g_calls;

// The id is read at the time of the call, so callbacks that run before a test sets it are logged
// with an empty name, as ".Awake".
struct Recorder : Component {
  std::string id;
  void Awake() override { g_calls.push_back(id + ".Awake"); }
  void OnEnable() override { g_calls.push_back(id + ".OnEnable"); }
  void Start() override { g_calls.push_back(id + ".Start"); }
  void Update() override { g_calls.push_back(id + ".Update"); }
  void OnDisable() override { g_calls.push_back(id + ".OnDisable"); }
  void OnDestroy() override { g_calls.push_back(id + ".OnDestroy"); }
};

// The flag is never lowered again, so only the first frame can tell whether a reader ran after it.
// From the second on, a reader would see it in either order.
struct Flagger : Component {
  bool RaiseNow = false;
  void Update() override { RaiseNow = true; }
};

struct Reader : Component {
  // Has to be set before the first step, as Update uses it unchecked.
  Flagger* source = nullptr;
  bool sawInSameFrame = false;
  void Update() override {
    if (source->RaiseNow) sawInSameFrame = true;
  }
};

struct FixedCounter : Component {
  int steps = 0;
  float lastDt = 0;
  void FixedUpdate() override {
    ++steps;
    // Inside a fixed update deltaTime is the length of the fixed step in scaled time, not that of
    // the frame.
    lastDt = Time::deltaTime();
  }
};

// Destroys its victim in its update, before the frame's due waits run.
struct Killer : Component {
  Component* victim = nullptr;
  void Update() override {
    if (victim) Destroy(victim);
    // Forgotten after one use: the victim is gone by the end of the frame, and a second Destroy
    // would use a dead pointer.
    victim = nullptr;
  }
};

class EngineLoop : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    g_calls.clear();
  }
};

}  // namespace

TEST_F(EngineLoop, CallbacksRunInCreationOrderAndStartBeforeFirstUpdate) {
  auto* a = GameObject::Create("a")->AddComponent<Recorder>();
  a->id = "a";
  auto* b = GameObject::Create("b")->AddComponent<Recorder>();
  b->id = "b";
  // Start waits for the first frame. Both Starts run before either Update, so a component can rely
  // on the others having started.
  engine->Step(1 / 60.f);
  // Awake and OnEnable ran inside AddComponent, before the ids were set.
  std::vector<std::string> want = {".Awake", ".OnEnable", ".Awake", ".OnEnable",
                                   "a.Start", "b.Start",  "a.Update", "b.Update"};
  EXPECT_EQ(g_calls, want);
}

TEST_F(EngineLoop, InactiveObjectWakesOnlyWhenActivated) {
  GameObject* o = GameObject::Create("o");
  o->SetActive(false);
  auto* r = o->AddComponent<Recorder>();
  // Adding a component to an inactive object calls nothing yet, so this id is in place before
  // Awake and shows up in the whole log.
  r->id = "r";
  engine->Step(1 / 60.f);
  EXPECT_TRUE(g_calls.empty());
  o->SetActive(true);
  engine->Step(1 / 60.f);
  std::vector<std::string> want = {"r.Awake", "r.OnEnable", "r.Start", "r.Update"};
  EXPECT_EQ(g_calls, want);
  GameObject* parent = GameObject::Create("p");
  o->transform()->SetParent(parent->transform());
  parent->SetActive(false);
  // No step lies between hiding the parent and this check, so OnDisable has to run within
  // SetActive and reach the children.
  EXPECT_EQ(g_calls.back(), "r.OnDisable");
  EXPECT_FALSE(o->activeInHierarchy());
}

TEST_F(EngineLoop, FlagRaisedEarlierInFrameIsSeenLaterInSameFrame) {
  // Made before the reader, so its update comes first; made in the other order, the reader would
  // miss the flag in this frame.
  auto* f = GameObject::Create("f")->AddComponent<Flagger>();
  auto* r = GameObject::Create("r")->AddComponent<Reader>();
  r->source = f;
  engine->Step(1 / 60.f);
  EXPECT_TRUE(r->sawInSameFrame);
}

TEST_F(EngineLoop, DestructionIsDeferredAndHandlesReadAsNone) {
  GameObject* parent = GameObject::Create("parent");
  GameObject* child = GameObject::Create("child");
  child->transform()->SetParent(parent->transform());
  auto* r = child->AddComponent<Recorder>();
  r->id = "c";
  Ref<GameObject> parentRef = parent;
  Ref<Recorder> compRef = r;
  engine->Step(1 / 60.f);
  // Drops the calls of waking and starting, so that the log below holds the destruction alone.
  g_calls.clear();
  // Only the parent is destroyed. The child's component has to go with it, and its handle must
  // then read as none without anyone clearing it.
  Destroy(parent);
  EXPECT_TRUE(parentRef);  // still there until the end of the frame
  engine->Step(1 / 60.f);
  EXPECT_FALSE(parentRef);
  EXPECT_TRUE(compRef == nullptr);
  std::vector<std::string> want = {"c.OnDisable", "c.OnDestroy"};
  EXPECT_EQ(g_calls, want);
}

TEST_F(EngineLoop, TagLookupSeesActiveObjectsInCreationOrder) {
  // Hidden is the oldest object with the tag, so a lookup that ignored the active state would
  // return it first.
  GameObject* hidden = GameObject::Create("hidden");
  hidden->tag = "Player";
  hidden->SetActive(false);
  GameObject* first = GameObject::Create("first");
  first->tag = "Player";
  GameObject* parent = GameObject::Create("parent");
  GameObject* child = GameObject::Create("child");
  child->tag = "Player";
  child->transform()->SetParent(parent->transform());
  EXPECT_EQ(GameObject::FindWithTag("Player"), first);
  EXPECT_EQ(GameObject::FindGameObjectsWithTag("Player"), (std::vector<GameObject*>{first, child}));
  // Child stays active itself but is hidden by its parent, which is enough to take it out of tag
  // lookups.
  parent->SetActive(false);
  EXPECT_EQ(GameObject::FindGameObjectsWithTag("Player"), (std::vector<GameObject*>{first}));
  EXPECT_EQ(GameObject::FindWithTag("MainCamera"), nullptr);
}

TEST_F(EngineLoop, DelayedDestroyCountsScaledTime) {
  Ref<GameObject> o = GameObject::Create("o");
  Destroy(o.get(), 1.0f);
  // At 0.9 s the delay of 1 s still runs; the next 0.2 s carry it past.
  Run(0.9f);
  EXPECT_TRUE(o);
  Run(0.2f);
  EXPECT_FALSE(o);
}

// One row of the table. The wait counts in scaled seconds and the run in real ones, so a wait
// falls due after wait / timeScale real seconds: 1 / 0.05 = 20.
struct WaitCase {
  const char* name;
  float timeScale;
  float wait;
  float runFor;     // real seconds
  int starts;
  bool destroyComponent;
  int expectedFires;
};

// GoogleTest finds this by the argument's type and prints the row's name in failures instead of
// its bytes.
void PrintTo(const WaitCase& c, std::ostream* os) { *os << c.name; }

class TimedWaits : public EngineLoop, public ::testing::WithParamInterface<WaitCase> {};

TEST_P(TimedWaits, FireInScaledTime) {
  const WaitCase& c = GetParam();
  GameObject* o = GameObject::Create("o");
  auto* r = o->AddComponent<Recorder>();
  o->SetActive(false);  // waits fire on inactive objects too
  Time::SetTimeScale(c.timeScale);
  int fires = 0;
  // Each call makes a wait of its own; starting again neither replaces nor restarts the one
  // before.
  for (int i = 0; i < c.starts; ++i) r->Invoke(c.wait, [&] { ++fires; });
  // Destroyed before any time passes, so its waits must be dropped and not run against a dead
  // component.
  if (c.destroyComponent) Destroy(r);
  Run(c.runFor);
  EXPECT_EQ(fires, c.expectedFires) << c.name;
}

// Tests are named by their index because GoogleTest allows only letters, digits and underscores in
// these names, and the row names contain spaces and points.
INSTANTIATE_TEST_SUITE_P(
    Table, TimedWaits,
    ::testing::Values(WaitCase{"scale 1, not yet", 1.0f, 1.0f, 0.95f, 1, false, 0},
                      WaitCase{"scale 1, due", 1.0f, 1.0f, 1.05f, 1, false, 1},
                      WaitCase{"scale 0.05 takes 20x longer", 0.05f, 1.0f, 19.0f, 1, false, 0},
                      WaitCase{"scale 0.05 fires after 20 s", 0.05f, 1.0f, 20.1f, 1, false, 1},
                      WaitCase{"scale 0 never fires", 0.0f, 0.5f, 5.0f, 1, false, 0},
                      WaitCase{"started twice runs twice", 1.0f, 0.5f, 1.0f, 2, false, 2},
                      WaitCase{"destroyed component drops it", 1.0f, 0.5f, 1.0f, 1, true, 0}),
    [](const auto& info) { return std::to_string(info.index); });

TEST_F(EngineLoop, FixedStepFollowsTimeScale) {
  auto* f = GameObject::Create("f")->AddComponent<FixedCounter>();
  Run(1.0f);
  EXPECT_NEAR(f->steps, 50, 1);
  EXPECT_FLOAT_EQ(f->lastDt, 0.02f);
  f->steps = 0;
  // The step shrinks with the scale, 0.02 * 0.05 = 0.001 s, so a real second still holds about
  // fifty steps and slow motion stays smooth.
  Time::SetTimeScale(0.05f);
  Run(1.0f);
  EXPECT_NEAR(f->steps, 50, 1);
  EXPECT_FLOAT_EQ(f->lastDt, 0.001f);
  f->steps = 0;
  Time::SetTimeScale(0.0f);
  Run(1.0f);
  // Scaled time stands still at 0, so no fixed step ever falls due.
  EXPECT_EQ(f->steps, 0);
}

TEST_F(EngineLoop, EulerAnglesApplyZThenXThenYAndReadBackIn0To360) {
  glm::quat q = Transform::Euler({30, -45, 10});
  // A quaternion product applies its rightmost factor first: z, then x, then y.
  glm::quat manual = glm::angleAxis(glm::radians(-45.f), glm::vec3(0, 1, 0)) *
                     glm::angleAxis(glm::radians(30.f), glm::vec3(1, 0, 0)) *
                     glm::angleAxis(glm::radians(10.f), glm::vec3(0, 0, 1));
  // q and -q are the same rotation, so the sign of the dot product does not count and 1 means
  // equal.
  EXPECT_NEAR(glm::abs(glm::dot(q, manual)), 1.0f, 1e-5f);
  glm::vec3 back = Transform::ToEuler(q);
  EXPECT_NEAR(back.x, 30, 1e-3);
  // Angles read back from 0 to 360, so -45 comes out as 315.
  EXPECT_NEAR(back.y, 315, 1e-3);
  EXPECT_NEAR(back.z, 10, 1e-3);
  // At a pitch of 90 or -90 degrees, yaw and roll turn about the same line and cannot be told
  // apart. ToEuler gives the whole turn to yaw and leaves roll at 0.
  for (float pitch : {90.0f, -90.0f}) {
    glm::vec3 down = Transform::ToEuler(Transform::Euler({pitch, 30, 0}));
    EXPECT_NEAR(down.y, 30, 1e-3) << "straight up or down the turn is yaw";
    EXPECT_NEAR(down.z, 0, 1e-3);
  }
  GameObject* o = GameObject::Create("o");
  o->transform()->SetEulerAngles({0, 90, 0});
  glm::vec3 fwd = o->transform()->forward();
  EXPECT_NEAR(fwd.x, 1, 1e-5);  // turning right by 90 degrees faces +x
  EXPECT_NEAR(fwd.z, 0, 1e-5);
}

TEST_F(EngineLoop, AWaitOfAComponentDestroyedEarlierInItsFrameNeverFires) {
  auto* killer = GameObject::Create("k")->AddComponent<Killer>();
  auto* r = GameObject::Create("o")->AddComponent<Recorder>();
  int fires = 0;
  r->Invoke(0.5f, [&] { ++fires; });
  // Four frames bring the clock to 0.4 s; the fifth reaches the 0.5 s at which the wait falls due.
  for (int i = 0; i < 4; ++i) engine->Step(0.1f);
  killer->victim = r;  // destroyed in the frame in which its wait falls due
  engine->Step(0.1f);
  // A further second shows that the wait was dropped and not merely late.
  Run(1.0f);
  EXPECT_EQ(fires, 0);
}

// Clocks hold the fixed step after a week of scaled time: a float clock stops resolving 0.02 s
// after about two days.
TEST_F(EngineLoop, FixedStepsHoldAfterAWeekOfScaledTime) {
  auto* f = GameObject::Create("f")->AddComponent<FixedCounter>();
  Time::SetTimeScale(2.0f);
  const int frames = 1000000;  // of a third of a second each, two thirds of scaled time
  // A million frames of two thirds of a second are about 666,667 s of scaled time, more than the
  // 604,800 s of a week. Float values there lie 0.0625 apart, wider than the 0.04 s step that
  // scale 2 gives.
  for (int i = 0; i < frames; ++i) engine->Step(1.0f / 3.0f);
  // Makes sure the clock really got that far, as the checks below would prove nothing on a young
  // clock.
  EXPECT_GT(Time::time(), 600000.0);
  const double before = Time::time();
  f->steps = 0;
  Run(1.0f);
  EXPECT_NEAR(Time::time() - before, 2.0, 1e-6);
  EXPECT_NEAR(f->steps, 50, 1) << "a second at scale 2 is fifty steps of 0.04 s";
}

namespace {

// Logs its frame callbacks under its id; one without an Update of its own has only the others.
struct FrameLog : Component {
  std::string id;
  void FixedUpdate() override { g_calls.push_back(id + ".Fixed"); }
  void Update() override { g_calls.push_back(id + ".Update"); }
  void LateUpdate() override { g_calls.push_back(id + ".Late"); }
};
// Has no Update or FixedUpdate, so it must appear among the late updates without taking a place or
// leaving a gap in the other lists.
struct LateOnly : Component {
  std::string id;
  void LateUpdate() override { g_calls.push_back(id + ".Late"); }
};

// In its update, runs a change on the others of the frame.
struct Changer : Component {
  // Runs once and is then cleared. Tests make the changer first, so the change happens after the
  // frame's fixed updates but before the other components' updates.
  std::function<void()> change;
  void Update() override {
    if (change) change();
    change = nullptr;
  }
};

}  // namespace

// The frame's callback lists keep creation order through a component added, disabled,
// re-enabled and destroyed within one frame, and through components that have only some of
// the callbacks.
TEST_F(EngineLoop, CallbackListsKeepCreationOrderThroughChangesInOneFrame) {
  auto* changer = GameObject::Create("changer")->AddComponent<Changer>();
  auto* a = GameObject::Create("a")->AddComponent<FrameLog>();
  a->id = "a";
  auto* b = GameObject::Create("b")->AddComponent<LateOnly>();
  b->id = "b";
  auto* c = GameObject::Create("c")->AddComponent<FrameLog>();
  c->id = "c";
  // One frame of 0.02 s starts everything and is exactly one fixed step long, so each later frame
  // logs one fixed update per component.
  engine->Step(0.02f);
  g_calls.clear();
  FrameLog* added = nullptr;
  changer->change = [&] {
    // Added to the oldest of the logging objects, yet it comes last in the order below: what
    // counts is when the component was made, not its object.
    added = a->gameObject()->AddComponent<FrameLog>();
    added->id = "added";
    // Off and on again within the frame must neither cost c its update nor move it to another
    // place.
    c->SetEnabled(false);
    c->SetEnabled(true);
    a->SetEnabled(false);
    Destroy(b);
  };
  engine->Step(0.02f);
  // a was disabled before its update, b is out from its destruction on, the new one starts in
  // the next frame.
  std::vector<std::string> want = {"a.Fixed", "c.Fixed", "c.Update", "c.Late"};
  EXPECT_EQ(g_calls, want);
  g_calls.clear();
  // Re-enabled a frame later, a returns to its old place ahead of c and not to the end.
  a->SetEnabled(true);
  engine->Step(0.02f);
  want = {"a.Fixed", "c.Fixed", "added.Fixed", "a.Update", "c.Update", "added.Update",
          "a.Late",  "c.Late",  "added.Late"};
  EXPECT_EQ(g_calls, want);
}

// The cached active state follows SetActive and SetParent on the object and on any parent.
TEST_F(EngineLoop, ActiveStateFollowsParentChanges) {
  struct Case {
    const char* what;
    // Gets a chain of top, mid and leaf, and a separate other. Each change mixes hiding and
    // moving, so an active state kept from before would give a wrong answer.
    std::function<void(GameObject* top, GameObject* mid, GameObject* leaf, GameObject* other)> change;
    bool leafActive, midActive;
  };
  const Case cases[] = {
      {"nothing changed", [](auto, auto, auto, auto) {}, true, true},
      {"top hidden", [](GameObject* t, auto, auto, auto) { t->SetActive(false); }, false, false},
      {"top hidden and shown", [](GameObject* t, auto, auto, auto) {
         t->SetActive(false);
         t->SetActive(true);
       }, true,
       true},
      {"mid hidden", [](auto, GameObject* m, auto, auto) { m->SetActive(false); }, false, false},
      {"leaf moved under a hidden object",
       [](auto, auto, GameObject* l, GameObject* o) {
         o->SetActive(false);
         l->transform()->SetParent(o->transform());
       },
       false, true},
      {"mid moved out from under a hidden top",
       [](GameObject* t, GameObject* m, auto, auto) {
         t->SetActive(false);
         // Mid's own flag was never switched off, so as a root it is active again and its leaf
         // with it.
         m->transform()->SetParent(nullptr);
       }, true,
       true},
      {"leaf hidden, then mid moved under a hidden object",
       [](auto, GameObject* m, GameObject* l, GameObject* o) {
         l->SetActive(false);
         o->SetActive(false);
         m->transform()->SetParent(o->transform());
       },
       false, false},
      {"hidden leaf shown under a top hidden since",
       [](GameObject* t, auto, GameObject* l, auto) {
         l->SetActive(false);
         t->SetActive(false);
         // Switches on only the leaf's own flag; the hidden top still decides, so it stays
         // inactive.
         l->SetActive(true);
       },
       false, false},
  };
  for (const Case& k : cases) {
    GameObject* top = GameObject::Create("top");
    GameObject* mid = GameObject::Create("mid");
    GameObject* leaf = GameObject::Create("leaf");
    GameObject* other = GameObject::Create("other");
    mid->transform()->SetParent(top->transform());
    leaf->transform()->SetParent(mid->transform());
    auto* r = leaf->AddComponent<Recorder>();
    k.change(top, mid, leaf, other);
    EXPECT_EQ(leaf->activeInHierarchy(), k.leafActive) << k.what;
    EXPECT_EQ(mid->activeInHierarchy(), k.midActive) << k.what;
    // The component on the leaf is never disabled itself, so it has to follow its object's state
    // exactly.
    EXPECT_EQ(r->isActiveAndEnabled(), k.leafActive) << k.what;
    // The leaf needs no call of its own, as in each case it ends up under mid or other. Mid does,
    // because one case makes it a root.
    for (GameObject* o : {top, mid, other}) Destroy(o);
    // Destruction completes in this frame, so the next case starts without these objects.
    engine->Step(0.02f);
  }
}

// Lookups by type and by registered name see components made, hidden and destroyed since the
// last lookup, in creation order.
TEST_F(EngineLoop, TypeAndNameLookupsFollowCreationAndDestruction) {
  auto* first = GameObject::Create("first")->AddComponent<FrameLog>();
  // Asked before the others exist, so an answer kept from this lookup would lack them below.
  EXPECT_EQ(engine->FindAll<FrameLog>(), (std::vector<FrameLog*>{first}));
  GameObject* hidden = GameObject::Create("hidden");
  hidden->SetActive(false);
  auto* second = hidden->AddComponent<FrameLog>();
  auto* third = GameObject::Create("third")->AddComponent<FrameLog>();
  EXPECT_EQ(engine->FindAll<FrameLog>(), (std::vector<FrameLog*>{first, third}));
  // With true, components on inactive objects are included, still in the order they were made.
  EXPECT_EQ(engine->FindAll<FrameLog>(true), (std::vector<FrameLog*>{first, second, third}));
  // Asking for the base type gives the three loggers only; the objects' transforms are not among
  // them.
  EXPECT_EQ(engine->FindAll<Component>(true).size(), 3u);
  const std::string name = first->typeName();
  EXPECT_EQ(engine->FindByTypeName(name), first);
  Destroy(first->gameObject());
  EXPECT_EQ(engine->FindObjectOfType<FrameLog>(), third) << "gone for lookups from the call on";
  // A lookup by name also finds components on hidden objects, so it answers second, while the
  // lookup by type above skips it and gives third.
  EXPECT_EQ(engine->FindByTypeName(name), second);
  engine->Step(0.02f);
  EXPECT_EQ(engine->FindAll<FrameLog>(true), (std::vector<FrameLog*>{second, third}));
  EXPECT_EQ(engine->FindByTypeName("NoSuchComponent"), nullptr);
}

// Adds nothing; it gives the lookups a derived type to find through its base.
struct FrameLogChild : FrameLog {};

// GetComponent keeps its answers per type: they must follow components coming and going.
TEST_F(EngineLoop, ComponentLookupsFollowAddsAndDestroysOnTheObject) {
  GameObject* o = GameObject::Create("car");
  // Asking first puts a miss on record, which the component added next has to overrule.
  EXPECT_EQ(o->GetComponent<FrameLog>(), nullptr);
  auto* child = o->AddComponent<FrameLogChild>();
  EXPECT_EQ(o->GetComponent<FrameLog>(), child) << "a derived class answers for its base";
  auto* plain = o->AddComponent<FrameLog>();
  EXPECT_EQ(o->GetComponent<FrameLog>(), child) << "the first in order still answers";
  EXPECT_EQ(o->GetComponent<FrameLogChild>(), child);
  Destroy(child);
  EXPECT_EQ(o->GetComponent<FrameLog>(), plain) << "one marked to go no longer answers";
  EXPECT_EQ(o->GetComponent<FrameLogChild>(), nullptr);
  engine->Step(0.02f);
  EXPECT_EQ(o->GetComponent<FrameLog>(), plain);
  EXPECT_EQ(o->GetComponents<FrameLog>(), (std::vector<FrameLog*>{plain}));
  auto* late = o->AddComponent<FrameLogChild>();
  // The last answer for this type was none, after child was destroyed; the new component must
  // replace it.
  EXPECT_EQ(o->GetComponent<FrameLogChild>(), late);
  EXPECT_EQ(o->GetComponent<LateOnly>(), nullptr);
}

namespace {

struct Ledger : EngineService {
  // Points to a list owned by the test, which has to outlive the engine because services write to
  // it while they are destroyed. Left null, nothing is noted.
  std::vector<std::string>* notes = nullptr;
};
// Never made, only asked for: a ledger of another derived type must not answer for it.
struct DerivedLedger : Ledger {};
struct Clerk : EngineService {
  std::vector<std::string>* notes = nullptr;
  ~Clerk() override {
    // Made after the ledger, the clerk goes first and still finds it; the ledger finds no clerk.
    Ledger* l = Engine::current()->FindService<Ledger>();
    if (notes) notes->push_back(l ? "clerk saw the ledger" : "clerk saw no ledger");
  }
};
struct LedgerKeeper : Ledger {
  // Asks the engine from within its own end, when the clerk is already gone. An answer kept from
  // earlier would point to a destroyed service.
  ~LedgerKeeper() override {
    if (notes) notes->push_back(Engine::current()->FindService<Clerk>() ? "keeper saw a clerk" : "keeper saw no clerk");
  }
};

}  // namespace

// Services are found by type once and kept: the answers must stay those of a search of the
// engine's own services, through a derived service, a second engine and the engine's end.
TEST(EngineServices, LookupsAnswerAsASearchOfTheEnginesOwnServices) {
  // Declared outside the block so that it is still there when the first engine's services write to
  // it.
  std::vector<std::string> notes;
  {
    Engine first;
    EXPECT_EQ(first.FindService<Ledger>(), nullptr);
    EXPECT_EQ(first.FindService<Ledger>(), nullptr) << "a miss is not kept";
    // GetService makes a service that is missing, while FindService only looks. The two misses
    // above must not stop this one from being found.
    auto& keeper = first.GetService<LedgerKeeper>();
    keeper.notes = &notes;
    EXPECT_EQ(first.FindService<Ledger>(), &keeper) << "a derived service answers for its base";
    EXPECT_EQ(&first.GetService<Ledger>(), &keeper) << "and is not made again";
    EXPECT_EQ(first.FindService<DerivedLedger>(), nullptr);
    Clerk& clerk = first.GetService<Clerk>();
    clerk.notes = &notes;
    EXPECT_EQ(first.FindService<Clerk>(), &clerk);
    EXPECT_EQ(first.FindService<Ledger>(), &keeper) << "a later service leaves the answer";
  }
  // Services go in reverse order of their making, clerk before keeper, so a service can use older
  // ones in its destructor but not newer ones.
  EXPECT_EQ(notes, (std::vector<std::string>{"clerk saw the ledger", "keeper saw no clerk"}));
  // Asks for the same types as the first engine did. Kept answers belong to one engine, so the
  // ledger found before must not turn up here.
  Engine second;
  EXPECT_EQ(second.FindService<Ledger>(), nullptr) << "the first engine's services are gone with it";
  Ledger& own = second.GetService<Ledger>();
  EXPECT_EQ(second.FindService<Ledger>(), &own);
}
