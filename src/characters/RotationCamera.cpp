/*
 * Places a camera beside `playerCar` and swings it round the car's current position. At 30 degrees
 * per second a full circle takes 12 seconds; scaling by deltaTime keeps that pace independent of
 * the frame rate.
 */
#include "characters/RotationCamera.h"

#include "characters/CameraMotion.h"
#include "platform/Engine.h"

void RotationCamera::inspect(bc::FieldList& in) { in.ref("playerCar", playerCar); }

void RotationCamera::start() {
    if (playerCar) transform().setPosition(playerCar->position() + bc::Vec3(-3, 3, -3));
}

void RotationCamera::update() {
    if (!playerCar) return;
    bc::Vec3 car = playerCar->position();
    transform().lookAt(car);
    orbitAbout(transform(), car, 30.0f * engine().deltaTime());
}
