#pragma once

namespace bc {

// How the player steers a car on a phone: on-screen buttons, tilting the
// phone, or an on-screen steering wheel. Headless, all three read the
// stick the front-end or the driver feeds.
enum class MobileControllerType { Touch = 0, Tilt = 1, SteeringWheel = 2 };

}  // namespace bc
