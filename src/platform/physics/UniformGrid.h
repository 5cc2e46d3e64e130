#pragma once
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/Bounds.h"

namespace bc {

// The broad phase of physics: a uniform grid of square cells on the ground
// plane (x, z). Each entry sits in every cell its bounds cover; entries
// that would cover very many cells (a huge floor) go to a short list that
// every query returns, so they cannot swamp the grid.
class UniformGrid {
public:
    // The cells an entry covers, kept by the caller between updates.
    struct Span {
        int x0 = 0, z0 = 0, x1 = -1, z1 = -1;
        bool oversized = false;
        bool inserted = false;
        bool operator==(const Span&) const = default;
    };

    explicit UniformGrid(float cellSize = 4.0f) : cellSize_(cellSize) {}

    Span spanOf(const Bounds& bounds) const;
    void insert(int id, const Span& span);
    void remove(int id, const Span& span);
    // Moves the entry when its cells changed; returns the new span.
    Span update(int id, const Span& old, const Bounds& bounds);
    // Appends the ids in the cells `bounds` covers (may repeat ids).
    void query(const Bounds& bounds, std::vector<int>& out) const;
    // Calls `fn(id)` for those ids in the same order; `fn` must not change the grid.
    template <class Fn>
    void visit(const Bounds& bounds, Fn&& fn) const;
    void clear();
    // Empties every cell but keeps the cells and their room, for a grid
    // that is filled again over much the same ground.
    void empty();

private:
    template <class Fn>
    void visitWide(const Bounds& bounds, Fn& fn) const;
    static std::uint64_t key(int x, int z) {
        return (std::uint64_t(std::uint32_t(x)) << 32) | std::uint32_t(z);
    }
    float cellSize_;
    std::unordered_map<std::uint64_t, std::vector<int>> cells_;
    std::vector<int> oversized_;
};

template <class Fn>
void UniformGrid::visit(const Bounds& bounds, Fn&& fn) const {
    for (int id : oversized_) fn(id);
    const Span s = spanOf(bounds);
    if (s.oversized) {
        visitWide(bounds, fn);
        return;
    }
    for (int x = s.x0; x <= s.x1; ++x)
        for (int z = s.z0; z <= s.z1; ++z) {
            auto it = cells_.find(key(x, z));
            if (it == cells_.end()) continue;
            for (int id : it->second) fn(id);
        }
}

// A query this wide is rare; it walks the filled cells instead.
template <class Fn>
void UniformGrid::visitWide(const Bounds& bounds, Fn& fn) const {
    for (const auto& [k, list] : cells_) {
        const float x = float(std::int32_t(k >> 32)) * cellSize_, z = float(std::int32_t(k & 0xFFFFFFFFu)) * cellSize_;
        if (x + cellSize_ >= bounds.min.x && x <= bounds.max.x && z + cellSize_ >= bounds.min.z && z <= bounds.max.z)
            for (int id : list) fn(id);
    }
}

}  // namespace bc
