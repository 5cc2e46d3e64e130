#pragma once
// A short scripted intro the scene can play instead of a timeline: the
// cutscene camera and a caption for 5 seconds, with some objects swapped,
// then the stage's instruction.
#include <vector>

#include "platform/Component.h"

namespace bc {
class GameObject;
}

class CustomCutScene : public bc::Behaviour {
public:
    BC_COMPONENT(CustomCutScene, bc::Behaviour)
    unsigned hooks() const override { return 0; }
    void inspect(bc::FieldList& in) override;
    const bc::OperationTable& operations() const override;

    bc::GameObject* MainCam = nullptr;  // the game camera (nothing uses it)
    bc::GameObject* CutSceneCam = nullptr;
    std::vector<bc::GameObject*> lvl1ObjectOff;
    std::vector<bc::GameObject*> lvl1ObjectOn;
    bc::GameObject* TextPanel = nullptr;

    void lvl1cutScene();

private:
    bc::Sequence playCutScene();
};
