/*
 * Chooses whom a person approaches when it starts, then walks it there frame by frame until it is
 * near enough. The trigger reaction is independent of the walking and touches only the stage's
 * bystander sets. Without a target the person neither moves nor turns.
 */
#include "characters/PersonStand1.h"

#include "characters/AvatarParts.h"
#include "director/GameManager.h"
#include "platform/Animator.h"
#include "platform/physics/Collider.h"
#include "platform/Engine.h"

namespace {
constexpr float kStandWithin = 1.0f;
constexpr float kWalkSpeed = 3.0f;
}  // namespace

void PersonStand1::inspect(bc::FieldList& in) {
    in.ref("anim", anim);
    in.ref("GM", GM);
    in.field("distance", distance);
    in.ref("target", target);
}

// Only in stages 3 and 8 do the figures named "ManA" and "WomanA" turn to
// the dealer and the partner.
void PersonStand1::start() {
    // The animator set in the scene stays in use when the figure has none of its own.
    if (bc::Animator* own = ownAnimator(&gameObject())) anim = own;
    if (!GM) return;
    setBools(anim, {{"sit", GM->Level == 0}});
    if (GM->Level != 3 && GM->Level != 8) return;
    if (gameObject().name() == "ManA")
        target = &GM->Dealer->transform();
    else if (gameObject().name() == "WomanA")
        target = &GM->partner()->transform();
}

void PersonStand1::update() {
    if (!target) return;
    distance = glm::distance(transform().position(), target->position());
    if (distance > kStandWithin) {
        setBools(anim, {{"walk", true}});
        // The step uses the facing left by the previous frame, and lookAt then corrects it for the
        // next one. At a frame time of 0.02 s the step is 3 * 0.02 = 0.06 m.
        transform().translate(transform().forward() * (kWalkSpeed * engine().deltaTime()));
        transform().lookAt(target->position());
    } else {
        transform().lookAt(target->position());
        setBools(anim, {{"walk", false}});
    }
}

void PersonStand1::onTriggerEnter(bc::Collider& other) {
    if (!enabled() || !GM || !other.gameObject().compareTag("gway")) return;
    // A pno of 1 picks set 6. A negative sum would become a huge unsigned index and fail the size
    // test below, just as a list that is too short does.
    const auto set = static_cast<std::size_t>(GM->pno + 5);
    if (set < GM->otherPLayers.size() && GM->otherPLayers[set]) GM->otherPLayers[set]->setActive(false);
    if (bc::GameObject* child4 = GM->stageRoot()->child(4)) child4->setActive(true);
}
