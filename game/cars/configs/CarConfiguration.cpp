#include "game/cars/configs/CarConfiguration.h"

#include <algorithm>
#include <cctype>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/physics/RigidBody.h"
#include "game/cars/physics/Car.h"
#include "game/cars/physics/CarAeroDynamics.h"

namespace velmora {
namespace {

const char* kTag = "<<CAR_CONFIGURATOR>>";

std::string Upper(std::string s) {
  for (char& ch : s) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
  return s;
}

std::string Key(char letter, int i) {
  std::string k(1, letter);
  k += std::to_string(i);
  return k;
}

}  // namespace

VELMORA_COMPONENT(CarConfiguration);

std::unique_ptr<ConfigParser> CarConfiguration::Open(const std::string& iniPath) const {
  return std::make_unique<ConfigParser>(iniPath, "json");
}

std::unique_ptr<ConfigParser> CarConfiguration::OpenTyre(const std::string& name) const {
  return Open(TiresStaticPath + "/" + name);
}

void CarConfiguration::Update() {
  ReloadWheels();
  car = gameObject()->GetComponent<Car>();
  aerodynamics = gameObject()->GetComponent<CarAeroDynamics>();
  if (!hasConfiguration && car) {
    ReloadConfiguration();
    ApplyConfiguration();
    hasConfiguration = true;
    ReloadConfigNow = false;
  }
}

bool CarConfiguration::Check(const ConfigParser& p) const {
  if (!p.Exist()) Log::Warning("Config File '", p.FullPath(), "' was not found, returning...");
  return p.Exist();
}

void CarConfiguration::SectionOk(const std::string& section) const {
  Log::Info(kTag, ": _Car-", configData.name, " [", section, "] Ok! ");
}

float CarConfiguration::SetRange(const std::string& section, const std::string& setting, const glm::vec3& range,
                                 float& clamped) {
  const float s = parser->ParseFloat(section, setting, 0.0f);
  clamped = std::max(0.0f, std::min(s, range.z));
  return range.x + range.y * clamped;
}

void CarConfiguration::ReloadConfiguration() {
  configData = ConfigData();
  loadConfiguration = false;
  // A duplicate key or a malformed vector leaves the record half read: apply none of it.
  try {
    parser = Open(CarStaticPath + "/" + CarType + "Configs/Car");
    if (!Check(*parser)) {
      Log::Warning(kTag, " Directory '", CarStaticPath, "' does not exist!");
      return;
    }
    LoadGeneral();
    LoadControls();
    LoadEngine();
    LoadDriveline();
    LoadAerodynamics();
    LoadSuspension();
    LoadWheels();
    LoadBrakes();
  } catch (const ConfigParser::Error& e) {
    Log::Error(kTag, " config of ", gameObject()->name, " not applied: ", e.what());
    return;
  }
  loadConfiguration = true;
}

void CarConfiguration::LoadGeneral() {
  ConfigData& d = configData;
  if (auto n = parser->ParseString("GENERAL", "Name")) d.name = *n;
  d.mass = parser->ParseFloat("GENERAL", "Mass", 1000.0f);
  d.cgHeight = parser->ParseFloat("GENERAL", "CGHeight", 0.1f);
  d.cgRear = parser->ParseFloat("GENERAL", "CGRearRange", 0.5f);
  d.cgRight = parser->ParseFloat("GENERAL", "CGRightRange", 0.5f);
  d.inertia = parser->GetV3FSetting("GENERAL", "Inertia");
  SectionOk("GENERAL");
}

void CarConfiguration::LoadControls() {
  ConfigData& d = configData;
  d.steeringFFBMult = parser->ParseFloat("CONTROLS", "SteeringFFBMult", 1.0f);
  d.autoUpshiftGripThreshold = parser->ParseFloat("CONTROLS", "AutoUpshiftGripThresh", 0.6f);
  d.autoDownshiftGripThreshold = parser->ParseFloat("CONTROLS", "AutoDownshiftGripThresh", 0.6f);
  d.rearBrakeRange = parser->GetV3FSetting("CONTROLS", "RearBrakeRange");
  d.brakePressureRange = parser->GetV3FSetting("CONTROLS", "BrakePressureRange");
  d.handBrakePressureRange = parser->GetV3FSetting("CONTROLS", "HandbrakePressRange");
  d.brakeBias = SetRange("CONTROLS", "RearBrakeSetting", d.rearBrakeRange, d.rearBrakeSetting);
  d.brakePressure = SetRange("CONTROLS", "BrakePressureSetting", d.brakePressureRange, d.brakePressureSetting);
  d.handBrakePressure =
      SetRange("CONTROLS", "HandbrakePressSetting", d.handBrakePressureRange, d.handBrakePressureSetting);
  SectionOk("CONTROLS");
}

void CarConfiguration::LoadTurbo(const ConfigParser& p) {
  ConfigData& d = configData;
  d.spoolUp = p.ParseFloat("TURBO", "SpoolUp", 0.0f);
  d.spoolDn = p.ParseFloat("TURBO", "SpoolDn", 0.0f);
  d.maxBoost = p.ParseFloat("TURBO", "MaxBoost", 0.0f);
  d.wastegate = p.ParseFloat("TURBO", "Wastegate", 0.0f);
  d.referenceRpm = p.ParseFloat("TURBO", "ReferenceRPM", 3000.0f);
  d.maxTurboRpm = p.ParseFloat("TURBO", "MaxRPM", 22000.0f);
  d.turboEfficiency = p.ParseFloat("TURBO", "Efficiency", 1.0f);
  SectionOk("TURBO");
}

void CarConfiguration::LoadEngine() {
  ConfigData& d = configData;
  d.useSimpleEngine = parser->ParseInt("ENGINE", "useSimpleEngine", 0);
  if (d.useSimpleEngine == 1) {
    d.idleThrottlePos = parser->ParseFloat("ENGINE", "idleThrottlePos", 0.5f);
    d.stallRPM = parser->ParseFloat("ENGINE", "stallRPM", 300.0f);
    d.startRPM = parser->ParseFloat("ENGINE", "startRPM", 2000.0f);
    d.idleRPM = parser->ParseFloat("ENGINE", "idleRPM", 800.0f);
    d.limitRPM = parser->ParseFloat("ENGINE", "limitRPM", 7000.0f);
    d.maxTorque = parser->ParseFloat("ENGINE", "maxTorque", 441.0f);
    d.torqueRPM = parser->ParseFloat("ENGINE", "torqueRPM", 3100.0f);
    d.maxHP = parser->ParseFloat("ENGINE", "maxHP", 320.5f);
    d.powerRPM = parser->ParseFloat("ENGINE", "powerRPM", 5600.0f);
    d.engineInertia = parser->ParseFloat("ENGINE", "inertia", 0.18f);
    d.engineBrakingCoef = parser->ParseFloat("ENGINE", "brakingCoef", 0.5f);
  } else {
    d.torqueCurve = parser->ParseString("ENGINE", "torqueCurve").value_or("");
    pEngine = Open(CarStaticPath + "/" + CarType + "Configs/" + d.torqueCurve);
    const int rows = pEngine->KeyPairsSectionCount("TORQUE");
    d.torqueCurveData.clear();
    for (int i = 0; i < rows; ++i)
      d.torqueCurveData.push_back(pEngine->GetV3FSetting("TORQUE", "RPMTorque" + std::to_string(i)));
    d.engineInertia = pEngine->ParseFloat("ENGINE", "EngineInertia", 0.25f);
    d.idleThrottlePos = pEngine->ParseFloat("ENGINE", "IdleThrottle", 0.5f);
    d.stallRPM = pEngine->ParseFloat("ENGINE", "StallRPM", 300.0f);
    d.startRPM = pEngine->ParseFloat("ENGINE", "StartRPM", 2000.0f);
    d.idleRPMLogic = pEngine->GetV2FSetting("ENGINE", "IdleRPMLogic");
    d.engineRevLimitRange = pEngine->GetV3FSetting("ENGINE", "RevLimitRange");
    d.limitRPM = SetRange("ENGINE", "RevLimitSetting", d.engineRevLimitRange, d.engineRevLimitSetting);
    d.limitRPMlogic = pEngine->ParseFloat("ENGINE", "RevLimitLogic", 100.0f);
  }
  d.torqueScale = parser->ParseFloat("ENGINE", "GeneralTorqueMult", 1.0f);
  d.engineOrientation = parser->GetV3FSetting("ENGINE", "orientation");
  SectionOk("ENGINE");
  LoadTurbo(d.useSimpleEngine == 1 ? *parser : *pEngine);
}

void CarConfiguration::LoadGearbox() {
  ConfigData& d = configData;
  pGearbox = Open(CarStaticPath + "/" + CarType + "Configs/" + d.gearFile.value_or(""));
  if (!Check(*pGearbox)) return;
  const int n = pGearbox->KeyPairsSectionCount("GEAR_RATIOS");
  d.gearRatios.clear();
  for (int i = 1; i < n; ++i) d.gearRatios.push_back(pGearbox->ParseFloat("GEAR_RATIOS", "gear" + std::to_string(i), 0.0f));
  d.reverseGearRatio = pGearbox->ParseFloat("GEAR_RATIOS", "gear0", 0.0f);
  d.finalDriveRatio = pGearbox->ParseFloat("FINALDRIVE", "Ratio", 4.1f);
  // Without a forward gear the car keeps its own ratios rather than being stuck in neutral.
  d.gearsRead = n >= 2;
  Log::Info(kTag, ": '", d.gearFile.value_or(""), ".ini' loaded! ");
}

void CarConfiguration::LoadDriveline() {
  ConfigData& d = configData;
  const char* s = "DRIVELINE";
  d.useSimpleDriveline = parser->ParseInt(s, "useSimpleDriveline", 0);
  d.autoClutchRPM = parser->ParseFloat(s, "AutoClutchRPM", 2000.0f);
  d.shiftUpRPM = parser->ParseFloat(s, "ShiftupRPM", 5500.0f);
  d.shiftDownRPM = parser->ParseFloat(s, "ShiftdownRPM", 3200.0f);
  d.shiftTime = parser->ParseFloat(s, "ShiftTime", 0.2f);
  d.shiftUpRate = parser->ParseFloat(s, "ShiftUpRate", 0.9f);
  d.shiftDownRateHighGear = parser->ParseFloat(s, "ShiftDownRateHighGear", 0.8f);
  d.shiftDownRateLowGear = parser->ParseFloat(s, "ShiftDownRateLowGear", 0.7f);
  d.ovalAdjustment = parser->ParseFloat(s, "OvalAdjustmen", 0.6f);
  d.declutchDelay = parser->ParseFloat(s, "DeclutchDelay", 0.1f);
  d.clutchDelay = parser->ParseFloat(s, "ClutchDelay", 0.1f);
  d.clutchInertia = parser->ParseFloat(s, "ClutchInertia", 0.1f);
  d.clutchTorque = parser->ParseFloat(s, "ClutchTorque", 600.0f);
  d.drivelineInertia = parser->ParseFloat(s, "DrivelineInertia", 0.0f);
  d.gearFile = parser->ParseString(s, "gearFile");
  LoadGearbox();
  const std::string wd = Upper(parser->ParseString(s, "WheelDrive").value_or(""));
  if (wd == "FRONT" || wd == "FWD") d.wheelDrive = Drive::FWD;
  else if (wd == "FOUR" || wd == "ALL" || wd == "AWD") d.wheelDrive = Drive::AWD;
  else d.wheelDrive = Drive::RWD;
  if (d.wheelDrive == Drive::AWD) {
    d.rearSplitRange = parser->GetV3FSetting(s, "RearSplitRange");
    d.powerSplit = SetRange(s, "RearSplitSetting", d.rearSplitRange, d.rearSplitSetting);
    d.diffPump4WDEffect = parser->GetV3FSetting(s, "Pump4WDEffect");
    d.diffPower4WDEffect = parser->GetV3FSetting(s, "Power4WDEffect");
    d.diffCoast4WDEffect = parser->GetV3FSetting(s, "Coast4WDEffect");
    d.diffPreload4WDEffect = parser->GetV3FSetting(s, "Preload4WDEffect");
  }
  d.diffPumpRange = parser->GetV3FSetting(s, "DiffPumpRange");
  d.diffPowerRatioRange = parser->GetV3FSetting(s, "DiffPowerRange");
  d.diffCoastRatioRange = parser->GetV3FSetting(s, "DiffCoastRange");
  d.diffPreloadRange = parser->GetV3FSetting(s, "DiffPreloadRange");
  d.diffPumpTorque = parser->ParseFloat(s, "DiffPumpTorque", 0.0f) *
                     SetRange(s, "DiffPumpSetting", d.diffPumpRange, d.diffPumpSetting);
  d.diffPower = SetRange(s, "DiffPowerSetting", d.diffPowerRatioRange, d.diffPowerRatioSetting);
  d.diffCoast = SetRange(s, "DiffCoastSetting", d.diffCoastRatioRange, d.diffCoastRatioSetting);
  d.diffPreload = SetRange(s, "DiffPreloadSetting", d.diffPreloadRange, d.diffPreloadSetting);
  SectionOk(s);
}

void CarConfiguration::LoadAerodynamics() {
  ConfigData& d = configData;
  d.airDensity = parser->ParseFloat("AERODYNAMICS", "AirDensity", 1.45f);
  d.baseDrag = parser->ParseFloat("AERODYNAMICS", "BodyDragBase", 0.3f);
  d.downForce = parser->ParseFloat("AERODYNAMICS", "Down", 0.0f);
  d.frontalArea = parser->ParseFloat("AERODYNAMICS", "FrontArea", 1.0f);
  SectionOk("AERODYNAMICS");
  d.fwSpan = parser->ParseFloat("FRONTWING", "FWSpan", 1.0f);
  d.fwCord = parser->ParseFloat("FRONTWING", "FWCord", 1.0f);
  d.fwDrag = parser->ParseFloat("FRONTWING", "FWdrag", 0.0f);
  d.fwLift = parser->ParseFloat("FRONTWING", "FWlift", 0.0f);
  d.fwAngle = parser->ParseFloat("FRONTWING", "FWangle", 0.0f);
  d.fwAngleOffset = parser->ParseFloat("FRONTWING", "FWangleOffset", 1.0f);
  d.fwCenter = parser->GetV3FSetting("FRONTWING", "FWCenter");
  SectionOk("FRONTWING");
  d.rwSpan = parser->ParseFloat("REARWING", "RWSpan", 1.0f);
  d.rwCord = parser->ParseFloat("REARWING", "RWCord", 1.0f);
  d.rwDrag = parser->ParseFloat("REARWING", "RWdrag", 0.0f);
  d.rwLift = parser->ParseFloat("REARWING", "RWlift", 0.0f);
  d.rwAngle = parser->ParseFloat("REARWING", "RWangle", 0.0f);
  d.rwAngleOffset = parser->ParseFloat("REARWING", "RWangleOffset", 1.0f);
  d.rwCenter = parser->GetV3FSetting("REARWING", "RWCenter");
  SectionOk("REARWING");
}

void CarConfiguration::LoadSuspension() {
  ConfigData& d = configData;
  const char* s = "SUSPENSION";
  d.frontAntiSwayRange = parser->GetV3FSetting(s, "FrontAntiSwayRange");
  d.rearAntiSwayRange = parser->GetV3FSetting(s, "RearAntiSwayRange");
  d.frontToeInRange = parser->GetV3FSetting(s, "FrontToeInRange");
  d.rearToeInRange = parser->GetV3FSetting(s, "RearToeInRange");
  d.frontCamberRange = parser->GetV3FSetting(s, "FrontCamberRange");
  d.rearCamberRange = parser->GetV3FSetting(s, "RearCamberRange");
  d.leftCasterRange = parser->GetV3FSetting(s, "LeftCasterRange");
  d.rightCasterRange = parser->GetV3FSetting(s, "RightCasterRange");
  d.frontAntiSway = SetRange(s, "FrontAntiSwaySetting", d.frontAntiSwayRange, d.frontAntiSwaySetting);
  d.rearAntiSway = SetRange(s, "RearAntiSwaySetting", d.rearAntiSwayRange, d.rearAntiSwaySetting);
  d.frontToeIn = SetRange(s, "FrontToeInSetting", d.frontToeInRange, d.frontToeInSetting);
  d.rearToeIn = SetRange(s, "RearToeInSetting", d.rearToeInRange, d.rearToeInSetting);
  d.frontCamber = SetRange(s, "FrontCamberSetting", d.frontCamberRange, d.frontCamberSetting);
  d.rearCamber = SetRange(s, "RearCamberSetting", d.rearCamberRange, d.rearCamberSetting);
  d.leftCaster = SetRange(s, "LeftCasterSetting", d.leftCasterRange, d.leftCasterSetting);
  d.rightCaster = SetRange(s, "RightCasterSetting", d.rightCasterRange, d.rightCasterSetting);
  SectionOk(s);
}

void CarConfiguration::LoadWheelSection(const std::string& s, AxleData& a) {
  a.mass = parser->ParseFloat(s, "Mass", 20.0f);
  a.spinInertia = parser->ParseFloat(s, "SpinInertia", 1.5f);
  a.radius = parser->ParseFloat(s, "radius", 0.3f);
  a.rollingCoeff = parser->ParseFloat(s, "rollingcoeff", 0.02f);
  a.grip = parser->ParseFloat(s, "grip", 1.0f);
  a.steerLockRange = parser->GetV3FSetting(s, "SteerLockRange");
  a.ackermanRange = parser->GetV3FSetting(s, "AckermanRange");
  a.steerLock = SetRange(s, "SteerLockSetting", a.steerLockRange, a.steerLockSetting);
  a.ackerman = SetRange(s, "AckermanSetting", a.ackermanRange, a.ackermanSetting);
  SectionOk(s);
}

void CarConfiguration::LoadSuspensionSection(const std::string& s, AxleData& a) {
  a.bumpTravel = parser->ParseFloat(s, "BumpTravel", 0.0f);
  a.reboundTravel = parser->ParseFloat(s, "ReboundTravel", 0.0f);
  a.bumpStopSpring = parser->ParseFloat(s, "BumpStopSpring", 150000.0f);
  a.bumpStopDamper = parser->ParseFloat(s, "FrontBumpStopDamper", 0.05f);
  a.bumpStage2 = parser->ParseFloat(s, "BumpStage2", 0.0f);
  a.reboundStage2 = parser->ParseFloat(s, "ReboundStage2", 0.05f);
  a.damperOscillation = parser->ParseFloat(s, "DamperOscillation", 0.0f);
  a.packerRange = parser->GetV3FSetting(s, "PackerRange");
  a.springRateRange = parser->GetV3FSetting(s, "SpringRange");
  a.rideHeightRange = parser->GetV3FSetting(s, "RideHeightRange");
  a.slowBumpRange = parser->GetV3FSetting(s, "SlowBumpRange");
  a.fastBumpRange = parser->GetV3FSetting(s, "FastBumpRange");
  a.slowReboundRange = parser->GetV3FSetting(s, "SlowReboundRange");
  a.fastReboundRange = parser->GetV3FSetting(s, "FastReboundRange");
  a.packer = SetRange(s, "PackerSetting", a.packerRange, a.packerSetting);
  a.springRate = SetRange(s, "SpringSetting", a.springRateRange, a.springRateSetting);
  a.rideHeight = SetRange(s, "RideHeightSetting", a.rideHeightRange, a.rideHeightSetting);
  a.slowBump = SetRange(s, "SlowBumpSetting", a.slowBumpRange, a.slowBumpSetting);
  a.fastBump = SetRange(s, "FastBumpSetting", a.fastBumpRange, a.fastBumpSetting);
  a.slowRebound = SetRange(s, "SlowReboundSetting", a.slowReboundRange, a.slowReboundSetting);
  a.fastRebound = SetRange(s, "FastReboundSetting", a.fastReboundRange, a.fastReboundsetting);
  SectionOk(s);
}

void CarConfiguration::LoadWheels() {
  LoadWheelSection("WHEELS_FRONT", configData.front);
  LoadWheelSection("WHEELS_REAR", configData.rear);
  LoadTires();
  LoadSuspensionSection("SUSPENSION_FRONT", configData.front);
  LoadSuspensionSection("SUSPENSION_REAR", configData.rear);
}

void CarConfiguration::LoadBrakes() {
  configData.front.brakeTorque = parser->ParseFloat("BRAKE_FRONT", "brakeTorque", 2750.0f);
  SectionOk("BRAKE_FRONT");
  configData.rear.brakeTorque = parser->ParseFloat("BRAKE_REAR", "brakeTorque", 1550.0f);
  SectionOk("BRAKE_REAR");
}

Friction::FrictionData CarConfiguration::LoadPAC89Tire(const ConfigParser& p) {
  Friction::FrictionData data;
  for (int i = 0; i < Friction::kLateralCount; ++i) {
    std::string key = Key('a', i);
    if (i == 11) key = "a111";
    else if (i == 12) key = "a112";
    else if (i == 13) key = "a12";
    else if (i == 14) key = "a13";
    (*data.a)[static_cast<size_t>(i)] = p.ParseFloat("PACEJKA", key, 0.0f);
  }
  for (int i = 0; i < Friction::kLongitudinalCount; ++i)
    (*data.b)[static_cast<size_t>(i)] = p.ParseFloat("PACEJKA", Key('b', i), 0.0f);
  for (int i = 0; i < Friction::kAligningCount; ++i)
    (*data.c)[static_cast<size_t>(i)] = p.ParseFloat("PACEJKA", Key('c', i), 0.0f);
  return data;
}

void CarConfiguration::LoadTires() {
  if (!parser) return;
  configData.front.useMF52 = parser->ParseInt("WHEELS_FRONT", "TireModel", 0);
  configData.rear.useMF52 = parser->ParseInt("WHEELS_REAR", "TireModel", 0);
  if (configData.front.useMF52 != 1) {
    fTirePAC89 = OpenTyre(sTireFront);
    if (fTirePAC89->Exist()) Log::Info(kTag, ": '", sTireFront, "' PAC89 Tire Data, loaded for front wheels! ");
    else Check(*fTirePAC89);
    configData.front.pac89Data = LoadPAC89Tire(*fTirePAC89);
  }
  if (configData.rear.useMF52 != 1) {
    rTirePAC89 = OpenTyre(sTireRear);
    if (rTirePAC89->Exist()) Log::Info(kTag, ": '", sTireRear, "' PAC89 Tire Data, loaded for rear wheels! ");
    else Check(*rTirePAC89);
    configData.rear.pac89Data = LoadPAC89Tire(*rTirePAC89);
  }
}

void CarConfiguration::LoadTiresConfigration() {
  Car* c = car.get();
  if (!c) return;
  for (size_t i = 0; i < c->wheels.size() && i < 4; ++i) {
    const bool isFront = i < 2;
    const AxleData& a = isFront ? configData.front : configData.rear;
    CarWheel& w = *c->wheels[i];
    w.useMF52 = a.useMF52 == 1;
    if (!w.useMF52) {
      w.friction.LoadData(a.pac89Data);
      Log::Info(isFront ? "configData.pac89Data_front" : "configData.pac89Data_rear");
    }
  }
}

void CarConfiguration::ReloadWheels() {
  if (!ReloadWheelsNow) return;
  // Honoured once the first reload has opened a main file.
  if (parser && parser->Exist()) {
    try {
      LoadTires();
    } catch (const ConfigParser::Error& e) {
      Log::Error(kTag, " tyres of ", gameObject()->name, " not reloaded: ", e.what());
    }
    LoadTiresConfigration();
  }
  ReloadWheelsNow = false;
}

void CarConfiguration::Reload() {
  hasConfiguration = false;
  if (!parser || !parser->Exist()) return;
  try {
    LoadWheels();
  } catch (const ConfigParser::Error& e) {
    Log::Error(kTag, " wheels of ", gameObject()->name, " not reloaded: ", e.what());
  }
}

void CarConfiguration::ApplyConfiguration() {
  Car* c = car.get();
  if (!loadConfiguration || !c) return;
  const ConfigData& d = configData;
  if (RigidBody* rb = c->rigidbody.get()) rb->mass = d.mass;
  c->CGHeight = d.cgHeight;
  c->CGRear = d.cgRear;
  c->CGRight = d.cgRight;
  c->inertia = d.inertia;

  c->upshiftGripThershold = d.autoUpshiftGripThreshold;
  c->downshiftGripThresh = d.autoDownshiftGripThreshold;
  c->useSimpleEngine = d.useSimpleEngine == 1;
  c->brakeBias = d.brakeBias;
  c->brakePressure = d.brakePressure;
  c->handbrakePressure = d.handBrakePressure;

  if (d.useSimpleEngine == 1) {
    c->maxTorque = d.maxTorque;
    c->torqueRPM = d.torqueRPM;
    c->maxHP = d.maxHP;
    c->powerRPM = d.powerRPM;
    c->engineBrakingCoef = d.engineBrakingCoef;
    c->idleRPM = d.idleRPM;
  } else {
    c->torqueCurve = d.torqueCurveData;
    c->idleRPM = Random::Range(d.idleRPMLogic.x, d.idleRPMLogic.y);
    c->limitRPMlogic = d.limitRPMlogic;
  }
  c->torqueScale = d.torqueScale;
  c->idlethrottlePos = d.idleThrottlePos;
  c->stallRPM = d.stallRPM;
  c->startRPM = d.startRPM;
  c->limitRPM = d.limitRPM;
  c->engineInertia = d.engineInertia;
  c->engineOrientation = d.engineOrientation;

  c->turboSpoolUp = d.spoolUp;
  c->turboSpoolDn = d.spoolDn;
  c->turboMaxBoost = d.maxBoost;
  c->turboReferenceRpm = d.referenceRpm;
  c->turboMaxRpm = d.maxTurboRpm;
  c->turboEfficiency = d.turboEfficiency;

  c->shiftUpRPM = d.shiftUpRPM;
  c->shiftDownRPM = d.shiftDownRPM;
  c->upshiftGripThershold = d.autoUpshiftGripThreshold;
  c->downshiftGripThresh = d.autoDownshiftGripThreshold;
  c->shiftUpRate = d.shiftUpRate;
  c->shiftDownRateHighGear = d.shiftDownRateHighGear;
  c->shiftDownRateLowGear = d.shiftDownRateLowGear;
  c->ovalAdjustment = d.ovalAdjustment;
  c->shiftTime = d.shiftTime;
  c->timeToDeClutch = d.declutchDelay;
  c->timeToClutch = d.clutchDelay;
  c->useSimpleDriveline = d.useSimpleDriveline == 1;
  c->autoClutchRPM = d.autoClutchRPM;
  if (d.gearsRead) {
    c->gearRatios.assign(1, d.reverseGearRatio);
    c->gearRatios.insert(c->gearRatios.end(), d.gearRatios.begin(), d.gearRatios.end());
    c->finalDriveRatio = d.finalDriveRatio;
  }

  c->differentialPowerRatio = d.diffPower;
  c->drive = d.wheelDrive;
  c->differentialPreload = d.diffPreload;
  c->differentialCoastRatio = d.diffCoast;
  c->diffCoast4WDEffect = d.diffPower4WDEffect;
  c->diffPower4WDEffect = d.diffCoast4WDEffect;
  c->diffPreload4WDEffect = d.diffPreload4WDEffect;

  if (CarAeroDynamics* aero = aerodynamics.get()) {
    aero->drag = d.baseDrag;
    aero->down = d.downForce;
    aero->area = d.frontalArea;
    aero->airDensity = d.airDensity;
    if (aero->wing.size() >= 1) {
      AerodynamicWing& w = aero->wing[0];
      w.span = d.fwSpan;
      w.cord = d.fwCord;
      w.drag = d.fwDrag;
      w.lift = d.fwLift;
      w.angle = d.fwAngle;
      w.angleOffset = d.fwAngleOffset;
      w.position = d.fwCenter;
    }
    if (aero->wing.size() >= 2) {
      AerodynamicWing& w = aero->wing[1];
      w.span = d.rwSpan;
      w.cord = d.rwCord;
      w.drag = d.rwDrag;
      w.lift = d.rwLift;
      w.angle = d.rwAngle;
      w.angleOffset = d.rwAngleOffset;
      w.position = d.rwCenter;
    }
  }

  const auto axle = [](Wheels& w, const AxleData& a, float toe, float antiRoll, float camber) {
    w.mass = a.mass;
    w.inertia = a.spinInertia;
    w.rollingResistance = a.rollingCoeff;
    w.brakeTq = a.brakeTorque;
    w.toe = toe;
    w.maxSteer = a.steerLock;
    w.radius = a.radius;
    w.antirollK = antiRoll;
    w.ackerman = a.ackerman;
    w.camber = camber;
    w.bumpTravel = a.bumpTravel;
    w.reboundTravel = a.reboundTravel;
    w.bumpstopK = a.bumpStopSpring;
    w.bumpstopDamper = a.bumpStopDamper;
    w.packers = a.packer;
    w.bumpStage2 = a.bumpStage2;
    w.reboundStage2 = -a.reboundStage2;
    w.springK = a.springRate;
    w.rideHeight = a.rideHeight;
    w.damperOscillation = a.damperOscillation;
    w.slowBump = a.slowBump;
    w.fastBump = a.fastBump;
    w.slowRebound = a.slowRebound;
    w.fastRebound = a.fastRebound;
  };
  axle(c->wheelsFront, d.front, d.frontToeIn, d.frontAntiSway, d.frontCamber);
  axle(c->wheelsRear, d.rear, d.rearToeIn, d.rearAntiSway, d.rearCamber);
  LoadTiresConfigration();
  loadConfiguration = false;
}

}  // namespace velmora
