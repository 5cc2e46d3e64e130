#pragma once
// Steps shared by the two pick-up scripts (PickObject on the player
// avatars, OnTriggerotherObject on the partners): the pair's pick-up
// buttons, which follow the director's pair index, and the end of a
// pick-up, which hands the stage on.
class GameManager;

namespace bc {
class GameObject;
}

// PickBtn for pair 0, PickBtn1 for pair 1 (by `pno`).
bc::GameObject* pickButton(const GameManager& gm);
// PickAnimBtn for pair 0, PickAnimBtn1 for pair 1 (by `pno`).
bc::GameObject* pickAnimationButton(const GameManager& gm);
// Hides both animation buttons.
void hidePickAnimationButtons(const GameManager& gm);

// The end of a pick-up: the spot is destroyed (when there is one), the
// checkpoint list advanced, the HUD and the controls given back.
void finishPickUp(GameManager& gm, bc::GameObject* spot);

// A remembered spot that still exists (not destroyed or being destroyed).
bool isLiveSpot(const bc::GameObject* spot);
