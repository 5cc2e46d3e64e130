#pragma once
#include <nlohmann/json.hpp>

namespace bc {

// How close two numbers must be to count as equal in a scenario expectation.
inline constexpr double jsonNumberTolerance = 1e-4;

// Whether `actual` matches `expected` as JSON values: numbers of any kind
// (integer or floating) match when within jsonNumberTolerance, so 1 and 1.0
// are equal; booleans, strings and null match only their own kind exactly;
// arrays match element by element with the same length; objects match with
// the same keys and matching members. Numbers nested anywhere get the same
// tolerance.
bool jsonMatches(const nlohmann::json& expected, const nlohmann::json& actual);

}  // namespace bc
