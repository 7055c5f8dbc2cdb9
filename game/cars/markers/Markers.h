#pragma once
#include "engine/core/Component.h"

namespace velmora {

// Empty components that mark a car's parts and the surfaces its tyres and ground checks read;
// the scenes find them by type.

// Marks a car's driving-distance sensor.
class CarDrivingSensor_Ref : public Component {};

// Marks a car object.
class CarObject_Ref : public Component {};

// Marks a car's driver model, which the switchboard shows and hides.
class Car_Driver : public Component {};

// The camera anchor on the player's car, at the follow height; the tilt-horizon option rolls it.
class PlayerCam_Ref : public Component {};

// Marks the holder of the customisation components of a car owned on this device.
class Customizations_Ref : public Component {};

// Marks the holder of the twins that show a remote player's customisation on a car.
class Customizations_Clone_Ref : public Component {};

// Marks a collider's surface as asphalt for the tyres' ground effects.
class AsphaltRef : public Component {};

// Marks a collider's surface as sand or dirt for the tyres' ground effects.
class DirtRef : public Component {};

// Marks ground on which the car's driven distance counts.
class GroundRef : public Component {};

// Marks a painted part of a car body; its object name is the part's tag in the stored paint.
class Body_Ref : public Component {};

// Marks the other, unpainted parts of a car body.
class Parts_Ref : public Component {};

}  // namespace velmora
