/*
 * Keeps one factory per script name in an ordered map, so names comes out sorted without a sort of
 * its own.
 */
#include "director/ScriptRegistry.h"

#include <stdexcept>

void ScriptRegistry::add(std::string name, Factory factory) {
    if (!factory) throw std::logic_error("script '" + name + "' registered without a factory");
    auto [it, added] = factories_.try_emplace(std::move(name), std::move(factory));
    // The message takes the name from the stored key, because the parameter was already given up
    // to std::move.
    if (!added) throw std::logic_error("script '" + it->first + "' registered twice");
}

const ScriptRegistry::Factory* ScriptRegistry::find(std::string_view name) const {
    auto it = factories_.find(name);
    return it == factories_.end() ? nullptr : &it->second;
}

std::vector<std::string> ScriptRegistry::names() const {
    std::vector<std::string> all;
    all.reserve(factories_.size());
    for (const auto& [name, factory] : factories_) all.push_back(name);
    return all;
}
