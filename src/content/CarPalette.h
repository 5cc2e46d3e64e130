#pragma once
// The two family cars' three colours each, by car and colour number: the
// selection screen shows and sells them, and the game scene paints the
// player's car with the one chosen. Both scenes take them from here so the
// car drives in the colour it was bought in.
#include <array>

#include "platform/Math.h"

namespace bc {

inline constexpr int kCarCount = 2;
inline constexpr int kCarColourCount = 3;

inline constexpr std::array<std::array<Color, kCarColourCount>, kCarCount> kCarPalette{{
    {{{0.85f, 0.12f, 0.12f, 1}, {0.15f, 0.35f, 0.85f, 1}, {0.95f, 0.95f, 0.95f, 1}}},  // car 0: red, blue, white
    {{{0.1f, 0.1f, 0.12f, 1}, {0.95f, 0.75f, 0.1f, 1}, {0.2f, 0.6f, 0.3f, 1}}},       // car 1: black, yellow, green
}};

}  // namespace bc
