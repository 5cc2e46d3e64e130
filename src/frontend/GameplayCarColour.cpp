/*
 * Reads the static on each call, needing no live selection screen.
 */
#include "frontend/GameplayCarColour.h"

#include "frontend/Gameplay.h"

int GameplayCarColour::carColor() const { return Gameplay::carColor; }
