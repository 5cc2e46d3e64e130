#pragma once
// A timed loading picture: its image fills over five seconds of game time,
// then the main canvas and the timed-reward panel show and the picture's
// own scene object hides.
#include "platform/Component.h"

namespace bc {
class GameObject;
class Image;
}  // namespace bc

class LaodingTheImage : public bc::Behaviour {
public:
    BC_COMPONENT(LaodingTheImage, bc::Behaviour)
    unsigned hooks() const override { return kStart | kUpdate; }
    void inspect(bc::FieldList& in) override;

    bc::Image* Loading = nullptr;  // filled
    bool vm = false;               // the image has filled
    bc::GameObject* MainCanvas = nullptr;
    bc::GameObject* timeReward = nullptr;

    void start() override;
    void update() override;
};
