#pragma once
// The child the player steers in stage 0. Its goals are tagged
// "checkPoint" (each one advances the stage's checkpoint list, like the
// adults' goals) and "finalCheckPoint": there the child is placed on the
// goal and stopped, and Talking shows its complaint in the cutscene's text
// panel for 3.5 seconds and then completes the stage.
#include <string>

#include "platform/Component.h"

class GameManager;

namespace bc {
class Collider;
class GameObject;
}  // namespace bc

class ChildPlayer : public bc::Behaviour {
public:
    BC_COMPONENT(ChildPlayer, bc::Behaviour)
    unsigned hooks() const override { return 0; }
    void inspect(bc::FieldList& in) override;
    const bc::OperationTable& operations() const override;

    GameManager* GM = nullptr;  // the director

    static const std::string complaint;  // the line Talking shows

    void onTriggerEnter(bc::Collider& other) override;

    // One frame later: joystick off, the child's "Pick" pose, the line in
    // TextPanel; 3.5 s later the panel goes, the pose is released and the
    // director's Success is set.
    bc::Sequence Talking();

private:
    void reachCheckpoint(bc::GameObject& checkpoint);
    void reachFinalCheckpoint(bc::GameObject& checkpoint);
    bc::GameObject* textPanel() const;
};
