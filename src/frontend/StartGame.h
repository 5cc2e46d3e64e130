#pragma once
// The boot step of the app's first scene: it asks the consent singleton to
// settle consent; the consent flow then starts the ads and loads the menu.
#include "platform/Component.h"

class StartGame : public bc::Behaviour {
public:
    BC_COMPONENT(StartGame, bc::Behaviour)
    unsigned hooks() const override { return kStart; }
    void start() override;
};
