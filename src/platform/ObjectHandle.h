#pragma once
#include <cstdint>

namespace bc {

// A stable reference to an object that may be destroyed, for what outlives
// scene loads (singletons holding scene objects). It resolves in constant
// time through the engine's slot table: the slot's generation changes when
// its object is destroyed. A handle made from an id alone still resolves,
// by a search.
struct ObjectHandle {
    std::uint64_t id = 0;
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;  // 0: only the id is known
};

}  // namespace bc
