/*
 * Keeps a single shared arrow, claimed in awake and released in onDestroy, and turns it towards
 * its target.
 */
#include "world/ArrowDirection.h"

#include "platform/Engine.h"

ArrowDirection* ArrowDirection::instance = nullptr;

void ArrowDirection::inspect(bc::FieldList& in) { in.ref("target", target); }

void ArrowDirection::awake() {
    // A holder that is already being destroyed does not block its successor.
    if (instance && instance != this && !instance->isDestroyed() && !instance->isPendingDestroy()) {
        engine().destroy(&gameObject());
        return;
    }
    instance = this;
}

void ArrowDirection::onDestroy() {
    // A rejected copy must not clear the real holder's entry.
    if (instance == this) instance = nullptr;
}

bool ArrowDirection::hasLiveTarget() const { return target && !target->gameObject().isDestroyed(); }

void ArrowDirection::update() {
    if (hasLiveTarget()) transform().lookAt(target->position());
}
