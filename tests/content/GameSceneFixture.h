#pragma once
// Loads the real game scene "MainScene" for a stage, the way the game does,
// with the class-wide director values reset as at a fresh start of the app.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "content/MainScene.h"
#include "content/MainSceneBuilder.h"
#include "director/GameManager.h"
#include "platform/ui/Button.h"
#include "platform/Engine.h"

namespace content_test {

class GameSceneTest : public ::testing::Test {
protected:
    GameSceneTest() {
        GameManager::instance = nullptr;
        GameManager::dialogueCounter = 0;
        GameManager::loadingCanvas = false;
        bc::registerGameScene(engine);
        for (const char* other : {"MainMenu", "Inappurchase"}) engine.scenes().registerScene(other, [](bc::Engine&) {});
    }

    // Loads the game scene for the stage and runs its first frame (the start-up).
    bool loadStage(int stage) {
        engine.settings().setInt("Quest", stage);
        engine.setTimeScale(1);
        if (!engine.loadSceneNow("MainScene")) return false;
        engine.step();
        return true;
    }
    // A game that has shown the tutorial pages before (stage 0 then opens with its cut-scene).
    void tutorialSeen() { engine.settings().setInt("Tutorial", 1); }

    // Steps frames until the condition holds; false after `seconds` of frames.
    bool runUntil(const std::function<bool()>& condition, double seconds) {
        for (int frames = static_cast<int>(seconds * 60); frames > 0; --frames) {
            if (condition()) return true;
            engine.step();
        }
        return condition();
    }
    void runSeconds(double seconds) { engine.runFrames(static_cast<int>(seconds * 60 + 0.5)); }

    GameManager& gm() { return *GameManager::instance; }
    bc::GameObject* object(const std::string& name) { return engine.findAnyByName(name); }
    bc::Button* button(const std::string& name) {
        bc::GameObject* o = object(name);
        return o ? o->getComponent<bc::Button>() : nullptr;
    }
    bool press(const std::string& name) {
        bc::Button* b = button(name);
        return b && b->click();
    }

    std::vector<std::string> errors() {
        std::vector<std::string> out;
        for (const std::string& line : engine.log().all())
            if (line.rfind("error: ", 0) == 0) out.push_back(line);
        return out;
    }
    std::string lastLog() { return engine.log().all().empty() ? "" : engine.log().all().back(); }

    bc::Engine engine;
};


}  // namespace content_test
