#pragma once
#include "driver/Response.h"

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace bc {

// What the driver asks of the game: carry out one command line.
//
// The driver session has already dropped blank lines and comments, rejected
// over-long lines and lines with binary bytes, and handled `exit`; the handler
// sees every other command, including unknown ones (which it answers with a
// failure such as "unknown command: foo").
class CommandHandler {
public:
    virtual ~CommandHandler() = default;

    // `words` is the line split by splitWords() (never empty); `rawLine` is the
    // line as read, without its line end, for commands that take free text
    // (see restOfLine()). A handler may also throw CommandError to fail with
    // its message; any other exception is reported as "internal error: ..."
    // and the run goes on, so a handler should leave the game consistent.
    virtual Response handle(const std::vector<std::string>& words, const std::string& rawLine) = 0;
};

// Thrown from anywhere inside a handler to answer "! MESSAGE" — convenient deep
// in reference resolution ("unknown reference: #Foo").
class CommandError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Makes a handler on a fresh game (fresh in-memory store); scenario checking
// calls it once per scenario file.
using CommandHandlerFactory = std::function<std::unique_ptr<CommandHandler>()>;

}  // namespace bc
