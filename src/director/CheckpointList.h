#pragma once
// The checkpoint list of a quest stage: child 0 of the stage root holds the
// stage's goals in the order they must be reached, only the next one active.
// Whoever reacts to a goal consumes it (destroys it, removed at the end of
// the frame) and advances the list by activating child 1; once the consumed
// goal is gone that child is the list's first. Every list ends with an end
// marker (an inactive, untagged object without collider), so an advance
// after the last goal has a child 1 to show.
class GameManager;

namespace bc {
class GameObject;
}

// Child 0 of the stage root, or nullptr when the stage root has no children.
bc::GameObject* checkpointList(const GameManager& gm);

// Activates child 1 of the checkpoint list; writes a warning when there is
// none (a list without its end marker).
void advanceCheckpointList(const GameManager& gm);

// Destroys the goal (at the end of the frame).
void consumeGoal(bc::GameObject& goal);

// Activates element 1 of the stage's timelines (the stage cutscene);
// a warning when the stage has none.
void startStageCutscene(const GameManager& gm);

// The goal to be reached next: the first child of the list that is active
// and not being consumed, unless that is the end marker (the list's last
// child). While the list itself is hidden, the stage's first goal when that
// is shown (stage 9's "piksFirst" lies outside the list). nullptr otherwise.
bc::GameObject* currentGoal(const GameManager& gm);
// The same from the stage's checkpoint list and its first goal.
bc::GameObject* currentGoalOn(bc::GameObject* list, bc::GameObject* firstGoal);
