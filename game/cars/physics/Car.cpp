/*
 * Simulates a four-wheeled car in fixed steps: the body's motion is measured, the wheels step, the
 * engine is integrated together with the driveline, and the gearbox then decides on gear, clutch
 * and throttle. The car's public fields are the tuning, copied into the parts on every step, so a
 * changed field acts from the next step and a value set directly on a part is overwritten if it
 * has such a field. The parts also pass results on to the following step: drive torque to the
 * wheels, and clutch and throttle to the engine. Rendering frames only move the visuals.
 */
#include "game/cars/physics/Car.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "game/cars/physics/CarController.h"
#include "game/cars/physics/CarMath.h"

namespace velmora {

VELMORA_COMPONENT(Car);

Friction::Coefficients Car::PresetRearLateral() {
  auto a = Friction::DefaultLateral();
  (*a)[2] = 1650.0f;
  (*a)[3] = 2100.0f;
  return a;
}

float Car::SlipAngle() const {
  if (wheels.empty()) return 0.0f;
  float sum = 0.0f;
  for (const auto& w : wheels) sum += w->slipAngle;
  return sum / static_cast<float>(wheels.size()) * kRadToDeg;
}

float Car::SlipRatio() const {
  if (wheels.empty()) return 0.0f;
  float sum = 0.0f;
  for (const auto& w : wheels) sum += w->slipRatio;
  return sum / static_cast<float>(wheels.size()) * kRadToDeg;
}

// The parts exist only after Start, so this setter and the ones below drop a call made earlier;
// the value is not remembered.
void Car::SetBackfire(bool on) {
  if (engine) engine->backfire = on;
}

void Car::SetBackfirefactor(float f) {
  if (engine) engine->backfireFactor = f;
}

void Car::SetResetGearbox(bool on) {
  if (gearbox) gearbox->resetGearbox = on;
}

std::string Car::GearName(bool titles) const { return gearbox ? gearbox->GetGearName(titles) : std::string(); }

void Car::StartEngine() {
  // Turns rpm into the crank's rad/s: 1000 rpm * pi / 30 is about 104.7. The rpm field follows at
  // the next UpdateEngine.
  if (engine) engine->vel = engine->startRPM * kPi / 30.0f;
}

void Car::Start() {
  rigidbody = gameObject()->GetComponent<RigidBody>();
  engine = std::make_unique<CarEngine>();
  turbo = std::make_unique<Turbo>();
  clutchPlate = std::make_unique<Clutch>();
  gearbox = std::make_unique<Gearbox>();
  frontDifferential = std::make_unique<Differential>();
  rearDifferential = std::make_unique<Differential>();
  centerDifferential = std::make_unique<Differential>();
  assists = std::make_unique<DrivingAssists>(this);
  wheels.clear();
  // The order of wheelModel is a contract: 0 and 1 are the front axle, 2 and 3 the rear, with 0
  // and 2 on the left and 1 and 3 on the right. The steering, brakes, differentials and centre of
  // mass all index by it.
  for (const Ref<GameObject>& model : wheelModel) wheels.push_back(std::make_unique<CarWheel>(model.get(), gameObject()));
  // Hubs pair with wheels by index, and whichever list is longer has its extra entries ignored.
  for (size_t i = 0; i < hubModel.size() && i < wheels.size(); ++i) wheels[i]->hubModel = hubModel[i];
}

// The step indexes four wheels and pushes a body; a car without them is left alone, once said.
bool Car::Steppable() const { return wheels.size() == 4 && rigidbody && engine; }

void Car::FixedUpdate() {
  // Applied once a frame, an AI's axes would hold for every step of a slow frame and the car
  // would leave its line.
  if (!hubLooked_) hub_ = gameObject()->GetComponent<CarController>();
  // The lookup happens once even when it finds nothing, so a controller added after the first step
  // is not noticed.
  hubLooked_ = true;
  if (CarController* hub = hub_.get(); hub && hub->AiInput) hub->UpdateInput();
  if (!Steppable()) {
    if (!warnedUnsteppable_)
      Log::Warning("Car ", gameObject()->name, ": needs a rigid body and four wheel models, not simulated");
    warnedUnsteppable_ = true;
    return;
  }
  // The order matters: the engine reads the wheel speeds that UpdateWheels has just produced, and
  // the gearbox reads Speed from CalcBody and the rpm, slip and clutch speed from UpdateEngine.
  // The anti-roll bars compare compressions after the wheels have stepped, so their result can act
  // in the next step at the earliest.
  CalcBody();
  UpdateWheels();
  UpdateEngine();
  UpdateGearbox();
  AddAntirollbar(*wheels[0], *wheels[1]);
  AddAntirollbar(*wheels[2], *wheels[3]);
}

void Car::Update() {
  for (const auto& w : wheels) w->VisualStep();
}

void Car::CalcBody() {
  RigidBody* rb = rigidbody.get();
  Transform* t = transform();
  glm::vec3 p[4];
  float meanHeight = 0.0f, meanRadius = 0.0f;
  for (int i = 0; i < 4; ++i) {
    GameObject* mount = wheels[static_cast<size_t>(i)]->transform.get();
    // The positions are needed in the car's own frame. A direct child already has them; a mount
    // deeper in the hierarchy is converted from world space. A missing mount counts as the car's
    // origin and still takes its quarter of the averages.
    if (!mount) p[i] = glm::vec3(0.0f);
    else if (mount->transform()->parent() == t) p[i] = mount->transform()->localPosition();
    else p[i] = t->InverseTransformPoint(mount->transform()->position());
    meanHeight += p[i].y / 4.0f;
    meanRadius += wheels[static_cast<size_t>(i)]->radius / 4.0f;
  }
  frontWheels = (std::fabs(p[0].z) + std::fabs(p[1].z)) / 2.0f;
  rearWheels = (std::fabs(p[2].z) + std::fabs(p[3].z)) / 2.0f;
  leftWheels = (std::fabs(p[0].x) + std::fabs(p[2].x)) / 2.0f;
  rightWheels = (std::fabs(p[1].x) + std::fabs(p[3].x)) / 2.0f;
  // Wheel centre height less the radius is the ground level under the tyres, so CGHeight is
  // measured from the ground. Mounts at 0.1 with radius 0.35 and CGHeight 0.5 give 0.25.
  const float h = meanHeight - meanRadius + CGHeight;
  // CGRear is the share of the wheelbase from the front axle back to the centre of mass. With
  // axles 1.4 ahead and 1.2 behind, 0.6 gives 1.4 * 0.4 - 0.6 * 1.2 = -0.16, a little behind the
  // origin. CGRight does the same across the track.
  centerOfMass = glm::vec3(leftWheels * CGRight - rightWheels * (1.0f - CGRight), h,
                           frontWheels * (1.0f - CGRear) - CGRear * rearWheels);
  // Both rebuild the body's mass properties, so they are only handed over when they change.
  if (rb->centerOfMass() != centerOfMass) rb->SetCenterOfMass(centerOfMass);
  if (rb->inertiaTensor() != inertia) rb->SetInertiaTensor(inertia);

  velocity = rb->velocity();
  Speed = glm::length(velocity) * 3.6f;
  localVelocity = t->InverseTransformDirection(velocity);
  // The difference is taken in the car's frame, so a change of heading shows up here as well as a
  // change of speed. oldVelocity must be replaced only after this line.
  acceleration = (localVelocity - oldVelocity) / Time::fixedDeltaTime();
  oldVelocity = localVelocity;
  // Gravity's y is normally negative, which flips the sign: speeding up forwards gives a negative
  // z.
  gForce = acceleration / Physics::gravity().y;
  // Near standstill the direction of travel is mostly noise, so below 1 km/h the angle is held at
  // zero.
  if (Speed < 1.0f) {
    carAngle = 0.0f;
  } else {
    const float len = glm::length(localVelocity);
    // The angle between the car's nose and its path, from the sideways share of the speed: 5 m/s
    // sideways out of 10 gives 30 degrees. The clamp keeps rounding from pushing asin out of its
    // domain, which would give NaN.
    carAngle = len <= 0.00001f ? 0.0f : std::asin(std::clamp(localVelocity.x / len, -1.0f, 1.0f)) * kRadToDeg;
  }
}

// All wheels get their setup in a first pass and are stepped in a second, so no wheel steps while
// another still holds old tuning.
void Car::UpdateWheels() {
  for (size_t i = 0; i < wheels.size(); ++i) {
    CarWheel& w = *wheels[i];
    const bool front = i < 2;
    const Wheels& a = front ? wheelsFront : wheelsRear;
    w.maxSteeringAngle = a.maxSteer;
    w.radius = a.radius;
    w.inertia = a.inertia;
    w.mass = a.mass;
    w.ackerman = a.ackerman;
    w.camber = a.camber;
    w.toe = a.toe;
    w.caster = a.caster;
    w.rollingCoefficient = a.rollingResistance;
    Suspension& s = w.suspension;
    s.bumpTravel = a.bumpTravel;
    s.reboundTravel = a.reboundTravel;
    s.bumpStopDistance = a.bumpstopDistance;
    s.bumpStopK = a.bumpstopK;
    s.bumpStopDamper = a.bumpstopDamper;
    s.bumpStage2 = a.bumpStage2;
    s.reboundStage2 = a.reboundStage2;
    s.packers = a.packers;
    s.antiRollK = a.antirollK;
    s.springK = a.springK;
    s.rideHeight = a.rideHeight;
    s.damperOscillation = a.damperOscillation;
    s.bumpRateSlow = a.slowBump;
    s.bumpRateFast = a.fastBump;
    s.reboundRateSlow = a.slowRebound;
    s.reboundRateFast = a.fastRebound;
    w.brakeFrictionTorque = a.brakeTq;
    w.frictionTorque = a.frictionTq;
    w.grip = a.grip;
    w.brakePressure = brakePressure;
    w.handbrakePressure = handbrakePressure;
    // Both biases are the rear axle's share: a brakeBias of 0.4 gives each front wheel a fraction
    // of 0.6 and each rear wheel 0.4, and a handbrakeBias of 1 leaves the front wheels out.
    w.brakeFraction = front ? 1.0f - brakeBias : brakeBias;
    w.handbrakeFraction = front ? 1.0f - handbrakeBias : handbrakeBias;
    // Without the preset flag the axle's friction coefficients are left as they are, not reset.
    if (front && wheelsFront.usePresetTireData) {
      w.friction.a = frontTireA;
      w.friction.b = frontTireB;
      w.friction.c = frontTireC;
    } else if (!front && wheelsRear.usePresetTireData) {
      w.friction.a = rearTireA;
      w.friction.b = rearTireB;
      w.friction.c = rearTireC;
    }
  }
  // The configuration arrives on the first frame, after the first steps: only a wheel that stays
  // without a tyre model for a second is worth a warning.
  const bool gripless = std::any_of(wheels.begin(), wheels.end(), [](const auto& w) { return w->useMF52; });
  griplessSteps_ = gripless ? griplessSteps_ + 1 : 0;
  // Testing for equality gives one warning per unbroken run of steps; the count starts again once
  // every wheel has a model.
  if (griplessSteps_ == 50)
    Log::Warning("Car ", gameObject()->name,
                 ": a wheel has no tyre model (tyre model 1, or the car configs were not applied); it has no grip");
  slipVelo = 0.0f;
  for (const auto& wp : wheels) {
    CarWheel& w = *wp;
    // The driver's inputs are written afresh before the assists see the wheel, and the assists run
    // before PhysicsStep so that their effect belongs to this step.
    w.brake = brake;
    w.handbrake = handbrake;
    w.steering = steer;
    if (TCS) assists->TractionControlSystem(w);
    if (ABS) assists->AntilockBrakeSystem(w);
    w.PhysicsStep();
    slipVelo += w.slipVelo / static_cast<float>(wheels.size());
  }
  absActive = assists->aBSactive;
  tcsActive = assists->tCSactive;
}

void Car::UpdateEngine() {
  CarEngine& e = *engine;
  e.torqueMult = torqueScale;
  e.useCurve = !useSimpleEngine;
  e.LoadCurveData(torqueCurve);
  e.maxTorque = maxTorque;
  e.torqueRPM = torqueRPM;
  e.maxHP = maxHP;
  e.powerRPM = powerRPM;
  e.idleRPM = idleRPM;
  e.limitRPM = limitRPM;
  e.limitRPMlogic = limitRPMlogic;
  e.inertia = engineInertia;
  e.idleThrottle = idlethrottlePos;
  // This is the throttle the gearbox worked out at the end of the previous step, not the raw
  // pedal.
  e.throttle = newThrottle;

  turbo->engine = &e;
  turbo->spoolUpSpeed = turboSpoolUp;
  turbo->spoolDnSpeed = turboSpoolDn;
  turbo->maxBoost = turboMaxBoost;
  turbo->referenceRpm = turboReferenceRpm;
  turbo->maxRpm = turboMaxRpm;
  turbo->efficiency = turboEfficiency;
  turbo->CalcBoost();

  clutchPlate->torqueCapacity = clutchTorqueCapacity;
  clutchPlate->inertia = clutchInertia;
  // The plate's position runs opposite to the pedal: newClutch 0.25 gives 0.75, and a fully
  // pressed clutch gives 0.
  clutchPlate->position = 1.0f - newClutch;

  // The four evaluations of the step all take the differentials' locks on from the last step.
  frontDifferential->BeginStep();
  rearDifferential->BeginStep();
  centerDifferential->BeginStep();
  // Each stage is preceded by its own UpdateDriveline, so the clutch and differential torques are
  // worked out again from the engine speed of that moment. Dropping or swapping a call would feed
  // a stage with the torques of another.
  e.RKInit();
  UpdateDriveline();
  e.RKStep1();
  UpdateDriveline();
  e.RKStep2();
  UpdateDriveline();
  e.RKStep3();
  UpdateDriveline();
  e.RKStep4();

  engineTorque = e.totalTorque;
  driveshaftRpm = CalcDifferentialVel() * 30.0f / kPi;
  rpm = e.vel * 30.0f / kPi;
  // The rate of change of rpm per second, limited to 2000 either way: from 3000 to 3010 in a 0.02
  // s step gives 500.
  load = std::clamp((rpm - lastRpm) / Time::fixedDeltaTime(), -2000.0f, 2000.0f);
  lastRpm = rpm;
}

void Car::UpdateDriveline() {
  const float r = gearbox->GetGearRatio();
  const float fd = finalDriveRatio;
  drivelineInertia = CalcEffectiveInertia();
  const float w = CalcDifferentialVel();
  // w already includes the final drive, so only the gear ratio is left to apply: wheels at 50
  // rad/s with a final drive of 4 and a gear of 3 turn the clutch at 600.
  clutchSpeed = w * r;
  crankshaftSpeed = engine->vel;
  clutchTorque = clutchPlate->GetTorque(engine->vel, clutchSpeed);
  // A ratio of zero is neutral: nothing passes the clutch, and the last multiplication by r below
  // leaves the differentials without torque too.
  if (r == 0.0f) {
    clutchTorque = 0.0f;
    // The reaction turns about the engine's own axis, so it is given in the body's frame.
    if (RigidBody* rb = rigidbody.get()) rb->AddRelativeTorque(-engineOrientation * engine->totalTorque);
  }
  clutchTorque = engine->Integrate(clutchTorque * r * fd, clutchSpeed);
  CalcDifferentialTorque(clutchTorque * r);
}

// Inertia seen through a gear grows with the square of the ratio. Gear 3 and final drive 4 make R
// = 12, so an engine inertia of 0.2 counts as 28.8 with the clutch pedal up and as nothing with it
// fully down. In neutral only the differential's term remains.
float Car::CalcEffectiveInertia() const {
  const float r = gearbox->GetGearRatio();
  const float fd = finalDriveRatio;
  const float R = r * fd;
  return R * R * clutchPlate->inertia + fd * fd * differentialInertia + R * R * engineInertia * (1.0f - clutch);
}

// More than a getter: it also loads the differentials with this moment's wheel speeds and lock
// settings, which CalcDifferentialTorque relies on, so it has to run first. The result is the mean
// speed of the driven wheels times the final drive.
float Car::CalcDifferentialVel() {
  const float fd = finalDriveRatio;
  const auto response = [&](int i) { return wheels[static_cast<size_t>(i)]->DriveResponse(); };
  const auto axle = [&](Differential& d, int a, int b, float power, float coast, float preload) {
    d.finalDrive = fd;
    d.powerRatio = power;
    d.coastRatio = coast;
    d.preloadTorque = preload;
    d.torqueSplit = 0.5f;
    d.speed1 = wheels[static_cast<size_t>(a)]->Omega();
    d.speed2 = wheels[static_cast<size_t>(b)]->Omega();
    // Its lock takes torque from one wheel and gives it to the other.
    d.lockResponse = response(a) + response(b);
    return (d.speed1 + d.speed2) * fd / 2.0f;
  };
  switch (drive) {
    case Drive::RWD:
      return axle(*rearDifferential, 2, 3, differentialPowerRatio, differentialCoastRatio, differentialPreload);
    case Drive::FWD:
      return axle(*frontDifferential, 0, 1, differentialPowerRatio, differentialCoastRatio, differentialPreload);
    // The 4WDEffect vectors scale the shared differential settings: x for the centre, y for the
    // front and z for the rear.
    case Drive::AWD: {
      axle(*frontDifferential, 0, 1, differentialPowerRatio * diffPower4WDEffect.y,
           differentialCoastRatio * diffCoast4WDEffect.y, differentialPreload * diffPreload4WDEffect.y);
      axle(*rearDifferential, 2, 3, differentialPowerRatio * diffPower4WDEffect.z,
           differentialCoastRatio * diffCoast4WDEffect.z, differentialPreload * diffPreload4WDEffect.z);
      Differential& c = *centerDifferential;
      // The axle speeds given to the centre differential below already include the final drive, so
      // it must not be applied a second time here.
      c.finalDrive = 1.0f;
      c.torqueSplit = awdSplit;
      c.powerRatio = differentialPowerRatio * diffPower4WDEffect.x;
      c.coastRatio = differentialCoastRatio * diffCoast4WDEffect.x;
      c.preloadTorque = differentialPreload * diffPreload4WDEffect.x;
      c.speed1 = (wheels[0]->Omega() + wheels[1]->Omega()) * fd / 2.0f;
      c.speed2 = (wheels[2]->Omega() + wheels[3]->Omega()) * fd / 2.0f;
      // Its lock moves an axle's input, shared by the axle's two wheels through the final drive,
      // and reads the axle's speeds through the final drive again.
      c.lockResponse = fd * fd / 4.0f * (response(0) + response(1) + response(2) + response(3));
      return (c.speed1 + c.speed2) / 2.0f;
    }
  }
  return 0.0f;
}

void Car::CalcDifferentialTorque(float T) {
  const auto axle = [&](Differential& d, int a, int b) {
    d.CalcTorque(T);
    CarWheel& wa = *wheels[static_cast<size_t>(a)];
    CarWheel& wb = *wheels[static_cast<size_t>(b)];
    wa.driveTorque = d.torque1;
    wb.driveTorque = d.torque2;
    // The driveline's inertia is shared among the driven wheels: half each on a single axle, a
    // quarter each with AWD.
    wa.drivetrainInertia = wb.drivetrainInertia = drivelineInertia / 2.0f;
    slip = (wa.slip + wb.slip) / 2.0f;
  };
  switch (drive) {
    case Drive::RWD:
      axle(*rearDifferential, 2, 3);
      break;
    case Drive::FWD:
      axle(*frontDifferential, 0, 1);
      break;
    case Drive::AWD: {
      // The centre differential has to go first, since its two outputs are the inputs of the front
      // and rear ones, which then split them between left and right.
      centerDifferential->CalcTorque(T);
      frontDifferential->CalcTorque(centerDifferential->torque1);
      rearDifferential->CalcTorque(centerDifferential->torque2);
      wheels[0]->driveTorque = frontDifferential->torque1;
      wheels[1]->driveTorque = frontDifferential->torque2;
      wheels[2]->driveTorque = rearDifferential->torque1;
      wheels[3]->driveTorque = rearDifferential->torque2;
      slip = 0.0f;
      for (const auto& w : wheels) {
        w->drivetrainInertia = drivelineInertia / 4.0f;
        slip += w->slip / 4.0f;
      }
      break;
    }
  }
}

void Car::UpdateGearbox() {
  Gearbox& g = *gearbox;
  g.engine = engine.get();
  g.gearRatios = gearRatios;
  g.automatic = automatic;
  g.simpleModel = useSimpleDriveline;
  g.clutchAssist = clutchassist;
  g.bybassShift = bybassShift;
  g.shiftUpRPM = shiftUpRPM;
  g.shiftDownRPM = shiftDownRPM;
  g.shiftUpRate = shiftUpRate;
  g.shiftDownRateHighGear = shiftDownRateHighGear;
  g.shiftDownRateLowGear = shiftDownRateLowGear;
  g.ovalAdjustment = ovalAdjustment;
  g.upshiftGripThershold = upshiftGripThershold;
  g.downshiftGripThresh = downshiftGripThresh;
  g.autoClutchRPM = autoClutchRPM;
  g.shiftTime = shiftTime;
  g.timeToClutch = timeToClutch;
  g.timeToDeClutch = timeToDeClutch;
  g.throttleInput = throttleInput;
  g.speed = Speed;
  g.slip = slip;
  g.shiftUp = shiftUp;
  g.shiftDown = shiftDown;
  // Where the crank heads in the next step, open and with a closed clutch: its torque before the
  // clutch, and the clutch's pull as the crank feels it through the gear and final drive, which
  // never takes the crank below the clutch's own speed.
  const float dt = Time::fixedDeltaTime();
  // Rpm gained in one step per unit of torque: a 0.02 s step and an inertia of 0.2 give about
  // 0.95. The lower limit keeps a zero inertia from dividing by zero.
  const float toRpm = dt / std::max(engineInertia, 1e-3f) * 30.0f / kPi;
  // The clutch's pull fades in over the first 1 rad/s of speed difference and is at full capacity
  // beyond it, so it vanishes as the two sides meet.
  const float slipping = std::min(std::fabs(engine->vel - clutchSpeed), 1.0f);
  g.launchFreeRpm = rpm + (engine->torque - engine->frictionTorque) * toRpm;
  g.launchClutchRpm = clutchTorqueCapacity * slipping * std::fabs(g.GetGearRatio() * finalDriveRatio) * toRpm;
  g.launchFloorRpm = clutchSpeed * 30.0f / kPi;
  // Everything above is input that has to be in place before this call; the lines after it read
  // the outcome back.
  g.Update();
  shifting = g.shifting;
  shiftingState = g.shiftingState;
  gear = g.gear;
  // The pedal and the automatic clutch add up, limited to 1: 0.3 and 0.9 give a fully pressed
  // clutch. The engine uses this and newThrottle in the next step.
  newClutch = Clamp01(clutch + Clamp01(g.autoClutch));
  newThrottle = Clamp01(throttle * g.shiftThrottle);
}

// The more compressed wheel gets a positive input and the other a negative one. Compressions of
// 0.6 and 0.4 with a travel of 0.2 give 0.04 and -0.04.
void Car::AddAntirollbar(CarWheel& a, CarWheel& b) {
  const float d = a.suspension.compression - b.suspension.compression;
  a.antiRollInput = d * a.suspension.maxTravel;
  b.antiRollInput = -d * b.suspension.maxTravel;
}

// Stops the body and levels pitch and roll but keeps the heading and position. Engine speed and
// gear are not touched.
void Car::Reset() {
  if (RigidBody* rb = rigidbody.get()) {
    rb->SetVelocity(glm::vec3(0.0f));
    rb->SetAngularVelocity(glm::vec3(0.0f));
  }
  const glm::vec3 e = transform()->localEulerAngles();
  transform()->SetLocalEulerAngles(glm::vec3(0.0f, e.y, 0.0f));
}

// Only marks the cached values as stale; nothing is calculated here.
void Car::RecalcGearSpeeds() {
  gearSpeedsCalculated = false;
  averageRadiusCalculated = false;
  gearMaxSpeedsCalculated = false;
}

void Car::ApplyAWDIfSelected() {
  if (drive != Drive::AWD) return;
  // Scales the torques in place, so a second call before the next engine step would scale them
  // twice. awdSplit is the front axle's share.
  for (size_t i = 0; i < wheels.size(); ++i) wheels[i]->driveTorque *= i < 2 ? awdSplit : 1.0f - awdSplit;
}

void Car::OnCollisionStay(const Collision& c) {
  // Resting or slow contact, at 1 m/s or less, clears the flag, while a call without contact
  // points leaves it unchanged.
  if (rigidbody && c.contactCount() > 0) collided = glm::length(c.relativeVelocity) > 1.0f;
}

void Car::OnCollisionExit(const Collision&) { collided = false; }

}  // namespace velmora
