#pragma once
#include <map>
#include <string>

#include "platform/store/SettingsStore.h"

namespace bc {

// The store of tests and of the driver without --store: starts empty, lives
// as long as the process.
class MemoryStore : public SettingsStore {
public:
    std::int32_t getInt(std::string_view key) const override;
    void setInt(std::string_view key, std::int32_t value) override;
    bool hasKey(std::string_view key) const override;
    void deleteKey(std::string_view key) override;

private:
    std::map<std::string, std::int32_t, std::less<>> values_;
};

}  // namespace bc
