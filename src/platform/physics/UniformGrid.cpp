/*
 * Files ids under the square cells of the x-z plane that their bounds cover, ignoring height, so
 * that neighbours can be found by cell. Entries covering too many cells go to one separate list
 * instead. Callers keep the Span that update() returns and pass it back next time, since removal
 * looks only in the cells that span names.
 */
#include "platform/physics/UniformGrid.h"

#include <algorithm>
#include <cmath>

namespace bc {

namespace {
// More cells than this and the entry goes to the oversized list.
constexpr int kMaxCellsPerEntry = 64;

// std::floor for the cell numbers, without the library call.
int floorToInt(float x) {
    // The cast rounds toward zero, so negative fractions need one less: -0.5 casts to 0 and
    // becomes -1, while -2.0 stays -2.
    int i = static_cast<int>(x);
    return x < static_cast<float>(i) ? i - 1 : i;
}
}  // namespace

UniformGrid::Span UniformGrid::spanOf(const Bounds& b) const {
    Span s;
    constexpr float kLimit = 1e8f;  // beyond this the cell numbers would not fit
    // The negated test also catches NaN, which fails every comparison and must not reach the
    // integer casts.
    for (int i = 0; i < 3; i += 2)
        if (!(std::abs(b.min[i]) < kLimit && std::abs(b.max[i]) < kLimit)) {
            s.oversized = true;
            return s;
        }
    s.x0 = floorToInt(b.min.x / cellSize_);
    s.z0 = floorToInt(b.min.z / cellSize_);
    s.x1 = floorToInt(b.max.x / cellSize_);
    s.z1 = floorToInt(b.max.z / cellSize_);
    long long cells = (long long)(s.x1 - s.x0 + 1) * (s.z1 - s.z0 + 1);
    // An 8 by 8 span (64 cells) still fits; 9 by 8 (72) is oversized.
    s.oversized = !(cells > 0 && cells <= kMaxCellsPerEntry);
    return s;
}

void UniformGrid::insert(int id, const Span& span) {
    if (span.oversized) {
        oversized_.push_back(id);
        return;
    }
    for (int x = span.x0; x <= span.x1; ++x)
        for (int z = span.z0; z <= span.z1; ++z) cells_[key(x, z)].push_back(id);
}

void UniformGrid::remove(int id, const Span& span) {
    if (span.oversized) {
        std::erase(oversized_, id);
        return;
    }
    for (int x = span.x0; x <= span.x1; ++x)
        for (int z = span.z0; z <= span.z1; ++z) {
            auto it = cells_.find(key(x, z));
            if (it == cells_.end()) continue;
            auto& list = it->second;
            auto pos = std::find(list.begin(), list.end(), id);
            if (pos != list.end()) {
                *pos = list.back();
                // Filling the gap with the last id avoids shifting the rest, so order within a
                // cell is not kept.
                list.pop_back();
            }
        }
}

UniformGrid::Span UniformGrid::update(int id, const Span& old, const Bounds& bounds) {
    Span now = spanOf(bounds);
    now.inserted = true;
    // Small moves within the same cells end here without touching the lists.
    if (old.inserted && now == old) return now;
    if (old.inserted) remove(id, old);
    insert(id, now);
    return now;
}

void UniformGrid::query(const Bounds& bounds, std::vector<int>& out) const {
    visit(bounds, [&](int id) { out.push_back(id); });
}

// Unlike clear(), keeps the cells and their lists' capacity for refilling.
void UniformGrid::empty() {
    for (auto& [k, list] : cells_) list.clear();
    oversized_.clear();
}

void UniformGrid::clear() {
    cells_.clear();
    oversized_.clear();
}

}  // namespace bc
