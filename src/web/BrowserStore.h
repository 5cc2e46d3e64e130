#pragma once
#include <map>
#include <memory>
#include <string>

#include "platform/DebugLog.h"
#include "platform/store/SettingsStore.h"

namespace bc::web {

// The settings store of the page: the browser's localStorage, one entry per
// key under "brindlecove/", the value in decimal. localStorage is written
// synchronously, so a value is the browser's to keep (across a reload and a
// restart) once setInt() returns. A write the browser refuses (its quota)
// gives an error line, and the value is then kept for this visit only.
class BrowserStore : public SettingsStore {
public:
    // The browser's storage, or, when the page may not use it (a private
    // window, storage switched off), an error line and a store for this
    // session only. `log` must outlive the store.
    static std::unique_ptr<SettingsStore> open(DebugLog& log);

    explicit BrowserStore(DebugLog& log) : log_(log) {}
    std::int32_t getInt(std::string_view key) const override;
    void setInt(std::string_view key, std::int32_t value) override;
    bool hasKey(std::string_view key) const override;
    void deleteKey(std::string_view key) override;

private:
    DebugLog& log_;
    std::map<std::string, std::int32_t, std::less<>> unsaved_;  // writes the browser refused
};

}  // namespace bc::web
