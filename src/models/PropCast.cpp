/*
 * Finds the role of a scene object by its name. The role tables are indexed on first use into a
 * hash map of exact names and a list of prefixes; the results point into those tables, which must
 * therefore outlive the index.
 */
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
        for (auto table : {buildingRoles(), furnitureRoles(), cityRoles()})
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
    // Longest first, so "Wall_North*" is tried before "Wall*".
    for (const PropRole* r : l.prefixes)
        if (objectName.starts_with(r->name.substr(0, r->name.size() - 1))) return r;
    return nullptr;
}

}  // namespace bc::models
