#pragma once
// Where the places of the story lie, and the spots in them that several
// stages share. Coordinates are metres, +X east, +Z north, y up.
//
//   A  the old home on its street (the street runs east-west at z -10)
//   B  the park across the street, south of A
//   C  the dealer's office block downtown, due east of D; its upper floor
//      (the lift lobby and his own office) is at y 6
//   D  the house that becomes the new home; its front door faces east
//   E  the shopping centre
//   F  the other house of the last tour
//
// An avenue runs north from A's street at x 30 to the boulevard at z 90,
// which runs east-west past D, C and E.
#include "content/StageTable.h"

namespace bc::content::places {

inline constexpr Vec3 kA{0, 0, 0};
inline constexpr Vec3 kB{0, 0, -45};
inline constexpr Vec3 kC{160, 0, 100};
inline constexpr Vec3 kD{70, 0, 100};
inline constexpr Vec3 kE{-80, 0, 120};
inline constexpr Vec3 kF{-110, 0, -110};
inline constexpr float kUpperFloor = 6;  // C's upper floor

// A point of a place, given from its origin.
inline Vec3 A(float x, float z, float y = 0) { return kA + Vec3(x, y, z); }
inline Vec3 B(float x, float z, float y = 0) { return kB + Vec3(x, y, z); }
inline Vec3 C(float x, float z, float y = 0) { return kC + Vec3(x, y, z); }
inline Vec3 Cup(float x, float z) { return kC + Vec3(x, kUpperFloor, z); }
inline Vec3 D(float x, float z, float y = 0) { return kD + Vec3(x, y, z); }
inline Vec3 E(float x, float z, float y = 0) { return kE + Vec3(x, y, z); }
inline Vec3 F(float x, float z, float y = 0) { return kF + Vec3(x, y, z); }
// A point on the roads between the places.
inline Vec3 road(float x, float z, float y = 0) { return {x, y, z}; }

// Headings.
inline constexpr float kNorth = 0, kEast = 90, kSouth = 180, kWest = 270;

// Spots several stages use.
inline Pose aFrontDoor() { return {A(0.6f, 2.5f), kSouth}; }        // on the porch, facing the garden
inline Pose aFollowPoint() { return {A(0.6f, 4.0f), kSouth}; }      // 1.5 m behind it
inline Pose aKerbCar() { return {A(-6, -8), kEast}; }               // the kerb bay on A's street
inline Pose aLeftBay() { return {A(9.5f, -1), kSouth}; }            // car 0's own place
inline Pose aRightBay() { return {A(12.5f, -1), kSouth}; }
inline Pose aInside() { return {A(-4, 10), kNorth}; }               // the adults wait indoors
inline Pose cUpstairsDesk() { return {Cup(0, 14.5f), kSouth}; }    // the dealer behind his own desk
inline Pose dKerbCar() { return {D(6, 4), kNorth}; }                // on D's street
inline Pose dFrontDoor() { return {D(1.5f, 0), kEast}; }           // outside D's front door
inline Pose dGate() { return {D(4, -1.5f), kWest}; }

}  // namespace bc::content::places
