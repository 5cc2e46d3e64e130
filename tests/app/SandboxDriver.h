#pragma once
#include "driver/DriverGame.h"
#include "driver/DriverSession.h"
#include "driver/JsonMatch.h"

#include "platform/Engine.h"

#include <gtest/gtest.h>

#include <string>

namespace bc::test {

// A driver game with the Sandbox scene loaded, talked to line by line as
// `brindlecove drive` would be.
class SandboxDriver : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(send("load Sandbox"), "= \"Sandbox\""); }

    // The line the driver prints for the command.
    std::string send(const std::string& line) {
        SessionStep step = session.execute(InputLine{line, 1, false});
        return formatResponse(step.response);
    }

    // The value of a command that must succeed.
    nlohmann::json value(const std::string& line) {
        SessionStep step = session.execute(InputLine{line, 1, false});
        EXPECT_FALSE(step.response.isFailure()) << line << ": " << step.response.message();
        return step.response.value();
    }

    Engine& engine() { return game.engine(); }

    DriverGame game;
    DriverSession session{game};
};

}  // namespace bc::test
