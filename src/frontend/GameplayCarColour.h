#pragma once
// Hands the colour picked on the selection screen to the game scene, which
// asks for it through the CarColourChoice service.
#include "director/CarColourChoice.h"

class GameplayCarColour : public CarColourChoice {
public:
    int carColor() const override;
};
