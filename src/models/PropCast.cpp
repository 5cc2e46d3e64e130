#include "models/PropCast.h"

#include <algorithm>
#include <string>
#include <unordered_map>
#include <vector>

namespace bc::models {
namespace {

struct Lookup {
    std::unordered_map<std::string_view, const PropRole*> exact;
    std::vector<const PropRole*> prefixes;  // longest first
};

const Lookup& lookup() {
    // Built once: the tables are constant and the lookup runs per shape.
    static const Lookup byName = [] {
        Lookup l;
        for (auto table : {buildingRoles(), furnitureRoles(), cityRoles(), markerRoles()})
            for (const PropRole& r : table) {
                if (r.name.ends_with('*'))
                    l.prefixes.push_back(&r);
                else
                    l.exact.emplace(r.name, &r);
            }
        std::stable_sort(l.prefixes.begin(), l.prefixes.end(),
                         [](const PropRole* a, const PropRole* b) { return a->name.size() > b->name.size(); });
        return l;
    }();
    return byName;
}

}  // namespace

const PropRole* propRoleFor(std::string_view objectName) {
    const Lookup& l = lookup();
    if (const auto it = l.exact.find(objectName); it != l.exact.end()) return it->second;
    // A shape the scene hangs on a child of its object takes the object's
    // role, unless the child has one of its own (above).
    constexpr std::string_view kCarrier = " (mesh)";
    if (objectName.ends_with(kCarrier)) {
        objectName.remove_suffix(kCarrier.size());
        if (const auto it = l.exact.find(objectName); it != l.exact.end()) return it->second;
    }
    for (const PropRole* r : l.prefixes)
        if (objectName.starts_with(r->name.substr(0, r->name.size() - 1))) return r;
    return nullptr;
}

bool roofLeftOut(Vec3 lo, Vec3 hi, Vec3 eye, Vec3 forward) {
    // A little beyond the eaves: a camera just outside the wall, or one
    // whose near plane reaches inside, still sees into the room.
    constexpr float kMargin = 0.5f;
    auto over = [&](Vec3 p) { return p.x > lo.x - kMargin && p.x < hi.x + kMargin && p.z > lo.z - kMargin && p.z < hi.z + kMargin; };
    if (eye.y < hi.y + kMargin) return over(eye);
    if (forward.y >= -1e-3f) return false;
    return over(eye + forward * ((hi.y - eye.y) / forward.y));
}

}  // namespace bc::models
