/*
 * Reads a car's config files into one ConfigData record and copies that record onto the Car and
 * its aerodynamics. Update starts the work once a Car is found: ReloadConfiguration opens the main
 * file and runs the Load methods, which also open the engine, gear and tyre files, and
 * ApplyConfiguration then writes the result. The loadConfiguration flag links the two halves: it
 * is raised after a complete load and lowered once applied, so a failed load leaves the car as it
 * was. Tyres have a second, shorter path through ReloadWheels, which works on the main file
 * already open.
 */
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
// The sections HoldsCarSettings looks for in the main file. TORQUE, GEAR_RATIOS, FINALDRIVE and
// PACEJKA are not listed because they are read from the engine, gear and tyre files.
const char* kMainSections[] = {"GENERAL",   "CONTROLS",        "ENGINE",          "TURBO",       "DRIVELINE",
                               "AERODYNAMICS", "FRONTWING",     "REARWING",        "SUSPENSION",  "WHEELS_FRONT",
                               "WHEELS_REAR",  "SUSPENSION_FRONT", "SUSPENSION_REAR", "BRAKE_FRONT", "BRAKE_REAR"};

// Lets the WheelDrive text be compared without regard to case. The cast keeps negative char values
// out of toupper, where they are undefined.
std::string Upper(std::string s) {
  for (char& ch : s) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
  return s;
}

// Names a numbered tyre coefficient: letter b and index 3 give "b3".
std::string Key(char letter, int i) {
  std::string k(1, letter);
  k += std::to_string(i);
  return k;
}

using ConfigData = CarConfiguration::ConfigData;
using AxleData = CarConfiguration::AxleData;
using WingData = CarConfiguration::WingData;

// One config key read into a field of a record: a number with its default, a range (base, step
// and step count), or a setting within a range (the value it picks and the step kept).
template <class R>
struct NumberKey {
  const char* key;
  // A pointer to member, so the table holds no record of its own; the Read overload applies it to
  // the one it is given, and a static table can serve both axles or both wings.
  float R::*field;
  float fallback;
};
template <class R>
struct RangeKey {
  const char* key;
  glm::vec3 R::*field;
};
template <class R>
struct SettingKey {
  const char* key;
  // Read when the setting is resolved, so the record's range has to be filled before this table is
  // processed.
  glm::vec3 R::*range;
  float R::*value;
  float R::*step;
};

// The value a setting picks within its range; the setting itself is kept within the range's steps.
float PickSetting(ConfigReader& r, const std::string& section, const std::string& key, const glm::vec3& range,
                  float& step) {
  // The fallback of 0 picks the base of the range.
  const float s = r.Number(section, key, 0.0f);
  // The kept step lies between 0 and the range's maximum and is not rounded. With base 0.2, step
  // 0.05 and maximum 10, a setting of 12 is kept as 10 and gives 0.7, and a setting of -1 is kept
  // as 0 and gives 0.2. The outer max also turns a negative maximum into step 0.
  step = std::max(0.0f, std::min(s, range.z));
  return range.x + range.y * step;
}

// The keys of a table, in its order (the order their misses are reported in); a prefix names the
// keys of one of several like sections (the wings' "FW", "RW").
template <class R, size_t N>
void Read(ConfigReader& r, const std::string& section, R& record, const NumberKey<R> (&keys)[N],
          const std::string& prefix = {}) {
  // The prefix is put in front of the table's key, so "FW" and "Span" read FWSpan. Sections
  // without a prefix use the key as it stands.
  for (const NumberKey<R>& k : keys) record.*k.field = r.Number(section, prefix + k.key, k.fallback);
}
template <class R, size_t N>
void Read(ConfigReader& r, const std::string& section, R& record, const RangeKey<R> (&keys)[N]) {
  for (const RangeKey<R>& k : keys) record.*k.field = r.Range(section, k.key);
}
template <class R, size_t N>
void Read(ConfigReader& r, const std::string& section, R& record, const SettingKey<R> (&keys)[N]) {
  // Stores two results per key: the picked value, and through the step reference the clamped
  // setting it came from.
  for (const SettingKey<R>& k : keys)
    record.*k.value = PickSetting(r, section, k.key, record.*k.range, record.*k.step);
}

}  // namespace

VELMORA_COMPONENT(CarConfiguration);

// Creates a new parser on each call and hands its ownership to the caller. It can throw
// ConfigParser::Error, so callers either catch it or run under a method that does.
std::unique_ptr<ConfigParser> CarConfiguration::Open(const std::string& iniPath) const {
  return std::make_unique<ConfigParser>(iniPath, "json");
}

