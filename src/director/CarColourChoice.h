#pragma once
// The car colour picked on the selection screen lives in memory only, for
// the run of the app (the selection screen keeps it). The selection code
// registers a CarColourChoice service on the engine; the game scene's
// start-up paints the car in the colour it reports, or colour 0 without one.
namespace bc {
class Engine;
}

class CarColourChoice {
public:
    virtual ~CarColourChoice() = default;
    virtual int carColor() const = 0;
};

// The chosen colour number, 0 when no selection screen has registered one.
int chosenCarColour(const bc::Engine& engine);
