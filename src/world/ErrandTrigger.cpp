/*
 * Narrows contacts down to one tagged entry and passes control to the subclass's react(), whose
 * helpers use GM unchecked because it was tested here.
 */
#include "world/ErrandTrigger.h"

#include "director/GameManager.h"
#include "platform/physics/Collider.h"
#include "platform/Engine.h"

void ErrandTrigger::inspect(bc::FieldList& in) { in.ref("GM", GM); }

void ErrandTrigger::onTriggerEnter(bc::Collider& other) {
    if (!enabled() || !GM || gameObject().isPendingDestroy()) return;
    if (!other.gameObject().compareTag(tag_)) return;
    react();
}

void ErrandTrigger::joystickOff() { GM->joystick->setActive(false); }

void ErrandTrigger::removeSelf() { engine().destroy(&gameObject()); }
