#pragma once
// The front-end tests' engine: the front end's scenes registered, empty
// stand-ins for the scenes they lead to, and helpers to find the scripts,
// objects and buttons of the loaded scene. Class-wide values of the scripts
// are reset, so every test starts as a fresh run of the app.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ads/MediationManager.h"
#include "content/FrontEndScenes.h"
#include "director/GameManager.h"
#include "frontend/Gameplay.h"
#include "frontend/mainmenu.h"
#include "frontend/vidmngr.h"
#include "platform/ui/Button.h"
#include "platform/Engine.h"
#include "platform/services/SimulatedAdsSdk.h"

namespace frontend_test {

class FrontEndTest : public ::testing::Test {
protected:
    bc::Engine engine;

    FrontEndTest() {
        vidmngr::vid = true;  // most tests skip the intro; the intro tests clear it
        GameManager::loadingCanvas = false;
        mainmenu::soundOn = true;
        Gameplay::modeCounter = Gameplay::count = Gameplay::carColor = Gameplay::carCounter = 0;
        bc::registerFrontEndScenes(engine);
        for (const char* name : {"Loading", "MainScene"})
            engine.scenes().registerScene(name, [](bc::Engine&) {});
    }

    bc::SettingsStore& store() { return engine.settings(); }

    // Loads the scene as the driver's `load` does: built, then one frame.
    void load(const std::string& name) {
        ASSERT_TRUE(engine.loadSceneNow(name)) << name;
        engine.step();
    }
    void seconds(double s) { engine.runFrames(static_cast<int>(s * 60.0 + 0.5)); }
    std::string scene() { return engine.scenes().currentScene(); }

    template <class T>
    T& script() {
        T* found = engine.findObjectOfType<T>(true);
        if (!found) throw std::runtime_error("no script of that type in the scene");
        return *found;
    }
    bc::GameObject& object(const std::string& name) {
        bc::GameObject* o = engine.findAnyByName(name);
        if (!o) throw std::runtime_error("no object " + name);
        return *o;
    }
    // Clicks the named button as a player would: only when it is pressable.
    bool press(const std::string& name) {
        bc::Button* b = object(name).getComponent<bc::Button>();
        return b && b->click();
    }

    std::vector<std::string> sounds() { return engine.audio().takeRecent(); }
    std::vector<std::string> logLines() { return engine.log().takeRecent(); }
    std::vector<std::string> events() { return engine.analytics().takeRecent(); }
    std::vector<std::string> links() { return engine.recordedLinks()->takeRecent(); }

    // Ads as the boot scene leaves them: a simulated SDK in which every unit
    // fills, and the mediation singleton, initialised.
    std::shared_ptr<bc::SimulatedAdsSdk> startAds() {
        auto sdk = std::make_shared<bc::SimulatedAdsSdk>();
        engine.setService<bc::AdsSdk>(std::shared_ptr<bc::AdsSdk>(sdk));
        engine.createObject("MediationManager").addComponent<MediationManager>();
        MediationManager::Instance->Initialization();
        engine.runFrames(2);
        return sdk;
    }
};

}  // namespace frontend_test
