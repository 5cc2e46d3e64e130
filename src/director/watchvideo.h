#pragma once
// The outcome of the game scene's video offer, on the director's scene
// object.
#include "platform/Component.h"

class watchvideo : public bc::Behaviour {
public:
    BC_COMPONENT(watchvideo, bc::Behaviour)
    unsigned hooks() const override { return 0; }
    const bc::OperationTable& operations() const override;

    void ifVideoWatched();     // on to the next level, as the next-level button
    void ifVideoNotWatched();  // replays the stage through "Loading"
    void watchVideo();         // does nothing: the scene's watch-video button has no effect
};
