#pragma once
#include "driver/CommandHandler.h"
#include "driver/LineReader.h"
#include "driver/Response.h"

#include <iosfwd>

namespace bc {

// What one input line came to.
struct SessionStep {
    enum class Kind {
        Ignored,   // blank line or comment: prints nothing
        Answered,  // a command: prints its response
        Exit,      // `exit N`: prints its response (= null), then the run ends
    };

    Kind kind = Kind::Ignored;
    Response response = Response::success();
    int exitStatus = 0;  // for Exit
};

// The driver's command loop around a CommandHandler. The session owns the
// framing of the protocol, so a handler never has to think about it:
// - blank lines and '#' comments print nothing (whatever their length or bytes);
// - an over-long line answers "! line too long: ..." and a line with binary
//   bytes (NUL, control bytes, invalid UTF-8) "! bad command: ...", without
//   reaching the handler;
// - `exit` / `exit N` (N in 0..255) answers "= null" and ends the run with
//   status N;
// - anything else goes to the handler; a CommandError it throws answers
//   "! MESSAGE", any other exception "! internal error: ...", and the run
//   goes on;
// - each response is one line, flushed before the next line is read, so a
//   program on the other end of a pipe can wait for it.
class DriverSession {
public:
    explicit DriverSession(CommandHandler& handler);

    // Carries out one line without printing anything. Never throws.
    SessionStep execute(const InputLine& line);

    // Reads commands until the end of the input or `exit`, printing one
    // response line per command. Returns the exit status: 0 at the end of the
    // input, N for `exit N`, 1 if the output stream failed (nobody listens).
    int run(std::istream& in, std::ostream& out);

private:
    Response dispatch(const std::vector<std::string>& words, const std::string& rawLine);

    CommandHandler& handler_;
};

// `brindlecove drive`: DriverSession(handler).run(in, out).
int runDriver(std::istream& in, std::ostream& out, CommandHandler& handler);

}  // namespace bc
