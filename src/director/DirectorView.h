#pragma once
// What the director of the game scene shows a player, published for the
// bot (which reads nothing else of the director): the on-screen stick and
// the minimap, the stage's route (its checkpoint list and first goal, which
// the route arrow and the minimap's goal marker point along), the timer,
// the HUD's counters and the dialogue line, and the outcome panels.
#include <optional>

namespace bc {
class Engine;
class GameObject;
class Text;
}  // namespace bc

struct DirectorView {
    bc::GameObject* stick = nullptr;        // the on-screen joystick
    bc::GameObject* minimap = nullptr;      // carries the Minimap
    bc::GameObject* checkpoints = nullptr;  // the stage's checkpoint list
    bc::GameObject* firstGoal = nullptr;    // the stage's first goal (it may lie outside the list)
    int stage = -1;                         // the stage played (the level shown, less one)
    float timer = 0;                        // the seconds the stage allows
    bool inDialogue = false;
    bool sittingInCar = false;
    const bc::Text* timerText = nullptr;
    const bc::Text* scoreText = nullptr;
    const bc::Text* dialogueLine = nullptr;
    bc::GameObject* successPanel = nullptr;
    bc::GameObject* lastSuccessPanel = nullptr;  // after the last stage
    bc::GameObject* failPanel = nullptr;
};

// The view of the scene's director as it is now, or nullopt when the scene
// has none (or it is going).
std::optional<DirectorView> directorView(const bc::Engine& engine);
