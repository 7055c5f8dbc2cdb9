/*
 * Joins the tuning fields shared through TuningFields with those that only this record has, and
 * names both in a single field list. NewStockPerformanceData holds one by value, TuningSteps can
 * write the shared part through the base type, and TuningRanges::Check walks the field list to
 * bound the numbers. The initial values matter there too: Check builds a fresh record and takes
 * its value for a float that is not finite.
 */
#pragma once
#include <glm/glm.hpp>

#include <vector>

#include "engine/reflect/GlmCodecs.h"
#include "engine/reflect/Record.h"
#include "game/cars/physics/Drive.h"
#include "game/cars/profiles/TuningFields.h"

namespace velmora {

// A car's stock (or race-build) tuning as one record, written onto the simulation after spawn.
// Fields listed as carried are kept for the rating, the specs panel and the other readers only.
struct StockPerformanceProfile : TuningFields {
  bool isLaunchControlEnable = false;
  // Zero lies below the 300 to 5000 range, so a record that leaves this unset comes out of
  // TuningRanges::Check with 300.
  float CarWeight = 0;
  // The type needs its namespace here because the inherited member Drive hides the name. CarDrive
  // and that member are separate values, and Check tests each.
  velmora::Drive CarDrive = velmora::Drive::FWD;
  float AWDSplit = 0;
  float AWDSplitMultiplier = 1;
  // These serve as fallbacks as well: a NaN InertiaY becomes 11500 in Check.
  float InertiaX = 6350, InertiaY = 11500, InertiaZ = 1200;
  int TractionMultipliers = 0;
  float OvalAdjustment = 0.635f;
  float ClutchInertia = 0.15f;
  float ClutchCapacity = 0;
  float TimeTo_Clutch = 0.225f, TimeTo_DeClutch = 0.1f;
  float FrontWheelsMass = 0, RearWheelsMass = 0;
  float FrontWheels_BumpTravel = 0.0125f, RearWheels_BumpTravel = 0.0125f;
  // Rebound travel is negative, with a range of -0.6 to -0.05, so a zero or positive value is
  // pulled to -0.05.
  float FrontWheels_ReboundTravel = -0.2f, RearWheels_ReboundTravel = -0.25f;
  float FrontBumpStopDamper = 1050, FrontBumpStageII = 0.1f, FrontReboundStageII = 0.1f;
  float RearBumpStopDamper = 1050, RearBumpStageII = 0.1f, RearReboundStageII = 0.1f;
  float RideFrontAntirollsK = 60000, RideRearAntirollsK = 15000;
  float FrontDamperOscillation = 0, RearDamperOscillation = 0.1f;
  float FrontSlowBump = 4000, FrontFastBump = 2000, FrontSlowRebound = 8000, FrontFastRebound = 4000;
  float RearSlowBump = 4000, RearFastBump = 2000, RearSlowRebound = 7000, RearFastRebound = 3500;
  float SteerAngle = 0;
  float SteeringSpeedSensitivity = 0.25f;
  float SteeringSensitivity = 0.25f, SteeringTime = 0.675f, SteeringReleaseTime = 0.625f,
        SteeringLockAssistant = 0.5f;

  // Inherited fields have to be named here too, since Check sees only what is listed. GearRatios
  // starts empty and CheckGears wants at least two entries, so a default-built record is not
  // usable until its ratios are filled in.
  VELMORA_FIELDS(StockPerformanceProfile, CameraOffset, isLaunchControlEnable, CarWeight, Weight, HorsePower, Torque,
                 RPM, PowerRPM, TorqueRPM, StallRPM, TorqueScale, CGHeight, CGRearWeight, Drive, CarDrive, AWDSplit,
                 AWDSplitMultiplier, InertiaX, InertiaY, InertiaZ, TurboSpoolUp, TurboSpoolDn, TurboMaxBoost,
                 TurboReferenceRPM, TCS, ABS, TractionMultipliers, GearRatios, FinalDriveRatio, ShiftUpRate,
                 OvalAdjustment, ClutchInertia, ClutchCapacity, TimeTo_Clutch, TimeTo_DeClutch, fwCord, fwSpan,
                 fwAngle, fwAngleOffset, fwDrag, fwLift, fwCenter, rwCord, rwSpan, rwAngle, rwAngleOffset, rwDrag,
                 rwLift, rwCenter, DifferentialPower, DifferentialCoast, BackfireFactor, BrakeBais, BrakePressure,
                 HandbrakePressure, FrontWheelsMass, RearWheelsMass, Ackerman, FrontWheelsRadius, RearWheelsRadius,
                 FrontWheelsCambers, RearWheelsCambers, FrontWheels_BumpTravel, RearWheels_BumpTravel,
                 FrontWheels_ReboundTravel, RearWheels_ReboundTravel, FrontBumpStopDamper, FrontBumpStageII,
                 FrontReboundStageII, RearBumpStopDamper, RearBumpStageII, RearReboundStageII, RideFrontAntirollsK,
                 RideRearAntirollsK, RideFrontSprings, RideRearSprings, RideFrontHeight, RideRearHeight,
                 FrontDamperOscillation, RearDamperOscillation, FrontSlowBump, FrontFastBump, FrontSlowRebound,
                 FrontFastRebound, RearSlowBump, RearFastBump, RearSlowRebound, RearFastRebound, FrontWheelsBrakes,
                 RearWheelsBrakes, FrontWheelsGrip, RearWheelsGrip, SteerAngle, SteeringSpeedSensitivity,
                 SteeringSensitivity, SteeringTime, SteeringReleaseTime, SteeringLockAssistant, SteerSpeedAssist)
};

}  // namespace velmora
