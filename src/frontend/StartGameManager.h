#pragma once
// A three-canvas start flow: the start canvas, a level list and a loading
// canvas. Picking a level records it under "LevelKey" (which nothing reads
// back) and shows the loading canvas; nothing here loads a scene.
#include "platform/Component.h"

namespace bc {
class GameObject;
}

class StartGameManager : public bc::Behaviour {
public:
    BC_COMPONENT(StartGameManager, bc::Behaviour)
    unsigned hooks() const override { return kStart; }
    void inspect(bc::FieldList& in) override;
    const bc::OperationTable& operations() const override;

    bc::GameObject* startGameCanvas = nullptr;
    bc::GameObject* selectLevelCanvas = nullptr;
    bc::GameObject* loadingGameCanvas = nullptr;
    int Level = 0;  // the level last picked, 1..10

    void startGame();
    void selectLevel();
    void loadingGame();
    void LevelOne();
    void LevelTwo();
    void LevelThree();
    void LevelFour();
    void LevelFive();
    void LevelSix();
    void LevelSeven();
    void LevelEight();
    void LevelNine();
    void LevelTen();

    void start() override;

private:
    void pickStored(int level);
};
