/*
 * Plays a timed cutscene as one sequence: lvl1cutScene starts playCutScene, which takes the
 * controls away, sets the scene, waits, and hands over to the GameManager through StartFunction.
 */
#include "story/CustomCutScene.h"

#include "director/GameManager.h"
#include "platform/Engine.h"

void CustomCutScene::inspect(bc::FieldList& in) {
    in.ref("MainCam", MainCam);
    in.ref("CutSceneCam", CutSceneCam);
    in.refs("lvl1ObjectOff", lvl1ObjectOff);
    in.refs("lvl1ObjectOn", lvl1ObjectOn);
    in.ref("TextPanel", TextPanel);
}

const bc::OperationTable& CustomCutScene::operations() const {
    static const auto table = bc::makeOperations<CustomCutScene>({
        {"lvl1cutScene", &CustomCutScene::lvl1cutScene},
    });
    return table;
}

void CustomCutScene::lvl1cutScene() { startSequence(playCutScene()); }

bc::Sequence CustomCutScene::playCutScene() {
    // The GameManager has to sit on the same object as this component.
    auto* director = gameObject().getComponent<GameManager>();
    director->ControllsOff();
    CutSceneCam->setActive(true);
    TextPanel->setActive(true);
    // Switching on comes first, so an object in both lists ends up off.
    for (bc::GameObject* on : lvl1ObjectOn) on->setActive(true);
    for (bc::GameObject* off : lvl1ObjectOff) off->setActive(false);
    co_await bc::wait(5);

    // Just the camera and caption are put back; the swapped objects stay swapped.
    CutSceneCam->setActive(false);
    TextPanel->setActive(false);
    director->StartFunction();
}
