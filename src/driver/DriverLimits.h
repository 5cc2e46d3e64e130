#pragma once
#include <cstdint>

namespace bc {

// The driver runs headless frames of exactly 1/60 s.
inline constexpr double kFramesPerSecond = 60.0;

// One command runs at most an hour of play: a typo such as `frames 10000000`
// is refused instead of keeping the driver busy for hours.
inline constexpr double kMaxSeconds = 3600.0;
inline constexpr std::int64_t kMaxFrames = 216000;

// The reference screen touches are given in.
inline constexpr double kScreenWidth = 1280.0;
inline constexpr double kScreenHeight = 720.0;

}  // namespace bc
