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
const char* kMainSections[] = {"GENERAL",   "CONTROLS",        "ENGINE",          "TURBO",       "DRIVELINE",
                               "AERODYNAMICS", "FRONTWING",     "REARWING",        "SUSPENSION",  "WHEELS_FRONT",
                               "WHEELS_REAR",  "SUSPENSION_FRONT", "SUSPENSION_REAR", "BRAKE_FRONT", "BRAKE_REAR"};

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

void CarConfiguration::SectionOk(const std::string& section, std::initializer_list<ConfigReader*> files) const {
  Log::Info(kTag, ": _Car-", configData.name, " [", section, "] Ok! ");
  LogMissing(section, files);
}

void CarConfiguration::LogMissing(const std::string& section, std::initializer_list<ConfigReader*> files) const {
  std::string missing;
  for (ConfigReader* f : files)
    for (const std::string& key : f->TakeMissing(section)) missing += (missing.empty() ? "" : ", ") + key;
  if (!missing.empty()) Log::Warning(kTag, ": _Car-", configData.name, " [", section, "] missing, defaults kept: ", missing);
}

// A main file without a single key of its sections (empty, or not a config at all) is no config.
bool CarConfiguration::HoldsCarSettings(const ConfigParser& p) {
  for (const char* section : kMainSections)
    if (p.KeyPairsSectionCount(section) > 0) return true;
  return false;
}

float CarConfiguration::SetRange(const std::string& section, const std::string& setting, const glm::vec3& range,
                                 float& clamped) {
  const float s = main_.Number(section, setting, 0.0f);
  clamped = std::max(0.0f, std::min(s, range.z));
  return range.x + range.y * clamped;
}

