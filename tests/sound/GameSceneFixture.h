#pragma once
// A fresh install's game scene (privacy accepted, tutorial seen), for the
// tests of what the window's sound reads from it.
#include <gtest/gtest.h>

#include "director/GameManager.h"
#include "launch/GameSetup.h"
#include "platform/Engine.h"

class GameSceneFixture : public ::testing::Test {
protected:
    void SetUp() override {
        bc::setUpGame(engine);
        engine.settings().setInt("PrivacyPolicy", 1);
        engine.settings().setInt("Tutorial", 1);
        ASSERT_TRUE(engine.loadSceneNow("MainScene"));
        director = engine.findObjectOfType<GameManager>();
        ASSERT_NE(director, nullptr);
    }
    bc::Engine engine;
    GameManager* director = nullptr;
};