// Tyre files sit directly under the tyre path; unlike the other files, their path does not contain
// the car type.
std::unique_ptr<ConfigParser> CarConfiguration::OpenTyre(const std::string& name) const {
  return Open(TiresStaticPath + "/" + name);
}

void CarConfiguration::Update() {
  // Runs before the full load, so a pending tyre request works on the main file opened earlier. If
  // a full load follows in the same call, it reads the tyres again with the rest.
  ReloadWheels();
  // Both components are looked up on each update, so a Car that appears later than this component
  // is still picked up: the load below waits until there is one.
  car = gameObject()->GetComponent<Car>();
  aerodynamics = gameObject()->GetComponent<CarAeroDynamics>();
  if (!hasConfiguration && car) {
    ReloadConfiguration();
    ApplyConfiguration();
    // Set whether or not the load succeeded, so a faulty file is reported once instead of on every
    // update. SwitchTo and Reload clear it to ask for another load.
    hasConfiguration = true;
    ReloadConfigNow = false;
  }
}

// Warns about a file that is not there and returns the answer; whether to stop is left to the
// caller.
bool CarConfiguration::Check(const ConfigParser& p) const {
  if (!p.Exist()) Log::Warning("Config File '", p.FullPath(), "' was not found, returning...");
  return p.Exist();
}

// Logs the section as read and then lists its missing keys. The line carries the name from the
// config, which is why LoadGeneral has to run before the other sections.
void CarConfiguration::SectionOk(const std::string& section, std::initializer_list<ConfigReader*> files) const {
  Log::Info(kTag, ": _Car-", configData.name, " [", section, "] Ok! ");
  LogMissing(section, files);
}

// Gathers the missing keys of one section from all the given readers into a single comma separated
// warning, and logs nothing when there are none.
void CarConfiguration::LogMissing(const std::string& section, std::initializer_list<ConfigReader*> files) const {
  std::string missing;
  for (ConfigReader* f : files)
    for (const std::string& key : f->TakeMissing(section)) missing += (missing.empty() ? "" : ", ") + key;
  if (!missing.empty()) Log::Warning(kTag, ": _Car-", configData.name, " [", section, "] missing, defaults kept: ", missing);
}

// A main file without a single key of its sections (empty, or not a config at all) is no config.
bool CarConfiguration::HoldsCarSettings(const ConfigParser& p) {
  // One key in one of the sections is enough. A partly filled file therefore counts as a config,
  // and its absent keys take their fallbacks.
  for (const char* section : kMainSections)
    if (p.KeyPairsSectionCount(section) > 0) return true;
  return false;
}

// The setting is read from the main file even when the range came from another one: the rev limit
// takes its range from the engine file and its setting from the car's own file.
float CarConfiguration::SetRange(const std::string& section, const std::string& setting, const glm::vec3& range,
                                 float& clamped) {
  return PickSetting(main_, section, setting, range, clamped);
}

void CarConfiguration::ReloadConfiguration() {
  // Starts from a fresh record so that nothing read for a previous car carries over into keys this
  // car's files leave out.
  configData = ConfigData();
  loadConfiguration = false;
  // A duplicate key stops the parser halfway: such a file is no config, and none of it is applied.
  try {
    // The car type is part of the folder name: type "Abc" opens "AbcConfigs/Car" under the car
    // path. If this throws, parser and main_ keep what they had.
    parser = Open(CarStaticPath + "/" + CarType + "Configs/Car");
  } catch (const ConfigParser::Error& e) {
    Log::Error(kTag, " config of ", gameObject()->name, " not applied: ", e.what());
    return;
  }
  // The reader works on a plain pointer to the parser, so it has to be rebuilt after the parser is
  // replaced and before a key is read.
  main_ = ConfigReader(parser.get());
  // The sections are counted only when the file exists, which keeps the missing file and the file
  // without settings as two separate warnings.
  const bool settings = parser->Exist() && HoldsCarSettings(*parser);
  if (parser->Exist() && !settings)
    Log::Warning(kTag, " Config File '", parser->FullPath(), "' holds no car settings, returning...");
  if (!Check(*parser) || !settings) {
    Log::Warning(kTag, " Directory '", CarStaticPath, "' does not exist!");
    return;
  }
  // An error in the engine, gear or tyre file ends up here too and drops the whole load. The
  // record may be half filled by then, but loadConfiguration is still false, so ApplyConfiguration
  // ignores it.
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
  // Reached only when every section was read; this is what lets ApplyConfiguration act.
  loadConfiguration = true;
}

