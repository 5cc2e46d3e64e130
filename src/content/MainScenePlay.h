#pragma once
// The scene cameras and the children's ball play in "MainScene": the six
// camera rigs of the stages' shots, with their subjects; the playing
// children, their ball and its waypoints; the ball on stage 0's road; and
// the child the player steers in stage 0.
class GameManager;
class ScriptRegistry;

namespace bc {
class GameObject;
}

namespace bc::content {

class MainSceneBuilder;

// Registers those scripts, each added with what it needs on its own object.
void registerPlayScripts(ScriptRegistry& registry);

// After the stages are built: each camera rig's subject (the point its
// camera was turned to in the stage table), the orbit of stage 6 on the
// driven car, the balls' waypoints and the children's ball.
void wirePlay(const MainSceneBuilder& builder, GameManager& director);

}  // namespace bc::content
