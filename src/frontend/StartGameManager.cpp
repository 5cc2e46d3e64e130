/*
 * Switches between three canvases and records the level the player picks. The start canvas leads
 * to the level list through startGame; each level button then stores its number and moves on to
 * the loading canvas. LevelOne to LevelNine share pickStored, while LevelTen sets the field
 * itself. The canvases are used without null checks, so the scene must assign all three before
 * start runs.
 */
#include "frontend/StartGameManager.h"

#include "platform/Engine.h"
#include "settings/SettingsKeys.h"

void StartGameManager::inspect(bc::FieldList& in) {
    in.ref("startGameCanvas", startGameCanvas);
    in.ref("selectLevelCanvas", selectLevelCanvas);
    in.ref("loadingGameCanvas", loadingGameCanvas);
    in.field("Level", Level);
}

const bc::OperationTable& StartGameManager::operations() const {
    static const auto table = bc::makeOperations<StartGameManager>({
        {"startGame", &StartGameManager::startGame},
        {"selectLevel", &StartGameManager::selectLevel},
        {"loadingGame", &StartGameManager::loadingGame},
        {"LevelOne", &StartGameManager::LevelOne},
        {"LevelTwo", &StartGameManager::LevelTwo},
        {"LevelThree", &StartGameManager::LevelThree},
        {"LevelFour", &StartGameManager::LevelFour},
        {"LevelFive", &StartGameManager::LevelFive},
        {"LevelSix", &StartGameManager::LevelSix},
        {"LevelSeven", &StartGameManager::LevelSeven},
        {"LevelEight", &StartGameManager::LevelEight},
        {"LevelNine", &StartGameManager::LevelNine},
        {"LevelTen", &StartGameManager::LevelTen},
    });
    return table;
}

// The loading canvas keeps the state the scene gives it.
void StartGameManager::start() {
    // Sets both canvases explicitly, so the flow opens on the start canvas whichever of the two
    // was left active in the scene.
    startGameCanvas->setActive(true);
    selectLevelCanvas->setActive(false);
}

void StartGameManager::startGame() {
    startGameCanvas->setActive(false);
    selectLevelCanvas->setActive(true);
}

void StartGameManager::selectLevel() {
    selectLevelCanvas->setActive(false);
    loadingGameCanvas->setActive(true);
}

// Hides the level list as it shows the loading canvas. pickStored and LevelTen end here, so a
// change to this step affects all ten level buttons.
void StartGameManager::loadingGame() {
    selectLevelCanvas->setActive(false);
    loadingGameCanvas->setActive(true);
}

// Updates the field and the stored setting together before changing canvases. LevelThree, for
// example, leaves Level at 3, writes 3 under the level key and then shows the loading canvas.
void StartGameManager::pickStored(int level) {
    Level = level;
    engine().settings().setInt(keys::LevelKey, level);
    loadingGame();
}

void StartGameManager::LevelOne() { pickStored(1); }
void StartGameManager::LevelTwo() { pickStored(2); }
void StartGameManager::LevelThree() { pickStored(3); }
void StartGameManager::LevelFour() { pickStored(4); }
void StartGameManager::LevelFive() { pickStored(5); }
void StartGameManager::LevelSix() { pickStored(6); }
void StartGameManager::LevelSeven() { pickStored(7); }
void StartGameManager::LevelEight() { pickStored(8); }
void StartGameManager::LevelNine() { pickStored(9); }

// Level ten is not recorded under "LevelKey".
void StartGameManager::LevelTen() {
    Level = 10;
    loadingGame();
}