void CarConfiguration::ReloadConfiguration() {
  configData = ConfigData();
  loadConfiguration = false;
  // A duplicate key stops the parser halfway: such a file is no config, and none of it is applied.
  try {
    parser = Open(CarStaticPath + "/" + CarType + "Configs/Car");
  } catch (const ConfigParser::Error& e) {
    Log::Error(kTag, " config of ", gameObject()->name, " not applied: ", e.what());
    return;
  }
  main_ = ConfigReader(parser.get());
  const bool settings = parser->Exist() && HoldsCarSettings(*parser);
  if (parser->Exist() && !settings)
    Log::Warning(kTag, " Config File '", parser->FullPath(), "' holds no car settings, returning...");
  if (!Check(*parser) || !settings) {
    Log::Warning(kTag, " Directory '", CarStaticPath, "' does not exist!");
    return;
  }
  try {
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
  if (auto n = main_.Text("GENERAL", "Name")) d.name = *n;
  d.mass = main_.Number("GENERAL", "Mass", 1000.0f);
  d.cgHeight = main_.Number("GENERAL", "CGHeight", 0.1f);
  d.cgRear = main_.Number("GENERAL", "CGRearRange", 0.5f);
  d.cgRight = main_.Number("GENERAL", "CGRightRange", 0.5f);
  d.inertia = main_.Vec3("GENERAL", "Inertia");
  // No inertia would leave the body without any: the car then keeps its own.
  d.inertiaRead = d.inertia != glm::vec3(0.0f);
  SectionOk("GENERAL", {&main_});
}

void CarConfiguration::LoadControls() {
  ConfigData& d = configData;
  d.steeringFFBMult = main_.Number("CONTROLS", "SteeringFFBMult", 1.0f);
  d.autoUpshiftGripThreshold = main_.Number("CONTROLS", "AutoUpshiftGripThresh", 0.6f);
  d.autoDownshiftGripThreshold = main_.Number("CONTROLS", "AutoDownshiftGripThresh", 0.6f);
  d.rearBrakeRange = main_.Range("CONTROLS", "RearBrakeRange");
  d.brakePressureRange = main_.Range("CONTROLS", "BrakePressureRange");
  d.handBrakePressureRange = main_.Range("CONTROLS", "HandbrakePressRange");
  d.brakeBias = SetRange("CONTROLS", "RearBrakeSetting", d.rearBrakeRange, d.rearBrakeSetting);
  d.brakePressure = SetRange("CONTROLS", "BrakePressureSetting", d.brakePressureRange, d.brakePressureSetting);
  d.handBrakePressure =
      SetRange("CONTROLS", "HandbrakePressSetting", d.handBrakePressureRange, d.handBrakePressureSetting);
  SectionOk("CONTROLS", {&main_});
}

void CarConfiguration::LoadTurbo(ConfigReader& p) {
  ConfigData& d = configData;
  d.spoolUp = p.Number("TURBO", "SpoolUp", 0.0f);
  d.spoolDn = p.Number("TURBO", "SpoolDn", 0.0f);
  d.maxBoost = p.Number("TURBO", "MaxBoost", 0.0f);
  d.wastegate = p.Number("TURBO", "Wastegate", 0.0f);
  d.referenceRpm = p.Number("TURBO", "ReferenceRPM", 3000.0f);
  d.maxTurboRpm = p.Number("TURBO", "MaxRPM", 22000.0f);
  d.turboEfficiency = p.Number("TURBO", "Efficiency", 1.0f);
  SectionOk("TURBO", {&p});
}

void CarConfiguration::LoadEngine() {
  ConfigData& d = configData;
  d.useSimpleEngine = main_.Int("ENGINE", "useSimpleEngine", 0);
  if (d.useSimpleEngine == 1) {
    d.idleThrottlePos = main_.Number("ENGINE", "idleThrottlePos", 0.5f);
    d.stallRPM = main_.Number("ENGINE", "stallRPM", 300.0f);
    d.startRPM = main_.Number("ENGINE", "startRPM", 2000.0f);
    d.idleRPM = main_.Number("ENGINE", "idleRPM", 800.0f);
    d.limitRPM = main_.Number("ENGINE", "limitRPM", 7000.0f);
    d.maxTorque = main_.Number("ENGINE", "maxTorque", 441.0f);
    d.torqueRPM = main_.Number("ENGINE", "torqueRPM", 3100.0f);
    d.maxHP = main_.Number("ENGINE", "maxHP", 320.5f);
    d.powerRPM = main_.Number("ENGINE", "powerRPM", 5600.0f);
    d.engineInertia = main_.Number("ENGINE", "inertia", 0.18f);
    d.engineBrakingCoef = main_.Number("ENGINE", "brakingCoef", 0.5f);
  } else {
    d.torqueCurve = main_.Text("ENGINE", "torqueCurve").value_or("");
    pEngine = Open(CarStaticPath + "/" + CarType + "Configs/" + d.torqueCurve);
    engineFile_ = ConfigReader(pEngine.get());
    const int rows = pEngine->KeyPairsSectionCount("TORQUE");
    d.torqueCurveData.clear();
    for (int i = 0; i < rows; ++i)
      d.torqueCurveData.push_back(engineFile_.Vec3("TORQUE", "RPMTorque" + std::to_string(i)));
    d.engineInertia = engineFile_.Number("ENGINE", "EngineInertia", 0.25f);
    d.idleThrottlePos = engineFile_.Number("ENGINE", "IdleThrottle", 0.5f);
    d.stallRPM = engineFile_.Number("ENGINE", "StallRPM", 300.0f);
    d.startRPM = engineFile_.Number("ENGINE", "StartRPM", 2000.0f);
    d.idleRPMLogic = engineFile_.Vec2("ENGINE", "IdleRPMLogic");
    d.engineRevLimitRange = engineFile_.Range("ENGINE", "RevLimitRange");
    d.limitRPM = SetRange("ENGINE", "RevLimitSetting", d.engineRevLimitRange, d.engineRevLimitSetting);
    d.limitRPMlogic = engineFile_.Number("ENGINE", "RevLimitLogic", 100.0f);
  }
  d.torqueScale = main_.Number("ENGINE", "GeneralTorqueMult", 1.0f);
  d.engineOrientation = main_.Vec3("ENGINE", "orientation");
  SectionOk("ENGINE", {&main_, &engineFile_});
  LoadTurbo(d.useSimpleEngine == 1 ? main_ : engineFile_);
}

void CarConfiguration::LoadGearbox() {
  ConfigData& d = configData;
  pGearbox = Open(CarStaticPath + "/" + CarType + "Configs/" + d.gearFile.value_or(""));
  gearFile_ = ConfigReader(pGearbox.get());
  if (!Check(*pGearbox)) return;
  const int n = pGearbox->KeyPairsSectionCount("GEAR_RATIOS");
  d.gearRatios.clear();
  for (int i = 1; i < n; ++i) d.gearRatios.push_back(gearFile_.Number("GEAR_RATIOS", "gear" + std::to_string(i), 0.0f));
  d.reverseGearRatio = gearFile_.Number("GEAR_RATIOS", "gear0", 0.0f);
  d.finalDriveRatio = gearFile_.Number("FINALDRIVE", "Ratio", 4.1f);
  // Without a forward gear the car keeps its own ratios rather than being stuck in neutral.
  d.gearsRead = n >= 2;
  Log::Info(kTag, ": '", d.gearFile.value_or(""), ".ini' loaded! ");
}

void CarConfiguration::LoadDriveline() {
  ConfigData& d = configData;
  const char* s = "DRIVELINE";
  d.useSimpleDriveline = main_.Int(s, "useSimpleDriveline", 0);
  d.autoClutchRPM = main_.Number(s, "AutoClutchRPM", 2000.0f);
  d.shiftUpRPM = main_.Number(s, "ShiftupRPM", 5500.0f);
  d.shiftDownRPM = main_.Number(s, "ShiftdownRPM", 3200.0f);
  d.shiftTime = main_.Number(s, "ShiftTime", 0.2f);
  d.shiftUpRate = main_.Number(s, "ShiftUpRate", 0.9f);
  d.shiftDownRateHighGear = main_.Number(s, "ShiftDownRateHighGear", 0.8f);
  d.shiftDownRateLowGear = main_.Number(s, "ShiftDownRateLowGear", 0.7f);
  d.ovalAdjustment = main_.Number(s, "OvalAdjustmen", 0.6f);
  d.declutchDelay = main_.Number(s, "DeclutchDelay", 0.1f);
  d.clutchDelay = main_.Number(s, "ClutchDelay", 0.1f);
  d.clutchInertia = main_.Number(s, "ClutchInertia", 0.1f);
  d.clutchTorque = main_.Number(s, "ClutchTorque", 600.0f);
  d.drivelineInertia = main_.Number(s, "DrivelineInertia", 0.0f);
  d.gearFile = main_.Text(s, "gearFile");
  LoadGearbox();
  const std::string wd = Upper(main_.Text(s, "WheelDrive").value_or(""));
  if (wd == "FRONT" || wd == "FWD") d.wheelDrive = Drive::FWD;
  else if (wd == "FOUR" || wd == "ALL" || wd == "AWD") d.wheelDrive = Drive::AWD;
  else d.wheelDrive = Drive::RWD;
  if (d.wheelDrive == Drive::AWD) {
    d.rearSplitRange = main_.Range(s, "RearSplitRange");
    d.powerSplit = SetRange(s, "RearSplitSetting", d.rearSplitRange, d.rearSplitSetting);
    d.diffPump4WDEffect = main_.Vec3(s, "Pump4WDEffect");
    d.diffPower4WDEffect = main_.Vec3(s, "Power4WDEffect");
    d.diffCoast4WDEffect = main_.Vec3(s, "Coast4WDEffect");
    d.diffPreload4WDEffect = main_.Vec3(s, "Preload4WDEffect");
  }
  d.diffPumpRange = main_.Range(s, "DiffPumpRange");
  d.diffPowerRatioRange = main_.Range(s, "DiffPowerRange");
  d.diffCoastRatioRange = main_.Range(s, "DiffCoastRange");
  d.diffPreloadRange = main_.Range(s, "DiffPreloadRange");
  d.diffPumpTorque = main_.Number(s, "DiffPumpTorque", 0.0f) *
                     SetRange(s, "DiffPumpSetting", d.diffPumpRange, d.diffPumpSetting);
  d.diffPower = SetRange(s, "DiffPowerSetting", d.diffPowerRatioRange, d.diffPowerRatioSetting);
  d.diffCoast = SetRange(s, "DiffCoastSetting", d.diffCoastRatioRange, d.diffCoastRatioSetting);
  d.diffPreload = SetRange(s, "DiffPreloadSetting", d.diffPreloadRange, d.diffPreloadSetting);
  SectionOk(s, {&main_});
}

void CarConfiguration::LoadAerodynamics() {
  ConfigData& d = configData;
  d.airDensity = main_.Number("AERODYNAMICS", "AirDensity", 1.45f);
  d.baseDrag = main_.Number("AERODYNAMICS", "BodyDragBase", 0.3f);
  d.downForce = main_.Number("AERODYNAMICS", "Down", 0.0f);
  d.frontalArea = main_.Number("AERODYNAMICS", "FrontArea", 1.0f);
  SectionOk("AERODYNAMICS", {&main_});
  LoadWing("FRONTWING", "FW", d.frontWing);
  LoadWing("REARWING", "RW", d.rearWing);
}

void CarConfiguration::LoadWing(const std::string& section, const std::string& prefix, WingData& wing) {
  wing.span = main_.Number(section, prefix + "Span", 1.0f);
  wing.cord = main_.Number(section, prefix + "Cord", 1.0f);
  wing.drag = main_.Number(section, prefix + "drag", 0.0f);
  wing.lift = main_.Number(section, prefix + "lift", 0.0f);
  wing.angle = main_.Number(section, prefix + "angle", 0.0f);
  wing.angleOffset = main_.Number(section, prefix + "angleOffset", 1.0f);
  wing.center = main_.Vec3(section, prefix + "Center");
  SectionOk(section, {&main_});
}

void CarConfiguration::LoadSuspension() {
  ConfigData& d = configData;
  const char* s = "SUSPENSION";
  d.frontAntiSwayRange = main_.Range(s, "FrontAntiSwayRange");
  d.rearAntiSwayRange = main_.Range(s, "RearAntiSwayRange");
  d.frontToeInRange = main_.Range(s, "FrontToeInRange");
  d.rearToeInRange = main_.Range(s, "RearToeInRange");
  d.frontCamberRange = main_.Range(s, "FrontCamberRange");
  d.rearCamberRange = main_.Range(s, "RearCamberRange");
  d.leftCasterRange = main_.Range(s, "LeftCasterRange");
  d.rightCasterRange = main_.Range(s, "RightCasterRange");
  d.frontAntiSway = SetRange(s, "FrontAntiSwaySetting", d.frontAntiSwayRange, d.frontAntiSwaySetting);
  d.rearAntiSway = SetRange(s, "RearAntiSwaySetting", d.rearAntiSwayRange, d.rearAntiSwaySetting);
  d.frontToeIn = SetRange(s, "FrontToeInSetting", d.frontToeInRange, d.frontToeInSetting);
  d.rearToeIn = SetRange(s, "RearToeInSetting", d.rearToeInRange, d.rearToeInSetting);
  d.frontCamber = SetRange(s, "FrontCamberSetting", d.frontCamberRange, d.frontCamberSetting);
  d.rearCamber = SetRange(s, "RearCamberSetting", d.rearCamberRange, d.rearCamberSetting);
  d.leftCaster = SetRange(s, "LeftCasterSetting", d.leftCasterRange, d.leftCasterSetting);
  d.rightCaster = SetRange(s, "RightCasterSetting", d.rightCasterRange, d.rightCasterSetting);
  SectionOk(s, {&main_});
}

void CarConfiguration::LoadWheelSection(const std::string& s, AxleData& a) {
  a.mass = main_.Number(s, "Mass", 20.0f);
  a.spinInertia = main_.Number(s, "SpinInertia", 1.5f);
  a.radius = main_.Number(s, "radius", 0.3f);
  a.rollingCoeff = main_.Number(s, "rollingcoeff", 0.02f);
  a.grip = main_.Number(s, "grip", 1.0f);
  a.steerLockRange = main_.Range(s, "SteerLockRange");
  a.ackermanRange = main_.Range(s, "AckermanRange");
  a.steerLock = SetRange(s, "SteerLockSetting", a.steerLockRange, a.steerLockSetting);
  a.ackerman = SetRange(s, "AckermanSetting", a.ackermanRange, a.ackermanSetting);
  SectionOk(s, {&main_});
}

void CarConfiguration::LoadSuspensionSection(const std::string& s, AxleData& a) {
  a.bumpTravel = main_.Number(s, "BumpTravel", 0.0f);
  a.reboundTravel = main_.Number(s, "ReboundTravel", 0.0f);
  a.bumpStopSpring = main_.Number(s, "BumpStopSpring", 150000.0f);
  a.bumpStopDamper = main_.Number(s, "FrontBumpStopDamper", 0.05f);
  a.bumpStage2 = main_.Number(s, "BumpStage2", 0.0f);
  a.reboundStage2 = main_.Number(s, "ReboundStage2", 0.05f);
  a.damperOscillation = main_.Number(s, "DamperOscillation", 0.0f);
  a.packerRange = main_.Range(s, "PackerRange");
  a.springRateRange = main_.Range(s, "SpringRange");
  a.rideHeightRange = main_.Range(s, "RideHeightRange");
  a.slowBumpRange = main_.Range(s, "SlowBumpRange");
  a.fastBumpRange = main_.Range(s, "FastBumpRange");
  a.slowReboundRange = main_.Range(s, "SlowReboundRange");
  a.fastReboundRange = main_.Range(s, "FastReboundRange");
  a.packer = SetRange(s, "PackerSetting", a.packerRange, a.packerSetting);
  a.springRate = SetRange(s, "SpringSetting", a.springRateRange, a.springRateSetting);
  a.rideHeight = SetRange(s, "RideHeightSetting", a.rideHeightRange, a.rideHeightSetting);
  a.slowBump = SetRange(s, "SlowBumpSetting", a.slowBumpRange, a.slowBumpSetting);
  a.fastBump = SetRange(s, "FastBumpSetting", a.fastBumpRange, a.fastBumpSetting);
  a.slowRebound = SetRange(s, "SlowReboundSetting", a.slowReboundRange, a.slowReboundSetting);
  a.fastRebound = SetRange(s, "FastReboundSetting", a.fastReboundRange, a.fastReboundsetting);
  SectionOk(s, {&main_});
}

void CarConfiguration::LoadWheels() {
  LoadWheelSection("WHEELS_FRONT", configData.front);
  LoadWheelSection("WHEELS_REAR", configData.rear);
  LoadTires();
  LoadSuspensionSection("SUSPENSION_FRONT", configData.front);
  LoadSuspensionSection("SUSPENSION_REAR", configData.rear);
}

void CarConfiguration::LoadBrakes() {
  configData.front.brakeTorque = main_.Number("BRAKE_FRONT", "brakeTorque", 2750.0f);
  SectionOk("BRAKE_FRONT", {&main_});
  configData.rear.brakeTorque = main_.Number("BRAKE_REAR", "brakeTorque", 1550.0f);
  SectionOk("BRAKE_REAR", {&main_});
}

Friction::FrictionData CarConfiguration::LoadPAC89Tire(ConfigReader& p) {
  Friction::FrictionData data;
  for (int i = 0; i < Friction::kLateralCount; ++i) {
    std::string key = Key('a', i);
    if (i == 11) key = "a111";
    else if (i == 12) key = "a112";
    else if (i == 13) key = "a12";
    else if (i == 14) key = "a13";
    (*data.a)[static_cast<size_t>(i)] = p.Number("PACEJKA", key, 0.0f);
  }
  for (int i = 0; i < Friction::kLongitudinalCount; ++i)
    (*data.b)[static_cast<size_t>(i)] = p.Number("PACEJKA", Key('b', i), 0.0f);
  for (int i = 0; i < Friction::kAligningCount; ++i)
    (*data.c)[static_cast<size_t>(i)] = p.Number("PACEJKA", Key('c', i), 0.0f);
  return data;
}

Friction::FrictionData CarConfiguration::LoadTyreFile(std::unique_ptr<ConfigParser>& file, const std::string& name,
                                                      const char* axle) {
  file = OpenTyre(name);
  if (file->Exist()) Log::Info(kTag, ": '", name, "' PAC89 Tire Data, loaded for ", axle, " wheels! ");
  else Check(*file);
  ConfigReader keys(file.get());
  Friction::FrictionData data = LoadPAC89Tire(keys);
  // A missing coefficient is 0 and can take the tyre's grip away: say which.
  if (file->Exist()) LogMissing("PACEJKA", {&keys});
  return data;
}

void CarConfiguration::LoadTires() {
  if (!parser) return;
  configData.front.useMF52 = main_.Int("WHEELS_FRONT", "TireModel", 0);
  configData.rear.useMF52 = main_.Int("WHEELS_REAR", "TireModel", 0);
  if (configData.front.useMF52 != 1) configData.front.pac89Data = LoadTyreFile(fTirePAC89, sTireFront, "front");
  if (configData.rear.useMF52 != 1) configData.rear.pac89Data = LoadTyreFile(rTirePAC89, sTireRear, "rear");
  LogMissing("WHEELS_FRONT", {&main_});
  LogMissing("WHEELS_REAR", {&main_});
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

void CarConfiguration::SwitchTo(const std::string& carType, const std::string& tireFront,
                                 const std::string& tireRear) {
  CarType = carType;
  sTireFront = tireFront;
  sTireRear = tireRear;
  hasConfiguration = false;
  ReloadConfigNow = true;
  ReloadWheelsNow = true;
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
  if (d.inertiaRead) c->inertia = d.inertia;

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
    const auto wing = [](AerodynamicWing& w, const WingData& r) {
      w.span = r.span;
      w.cord = r.cord;
      w.drag = r.drag;
      w.lift = r.lift;
      w.angle = r.angle;
      w.angleOffset = r.angleOffset;
      w.position = r.center;
    };
    if (aero->wing.size() >= 1) wing(aero->wing[0], d.frontWing);
    if (aero->wing.size() >= 2) wing(aero->wing[1], d.rearWing);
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
