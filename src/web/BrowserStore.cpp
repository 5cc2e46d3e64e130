/*
 * Keeps integer settings in the browser's localStorage, reached through small JavaScript functions
 * that turn exceptions into status values. A write goes to the browser first; if refused, it lands
 * in the unsaved_ map, which reads consult before the storage, so the latest value set wins. Where
 * the storage cannot be used, opening yields an in-memory store instead.
 */
#include "web/BrowserStore.h"

#include <emscripten.h>

#include <charconv>
#include <cstdlib>

#include "desktop/DesktopStore.h"
#include "platform/store/MemoryStore.h"

namespace {

// Each returns a malloc'ed string (or null) or a status: 1 done, 0 refused.
// The keys are passed as UTF-8 with their length, so any byte is safe.
EM_JS(int, bc_storage_usable, (), {
    try {
        // A real write is tried, because the storage object can be present and still throw on use.
        const probe = "brindlecove/.probe";
        window.localStorage.setItem(probe, "1");
        window.localStorage.removeItem(probe);
        return 1;
    } catch (e) {
        return 0;
    }
});
EM_JS(char*, bc_storage_get, (const char* key, int length), {
    try {
        const value = window.localStorage.getItem("brindlecove/" + UTF8ToString(key, length));
        // The copy lives on the wasm heap and belongs to the C++ caller, which has to free it.
        return value === null ? 0 : allocateUTF8(value);
    } catch (e) {
        return 0;
    }
});
EM_JS(int, bc_storage_set, (const char* key, int length, int value), {
    try {
        window.localStorage.setItem("brindlecove/" + UTF8ToString(key, length), String(value));
        return 1;
    } catch (e) {
        return 0;
    }
});
EM_JS(int, bc_storage_remove, (const char* key, int length), {
    try {
        window.localStorage.removeItem("brindlecove/" + UTF8ToString(key, length));
        return 1;
    } catch (e) {
        return 0;
    }
});

// The stored text of a key; false when there is none.
bool readEntry(std::string_view key, std::int32_t& value) {
    char* text = bc_storage_get(key.data(), static_cast<int>(key.size()));
    if (!text) return false;
    std::string_view s(text);
    std::int32_t parsed = 0;
    auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), parsed);
    // The whole text must be one int32: "12abc" stops early and 3000000000 is out of range, and
    // both leave value untouched.
    const bool ok = error == std::errc() && end == s.data() + s.size();
    // The view s points into text, so the end check has to come before the free.
    std::free(text);
    if (ok) value = parsed;
    return ok;
}

}  // namespace

namespace bc::web {

std::unique_ptr<SettingsStore> BrowserStore::open(DebugLog& log) {
    if (bc_storage_usable()) return std::make_unique<BrowserStore>(log);
    log.error("The browser's storage cannot be used here (a private window?): progress is kept for this visit only.");
    return std::make_unique<MemoryStore>();
}

std::int32_t BrowserStore::getInt(std::string_view key) const {
    // The browser may still hold an older value for a key whose newer write it refused.
    if (auto it = unsaved_.find(key); it != unsaved_.end()) return it->second;
    std::int32_t value = 0;
    return readEntry(key, value) ? value : 0;
}

void BrowserStore::setInt(std::string_view key, std::int32_t value) {
    if (bc_storage_set(key.data(), static_cast<int>(key.size()), value)) {
        // Without this, an earlier refused value would keep hiding the one just saved.
        unsaved_.erase(std::string(key));
        return;
    }
    log_.error("The browser refused to save " + std::string(key) + " (storage full?): it is kept for this visit only.");
    unsaved_.insert_or_assign(std::string(key), value);
}

bool BrowserStore::hasKey(std::string_view key) const {
    if (unsaved_.find(key) != unsaved_.end()) return true;
    std::int32_t value = 0;
    return readEntry(key, value);
}

void BrowserStore::deleteKey(std::string_view key) {
    // Both copies have to go, or hasKey() could still find the one left behind.
    if (auto it = unsaved_.find(key); it != unsaved_.end()) unsaved_.erase(it);
    bc_storage_remove(key.data(), static_cast<int>(key.size()));
}

}  // namespace bc::web

namespace bc::desktop {

// On the page the window's store is the browser's.
std::unique_ptr<SettingsStore> openDesktopStore(const DesktopOptions&, DebugLog& log) {
    return web::BrowserStore::open(log);
}

}  // namespace bc::desktop
