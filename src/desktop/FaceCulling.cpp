#include "desktop/FaceCulling.h"

#include <cmath>
#include <numeric>
#include <unordered_map>

namespace bc::desktop {
namespace {

// Corners welded by position: the generator repeats a corner per face.
std::vector<std::uint32_t> weldedCorners(const std::vector<Vec3>& positions) {
    struct Key {
        long long x, y, z;
        bool operator==(const Key& o) const { return x == o.x && y == o.y && z == o.z; }
    };
    struct Hash {
        std::size_t operator()(const Key& k) const {
            return static_cast<std::size_t>(k.x * 73856093LL ^ k.y * 19349663LL ^ k.z * 83492791LL);
        }
    };
    std::unordered_map<Key, std::uint32_t, Hash> ids;
    std::vector<std::uint32_t> corner(positions.size());
    for (std::size_t i = 0; i < positions.size(); ++i) {
        const Vec3 p = positions[i] * 1.0e4f;
        const Key key{std::llround(p.x), std::llround(p.y), std::llround(p.z)};
        corner[i] = ids.emplace(key, static_cast<std::uint32_t>(ids.size())).first->second;
    }
    return corner;
}

std::uint32_t root(std::vector<std::uint32_t>& parent, std::uint32_t t) {
    while (parent[t] != t) t = parent[t] = parent[parent[t]];
    return t;
}

}  // namespace

std::vector<std::uint32_t> oneSidedIndices(const std::vector<Vec3>& positions, const std::vector<std::uint32_t>& indices) {
    const std::size_t triangles = indices.size() / 3;
    const std::vector<std::uint32_t> corner = weldedCorners(positions);
    // Per undirected edge: the triangle that met it first, and how often
    // it runs each way.
    struct Edge {
        std::uint32_t triangle;
        int forward = 0, backward = 0;
    };
    std::unordered_map<std::uint64_t, Edge> edges;
    std::vector<std::uint32_t> parent(triangles);
    std::iota(parent.begin(), parent.end(), 0u);
    std::vector<bool> open(triangles, false);
    for (std::uint32_t t = 0; t < triangles; ++t) {
        for (int k = 0; k < 3; ++k) {
            const std::uint32_t a = corner[indices[t * 3 + k]], b = corner[indices[t * 3 + (k + 1) % 3]];
            if (a == b) {
                open[t] = true;  // a sliver: no closed piece has one
                continue;
            }
            const std::uint64_t key = (static_cast<std::uint64_t>(std::min(a, b)) << 32) | std::max(a, b);
            auto [at, added] = edges.try_emplace(key, Edge{t});
            (a < b ? at->second.forward : at->second.backward) += 1;
            if (!added) parent[root(parent, t)] = root(parent, at->second.triangle);
        }
    }
    // A piece is closed when none of its edges is a rim or runs twice one way.
    std::vector<bool> pieceOpen(triangles, false);
    for (std::uint32_t t = 0; t < triangles; ++t)
        if (open[t]) pieceOpen[root(parent, t)] = true;
    for (const auto& [key, edge] : edges)
        if (edge.forward != edge.backward) pieceOpen[root(parent, edge.triangle)] = true;
    // Six times each closed piece's volume: positive when wound outwards.
    std::vector<double> volume(triangles, 0.0);
    auto at = [&](std::uint32_t t, int k) { return glm::dvec3(positions[indices[t * 3 + k]]); };
    for (std::uint32_t t = 0; t < triangles; ++t)
        volume[root(parent, t)] += glm::dot(at(t, 0), glm::cross(at(t, 1), at(t, 2)));

    std::vector<std::uint32_t> out;
    out.reserve(indices.size() * 2);
    for (std::uint32_t t = 0; t < triangles; ++t) {
        const std::uint32_t piece = root(parent, t);
        const std::uint32_t i0 = indices[t * 3], i1 = indices[t * 3 + 1], i2 = indices[t * 3 + 2];
        // A closed piece with next to no volume is a flat pair, seen from both sides.
        const bool closed = !pieceOpen[piece] && std::abs(volume[piece]) > 1.0e-9;
        if (!closed || volume[piece] > 0) out.insert(out.end(), {i0, i1, i2});
        if (!closed || volume[piece] < 0) out.insert(out.end(), {i0, i2, i1});
    }
    return out;
}

}  // namespace bc::desktop
