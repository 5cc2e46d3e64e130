#include "models/PropCast.h"

#include <string>
#include <unordered_map>

namespace bc::models {

const PropRole* propRoleFor(std::string_view objectName) {
    // Built once: the tables are constant and the lookup runs per shape.
    static const std::unordered_map<std::string_view, const PropRole*> byName = [] {
        std::unordered_map<std::string_view, const PropRole*> m;
        for (auto table : {buildingRoles(), furnitureRoles(), cityRoles(), markerRoles()})
            for (const PropRole& r : table) m.emplace(r.name, &r);
        return m;
    }();
    const auto it = byName.find(objectName);
    return it == byName.end() ? nullptr : it->second;
}

}  // namespace bc::models
