#pragma once
#include "platform/Math.h"

namespace bc {

// The Euler degrees the driver's `rot` answers for a rotation, one triple
// per rotation: [pitch, yaw, roll], the rotation being yaw about the world's
// vertical, then pitch about the object's own x axis, then roll about its
// own z axis (R = Ry · Rx · Rz; a positive pitch tips the forward axis
// down). Pitch is in [−90, 90], yaw in [0, 360), roll in (−180, 180]; when
// the pitch is ±90 the roll reads 0 and the yaw takes the whole turn.
// Computed in double from the rotation matrix with atan2 throughout, so no
// angle loses precision near a quarter turn; a yaw or roll within 0.0001°
// of the end of its range reads as the other end (0, 180).
Vec3 canonicalEuler(const Quat& rotation);

}  // namespace bc