void CarConfiguration::LoadGeneral() {
  ConfigData& d = configData;
  // Without a Name key the record keeps its default name.
  if (auto n = main_.Text("GENERAL", "Name")) d.name = *n;
  static const NumberKey<ConfigData> numbers[] = {{"Mass", &ConfigData::mass, 1000.0f},
                                                  {"CGHeight", &ConfigData::cgHeight, 0.1f},
                                                  {"CGRearRange", &ConfigData::cgRear, 0.5f},
                                                  {"CGRightRange", &ConfigData::cgRight, 0.5f}};
  Read(main_, "GENERAL", d, numbers);
  d.inertia = main_.Vec3("GENERAL", "Inertia");
  // No inertia would leave the body without any: the car then keeps its own.
  d.inertiaRead = d.inertia != glm::vec3(0.0f);
  SectionOk("GENERAL", {&main_});
}

void CarConfiguration::LoadControls() {
  static const NumberKey<ConfigData> numbers[] = {
      {"SteeringFFBMult", &ConfigData::steeringFFBMult, 1.0f},
      {"AutoUpshiftGripThresh", &ConfigData::autoUpshiftGripThreshold, 0.6f},
      {"AutoDownshiftGripThresh", &ConfigData::autoDownshiftGripThreshold, 0.6f}};
  static const RangeKey<ConfigData> ranges[] = {{"RearBrakeRange", &ConfigData::rearBrakeRange},
                                                {"BrakePressureRange", &ConfigData::brakePressureRange},
                                                {"HandbrakePressRange", &ConfigData::handBrakePressureRange}};
  static const SettingKey<ConfigData> settings[] = {
      {"RearBrakeSetting", &ConfigData::rearBrakeRange, &ConfigData::brakeBias, &ConfigData::rearBrakeSetting},
      {"BrakePressureSetting", &ConfigData::brakePressureRange, &ConfigData::brakePressure,
       &ConfigData::brakePressureSetting},
      {"HandbrakePressSetting", &ConfigData::handBrakePressureRange, &ConfigData::handBrakePressure,
       &ConfigData::handBrakePressureSetting}};
  Read(main_, "CONTROLS", configData, numbers);
  Read(main_, "CONTROLS", configData, ranges);
  // Settings come after the ranges, since each one is resolved against the range just stored. With
  // a BrakePressureRange of 0.5, 0.1 and 10, a BrakePressureSetting of 3 gives a brake pressure of
  // 0.8.
  Read(main_, "CONTROLS", configData, settings);
  SectionOk("CONTROLS", {&main_});
}

// The reader is passed in because the TURBO section sits in the main file for a simple engine and
// in the engine file for one with a torque curve.
void CarConfiguration::LoadTurbo(ConfigReader& p) {
  static const NumberKey<ConfigData> numbers[] = {
      {"SpoolUp", &ConfigData::spoolUp, 0.0f},           {"SpoolDn", &ConfigData::spoolDn, 0.0f},
      {"MaxBoost", &ConfigData::maxBoost, 0.0f},         {"Wastegate", &ConfigData::wastegate, 0.0f},
      {"ReferenceRPM", &ConfigData::referenceRpm, 3000.0f}, {"MaxRPM", &ConfigData::maxTurboRpm, 22000.0f},
      {"Efficiency", &ConfigData::turboEfficiency, 1.0f}};
  Read(p, "TURBO", configData, numbers);
  SectionOk("TURBO", {&p});
}

