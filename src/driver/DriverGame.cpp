#include "driver/DriverGame.h"

#include "driver/AdsDriverCommands.h"
#include "launch/GameSetup.h"
#include "driver/WalkDriverCommands.h"
#include "platform/Engine.h"
#include "platform/store/SqliteStore.h"

namespace bc {

namespace {

std::unique_ptr<Engine> makeEngine(std::unique_ptr<SettingsStore> store) {
    auto engine = std::make_unique<Engine>();
    if (store) engine->setSettings(std::move(store));
    setUpGame(*engine);
    return engine;
}

}  // namespace

DriverGame::DriverGame(std::unique_ptr<SettingsStore> store)
    : engine_(makeEngine(std::move(store))), commands_(*engine_) {
    // The commands of the parts of the game that bring their own.
    registerAdsCommands(commands_);
    registerWalkCommands(commands_);
}

DriverGame::~DriverGame() = default;

std::unique_ptr<DriverGame> DriverGame::withStoreFile(const std::string& path) {
    auto game = std::make_unique<DriverGame>();
    // The store writes its failures to the engine's log, which outlives it.
    game->engine().setSettings(SqliteStore::open(path, game->engine().log()));
    return game;
}

}  // namespace bc
