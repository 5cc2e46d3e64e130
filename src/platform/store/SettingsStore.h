#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace bc {

// The persistent key-value store the game keeps everything in. Values are
// 32-bit signed integers under case-sensitive keys; an absent key reads 0.
// A write is durable once setInt() returns.
class SettingsStore {
public:
    virtual ~SettingsStore() = default;
    virtual std::int32_t getInt(std::string_view key) const = 0;
    virtual void setInt(std::string_view key, std::int32_t value) = 0;
    virtual bool hasKey(std::string_view key) const = 0;
    virtual void deleteKey(std::string_view key) = 0;
};

}  // namespace bc
