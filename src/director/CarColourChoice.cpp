/*
 * Reads the registered choice anew on each call, keeping no copy.
 */
#include "director/CarColourChoice.h"

#include "platform/Engine.h"

int chosenCarColour(const bc::Engine& engine) {
    const CarColourChoice* choice = engine.service<CarColourChoice>();
    return choice ? choice->carColor() : 0;
}