void CarConfiguration::LoadEngine() {
  ConfigData& d = configData;
  d.useSimpleEngine = main_.Int("ENGINE", "useSimpleEngine", 0);
  // The value 1 selects the simple engine, described by peak torque and power in the main file.
  // Any other value selects the torque curve, whose engine data comes from a file of its own.
  if (d.useSimpleEngine == 1) {
    static const NumberKey<ConfigData> simple[] = {
        {"idleThrottlePos", &ConfigData::idleThrottlePos, 0.5f}, {"stallRPM", &ConfigData::stallRPM, 300.0f},
        {"startRPM", &ConfigData::startRPM, 2000.0f},            {"idleRPM", &ConfigData::idleRPM, 800.0f},
        {"limitRPM", &ConfigData::limitRPM, 7000.0f},            {"maxTorque", &ConfigData::maxTorque, 441.0f},
        {"torqueRPM", &ConfigData::torqueRPM, 3100.0f},          {"maxHP", &ConfigData::maxHP, 320.5f},
        {"powerRPM", &ConfigData::powerRPM, 5600.0f},            {"inertia", &ConfigData::engineInertia, 0.18f},
        {"brakingCoef", &ConfigData::engineBrakingCoef, 0.5f}};
    Read(main_, "ENGINE", d, simple);
  } else {
    d.torqueCurve = main_.Text("ENGINE", "torqueCurve").value_or("");
    pEngine = Open(CarStaticPath + "/" + CarType + "Configs/" + d.torqueCurve);
    engineFile_ = ConfigReader(pEngine.get());
    // The number of keys sets how many points are read, so their names have to run without a gap
    // from RPMTorque0: three keys are read as RPMTorque0, RPMTorque1 and RPMTorque2.
    const int rows = pEngine->KeyPairsSectionCount("TORQUE");
    d.torqueCurveData.clear();
    for (int i = 0; i < rows; ++i)
      d.torqueCurveData.push_back(engineFile_.Vec3("TORQUE", "RPMTorque" + std::to_string(i)));
    static const NumberKey<ConfigData> curve[] = {{"EngineInertia", &ConfigData::engineInertia, 0.25f},
                                                  {"IdleThrottle", &ConfigData::idleThrottlePos, 0.5f},
                                                  {"StallRPM", &ConfigData::stallRPM, 300.0f},
                                                  {"StartRPM", &ConfigData::startRPM, 2000.0f}};
    Read(engineFile_, "ENGINE", d, curve);
    // A lower and an upper idle speed; ApplyConfiguration draws the actual idle speed from between
    // them.
    d.idleRPMLogic = engineFile_.Vec2("ENGINE", "IdleRPMLogic");
    d.engineRevLimitRange = engineFile_.Range("ENGINE", "RevLimitRange");
    // Needs the range from the line above. A range of 6000, 100 and 20 with a setting of 5 in the
    // main file gives a limit of 6500.
    d.limitRPM = SetRange("ENGINE", "RevLimitSetting", d.engineRevLimitRange, d.engineRevLimitSetting);
    d.limitRPMlogic = engineFile_.Number("ENGINE", "RevLimitLogic", 100.0f);
  }
  // The torque multiplier and the engine's orientation come from the main file for both kinds of
  // engine, so they are read after the branches.
  d.torqueScale = main_.Number("ENGINE", "GeneralTorqueMult", 1.0f);
  d.engineOrientation = main_.Vec3("ENGINE", "orientation");
  SectionOk("ENGINE", {&main_, &engineFile_});
  LoadTurbo(d.useSimpleEngine == 1 ? main_ : engineFile_);
}

