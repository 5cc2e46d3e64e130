/*
 * Chooses a finish reaction from GM->Level when the tagged avatar enters. Stage 2 goes through
 * look() straight to wait_secondLevel(), while the paying stages other than 6 go through wait2()
 * and look() to wait_thirdLevel(). Both paths end in succeed(), which reports the success and
 * destroys the line. Stages 1 and 6 place the avatar and destroy the line at once, without a
 * sequence.
 */
#include "world/finshLine.h"

#include "characters/AvatarParts.h"
#include "characters/Woman.h"
#include "characters/foundedPerson.h"
#include "director/GameManager.h"
#include "platform/Animator.h"
#include "platform/physics/Collider.h"
#include "platform/Engine.h"

namespace {

// A missing figure or point leaves the heading as it is.
void face(bc::GameObject* who, const bc::Transform* point) {
    if (who && point) who->transform().lookAt(point->position());
}

}  // namespace

void finshLine::inspect(bc::FieldList& in) { in.ref("GM", GM); }

const bc::OperationTable& finshLine::operations() const {
    static const auto table = bc::makeOperations<finshLine>({
        {"lookTOtarget", &finshLine::lookTOtarget},
        {"look", &finshLine::look},
        {"wait2", &finshLine::wait2},
        {"wait_thirdLevel", &finshLine::wait_thirdLevel},
        {"wait_secondLevel", &finshLine::wait_secondLevel},
    });
    return table;
}

bool finshLine::paysAtLine(int stage) {
    return stage == 3 || stage == 4 || stage == 6 || stage == 7 || stage == 8 || stage == 10;
}

void finshLine::onTriggerEnter(bc::Collider& other) {
    if (!enabled() || !GM || !other.gameObject().compareTag("Player")) return;
    // The three tests below are not exclusive: stage 6 passes the first and the last one, so their
    // order matters.
    const int stage = GM->Level;
    if (stage == 1 || stage == 6) {
        placeAt(*GM->playerAvatar(), gameObject());
        show(GM->joystick, false);
        // This only marks the line for destruction. The rest of the handler still runs, which is
        // how stage 6 gets to stopWalking() and is then held back by isPendingDestroy().
        engine().destroy(&gameObject());
    }
    if (stage == 2) {
        show(GM->joystick, false);
        lookTOtarget();
        look();
    }
    if (paysAtLine(stage)) {
        show(GM->joystick, false);
        stopWalking();
        // In stage 6 the line has already removed itself: nothing follows.
        if (!gameObject().isPendingDestroy()) startSequence(wait2());
    }
}

// The steered avatar's idle pose.
void finshLine::stopWalking() {
    bc::GameObject* player = GM->playerAvatar();
    setBools(womanAnimator(player), {{"push", false}});
    setBools(driverAnimator(player), {{"idle", true}, {"walk", false}, {"run", false}});
    setBools(womanAnimator(player), {{"pass", false}, {"witdraw", false}});
}

void finshLine::lookTOtarget() {
    bc::GameObject* partner = GM->partner();
    // The component on each figure supplies the point to face; a figure without that component
    // keeps its heading.
    if (auto* payer = partner->getComponent<foundedPerson>()) face(partner, payer->target);
    bc::GameObject* player = GM->playerAvatar();
    if (auto* steered = player->getComponent<Woman>()) face(player, steered->target);
}

void finshLine::setPayer(bool stand, bool calculate, bool give) {
    // All three flags are written on each call, so the previous pose is cleared along with setting
    // the new one. The callers pass exactly one true: (false, true, false) means calculate.
    bc::Animator* payer = animatorHeldBy(GM->partner(), "foundedPerson");
    setBools(payer, {{"calculate", calculate}, {"stand", stand}, {"give", give}});
}

void finshLine::look() {
    const int stage = GM->Level;
    // look() is also listed in the operations table, so it checks the stage itself instead of
    // relying on onTriggerEnter().
    if (!paysAtLine(stage) && stage != 2) return;
    setBools(animatorHeldBy(GM->partner(), "foundedPerson"), {{"stand", true}});
    setBools(driverAnimator(GM->playerAvatar()), {{"walk", false}, {"run", false}});
    if (stage == 2) {
        setBools(womanAnimator(GM->playerAvatar()), {{"pass", true}, {"witdraw", false}});
        show(GM->stageChild(2), true);
        startSequence(wait_secondLevel());
    } else {
        startSequence(wait_thirdLevel());
    }
}

void finshLine::succeed() {
    GM->Success = true;
    GM->GUIOF();
    engine().destroy(&gameObject());
}

bc::Sequence finshLine::wait2() {
    // For stage 3 the waits add up to 10 before success: 2 + 1 here, then 1 + 1 + 1 + 4 in
    // wait_thirdLevel(), which also hides the child shown here.
    co_await bc::wait(2);
    show(GM->stageChild(1), true);
    co_await bc::wait(1);
    lookTOtarget();
    look();
}

bc::Sequence finshLine::wait_thirdLevel() {
    co_await bc::wait(1);
    setPayer(false, true, false);
    co_await bc::wait(1);
    setPayer(true, false, false);
    co_await bc::wait(1);
    setPayer(false, false, true);
    show(GM->stageChild(1), false);
    co_await bc::wait(4);
    // The payer is put back to standing before succeed(), because the line's destruction ends its
    // sequences.
    setPayer(true, false, false);
    succeed();
}

bc::Sequence finshLine::wait_secondLevel() {
    co_await bc::wait(1);
    bc::GameObject* player = GM->playerAvatar();
    setBools(driverAnimator(player), {{"walk", false}, {"run", false}});
    // Lowers the "pass" that look() raised one wait earlier; child 2 stays visible for one wait
    // more.
    setBools(womanAnimator(player), {{"pass", false}, {"witdraw", false}});
    setPayer(false, true, false);
    co_await bc::wait(1);
    setPayer(true, false, false);
    show(GM->stageChild(2), false);
    co_await bc::wait(1);
    setPayer(false, false, true);
    co_await bc::wait(4);
    setPayer(true, false, false);
    succeed();
}
