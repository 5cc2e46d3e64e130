#pragma once
// A developer aid: F9 saves the game view as screenshotN.png in the working
// folder, N counting up from 1 past the files that are there already.
#include <string>

#include "platform/Component.h"

class TakeScreenshot : public bc::Behaviour {
public:
    BC_COMPONENT(TakeScreenshot, bc::Behaviour)
    unsigned hooks() const override { return kUpdate; }
    void inspect(bc::FieldList& in) override { in.field("screenshotCount", screenshotCount); }

    int screenshotCount = 0;

    void update() override;

private:
    std::string nextFreeName();
};
