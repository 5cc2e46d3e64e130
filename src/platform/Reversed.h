#pragma once
// A range walked from its back, for a range-for (std::views::reverse is not
// in every standard library the game builds with).
#include <iterator>

namespace bc {

template <class Range>
struct Reversed {
    Range& range;
    auto begin() const { return std::rbegin(range); }
    auto end() const { return std::rend(range); }
};

template <class Range>
Reversed<Range> reversed(Range& range) {
    return {range};
}

}  // namespace bc
