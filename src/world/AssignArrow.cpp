/*
 * Makes its own object the shared arrow's target, but never revives an arrow whose target is gone.
 */
#include "world/AssignArrow.h"

#include "platform/Engine.h"
#include "world/ArrowDirection.h"

void AssignArrow::update() {
    ArrowDirection* arrow = ArrowDirection::instance;
    if (arrow && arrow->hasLiveTarget()) arrow->target = &transform();
}
