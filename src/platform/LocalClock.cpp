/*
 * Converts between calendar fields, ISO text and seconds of the local wall clock, and reads the
 * machine's clock in those seconds. Everything goes through a day count from 1970-01-01: fields
 * become days plus seconds of the day, and back. The parser uses that round trip to check its
 * dates, and dateTime() uses it to split up now().
 */
#include "platform/LocalClock.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>

namespace bc {

namespace {
// Days from 1970-01-01 to the given civil date (proleptic Gregorian).
std::int64_t daysFromCivil(std::int64_t y, unsigned m, unsigned d) {
    // Years are counted from March, so a leap day falls at the end of its year and January and
    // February belong to the year before. 1970-01-01 becomes year 1969 with era 4, yoe 369, doy
    // 306 and doe 135080; 4 * 146097 + 135080 - 719468 is 0.
    y -= m <= 2;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

void civilFromDays(std::int64_t z, int& y, int& m, int& d) {
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t yy = static_cast<std::int64_t>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    y = static_cast<int>(yy + (m <= 2));
}
}  // namespace

std::int64_t toWallSeconds(const DateTime& t) {
    return daysFromCivil(t.year, static_cast<unsigned>(t.month), static_cast<unsigned>(t.day)) * 86400 +
           // Widened: the fields come from the store and may hold any 32-bit value.
           std::int64_t{t.hour} * 3600 + std::int64_t{t.minute} * 60 + t.second;
}

DateTime fromWallSeconds(std::int64_t seconds) {
    // Rounds down before 1970 as well, so the rest stays within 0..86399: -1 gives day -1 and rest
    // 86399, which is 23:59:59 on 1969-12-31.
    std::int64_t days = seconds >= 0 ? seconds / 86400 : -((-seconds + 86399) / 86400);
    std::int64_t rest = seconds - days * 86400;
    DateTime t;
    civilFromDays(days, t.year, t.month, t.day);
    t.hour = static_cast<int>(rest / 3600);
    t.minute = static_cast<int>(rest % 3600 / 60);
    t.second = static_cast<int>(rest % 60);
    return t;
}

std::optional<DateTime> parseIsoDateTime(const std::string& text) {
    DateTime t;
    char sep = 0;
    int consumed = 0;
    if (std::sscanf(text.c_str(), "%4d-%2d-%2d%c%2d:%2d:%2d%n", &t.year, &t.month, &t.day, &sep, &t.hour,
                    &t.minute, &t.second, &consumed) != 7)
        return std::nullopt;
    // sscanf stops quietly after the last field, so the consumed length is what turns away
    // trailing text.
    if (static_cast<std::size_t>(consumed) != text.size() || (sep != 'T' && sep != ' ')) return std::nullopt;
    if (t.month < 1 || t.month > 12 || t.day < 1 || t.day > 31 || t.hour > 23 || t.minute > 59 || t.second > 59 ||
        t.hour < 0 || t.minute < 0 || t.second < 0)
        return std::nullopt;
    if (fromWallSeconds(toWallSeconds(t)) != t) return std::nullopt;  // 31 February and the like
    return t;
}

std::string formatIsoDateTime(const DateTime& t) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d", t.year, t.month, t.day, t.hour, t.minute,
                  t.second);
    return buf;
}

DateTime LocalClock::dateTime() const { return fromWallSeconds(static_cast<std::int64_t>(std::floor(now()))); }

double SystemClock::now() const {
    using namespace std::chrono;
    double utc = duration<double>(system_clock::now().time_since_epoch()).count();
    std::time_t whole = static_cast<std::time_t>(utc);
    std::tm local{};
    localtime_r(&whole, &local);
    // The zone's offset is looked up on each call, so a change to or from summer time shows in the
    // result.
    return utc + static_cast<double>(local.tm_gmtoff) + offset_;
}

ManualClock ManualClock::startingNow() { return ManualClock(SystemClock().now()); }

// now() already contains the old offset, so the difference is added to it rather than stored in
// its place.
void SystemClock::set(double wallSeconds) { offset_ += wallSeconds - now(); }

}  // namespace bc
