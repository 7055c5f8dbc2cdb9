/*
 * Holds the values of one drift build as plain data with defaults, adding its own fields to those
 * inherited from TuningFields. DriftingCar_PerformanceData keeps a copy, range-checks it and
 * writes it to the car, its wheels and its controller. The record does no work of its own.
 */
#pragma once
#include <glm/glm.hpp>

#include <vector>

#include "engine/reflect/GlmCodecs.h"
#include "engine/reflect/Record.h"
#include "game/cars/physics/Drive.h"
#include "game/cars/profiles/TuningFields.h"

namespace velmora {

// A car's drift-build tuning, shaped like the stock record with toe, friction torque and a
// wheel-track offset of its own; the fields it carries but does not apply stay with the readers.
struct DriftPerformanceProfile : TuningFields {
  // useDriftGearbox decides whether GearRatios and FinalDriveRatio reach the car; when false, the
  // drift setup leaves the car's present gears in place.
  bool isDriftingCar = false, useDriftGearbox = false, isHajwalah = false;
  // Overwritten with Weight each time the drift setup is applied, so a value entered here does not
  // survive it.
  float CarWeight = 0;
  float AWDSplit = 0;
  float AWDSplitMultiplier = 1;
  float BaseInertiaX = 6350, BaseInertiaY = 11500, BaseInertiaZ = 1200;
  float OvalAdjustment = 0.635f;
  float ClutchInertia = 0.15f, ClutchCapacity = 0;
  float TimeTo_Clutch = 0.2f, TimeTo_DeClutch = 0.2f;
  // Added to the local x of right wheel parts and subtracted from that of left ones: 0.02 widens
  // the track by 0.04 in total.
  float WheelsPositionOffset = 0;
  float FrontWheelsMass = 0, RearWheelsMass = 0;
  float FrontWheelsToe = 0, RearWheelsToe = 0;
  float FrontWheelsReboundTravel = -0.2f, RearWheelsReboundTravel = -0.25f;
  float BumpStopDamper = 100000, BumpStage_II = 10, ReboundStage_II = 10;
  float FrontWheelsSlowRebound = 0, RearWheelsSlowRebound = 0;
  float RideFrontAntirolls_K = 45000, RideRearAntirolls_K = 15000;
  float FrontWheelsFriction = 0, RearWheelsFriction = 0;
  // Becomes the front wheels' maxSteer, while the steering fields below go to the CarController.
  float SteerAngle = 0;
  float SteeringSpeedSensitivity = 0.25f;
  float SteeringSensitivity = 0.25f, SteeringTime = 0.675f, SteeringReleaseTime = 0.625f,
        SteeringLockAssistant = 0.5f;

  // Inherited members are named beside the record's own because the macro sees only the names
  // passed to it.
  VELMORA_FIELDS(DriftPerformanceProfile, CameraOffset, isDriftingCar, useDriftGearbox, isHajwalah, CarWeight, Weight,
                 HorsePower, Torque, RPM, PowerRPM, TorqueRPM, StallRPM, TorqueScale, CGHeight, CGRearWeight, Drive,
                 AWDSplit, AWDSplitMultiplier, BaseInertiaX, BaseInertiaY, BaseInertiaZ, TurboSpoolUp, TurboSpoolDn,
                 TurboMaxBoost, TurboReferenceRPM, TCS, ABS, GearRatios, FinalDriveRatio, ShiftUpRate,
                 OvalAdjustment, ClutchInertia, ClutchCapacity, TimeTo_Clutch, TimeTo_DeClutch, fwCord, fwSpan,
                 fwAngle, fwAngleOffset, fwDrag, fwLift, fwCenter, rwCord, rwSpan, rwAngle, rwAngleOffset, rwDrag,
                 rwLift, rwCenter, DifferentialPower, DifferentialCoast, BackfireFactor, BrakeBais, BrakePressure,
                 HandbrakePressure, WheelsPositionOffset, FrontWheelsMass, RearWheelsMass, Ackerman,
                 FrontWheelsRadius, RearWheelsRadius, FrontWheelsCambers, RearWheelsCambers, FrontWheelsToe,
                 RearWheelsToe, FrontWheelsReboundTravel, RearWheelsReboundTravel, BumpStopDamper, BumpStage_II,
                 ReboundStage_II, FrontWheelsSlowRebound, RearWheelsSlowRebound, RideFrontAntirolls_K,
                 RideRearAntirolls_K, RideFrontSprings, RideRearSprings, RideFrontHeight, RideRearHeight,
                 FrontWheelsBrakes, RearWheelsBrakes, FrontWheelsGrip, RearWheelsGrip, FrontWheelsFriction,
                 RearWheelsFriction, SteerAngle, SteeringSpeedSensitivity, SteeringSensitivity, SteeringTime,
                 SteeringReleaseTime, SteeringLockAssistant, SteerSpeedAssist)
};

}  // namespace velmora