// Called from LoadDriveline once the gear file's name is known. A missing file ends it before
// gearsRead is set, and the rest of the driveline is still read.
void CarConfiguration::LoadGearbox() {
  ConfigData& d = configData;
  pGearbox = Open(CarStaticPath + "/" + CarType + "Configs/" + d.gearFile.value_or(""));
  gearFile_ = ConfigReader(pGearbox.get());
  if (!Check(*pGearbox)) return;
  // The count includes gear0, the reverse gear, so forward gears run from gear1 to n - 1: six keys
  // give one reverse and five forward ratios. The names have to be numbered without a gap.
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
  static const NumberKey<ConfigData> numbers[] = {
      {"AutoClutchRPM", &ConfigData::autoClutchRPM, 2000.0f},
      {"ShiftupRPM", &ConfigData::shiftUpRPM, 5500.0f},
      {"ShiftdownRPM", &ConfigData::shiftDownRPM, 3200.0f},
      {"ShiftTime", &ConfigData::shiftTime, 0.2f},
      {"ShiftUpRate", &ConfigData::shiftUpRate, 0.9f},
      {"ShiftDownRateHighGear", &ConfigData::shiftDownRateHighGear, 0.8f},
      {"ShiftDownRateLowGear", &ConfigData::shiftDownRateLowGear, 0.7f},
      {"OvalAdjustmen", &ConfigData::ovalAdjustment, 0.6f},
      {"DeclutchDelay", &ConfigData::declutchDelay, 0.1f},
      {"ClutchDelay", &ConfigData::clutchDelay, 0.1f},
      {"ClutchInertia", &ConfigData::clutchInertia, 0.1f},
      {"ClutchTorque", &ConfigData::clutchTorque, 600.0f},
      {"DrivelineInertia", &ConfigData::drivelineInertia, 0.0f}};
  Read(main_, s, d, numbers);
  // Has to be read before LoadGearbox, which builds its path from it.
  d.gearFile = main_.Text(s, "gearFile");
  LoadGearbox();
  // The comparison ignores case, so "awd" works like "AWD". A missing or unknown word falls
  // through to rear wheel drive.
  const std::string wd = Upper(main_.Text(s, "WheelDrive").value_or(""));
  if (wd == "FRONT" || wd == "FWD") d.wheelDrive = Drive::FWD;
  else if (wd == "FOUR" || wd == "ALL" || wd == "AWD") d.wheelDrive = Drive::AWD;
  else d.wheelDrive = Drive::RWD;
  // The split between the axles and the 4WD effects are read for all wheel drive alone. Other cars
  // keep the record's defaults, and these keys are not reported as missing for them.
  if (d.wheelDrive == Drive::AWD) {
    d.rearSplitRange = main_.Range(s, "RearSplitRange");
    d.powerSplit = SetRange(s, "RearSplitSetting", d.rearSplitRange, d.rearSplitSetting);
    d.diffPump4WDEffect = main_.Vec3(s, "Pump4WDEffect");
    d.diffPower4WDEffect = main_.Vec3(s, "Power4WDEffect");
    d.diffCoast4WDEffect = main_.Vec3(s, "Coast4WDEffect");
    d.diffPreload4WDEffect = main_.Vec3(s, "Preload4WDEffect");
  }
  static const RangeKey<ConfigData> ranges[] = {{"DiffPumpRange", &ConfigData::diffPumpRange},
                                                {"DiffPowerRange", &ConfigData::diffPowerRatioRange},
                                                {"DiffCoastRange", &ConfigData::diffCoastRatioRange},
                                                {"DiffPreloadRange", &ConfigData::diffPreloadRange}};
  Read(main_, s, d, ranges);
  // The setting gives a factor on the base torque, so its range must already be read. A torque of
  // 100 with a range of 0, 0.1 and 10 and a setting of 5 gives 50.
  d.diffPumpTorque = main_.Number(s, "DiffPumpTorque", 0.0f) *
                     SetRange(s, "DiffPumpSetting", d.diffPumpRange, d.diffPumpSetting);
  using D = ConfigData;
  static const SettingKey<D> settings[] = {
      {"DiffPowerSetting", &D::diffPowerRatioRange, &D::diffPower, &D::diffPowerRatioSetting},
      {"DiffCoastSetting", &D::diffCoastRatioRange, &D::diffCoast, &D::diffCoastRatioSetting},
      {"DiffPreloadSetting", &D::diffPreloadRange, &D::diffPreload, &D::diffPreloadSetting}};
  Read(main_, s, d, settings);
  SectionOk(s, {&main_});
}

// Reads the body's own values first and then each wing from its own section, so missing wing keys
// are reported under the wing's name.
void CarConfiguration::LoadAerodynamics() {
  static const NumberKey<ConfigData> numbers[] = {{"AirDensity", &ConfigData::airDensity, 1.45f},
                                                  {"BodyDragBase", &ConfigData::baseDrag, 0.3f},
                                                  {"Down", &ConfigData::downForce, 0.0f},
                                                  {"FrontArea", &ConfigData::frontalArea, 1.0f}};
  Read(main_, "AERODYNAMICS", configData, numbers);
  SectionOk("AERODYNAMICS", {&main_});
  LoadWing("FRONTWING", "FW", configData.frontWing);
  LoadWing("REARWING", "RW", configData.rearWing);
}

void CarConfiguration::LoadWing(const std::string& section, const std::string& prefix, WingData& wing) {
  static const NumberKey<WingData> numbers[] = {
      {"Span", &WingData::span, 1.0f},   {"Cord", &WingData::cord, 1.0f},
      {"drag", &WingData::drag, 0.0f},   {"lift", &WingData::lift, 0.0f},
      {"angle", &WingData::angle, 0.0f}, {"angleOffset", &WingData::angleOffset, 1.0f}};
  Read(main_, section, wing, numbers, prefix);
  // The center is a vector, which the number table cannot hold, so its prefix is added here: "FW"
  // gives FWCenter.
  wing.center = main_.Vec3(section, prefix + "Center");
  SectionOk(section, {&main_});
}

