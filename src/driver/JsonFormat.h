#pragma once
#include <nlohmann/json.hpp>
#include <string>

namespace bc {

// Writes a JSON value compactly (no spaces) the way the driver prints values:
// - integers as integers; floating-point numbers rounded to 6 decimals with
//   trailing zeros dropped, so 2.0 prints "2" and 0.1f prints "0.1" (any value
//   read back is within 1e-4 of the original); magnitudes of 1e15 and more in
//   shortest round-trip form;
// - NaN and infinities as null (JSON has no spelling for them);
// - strings JSON-escaped, invalid UTF-8 replaced by U+FFFD;
// - object members in key order.
// Locale-independent; never throws.
std::string formatJson(const nlohmann::json& value);

}  // namespace bc
