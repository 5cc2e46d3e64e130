#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace bc {

class DebugLog;
class GameObject;

// What a script operation checks before it acts, so that a button, a signal
// or the driver's `call` with a number past a list or in a stage without the
// objects it uses gets a warning instead of a crash. The first failed check
// writes one warning line naming the operation and what was wrong; every
// later check of the same guard fails quietly, so the operation can test all
// it needs in one expression and return before changing anything:
//
//   bc::OperationGuard guard(engine().log(), "BoarderHandle.SelectModel");
//   if (!guard.index(texture, model.size(), "furniture piece")) return;
class OperationGuard {
public:
    OperationGuard(DebugLog& log, std::string operation) : log_(log), operation_(std::move(operation)) {}

    // True when 0 <= value < size; `what` names one element, e.g. "star".
    bool index(int value, std::size_t size, std::string_view what);
    // True when first <= value <= last.
    bool range(int value, int first, int last, std::string_view what);
    // True when the object is there; `what` says which object is meant.
    bool object(const GameObject* object, std::string_view what);
    // Any other condition, with the text to write when it fails.
    bool check(bool condition, std::string_view problem);

    bool passed() const { return passed_; }

private:
    bool fail(const std::string& problem);

    DebugLog& log_;
    std::string operation_;
    bool passed_ = true;
};

}  // namespace bc
