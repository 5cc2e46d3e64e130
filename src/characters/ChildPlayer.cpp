/*
 * Reacts to the goals the child walks into. A plain checkpoint advances the list at once, while
 * the final one pins the child to the goal and hands over to a timed sequence that ends by raising
 * the director's Success flag. Both paths use up the goal, and both work through GM, which must be
 * set before the first contact.
 */
#include "characters/ChildPlayer.h"

#include "director/GameManager.h"
#include "director/ScriptLinks.h"
#include "platform/Animator.h"
#include "platform/CharacterMotor.h"
#include "platform/CharacterUserInput.h"
#include "platform/physics/Collider.h"
#include "platform/Engine.h"
#include "platform/ui/Text.h"
#include "story/CustomCutScene.h"
#include "director/CheckpointList.h"

const std::string ChildPlayer::complaint = "Child: Mom playing area of this house is too small I cannot play here.";

void ChildPlayer::inspect(bc::FieldList& in) { in.ref("GM", GM); }

const bc::OperationTable& ChildPlayer::operations() const {
    static const auto table = bc::makeOperations<ChildPlayer>({
        {"Talking", &ChildPlayer::Talking},
    });
    return table;
}

void ChildPlayer::onTriggerEnter(bc::Collider& other) {
    bc::GameObject& goal = other.gameObject();
    // A goal already used this frame is on its way out.
    if (goal.isPendingDestroy()) return;
    if (goal.compareTag("checkPoint"))
        reachCheckpoint(goal);
    else if (goal.compareTag("finalCheckPoint"))
        reachFinalCheckpoint(goal);
}

void ChildPlayer::reachCheckpoint(bc::GameObject& checkpoint) {
    advanceCheckpointList(*GM);
    consumeGoal(checkpoint);
}

void ChildPlayer::reachFinalCheckpoint(bc::GameObject& checkpoint) {
    GM->GUIOF();
    // The pose is copied while the goal is still there; consumeGoal comes last.
    transform().setPosition(checkpoint.transform().position());
    transform().setRotation(checkpoint.transform().rotation());
    // With input and motor off, the child stays on its spot while the line is shown. Nothing in
    // this class switches them on again.
    if (auto* input = GM->child->getComponent<bc::CharacterUserInput>()) input->setEnabled(false);
    if (auto* motor = GM->child->getComponent<bc::CharacterMotor>()) motor->setEnabled(false);
    startSequence(Talking());
    consumeGoal(checkpoint);
}

bc::Sequence ChildPlayer::Talking() {
    co_await bc::nextFrame();
    GM->joystick->setActive(false);
    bc::Animator* anim = animatorOn(GM->child);
    if (anim) {
        anim->setBool("Pick", true);
        anim->setFloat("Take", 0.6f);
    }
    // The animator and the panel are tested separately, so a scene lacking either one still waits
    // the full 3.5 seconds and reaches Success.
    bc::GameObject* panel = textPanel();
    if (panel) {
        if (bc::GameObject* label = panel->child(0))
            if (auto* text = label->getComponent<bc::Text>()) text->setText(complaint);
        panel->setActive(true);
    }
    co_await bc::wait(3.5);

    if (panel) panel->setActive(false);
    if (anim) {
        anim->setBool("Pick", false);
        anim->setFloat("Take", 0);
        // The input component is off by now, so the walking values are zeroed here along with the
        // pose.
        anim->setFloat("Turn", 0);
        anim->setFloat("Forward", 0);
    }
    GM->Success = true;
}

// Borrows the panel from the CustomCutScene beside the director; when there is none it logs a
// warning and returns null, and Talking goes on without text.
bc::GameObject* ChildPlayer::textPanel() const {
    auto* cut = GM->gameObject().getComponent<CustomCutScene>();
    if (!cut || !cut->TextPanel) {
        engine().log().warning("ChildPlayer: the director's object has no CustomCutScene.TextPanel for the child's line");
        return nullptr;
    }
    return cut->TextPanel;
}
