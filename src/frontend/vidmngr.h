#pragma once
// The menu's intro: the first time its scene opens in a run of the app the
// intro camera shows for six seconds of game time before the main canvas.
// Later visits in the same run, and the visit right after a won level's
// home button, show the canvas at once.
#include "platform/Component.h"
#include "platform/Sequence.h"

namespace bc {
class Canvas;
class GameObject;
}  // namespace bc

class vidmngr : public bc::Behaviour {
public:
    BC_COMPONENT(vidmngr, bc::Behaviour)
    unsigned hooks() const override { return kStart; }
    void inspect(bc::FieldList& in) override;

    static bool vid;  // the intro has run in this run of the app

    bc::GameObject* mainCanvas = nullptr;
    bc::GameObject* Canvas1 = nullptr;
    bc::Canvas* ExitCanvas = nullptr;
    bc::GameObject* maincam = nullptr;  // the intro view

    void start() override;

private:
    bc::Sequence introEnd();
};
