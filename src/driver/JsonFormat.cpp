/*
 * Prints a JSON value by recursion, the helpers all appending to one output string. appendJson
 * picks the writer by value type, and the array and object writers call back into it for their
 * elements, so nesting depth is recursion depth.
 */
#include "driver/JsonFormat.h"

#include <charconv>
#include <cmath>

#include "platform/FromChars.h"

namespace bc {

namespace {

void appendJson(std::string& out, const nlohmann::json& value);

void appendString(std::string& out, const std::string& text) {
    // The replace handler keeps dump() from throwing on invalid UTF-8; valid non-ASCII text is
    // written as it is.
    out += nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void appendFloat(std::string& out, double x) {
    if (!std::isfinite(x)) {
        out += "null";
        return;
    }
    char buffer[64];
    bool huge = std::fabs(x) >= 1e15;
    auto result = huge ? toChars(buffer, buffer + sizeof buffer, x) : toCharsFixed(buffer, buffer + sizeof buffer, x, 6);
    std::string text(buffer, result.ptr);
    if (!huge) {
        // 2.0 arrives as "2.000000", becomes "2." and then "2"; the point stops the erasing, so
        // 100 keeps its zeros. -0.0000001 ends as "-0" and is printed as "0".
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == '.') text.pop_back();
        if (text == "-0") text = "0";
    }
    out += text;
}

void appendArray(std::string& out, const nlohmann::json& array) {
    out += '[';
    bool first = true;
    for (const auto& element : array) {
        if (!first) out += ',';
        appendJson(out, element);
        first = false;
    }
    out += ']';
}

void appendObject(std::string& out, const nlohmann::json& object) {
    out += '{';
    bool first = true;
    for (const auto& [key, member] : object.items()) {
        if (!first) out += ',';
        appendString(out, key);
        out += ':';
        appendJson(out, member);
        first = false;
    }
    out += '}';
}

void appendJson(std::string& out, const nlohmann::json& value) {
    using Type = nlohmann::json::value_t;
    switch (value.type()) {
    case Type::boolean: out += value.get<bool>() ? "true" : "false"; break;
    case Type::number_integer: out += std::to_string(value.get<std::int64_t>()); break;
    // Read apart from signed integers, as a value above the int64_t maximum would turn negative.
    case Type::number_unsigned: out += std::to_string(value.get<std::uint64_t>()); break;
    case Type::number_float: appendFloat(out, value.get<double>()); break;
    case Type::string: appendString(out, value.get_ref<const std::string&>()); break;
    case Type::array: appendArray(out, value); break;
    case Type::object: appendObject(out, value); break;
    default: out += "null"; break;  // null, discarded, binary
    }
}

}  // namespace

std::string formatJson(const nlohmann::json& value) {
    std::string out;
    appendJson(out, value);
    return out;
}

}  // namespace bc
