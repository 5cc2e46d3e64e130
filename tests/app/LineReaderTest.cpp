/*
 * Checks the reader that cuts a stream into numbered lines. It has to accept LF and CRLF ends and
 * an unterminated last line, hold no more than a set length of any line, and return a line as soon
 * as its end has arrived. The last point matters when the other side of a pipe waits for an answer
 * before it sends more, and ChunkedBuffer imitates that by counting its refills.
 */
#include "driver/LineReader.h"

#include <gtest/gtest.h>

#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

namespace bc {
namespace {

// Keeps only the texts. A line over maxLength would show up here cut short, without its flag.
std::vector<std::string> readAll(const std::string& input, std::size_t maxLength = LineReader::defaultMaxLength) {
    std::istringstream in(input);
    LineReader reader(in, maxLength);
    std::vector<std::string> lines;
    while (auto line = reader.next()) lines.push_back(line->text);
    return lines;
}

using Lines = std::vector<std::string>;

TEST(LineReader, SplitsInputIntoLinesWhateverTheLineEnds) {
    struct Case {
        std::string input;
        Lines lines;
    };
    // Blank lines count, but the end of the input after a final newline adds no further line:
    // "a\nb\n" gives two. The NUL entry passes its length so that the string doesn't end at the
    // NUL.
    const Case cases[] = {
        {"", {}},
        {"a\nb\n", {"a", "b"}},
        {"a\nb", {"a", "b"}},                 // unterminated last line
        {"a\r\nb\r\n", {"a", "b"}},           // CRLF
        {"a\r\nb\r", {"a", "b"}},             // CR of an unterminated CRLF line
        {"\n\n", {"", ""}},                   // blank lines are lines
        {"\r\n", {""}},
        {"a\rb\n", {"a\rb"}},                 // a lone CR is not a line end
        {"a\r\r\n", {"a\r"}},                 // only one CR belongs to the line end
        {std::string("x\0y\n", 4), {std::string("x\0y", 3)}},  // NUL passes through
        {"\xff\xfe\n", {"\xff\xfe"}},
    };
    for (const Case& c : cases) EXPECT_EQ(readAll(c.input), c.lines) << "input: " << testing::PrintToString(c.input);
}

// Blank lines and comments are counted as well, so "d" is number 4 and a number agrees with the
// line's place in the input.
TEST(LineReader, NumbersLinesFromOneCountingBlankOnes) {
    std::istringstream in("a\n\n# c\nd");
    LineReader reader(in);
    std::vector<std::size_t> numbers;
    while (auto line = reader.next()) numbers.push_back(line->number);
    EXPECT_EQ(numbers, (std::vector<std::size_t>{1, 2, 3, 4}));
}

TEST(LineReader, FlagsLinesLongerThanTheLimitAndKeepsReading) {
    // With a limit of 8, the first line has 9 characters and is cut. The second has 8 and a CR,
    // which is 9 bytes before the LF, yet it fits. The third is too long and ends without a
    // newline.
    std::istringstream in("123456789\n12345678\r\n123456789");
    LineReader reader(in, 8);

    auto tooLong = reader.next();
    ASSERT_TRUE(tooLong);
    EXPECT_TRUE(tooLong->tooLong);
    EXPECT_EQ(tooLong->text, "12345678");

    auto exact = reader.next();  // exactly at the limit, its CR not counted
    ASSERT_TRUE(exact);
    EXPECT_FALSE(exact->tooLong);
    EXPECT_EQ(exact->text, "12345678");
    EXPECT_EQ(exact->number, 2u);

    auto unterminated = reader.next();
    ASSERT_TRUE(unterminated);
    EXPECT_TRUE(unterminated->tooLong);
    // The cut remainder of a long line must not come back as a line of its own.
    EXPECT_FALSE(reader.next());
}

TEST(LineReader, KeepsOnlyTheLimitOfAHugeLine) {
    std::string input(10 * 1024 * 1024, 'x');
    input += "\nnext\n";
    std::istringstream in(input);
    LineReader reader(in);

    auto huge = reader.next();
    ASSERT_TRUE(huge);
    EXPECT_TRUE(huge->tooLong);
    EXPECT_EQ(huge->text.size(), LineReader::defaultMaxLength);
    // Looks at the memory held, not just the length: a reader that collected all 10 MiB and then
    // cut the text could pass the size check and still fail here.
    EXPECT_LE(huge->text.capacity(), 2 * LineReader::defaultMaxLength);

    auto next = reader.next();
    ASSERT_TRUE(next);
    EXPECT_EQ(next->text, "next");
    // However long it is, the huge line counts as one.
    EXPECT_EQ(next->number, 2u);
}

// Hands out its chunks one refill at a time, like a pipe whose writer sends
// one command and then waits for the answer.
class ChunkedBuffer : public std::streambuf {
public:
    explicit ChunkedBuffer(std::vector<std::string> chunks) : chunks_(std::move(chunks)) {}
    // Serves as the index of the next chunk too. It stays at the number of chunks once they are
    // used up.
    int refills = 0;

protected:
    int_type underflow() override {
        if (refills == static_cast<int>(chunks_.size())) return traits_type::eof();
        std::string& chunk = chunks_[refills++];
        // The read area lies inside the stored chunk, so chunks_ must stay unchanged while the
        // stream reads. Each chunk needs at least one character, as its first one is returned.
        setg(chunk.data(), chunk.data(), chunk.data() + chunk.size());
        return traits_type::to_int_type(chunk.front());
    }

private:
    std::vector<std::string> chunks_;
};

TEST(LineReader, ReturnsALineWithoutWaitingForMoreInput) {
    ChunkedBuffer buffer({"load Boot\n", "scene\n"});
    std::istream in(&buffer);
    LineReader reader(in);

    auto first = reader.next();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->text, "load Boot");
    // The first chunk already holds the whole line with its newline. Peeking one character beyond
    // it would force a second refill, and on a real pipe both sides would then wait for each
    // other.
    EXPECT_EQ(buffer.refills, 1) << "asked for the next command before answering this one";
}

}  // namespace
}  // namespace bc
