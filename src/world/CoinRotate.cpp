#include "world/CoinRotate.h"

#include "platform/Engine.h"

void CoinRotate::update() {
    const float degrees = speed2 * engine().deltaTime();
    // About the parent's upright axis, not the coin's own: a coin stood on
    // its edge has its own axis level, and would only turn in its plane.
    transform().setLocalRotation(bc::quatFromEuler({0, degrees, 0}) * transform().localRotation());
}
