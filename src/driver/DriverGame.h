#pragma once
#include "driver/CommandHandler.h"
#include "driver/EngineCommandHandler.h"
#include "platform/store/SettingsStore.h"

#include <memory>
#include <optional>
#include <string>

namespace bc {

class Engine;

// A game for the driver: an engine with every scene registered and the
// headless services, and the command table playing on it. Owns both, so the
// driver and each scenario check get a game of their own.
class DriverGame : public CommandHandler {
public:
    // `store` becomes the settings store; null means a fresh in-memory one.
    explicit DriverGame(std::unique_ptr<SettingsStore> store = nullptr);
    ~DriverGame() override;

    // Opens the store file for `brindlecove drive --store FILE` (see
    // SqliteStore::open: a bad file is moved aside, never fatal).
    static std::unique_ptr<DriverGame> withStoreFile(const std::string& path);

    Response handle(const std::vector<std::string>& words, const std::string& rawLine) override {
        return commands_.handle(words, rawLine);
    }

    Engine& engine() { return *engine_; }
    EngineCommandHandler& commands() { return commands_; }

private:
    std::unique_ptr<Engine> engine_;
    EngineCommandHandler commands_;
};

}  // namespace bc
