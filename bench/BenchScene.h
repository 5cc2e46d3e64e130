#pragma once
namespace bc {
class Engine;
}

// A scene of the game's size: 2,000 objects, 300 active behaviours, 150
// trigger volumes and 8 characters walking through them.
void buildBenchScene(bc::Engine& engine);
