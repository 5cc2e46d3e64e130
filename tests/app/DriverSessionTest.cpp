/*
 * Checks the driver's loop of reading a line and answering it, both through runDriver on whole
 * streams and through DriverSession::execute on single lines. drive() feeds a text in and returns
 * what was printed together with the exit status. The fake handler answers by the first word of a
 * line and records its calls, so a test can tell what the session dealt with by itself. For the
 * order of answering and reading, two stream buffers work as a pair: the input buffer looks at
 * what the output buffer has delivered each time it is asked for more.
 */
#include "driver/DriverSession.h"

#include "FakeCommandHandler.h"

#include <gtest/gtest.h>

#include <sstream>
#include <streambuf>

namespace bc {
namespace {

using test::FakeCommandHandler;

struct Transcript {
    std::string output;
    // Outside the 0 to 255 that exit accepts, so a status that was never set can't pass for a real
    // one.
    int status = -1;
};

// The handler belongs to the caller, who can look at its recorded calls after the run.
Transcript drive(const std::string& input, FakeCommandHandler& handler) {
    std::istringstream in(input);
    std::ostringstream out;
    Transcript transcript;
    transcript.status = runDriver(in, out, handler);
    transcript.output = out.str();
    return transcript;
}

// For tests that don't look at the calls. Each run gets a new handler.
Transcript drive(const std::string& input) {
    FakeCommandHandler handler;
    return drive(input, handler);
}

TEST(DriverSession, AnswersEachCommandWithOneLine) {
    struct Case {
        std::string input;
        std::string output;
    };
    // The expected texts also pin the JSON form: 2.0 prints as 2, and object keys come out sorted,
    // with "n" before "tag" although the input has them the other way round.
    const Case cases[] = {
        {"value 1\n", "= 1\n"},
        {"value 2.0\n", "= 2\n"},
        {"value {\"tag\": \"Goal\", \"n\": [1, 0.5]}\n", "= {\"n\":[1,0.5],\"tag\":\"Goal\"}\n"},
        {"value \"MainScene\"\n", "= \"MainScene\"\n"},
        {"value null\n", "= null\n"},
        {"fail not pressable\n", "! not pressable\n"},
        {"jump\n", "! unknown command: jump\n"},
        {"ref GameManager.levels[3]/0/0\n", "= \"GameManager.levels[3]/0/0\"\n"},
        {"ref GameManager.\n", "! bad reference: GameManager.: expected a field name at the end\n"},
        {"value 1\r\nvalue 2\r\n", "= 1\n= 2\n"},
        {"value 1\nvalue 2", "= 1\n= 2\n"},  // an unterminated last line still runs
    };
    for (const Case& c : cases) {
        Transcript transcript = drive(c.input);
        EXPECT_EQ(transcript.output, c.output) << "input: " << c.input;
        // A failed command does not change the status: the "fail" and "jump" entries print an
        // error and still end with 0.
        EXPECT_EQ(transcript.status, 0);
    }
}

// The comment with the byte \xff shows the order of the checks: a comment is dropped before its
// bytes are judged, while the same byte in a command is refused as invalid UTF-8.
TEST(DriverSession, BlankLinesAndCommentsPrintNothingAndReachNoHandler) {
    FakeCommandHandler handler;
    Transcript transcript = drive("\n   \n\t\n# a comment\n  # indented\r\n#\xff binary in a comment\n", handler);
    EXPECT_EQ(transcript.output, "");
    EXPECT_EQ(transcript.status, 0);
    EXPECT_TRUE(handler.calls.empty());
}

// The words are split at runs of spaces, while the raw line keeps its spacing, including the two
// leading spaces. Only the CR and LF are gone.
TEST(DriverSession, HandsTheHandlerWordsAndTheLineWithoutItsLineEnd) {
    FakeCommandHandler handler;
    drive("  fail  No network,  sorry\r\n", handler);
    ASSERT_EQ(handler.calls.size(), 1u);
    EXPECT_EQ(handler.calls[0].words, (std::vector<std::string>{"fail", "No", "network,", "sorry"}));
    EXPECT_EQ(handler.calls[0].rawLine, "  fail  No network,  sorry");
}

TEST(DriverSession, RejectsBadLinesWithOneErrorLineEachAndGoesOn) {
    FakeCommandHandler handler;
    // The length 17 is given because the text contains a NUL, where a plain C string would end: 8
    // bytes for the first line and 9 for the second. The line of 102400 x's is over the limit, and
    // "value 3" after it shows that its remainder was skipped and not read as a further command.
    std::string input = std::string("value 1\nva\0lue 2\n", 17) + "value \"\xff\"\n" + "fail \x1b[A\n" +
                        std::string(100 * 1024, 'x') + "\n" + "value 3\n";
    Transcript transcript = drive(input, handler);
    EXPECT_EQ(transcript.output,
              "= 1\n"
              "! bad command: the line contains a NUL byte\n"
              "! bad command: the line is not valid UTF-8\n"
              "! bad command: the line contains a control byte\n"
              "! line too long: more than 65536 bytes\n"
              "= 3\n");
    EXPECT_EQ(transcript.status, 0);
    // The two calls are "value 1" and "value 3".
    EXPECT_EQ(handler.calls.size(), 2u) << "a bad line reached the handler";
}

// Three kinds of throw give three forms: a standard exception is marked as an internal error, a
// CommandError prints its text as it is, and anything else has no text to show. The final value
// shows that the session outlives them all.
TEST(DriverSession, TurnsHandlerExceptionsIntoErrorLines) {
    Transcript transcript = drive("throw vector::at\nrefuse unknown reference: #Foo\nthrow-int\nvalue 1\n");
    EXPECT_EQ(transcript.output,
              "! internal error: vector::at\n"
              "! unknown reference: #Foo\n"
              "! internal error: unknown exception\n"
              "= 1\n");
    EXPECT_EQ(transcript.status, 0);
}

TEST(DriverSession, ExitEndsTheRunWithItsStatus) {
    struct Case {
        std::string input;
        std::string output;
        int status;
    };
    // A refused exit does not end the run: of the five exits in the long entry four print an
    // error, and only "exit 0" stops the loop. Commands after an accepted exit are not run, so
    // "value 1" prints nothing there.
    const Case cases[] = {
        {"", "", 0},
        {"value 1\n", "= 1\n", 0},
        {"exit\nvalue 1\n", "= null\n", 0},
        {"exit 3\nvalue 1\n", "= null\n", 3},
        {"  exit   255  ", "= null\n", 255},
        {"exit 256\nexit -1\nexit x\nexit 1 2\nexit 0\n",
         "! bad exit status: 256 (expected 0 to 255)\n! bad exit status: -1 (expected 0 to 255)\n"
         "! bad exit status: x (expected 0 to 255)\n! exit takes at most one argument, the exit status\n= null\n",
         0},
        {"fail x\nexit 2", "! x\n= null\n", 2},
    };
    for (const Case& c : cases) {
        FakeCommandHandler handler;
        Transcript transcript = drive(c.input, handler);
        EXPECT_EQ(transcript.output, c.output) << "input: " << c.input;
        EXPECT_EQ(transcript.status, c.status) << "input: " << c.input;
        // The session handles exit itself, even when its argument is refused.
        for (const auto& call : handler.calls) EXPECT_NE(call.words.front(), "exit");
    }
}

// Output that only becomes visible when flushed, as through a pipe.
class PipeBuffer : public std::stringbuf {
public:
    std::string delivered;

protected:
    // Flushing the stream calls this. It copies the whole text so far, so delivered grows with
    // each flush, and text written but not flushed stays out of it.
    int sync() override {
        delivered = str();
        return 0;
    }
};

// Input that, whenever the reader wants more, notes what the other end has
// received so far, then hands over the next command.
class ConversationBuffer : public std::streambuf {
public:
    // Only a reference to the output is kept, so the PipeBuffer has to outlive this object.
    ConversationBuffer(std::vector<std::string> commands, const PipeBuffer& output)
        : commands_(std::move(commands)), output_(output) {}

