#pragma once
// A length of time as the reward countdowns show it: whole hours, minutes
// and seconds parts (each truncated toward zero, so a negative span has
// negative parts), the hours part without the whole days.
#include <cstdint>

struct TimeSpan {
    double totalSeconds = 0;

    double totalHours() const { return totalSeconds / 3600.0; }
    int days() const { return static_cast<int>(whole() / 86400); }
    int hours() const { return static_cast<int>(whole() / 3600 % 24); }
    int minutes() const { return static_cast<int>(whole() / 60 % 60); }
    int seconds() const { return static_cast<int>(whole() % 60); }

private:
    std::int64_t whole() const { return static_cast<std::int64_t>(totalSeconds); }
};
