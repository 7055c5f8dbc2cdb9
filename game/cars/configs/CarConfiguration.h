/*
 * Holds one car's settings as plain data between the ini files they come from and the car they are
 * applied to. ConfigData is the shared state: it nests one AxleData per axle and one WingData per
 * wing, and the private load methods are split along the same lines as the sections. The file
 * objects are owned here, while the ConfigReader members are the route by which the main, engine
 * and gearbox values are read. Reloading and switching are requests kept in members, so the work
 * can wait for a later frame.
 */
#pragma once
#include <glm/glm.hpp>

#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Record.h"
#include "game/cars/configs/ConfigParser.h"
#include "game/cars/configs/ConfigReader.h"
#include "game/cars/physics/Drive.h"
#include "game/cars/physics/Friction.h"

namespace velmora {

// Forward declarations are enough here because the class only names these types inside Ref.
class Car;
class CarAeroDynamics;

// Reads a car's ini config files (main, engine, gearbox, two tyre files) and writes them onto
// the car's body, its simulation, its axle records, its wings and its tyres; reloads on request.
class CarConfiguration : public Component {
 public:
  // What one axle's [WHEELS_*] and [SUSPENSION_*] sections and brake torque hold.
  struct AxleData {
    float mass = 20.0f, spinInertia = 1.5f, radius = 0.3f, rollingCoeff = 0.02f, grip = 1.0f;
    // Many settings come as a trio: a range, the setting chosen within it, and the resulting value
    // in the units the car uses. Here these are steerLockRange, steerLockSetting and steerLock;
    // keep all three together when adding another.
    glm::vec3 steerLockRange{0.0f};
    float steerLockSetting = 0.0f, steerLock = 0.0f;
    glm::vec3 ackermanRange{0.0f};
    float ackermanSetting = 0.0f, ackerman = 0.0f;
    int useMF52 = 0;
    float bumpTravel = 0.0f, reboundTravel = 0.0f, bumpStopSpring = 150000.0f, bumpStopDamper = 0.05f;
    float bumpStage2 = 0.0f, reboundStage2 = 0.05f, damperOscillation = 0.0f;
    glm::vec3 packerRange{0.0f}, springRateRange{0.0f}, rideHeightRange{0.0f}, slowBumpRange{0.0f},
        fastBumpRange{0.0f}, slowReboundRange{0.0f}, fastReboundRange{0.0f};
    float packerSetting = 0.0f, springRateSetting = 0.0f, rideHeightSetting = 0.0f, slowBumpSetting = 0.0f,
          fastBumpSetting = 0.0f, slowReboundSetting = 0.0f, fastReboundsetting = 0.0f;
    float packer = 0.0f, springRate = 0.0f, rideHeight = 0.0f, slowBump = 0.0f, fastBump = 0.0f,
          slowRebound = 0.0f, fastRebound = 0.0f;
    float brakeTorque = 0.0f;
    // Held by value, so the front and rear axles each have their own friction data and changing
    // one leaves the other alone.
    Friction::FrictionData pac89Data;
  };

  // What one [*WING] section holds.
  struct WingData {
    float span = 1.0f, cord = 1.0f, drag = 0.0f, lift = 0.0f, angle = 0.0f, angleOffset = 1.0f;
    glm::vec3 center{0.0f};
  };