// Toe, camber, caster and anti-sway for both axles share this one section and are told apart by
// the key's first word. They are stored in ConfigData itself rather than in the axle records, so
// ApplyConfiguration hands toe, camber and anti-sway over separately.
void CarConfiguration::LoadSuspension() {
  const char* s = "SUSPENSION";
  using D = ConfigData;
  static const RangeKey<D> ranges[] = {
      {"FrontAntiSwayRange", &D::frontAntiSwayRange}, {"RearAntiSwayRange", &D::rearAntiSwayRange},
      {"FrontToeInRange", &D::frontToeInRange},       {"RearToeInRange", &D::rearToeInRange},
      {"FrontCamberRange", &D::frontCamberRange},     {"RearCamberRange", &D::rearCamberRange},
      {"LeftCasterRange", &D::leftCasterRange},       {"RightCasterRange", &D::rightCasterRange}};
  static const SettingKey<D> settings[] = {
      {"FrontAntiSwaySetting", &D::frontAntiSwayRange, &D::frontAntiSway, &D::frontAntiSwaySetting},
      {"RearAntiSwaySetting", &D::rearAntiSwayRange, &D::rearAntiSway, &D::rearAntiSwaySetting},
      {"FrontToeInSetting", &D::frontToeInRange, &D::frontToeIn, &D::frontToeInSetting},
      {"RearToeInSetting", &D::rearToeInRange, &D::rearToeIn, &D::rearToeInSetting},
      {"FrontCamberSetting", &D::frontCamberRange, &D::frontCamber, &D::frontCamberSetting},
      {"RearCamberSetting", &D::rearCamberRange, &D::rearCamber, &D::rearCamberSetting},
      {"LeftCasterSetting", &D::leftCasterRange, &D::leftCaster, &D::leftCasterSetting},
      {"RightCasterSetting", &D::rightCasterRange, &D::rightCaster, &D::rightCasterSetting}};
  Read(main_, s, configData, ranges);
  Read(main_, s, configData, settings);
  SectionOk(s, {&main_});
}

// Serves both axles: the section name and the axle record are passed in, and the keys and
// fallbacks are the same for front and rear.
void CarConfiguration::LoadWheelSection(const std::string& s, AxleData& a) {
  static const NumberKey<AxleData> numbers[] = {{"Mass", &AxleData::mass, 20.0f},
                                                {"SpinInertia", &AxleData::spinInertia, 1.5f},
                                                {"radius", &AxleData::radius, 0.3f},
                                                {"rollingcoeff", &AxleData::rollingCoeff, 0.02f},
                                                {"grip", &AxleData::grip, 1.0f}};
  static const RangeKey<AxleData> ranges[] = {{"SteerLockRange", &AxleData::steerLockRange},
                                              {"AckermanRange", &AxleData::ackermanRange}};
  static const SettingKey<AxleData> settings[] = {
      {"SteerLockSetting", &AxleData::steerLockRange, &AxleData::steerLock, &AxleData::steerLockSetting},
      {"AckermanSetting", &AxleData::ackermanRange, &AxleData::ackerman, &AxleData::ackermanSetting}};
  Read(main_, s, a, numbers);
  Read(main_, s, a, ranges);
  Read(main_, s, a, settings);
  SectionOk(s, {&main_});
}

void CarConfiguration::LoadSuspensionSection(const std::string& s, AxleData& a) {
  using A = AxleData;
  // The keys are the same in both axles' sections, so FrontBumpStopDamper is the name read for the
  // rear axle as well.
  static const NumberKey<A> numbers[] = {
      {"BumpTravel", &A::bumpTravel, 0.0f},          {"ReboundTravel", &A::reboundTravel, 0.0f},
      {"BumpStopSpring", &A::bumpStopSpring, 150000.0f}, {"FrontBumpStopDamper", &A::bumpStopDamper, 0.05f},
      {"BumpStage2", &A::bumpStage2, 0.0f},          {"ReboundStage2", &A::reboundStage2, 0.05f},
      {"DamperOscillation", &A::damperOscillation, 0.0f}};
  static const RangeKey<A> ranges[] = {
      {"PackerRange", &A::packerRange},         {"SpringRange", &A::springRateRange},
      {"RideHeightRange", &A::rideHeightRange}, {"SlowBumpRange", &A::slowBumpRange},
      {"FastBumpRange", &A::fastBumpRange},     {"SlowReboundRange", &A::slowReboundRange},
      {"FastReboundRange", &A::fastReboundRange}};
  static const SettingKey<A> settings[] = {
      {"PackerSetting", &A::packerRange, &A::packer, &A::packerSetting},
      {"SpringSetting", &A::springRateRange, &A::springRate, &A::springRateSetting},
      {"RideHeightSetting", &A::rideHeightRange, &A::rideHeight, &A::rideHeightSetting},
      {"SlowBumpSetting", &A::slowBumpRange, &A::slowBump, &A::slowBumpSetting},
      {"FastBumpSetting", &A::fastBumpRange, &A::fastBump, &A::fastBumpSetting},
      {"SlowReboundSetting", &A::slowReboundRange, &A::slowRebound, &A::slowReboundSetting},
      {"FastReboundSetting", &A::fastReboundRange, &A::fastRebound, &A::fastReboundsetting}};
  Read(main_, s, a, numbers);
  Read(main_, s, a, ranges);
  Read(main_, s, a, settings);
  SectionOk(s, {&main_});
}