    // Gets one entry for each refill, including the last one that finds no command left, so three
    // commands give four entries.
    std::vector<std::string> seenBeforeEachCommand;

protected:
    // The stream calls this when its current characters are used up, which is the moment a real
    // reader would wait for the other end. The note is made first, before the check for the end.
    int_type underflow() override {
        seenBeforeEachCommand.push_back(output_.delivered);
        if (next_ == commands_.size()) return traits_type::eof();
        std::string& command = commands_[next_++];
        // The read area points straight into the stored string, so commands_ must not change while
        // the stream is in use. An empty command would break the rule that a refill offers at
        // least one character.
        setg(command.data(), command.data(), command.data() + command.size());
        return traits_type::to_int_type(command.front());
    }

private:
    std::vector<std::string> commands_;
    std::size_t next_ = 0;
    const PipeBuffer& output_;
};

TEST(DriverSession, FlushesEachAnswerBeforeReadingTheNextCommand) {
    PipeBuffer outputBuffer;
    std::ostream out(&outputBuffer);
    ConversationBuffer inputBuffer({"value 1\n", "# thinking\n", "fail no\n"}, outputBuffer);
    std::istream in(&inputBuffer);
    FakeCommandHandler handler;

    EXPECT_EQ(runDriver(in, out, handler), 0);
    // The second and third entries are equal because the comment line prints nothing. The fourth
    // is noted at the end of input and shows that the last answer was flushed too.
    EXPECT_EQ(inputBuffer.seenBeforeEachCommand, (std::vector<std::string>{"", "= 1\n", "= 1\n", "= 1\n! no\n"}));
}

// Goes through the three outcomes of a step: a comment is ignored, a command carries its response,
// and exit carries its status.
TEST(DriverSession, ExecuteReportsWhatALineCameTo) {
    FakeCommandHandler handler;
    DriverSession session(handler);
    EXPECT_EQ(session.execute({"# note", 1, false}).kind, SessionStep::Kind::Ignored);
    SessionStep answered = session.execute({"value [1]", 2, false});
    EXPECT_EQ(answered.kind, SessionStep::Kind::Answered);
    EXPECT_EQ(answered.response.value(), nlohmann::json::array({1}));
    SessionStep exit = session.execute({"exit 4", 3, false});
    EXPECT_EQ(exit.kind, SessionStep::Kind::Exit);
    EXPECT_EQ(exit.exitStatus, 4);
}

}  // namespace
}  // namespace bc
