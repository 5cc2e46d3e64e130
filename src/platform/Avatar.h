#pragma once
#include <string>

namespace bc {

// The skeleton binding an animator drives, known by its name (a cutscene
// figure is dressed as the chosen avatar by taking that avatar's binding).
struct Avatar {
    std::string name;
    bool empty() const { return name.empty(); }
    bool operator==(const Avatar&) const = default;
};

}  // namespace bc