  // Every scalar and vector has an initialiser, so a fresh ConfigData is fully defined before any
  // file is read. A new field needs one too, or it would start with an indeterminate value.
  struct ConfigData {
    std::string name = "New _Car";
    float mass = 1000.0f, cgHeight = 0.1f, cgRear = 0.5f, cgRight = 0.5f;
    glm::vec3 inertia{0.0f};
    // A zero vector is also what ConfigParser::GetV3FSetting returns for a missing key, so inertia
    // alone cannot show whether it was read; this flag can.
    bool inertiaRead = false;
    float steeringFFBMult = 1.0f, autoUpshiftGripThreshold = 0.6f, autoDownshiftGripThreshold = 0.6f;
    glm::vec3 rearBrakeRange{0.0f}, brakePressureRange{0.0f}, handBrakePressureRange{0.0f};
    float rearBrakeSetting = 0.0f, brakePressureSetting = 0.0f, handBrakePressureSetting = 0.0f;
    float brakeBias = 0.0f, brakePressure = 0.0f, handBrakePressure = 0.0f;
    int useSimpleEngine = 0;
    std::string torqueCurve = "New Engine";
    // Starts empty, unlike the scalar engine values below, so check its size before indexing it.
    std::vector<glm::vec3> torqueCurveData;
    float idleThrottlePos = 0.5f, stallRPM = 300.0f, startRPM = 2000.0f, idleRPM = 800.0f, limitRPM = 7000.0f;
    float maxTorque = 441.0f, torqueRPM = 3100.0f, maxHP = 320.5f, powerRPM = 5600.0f;
    float engineInertia = 0.18f, engineBrakingCoef = 0.5f;
    glm::vec2 idleRPMLogic{0.0f};
    glm::vec3 engineRevLimitRange{0.0f};
    float engineRevLimitSetting = 0.0f, limitRPMlogic = 100.0f;
    float torqueScale = 1.0f;
    glm::vec3 engineOrientation{0.0f};
    float spoolUp = 0.0f, spoolDn = 0.0f, maxBoost = 0.0f, wastegate = 0.0f, referenceRpm = 3000.0f,
          maxTurboRpm = 22000.0f, turboEfficiency = 1.0f;
    int useSimpleDriveline = 0;
    float autoClutchRPM = 2000.0f, shiftUpRPM = 5500.0f, shiftDownRPM = 3200.0f, shiftTime = 0.2f,
          shiftUpRate = 0.9f, shiftDownRateHighGear = 0.8f, shiftDownRateLowGear = 0.7f, ovalAdjustment = 0.6f,
          declutchDelay = 0.1f, clutchDelay = 0.1f, clutchInertia = 0.1f, clutchTorque = 600.0f,
          drivelineInertia = 0.0f;
    // Optional, so that no gear file named stays distinct from a name that is an empty string.
    std::optional<std::string> gearFile;
    bool gearsRead = false;
    // Forward ratios vary in number, hence the vector; reverse and final drive are single values
    // kept apart from it.
    std::vector<float> gearRatios;
    float reverseGearRatio = 0.0f, finalDriveRatio = 4.1f;
    Drive wheelDrive = Drive::RWD;
    glm::vec3 rearSplitRange{0.0f};
    float rearSplitSetting = 0.0f, powerSplit = 0.0f;
    glm::vec3 diffPump4WDEffect{0.0f}, diffPower4WDEffect{0.0f}, diffCoast4WDEffect{0.0f}, diffPreload4WDEffect{0.0f};
    glm::vec3 diffPumpRange{0.0f}, diffPowerRatioRange{0.0f}, diffCoastRatioRange{0.0f}, diffPreloadRange{0.0f};
    float diffPumpSetting = 0.0f, diffPumpTorque = 0.0f, diffPowerRatioSetting = 0.0f, diffPower = 0.0f,
          diffCoastRatioSetting = 0.0f, diffCoast = 0.0f, diffPreloadSetting = 0.0f, diffPreload = 0.0f;
    float airDensity = 1.45f, baseDrag = 0.3f, downForce = 0.0f, frontalArea = 1.0f;
    WingData frontWing, rearWing;
    glm::vec3 frontAntiSwayRange{0.0f}, rearAntiSwayRange{0.0f}, frontToeInRange{0.0f}, rearToeInRange{0.0f},
        frontCamberRange{0.0f}, rearCamberRange{0.0f}, leftCasterRange{0.0f}, rightCasterRange{0.0f};
    float frontAntiSwaySetting = 0.0f, rearAntiSwaySetting = 0.0f, frontToeInSetting = 0.0f,
          rearToeInSetting = 0.0f, frontCamberSetting = 0.0f, rearCamberSetting = 0.0f,
          leftCasterSetting = 0.0f, rightCasterSetting = 0.0f;
    float frontAntiSway = 0.0f, rearAntiSway = 0.0f, frontToeIn = 0.0f, rearToeIn = 0.0f, frontCamber = 0.0f,
          rearCamber = 0.0f, leftCaster = 0.0f, rightCaster = 0.0f;
    // Two separate copies of the same layout, which lets one section loader fill either axle
    // through a reference.
    AxleData front, rear;
  };