// Used by the full load and by Reload. It fills configData and leaves the car's wheels alone until
// the values are applied.
void CarConfiguration::LoadWheels() {
  LoadWheelSection("WHEELS_FRONT", configData.front);
  LoadWheelSection("WHEELS_REAR", configData.rear);
  LoadTires();
  LoadSuspensionSection("SUSPENSION_FRONT", configData.front);
  LoadSuspensionSection("SUSPENSION_REAR", configData.rear);
}

// The axles have different fallbacks, 2750 in front and 1550 at the rear, so a car without these
// keys still brakes harder in front.
void CarConfiguration::LoadBrakes() {
  configData.front.brakeTorque = main_.Number("BRAKE_FRONT", "brakeTorque", 2750.0f);
  SectionOk("BRAKE_FRONT", {&main_});
  configData.rear.brakeTorque = main_.Number("BRAKE_REAR", "brakeTorque", 1550.0f);
  SectionOk("BRAKE_REAR", {&main_});
}

Friction::FrictionData CarConfiguration::LoadPAC89Tire(ConfigReader& p) {
  Friction::FrictionData data;
  for (int i = 0; i < Friction::kLateralCount; ++i) {
    // Lateral keys do not follow their index all the way. Index 10 reads a10, 11 reads a111, 12
    // reads a112, 13 reads a12 and 14 reads a13, so everything after a112 is named two below its
    // place in the array.
    std::string key = Key('a', i);
    if (i == 11) key = "a111";
    else if (i == 12) key = "a112";
    else if (i == 13) key = "a12";
    else if (i == 14) key = "a13";
    (*data.a)[static_cast<size_t>(i)] = p.Number("PACEJKA", key, 0.0f);
  }
  // The longitudinal and aligning coefficients are named by their index, with no exceptions.
  for (int i = 0; i < Friction::kLongitudinalCount; ++i)
    (*data.b)[static_cast<size_t>(i)] = p.Number("PACEJKA", Key('b', i), 0.0f);
  for (int i = 0; i < Friction::kAligningCount; ++i)
    (*data.c)[static_cast<size_t>(i)] = p.Number("PACEJKA", Key('c', i), 0.0f);
  return data;
}

// The first argument is the axle's parser slot. The new file replaces the one held there and stays
// open after the coefficients are read.
Friction::FrictionData CarConfiguration::LoadTyreFile(std::unique_ptr<ConfigParser>& file, const std::string& name,
                                                      const char* axle) {
  file = OpenTyre(name);
  // A file that is not there is warned about but does not stop the load.
  if (file->Exist()) Log::Info(kTag, ": '", name, "' PAC89 Tire Data, loaded for ", axle, " wheels! ");
  else Check(*file);
  ConfigReader keys(file.get());
  Friction::FrictionData data = LoadPAC89Tire(keys);
  // A missing coefficient is 0 and can take the tyre's grip away: say which.
  if (file->Exist()) LogMissing("PACEJKA", {&keys});
  return data;
}

void CarConfiguration::LoadTires() {
  // Without a main file there is no tyre model to read, so the tyre data stays as it is.
  if (!parser) return;
  configData.front.useMF52 = main_.Int("WHEELS_FRONT", "TireModel", 0);
  configData.rear.useMF52 = main_.Int("WHEELS_REAR", "TireModel", 0);
  // A TireModel of 1 selects MF52 and needs no coefficient file. Any other value, including the
  // fallback of 0, loads the PAC89 file of that axle.
  if (configData.front.useMF52 != 1) configData.front.pac89Data = LoadTyreFile(fTirePAC89, sTireFront, "front");
  if (configData.rear.useMF52 != 1) configData.rear.pac89Data = LoadTyreFile(rTirePAC89, sTireRear, "rear");
  // TireModel is read after LoadWheelSection has reported its misses, so the two wheel sections
  // are reported once more here.
  LogMissing("WHEELS_FRONT", {&main_});
  LogMissing("WHEELS_REAR", {&main_});
}

