/*
 * Keeps settings in a map in memory, where an absent key and a stored 0 read alike and only
 * hasKey() tells them apart.
 */
#include "platform/store/MemoryStore.h"

namespace bc {

std::int32_t MemoryStore::getInt(std::string_view key) const {
    auto it = values_.find(key);
    return it == values_.end() ? 0 : it->second;
}

void MemoryStore::setInt(std::string_view key, std::int32_t value) {
    // The map's std::less<> lets find() take the view directly; a string is built only for a new
    // key.
    auto it = values_.find(key);
    if (it == values_.end())
        values_.emplace(std::string(key), value);
    else
        it->second = value;
}

bool MemoryStore::hasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

void MemoryStore::deleteKey(std::string_view key) {
    auto it = values_.find(key);
    if (it != values_.end()) values_.erase(it);
}

}  // namespace bc
