#pragma once
#include "driver/Ref.h"
#include "driver/RefResolver.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace bc {

class Engine;
class GameObject;

// One command line as a command's handler sees it, with readers for its
// arguments. Every reader throws CommandError with a message naming the
// command and the bad word, so a handler reads all its arguments first and
// only then touches the game: a bad line changes nothing.
//
// Arguments are numbered from 0 after the command's name (`frames 10`: arg(0)
// is "10").
class DriverCommand {
public:
    DriverCommand(Engine& engine, const RefResolver& refs, const std::vector<std::string>& words, const std::string& rawLine)
        : engine_(engine), refs_(refs), words_(words), rawLine_(rawLine) {}

    Engine& engine() const { return engine_; }
    const RefResolver& refs() const { return refs_; }
    const std::string& name() const { return words_.front(); }
    std::size_t argCount() const { return words_.size() - 1; }
    const std::string& arg(std::size_t i) const;
    // The raw text after the first `skipArgs` arguments (free text).
    std::string restAfter(std::size_t skipArgs) const;

    // Refuses the line unless it has from `min` to `max` arguments; `usage`
    // is the command's form, e.g. "frames N".
    void requireArgs(std::size_t min, std::size_t max, std::string_view usage) const;

    // A whole number within min..max; `what` names it in the message ("count").
    std::int64_t integer(std::size_t i, std::int64_t min, std::int64_t max, std::string_view what) const;
    // A finite number within min..max.
    double number(std::size_t i, double min, double max, std::string_view what) const;
    Ref ref(std::size_t i) const { return requireRef(arg(i)); }
    GameObject& object(std::size_t i) const { return refs_.object(ref(i)); }

    [[noreturn]] void fail(const std::string& message) const;

private:
    Engine& engine_;
    const RefResolver& refs_;
    const std::vector<std::string>& words_;
    const std::string& rawLine_;
};

}  // namespace bc
