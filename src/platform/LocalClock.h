#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace bc {

// A calendar moment of the local wall clock (no time zone; what the phone's
// clock shows).
struct DateTime {
    int year = 1970, month = 1, day = 1, hour = 0, minute = 0, second = 0;
    bool operator==(const DateTime&) const = default;
};

// Local wall-clock seconds since 1970-01-01T00:00:00 <-> calendar fields.
std::int64_t toWallSeconds(const DateTime& t);
DateTime fromWallSeconds(std::int64_t seconds);
// "2026-12-23T10:00:00" (also accepts a space for the T); nullopt when malformed.
std::optional<DateTime> parseIsoDateTime(const std::string& text);
std::string formatIsoDateTime(const DateTime& t);

// The device's local clock. The engine advances it by every frame's real
// duration; the driver and tests set or move it.
class LocalClock {
public:
    virtual ~LocalClock() = default;
    virtual double now() const = 0;  // wall seconds, with fraction
    virtual void advance(double seconds) = 0;
    virtual void set(double wallSeconds) = 0;
    DateTime dateTime() const;
};

// Starts at the given moment and moves only as told (tests, headless).
// Started at the machine's time (startingNow) it is a player's clock whose
// seconds are the frames' own: a bot's run keeps its pace in real dates.
class ManualClock : public LocalClock {
public:
    explicit ManualClock(double start) : now_(start) {}
    static ManualClock startingNow();
    double now() const override { return now_; }
    void advance(double seconds) override { now_ += seconds; }
    void set(double wallSeconds) override { now_ = wallSeconds; }

private:
    double now_;
};

// The machine's clock plus an offset that set() and advance() shift; real
// time flows by itself, so the per-frame advance is ignored.
class SystemClock : public LocalClock {
public:
    double now() const override;
    void advance(double) override {}
    void set(double wallSeconds) override;
    void shift(double seconds) { offset_ += seconds; }

private:
    double offset_ = 0;
};

}  // namespace bc
