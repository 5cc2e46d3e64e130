#pragma once
// The window's own settings screen (F10): the volumes, full screen, vsync
// or a frame cap, the keys of each action (rebindable: click one, press
// the new key; a key bound twice is shown in red with what else it does),
// and the language of the screen's texts. Every change is kept at once.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "desktop/DesktopSettings.h"
#include "desktop/KeyBindings.h"
#include "platform/ui/ScreenRect.h"

struct ImFont;

namespace bc::desktop {

struct UiFrame;

class SettingsScreen {
public:
    void setFont(ImFont* font) { font_ = font; }
    bool isOpen() const { return open_; }
    void setOpen(bool open);
    void toggle() { setOpen(!open_); }

    // While it waits for the key of an action, every key goes to it.
    bool capturing() const { return waiting_.has_value(); }
    // The key pressed while capturing: bound to the waiting action
    // (Escape gives up). True when a binding changed.
    bool keyPressed(std::int32_t key);

    // Draws the screen; true when a setting changed (to keep and apply).
    bool draw(DesktopSettings& settings, KeyBindings& keys, const UiFrame& frame,
              const std::vector<std::string>& languages);

    // Where each control was drawn in the last frame (in window units), by
    // its label: for the window's own tests, which click there.
    std::optional<ScreenRect> controlRect(const std::string& label) const;
    // The control the pointer was over in the last drawn frame ("" for none),
    // and how many clicks (down and up on it) each control has had: what the
    // tests wait on and check, whatever the machine's speed.
    const std::string& hovered() const { return hovered_; }
    int clicks(const std::string& label) const;

private:
    void note(const std::string& label);
    bool drawSound(DesktopSettings& s);
    bool drawDisplay(DesktopSettings& s);
    bool drawKeys(KeyBindings& keys);
    bool drawLanguage(DesktopSettings& s, const std::vector<std::string>& languages);

    ImFont* font_ = nullptr;
    bool open_ = false;
    std::optional<KeyAction> waiting_;
    KeyBindings* keys_ = nullptr;  // valid during draw
    std::map<std::string, ScreenRect> rects_;
    std::string hovered_;
    std::map<std::string, int> clicks_;
};

}  // namespace bc::desktop
