/*
 * Spins the coin about its own y axis, scaled by frame time: at speed 160 a 0.02 s frame turns it
 * 3.2 degrees.
 */
#include "world/CoinRotate.h"

#include "platform/Engine.h"

void CoinRotate::update() {
    const float degrees = speed2 * engine().deltaTime();
    transform().setLocalRotation(transform().localRotation() * bc::quatFromEuler({0, degrees, 0}));
}
