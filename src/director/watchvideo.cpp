/*
 * Turns each outcome of the offer into one call, made through the GameManager or directly on the
 * scene loader.
 */
#include "director/watchvideo.h"

#include "director/GameManager.h"
#include "platform/Engine.h"

const bc::OperationTable& watchvideo::operations() const {
    static const auto table = bc::makeOperations<watchvideo>({
        {"ifVideoWatched", &watchvideo::ifVideoWatched},
        {"ifVideoNotWatched", &watchvideo::ifVideoNotWatched},
        {"watchVideo", &watchvideo::watchVideo},
    });
    return table;
}

// Needs a GameManager on the same scene object, as the pointer is used unchecked.
void watchvideo::ifVideoWatched() { gameObject().getComponent<GameManager>()->nextLevel(); }

void watchvideo::ifVideoNotWatched() { engine().scenes().loadScene("Loading"); }

void watchvideo::watchVideo() {}
