/*
 * Compares two JSON values recursively, the array and object helpers calling jsonMatches again for
 * their members. Numbers are settled before the type check, because signed, unsigned and floating
 * values have different types and 1 would otherwise not match 1.0.
 */
#include "driver/JsonMatch.h"

#include <cmath>

namespace bc {

namespace {

// Integers compare exactly (as doubles, large ones would lose their low
// digits), minding that one side may be unsigned and the other negative.
bool integersEqual(const nlohmann::json& a, const nlohmann::json& b) {
    // Without this check -1 read as unsigned would equal 18446744073709551615.
    auto isNegative = [](const nlohmann::json& v) { return !v.is_number_unsigned() && v.get<std::int64_t>() < 0; };
    if (isNegative(a) || isNegative(b)) return isNegative(a) && isNegative(b) && a.get<std::int64_t>() == b.get<std::int64_t>();
    return a.get<std::uint64_t>() == b.get<std::uint64_t>();
}

bool numbersMatch(const nlohmann::json& expected, const nlohmann::json& actual) {
    if (expected.is_number_integer() && actual.is_number_integer()) return integersEqual(expected, actual);
    // Reached when at least one side is floating: 1 matches 1.00005 but not 1.001, and NaN matches
    // nothing.
    return std::fabs(expected.get<double>() - actual.get<double>()) <= jsonNumberTolerance;
}

bool arraysMatch(const nlohmann::json& expected, const nlohmann::json& actual) {
    if (expected.size() != actual.size()) return false;
    for (std::size_t i = 0; i < expected.size(); ++i) {
        if (!jsonMatches(expected[i], actual[i])) return false;
    }
    return true;
}

bool objectsMatch(const nlohmann::json& expected, const nlohmann::json& actual) {
    if (expected.size() != actual.size()) return false;
    // Keys are unique, so equal sizes plus every expected key being found means neither side has
    // an extra one.
    for (const auto& [key, member] : expected.items()) {
        auto found = actual.find(key);
        if (found == actual.end() || !jsonMatches(member, *found)) return false;
    }
    return true;
}

}  // namespace

bool jsonMatches(const nlohmann::json& expected, const nlohmann::json& actual) {
    if (expected.is_number() && actual.is_number()) return numbersMatch(expected, actual);
    if (expected.type() != actual.type()) return false;
    if (expected.is_array()) return arraysMatch(expected, actual);
    if (expected.is_object()) return objectsMatch(expected, actual);
    return expected == actual;
}

}  // namespace bc
