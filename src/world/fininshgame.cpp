/*
 * Plays a timed hand-over when the tagged avatar enters: onTriggerEnter() only filters and starts
 * placecleaner(), whose waits of 1, 2 and 1 separate the pose, the prop's disappearance, the
 * return to idle and the end.
 */
#include "world/fininshgame.h"

#include "characters/AvatarParts.h"
#include "director/GameManager.h"
#include "platform/physics/Collider.h"
#include "platform/Engine.h"
#include "director/CheckpointList.h"

void fininshgame::inspect(bc::FieldList& in) { in.ref("GM", GM); }

const bc::OperationTable& fininshgame::operations() const {
    static const auto table = bc::makeOperations<fininshgame>({
        {"placecleaner", &fininshgame::placecleaner},
    });
    return table;
}

void fininshgame::onTriggerEnter(bc::Collider& other) {
    if (!enabled() || !GM || !other.gameObject().compareTag("Player")) return;
    startSequence(placecleaner());
}

bc::Sequence fininshgame::placecleaner() {
    bc::GameObject* player = GM->playerAvatar();
    show(GM->joystick, false);
    placeAt(*player, gameObject());
    setBools(driverAnimator(player), {{"idle", false}, {"walk", false}, {"run", false}});
    setBools(womanAnimator(player), {{"pass", true}});
    co_await bc::wait(1);

    show(GM->stageChild(1), false);
    co_await bc::wait(2);

    setBools(driverAnimator(player), {{"idle", true}});
    setBools(womanAnimator(player), {{"pass", false}});
    co_await bc::wait(1);

    GM->JoySticOn();
    // Destruction takes effect at the end of the frame, so GM can still be read for the checkpoint
    // call. Nothing that has to happen may be put behind a further wait from here on.
    engine().destroy(&gameObject());
    advanceCheckpointList(*GM);
}
