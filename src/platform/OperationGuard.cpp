/*
 * Checks an operation's inputs and shares one pass flag between them, so a true result also means
 * that no earlier check of this guard failed.
 */
#include "platform/OperationGuard.h"

#include "platform/DebugLog.h"

namespace bc {

bool OperationGuard::fail(const std::string& problem) {
    // The flag must be read before it is cleared, as it still being set marks the first failure,
    // the one that gets logged.
    if (passed_) log_.warning(operation_ + ": " + problem + "; nothing done");
    passed_ = false;
    return false;
}

bool OperationGuard::index(int value, std::size_t size, std::string_view what) {
    if (!passed_) return false;
    if (value >= 0 && static_cast<std::size_t>(value) < size) return true;
    // An empty list is worded separately because size - 1 would wrap round at zero; with size 3,
    // the value 3 reports "0 to 2".
    std::string known = size == 0 ? "there is none" : "0 to " + std::to_string(size - 1);
    return fail("no " + std::string(what) + " " + std::to_string(value) + " (" + known + ")");
}

bool OperationGuard::range(int value, int first, int last, std::string_view what) {
    if (!passed_) return false;
    if (value >= first && value <= last) return true;
    return fail("no " + std::string(what) + " " + std::to_string(value) + " (" + std::to_string(first) + " to " +
                std::to_string(last) + ")");
}

bool OperationGuard::object(const GameObject* object, std::string_view what) {
    if (!passed_) return false;
    if (object) return true;
    return fail("no " + std::string(what));
}

bool OperationGuard::check(bool condition, std::string_view problem) {
    if (!passed_) return false;
    if (condition) return true;
    return fail(std::string(problem));
}

}  // namespace bc
