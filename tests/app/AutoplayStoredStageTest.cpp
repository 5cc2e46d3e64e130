// The bot judges the stage the game scene actually plays, whatever the
// store did with the stage it asked for.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>

#include "bot/AutoplayCommand.h"
#include "bot/AutoplayOptions.h"
#include "bot/AutoplaySession.h"
#include "launch/GameSetup.h"
#include "platform/Engine.h"
#include "platform/store/MemoryStore.h"

namespace bc {
namespace {

// A store whose writes of "Quest" are lost, as a store on a full disk lost
// them: the game scene keeps playing the stage stored before.
class QuestLosingStore : public MemoryStore {
public:
    void setInt(std::string_view key, std::int32_t value) override {
        if (key != "Quest") MemoryStore::setInt(key, value);
    }
};

TEST(AutoplayStoredStage, AStageTheStoreDidNotTakeIsReportedNotCountedAsASuccess) {
    Engine engine;
    auto store = std::make_unique<QuestLosingStore>();
    store->MemoryStore::setInt("Quest", 10);
    engine.setSettings(std::move(store));
    setUpGame(engine);
    std::ostringstream out;
    AutoplaySession session(engine, out);
    AutoplayOptions options;
    options.stages = true;
    options.first = 0;
    options.last = 1;
    EXPECT_EQ(playAutoplay(session, options, out), 1);
    EXPECT_NE(out.str().find("stage 0 was asked for, but the game scene plays stage 10"), std::string::npos) << out.str();
    EXPECT_NE(out.str().find("stage 1 was asked for, but the game scene plays stage 10"), std::string::npos) << out.str();
    EXPECT_NE(out.str().find("0 of 2 stages reached their success panel"), std::string::npos) << out.str();
}

}  // namespace
}  // namespace bc
