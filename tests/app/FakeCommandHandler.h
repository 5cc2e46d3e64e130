#pragma once
#include "driver/CommandHandler.h"
#include "launch/CommandLine.h"
#include "driver/Ref.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace bc::test {

// A stand-in for the game: answers a handful of made-up commands and records
// every call, so tests can see what reached the handler.
//   value JSON        success with JSON (the rest of the line)
//   fail TEXT         failure with TEXT
//   throw TEXT        throws std::runtime_error(TEXT)
//   refuse TEXT       throws CommandError(TEXT)
//   throw-int         throws an int
//   ref REF           success with the parsed reference written back
//   anything else     failure "unknown command: WORD"
class FakeCommandHandler : public CommandHandler {
public:
    struct Call {
        std::vector<std::string> words;
        std::string rawLine;
    };

    std::vector<Call> calls;

    Response handle(const std::vector<std::string>& words, const std::string& rawLine) override {
        calls.push_back({words, rawLine});
        const std::string& command = words.front();
        std::string rest = restOfLine(rawLine, 1);
        if (command == "value") return Response::success(nlohmann::json::parse(rest));
        if (command == "fail") return Response::failure(rest);
        if (command == "throw") throw std::runtime_error(rest);
        if (command == "refuse") throw CommandError(rest);
        if (command == "throw-int") throw 42;
        if (command == "ref") return Response::success(requireRef(words.at(1)).toString());
        return Response::failure("unknown command: " + command);
    }
};

}  // namespace bc::test
