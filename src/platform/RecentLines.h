#pragma once
#include <cstddef>
#include <string>
#include <vector>

namespace bc {

// Lines recorded for a reader that takes them now and then (the driver's
// `log`, `events`, `sounds` and `links`). Taking them frees them, and no more
// than `limit` untaken lines are kept, so a run that nobody reads (the
// window, a long session) holds a bounded amount however long it lasts: past
// the limit the oldest half is dropped.
class RecentLines {
public:
    static constexpr std::size_t kDefaultLimit = 10000;

    explicit RecentLines(std::size_t limit = kDefaultLimit) : limit_(limit < 2 ? 2 : limit) {}

    void push(std::string line);
    // The kept lines, oldest first; they are gone afterwards.
    std::vector<std::string> take();
    const std::vector<std::string>& kept() const { return lines_; }
    // Every line ever pushed, kept or not: kept()[i] is line number
    // written() - kept().size() + i.
    std::size_t written() const { return written_; }
    std::size_t dropped() const { return dropped_; }
    void clear() { lines_.clear(); }

private:
    std::vector<std::string> lines_;
    std::size_t limit_;
    std::size_t written_ = 0;
    std::size_t dropped_ = 0;
};

}  // namespace bc
