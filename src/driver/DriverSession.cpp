/*
 * Turns input lines into response lines until the input ends, the output fails or `exit` is
 * accepted. The run loop reads a line and has it carried out as a step, which says whether to
 * print and whether to stop. Lines are filtered first, then split into words, and whatever is not
 * `exit` goes to the handler, whose exceptions become failure responses. Printing happens only in
 * the loop, so a single line can be carried out without an output stream.
 */
#include "driver/DriverSession.h"

#include "launch/CommandLine.h"

#include <exception>
#include <ostream>

namespace bc {

namespace {

SessionStep answer(Response response) {
    SessionStep step;
    step.kind = SessionStep::Kind::Answered;
    step.response = std::move(response);
    return step;
}

// A refused `exit` is an ordinary answered step, so `exit 256` prints an error and the run goes
// on.
SessionStep exitStep(const std::vector<std::string>& words) {
    if (words.size() > 2) return answer(Response::failure("exit takes at most one argument, the exit status"));
    std::optional<std::int64_t> status = words.size() == 2 ? parseInteger(words[1]) : std::int64_t{0};
    if (!status || *status < 0 || *status > 255) {
        // words[1] exists here: with one word the status is 0, which passes the test above.
        return answer(Response::failure("bad exit status: " + words[1] + " (expected 0 to 255)"));
    }
    SessionStep step;
    step.kind = SessionStep::Kind::Exit;
    step.exitStatus = static_cast<int>(*status);
    return step;
}

}  // namespace

DriverSession::DriverSession(CommandHandler& handler) : handler_(handler) {}

SessionStep DriverSession::execute(const InputLine& line) {
    // A comment stays a comment whatever bytes or length it has.
    if (isBlankOrComment(line.text)) return SessionStep{};
    if (line.tooLong) {
        return answer(Response::failure("line too long: more than " + std::to_string(line.text.size()) + " bytes"));
    }
    if (auto problem = findBinaryBytes(line.text)) return answer(Response::failure("bad command: " + *problem));
    std::vector<std::string> words = splitWords(line.text);
    if (words.empty()) return SessionStep{};  // cannot happen after the checks above; cheap to be sure
    // Handled before the handler is asked, so a command registered there under the name `exit`
    // would not be reached.
    if (words.front() == "exit") return exitStep(words);
    return answer(dispatch(words, line.text));
}

Response DriverSession::dispatch(const std::vector<std::string>& words, const std::string& rawLine) {
    try {
        return handler_.handle(words, rawLine);
    } catch (const CommandError& error) {
        // A refused command keeps its bare message; the handlers below mark everything else as an
        // internal error.
        return Response::failure(error.what());
    } catch (const std::exception& error) {
        return Response::failure(std::string("internal error: ") + error.what());
    } catch (...) {
        return Response::failure("internal error: unknown exception");
    }
}

int DriverSession::run(std::istream& in, std::ostream& out) {
    LineReader reader(in);
    while (std::optional<InputLine> line = reader.next()) {
        SessionStep step = execute(*line);
        if (step.kind == SessionStep::Kind::Ignored) continue;
        // Flushed per line: the peer waits for this answer before it sends more.
        out << formatResponse(step.response) << '\n' << std::flush;
        // Tested before the exit step, so a failed write during `exit 3` returns 1, not 3.
        if (!out) return 1;
        if (step.kind == SessionStep::Kind::Exit) return step.exitStatus;
    }
    return 0;
}

int runDriver(std::istream& in, std::ostream& out, CommandHandler& handler) {
    return DriverSession(handler).run(in, out);
}

}  // namespace bc
