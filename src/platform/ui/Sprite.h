#pragma once
#include <string>

namespace bc {

// A picture of the UI, known by its name (the desktop draws it as a tinted
// rectangle with its name; the scripts only swap and compare sprites).
struct Sprite {
    std::string name;
    bool empty() const { return name.empty(); }
    bool operator==(const Sprite&) const = default;
};

}  // namespace bc