  // The ConfigParser constructor joins the data path and the ini path without adding a separator,
  // so the leading slash matters for a path that is passed on to it.
  std::string CarStaticPath = "/CarsConfig";
  std::string CarType = "Racing";
  std::string TiresStaticPath = "/CarsConfig/TiresConfigs";
  std::string tireMF52Dir = "TiresMF52";
  std::string sTireFront = "FSRFront 2";
  std::string sTireRear = "FSRRear 2";
  Ref<Car> car;
  Ref<CarAeroDynamics> aerodynamics;
  ConfigData configData;
  // Owned by this component and null until a file object is assigned, so test a pointer before
  // using it.
  std::unique_ptr<ConfigParser> parser, pEngine, pGearbox, fTirePAC89, rTirePAC89;
  bool loadConfiguration = false;
  bool hasConfiguration = false;
  // The two reload requests are separate flags, which lets the wheels be reloaded without asking
  // for the whole configuration.
  bool ReloadConfigNow = false;
  bool ReloadWheelsNow = false;

  // Only the five strings named here are listed as fields; tireMF52Dir, configData and the flags
  // are not. A new member stays out until it is added to this list.
  VELMORA_FIELDS(CarConfiguration, CarStaticPath, CarType, TiresStaticPath, sTireFront, sTireRear)

  void Update() override;
  void ReloadConfiguration();
  void ApplyConfiguration();
  bool Check(const ConfigParser& p) const;
  // Yields two numbers at once: one as the return value and one through clamped, which must refer
  // to a live float.
  float SetRange(const std::string& section, const std::string& setting, const glm::vec3& range, float& clamped);
  void Reload();
  void ReloadWheels();
  // Asks for another config set and its tyres: read and applied on the next frame.
  void SwitchTo(const std::string& carType, const std::string& tireFront, const std::string& tireRear);
  void LoadTires();
  void LoadTiresConfigration();
  // Static, so it cannot touch configData; the caller has to store the returned data on the right
  // axle.
  static Friction::FrictionData LoadPAC89Tire(ConfigReader& p);

 private:
  void LoadGeneral();
  void LoadControls();
  void LoadEngine();
  void LoadTurbo(ConfigReader& p);
  void LoadDriveline();
  void LoadGearbox();
  void LoadAerodynamics();
  // The section's keys are its prefix ("FW", "RW") and the field's name.
  void LoadWing(const std::string& section, const std::string& prefix, WingData& wing);
  void LoadSuspension();
  void LoadWheels();
  // The caller pairs the section with the axle; passing the wrong reference would overwrite the
  // other axle's values.
  void LoadWheelSection(const std::string& section, AxleData& axle);
  void LoadSuspensionSection(const std::string& section, AxleData& axle);
  void LoadBrakes();
  void SectionOk(const std::string& section, std::initializer_list<ConfigReader*> files) const;
  void LogMissing(const std::string& section, std::initializer_list<ConfigReader*> files) const;
  static bool HoldsCarSettings(const ConfigParser& p);
  // Takes the owning pointer by reference, so the method can replace the file the component holds
  // as well as return the data read from it.
  Friction::FrictionData LoadTyreFile(std::unique_ptr<ConfigParser>& file, const std::string& name, const char* axle);
  // Ownership of the opened file passes to the caller; being const, this method cannot store it in
  // a member itself.
  std::unique_ptr<ConfigParser> Open(const std::string& iniPath) const;
  std::unique_ptr<ConfigParser> OpenTyre(const std::string& name) const;

  // Every value of the main, engine and gearbox files is read through these, checked.
  ConfigReader main_, engineFile_, gearFile_;
};

}  // namespace velmora