void CarConfiguration::LoadTiresConfigration() {
  Car* c = car.get();
  if (!c) return;
  // Wheels are taken by position: 0 and 1 use the front axle's data, 2 and 3 the rear's. A car
  // with fewer wheels is handled as far as it goes, and wheels past the fourth are left alone.
  for (size_t i = 0; i < c->wheels.size() && i < 4; ++i) {
    const bool isFront = i < 2;
    const AxleData& a = isFront ? configData.front : configData.rear;
    CarWheel& w = *c->wheels[i];
    w.useMF52 = a.useMF52 == 1;
    // An MF52 wheel gets just its flag; its friction data is not touched.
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
    // Runs after a failed read as well, putting the tyre data configData holds at that point on
    // the wheels.
    LoadTiresConfigration();
  }
  // Cleared even when no main file was open. Nothing is lost then, because the first full load
  // reads the tyres itself.
  ReloadWheelsNow = false;
}

// Stores the new names and raises the flags; no file is opened here. The next Update refreshes the
// tyres from the main file still open, then loads and applies the new car's complete config.
void CarConfiguration::SwitchTo(const std::string& carType, const std::string& tireFront,
                                 const std::string& tireRear) {
  CarType = carType;
  sTireFront = tireFront;
  sTireRear = tireRear;
  hasConfiguration = false;
  ReloadConfigNow = true;
  ReloadWheelsNow = true;
}

// Asks for a full load at the next Update and, if a main file is open, reads the wheel sections
// into configData straight away. The car itself changes when that Update applies the config.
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
  // Does nothing without a complete load waiting or without a Car, so a second call after one load
  // has no effect.
  if (!loadConfiguration || !c) return;
  const ConfigData& d = configData;
  if (RigidBody* rb = c->rigidbody.get()) rb->mass = d.mass;
  c->CGHeight = d.cgHeight;
  c->CGRear = d.cgRear;
  c->CGRight = d.cgRight;
  // An all-zero inertia leaves inertiaRead false, and the car keeps the inertia it has.
  if (d.inertiaRead) c->inertia = d.inertia;

  c->upshiftGripThershold = d.autoUpshiftGripThreshold;
  c->downshiftGripThresh = d.autoDownshiftGripThreshold;
  c->useSimpleEngine = d.useSimpleEngine == 1;
  c->brakeBias = d.brakeBias;
  c->brakePressure = d.brakePressure;
  c->handbrakePressure = d.handBrakePressure;

  // Each kind of engine writes its own fields, and the other kind's fields on the car stay as they
  // were. The values common to both follow after the branches.
  if (d.useSimpleEngine == 1) {
    c->maxTorque = d.maxTorque;
    c->torqueRPM = d.torqueRPM;
    c->maxHP = d.maxHP;
    c->powerRPM = d.powerRPM;
    c->engineBrakingCoef = d.engineBrakingCoef;
    c->idleRPM = d.idleRPM;
  } else {
    c->torqueCurve = d.torqueCurveData;
    // Drawn anew each time a config is applied, so two cars with the same file can idle at
    // different speeds: bounds of 800 and 900 give a value between them.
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
  // Reverse goes in at index 0, so a forward gear's number is also its index. Ratios of -3.5 for
  // gear0, 3.6 for gear1 and 2.1 for gear2 give -3.5, 3.6, 2.1. If no gears were read, the final
  // drive is left alone together with the ratios.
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

  // Aerodynamics are optional: a car without the component gets the rest of the config.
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
    // Wings are matched by position, the first as front and the second as rear. A car with fewer
    // wings skips the data it has no place for.
    if (aero->wing.size() >= 1) wing(aero->wing[0], d.frontWing);
    if (aero->wing.size() >= 2) wing(aero->wing[1], d.rearWing);
  }

  // Toe, anti-roll and camber are separate arguments because they come from the shared SUSPENSION
  // section and are not part of the axle record.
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
    // The sign is turned on the way to the car: the fallback of 0.05 arrives as -0.05.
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
  // Gives the wheels the tyre model and coefficients that the full load has just read, in the same
  // step as the axle values.
  LoadTiresConfigration();
  // Marks the load as used up; the next one has to succeed before anything is written to the car
  // again.
  loadConfiguration = false;
}

}  // namespace velmora
