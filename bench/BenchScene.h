#pragma once
namespace bc {
class Engine;
}

// A scene of the game's size: 2,000 objects, 300 active behaviours, 150
// trigger volumes, 185 solid props and 8 characters walking circles through
// them (motors blocked by the props, triggers entered and left all the time).
void buildBenchScene(bc::Engine& engine);
// Stops the walkers, for the cost of the same scene with nothing moving.
void stillBenchScene(bc::Engine& engine);
