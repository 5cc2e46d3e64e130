#pragma once
#include <optional>

#include "desktop/UiDrawer.h"
#include "platform/ui/ScreenRect.h"

struct ImFont;

namespace bc {
class Engine;
}

namespace bc::desktop {

// The simulated consent SDK's form as a panel with its choices. On the
// desktop the form waits for the player (the SDK is put in its manual
// dismiss mode by waitForPlayer()); either answer records that the player
// has answered (status "obtained") and closes the form.
class ConsentPanel {
public:
    // Makes a simulated consent SDK on the engine keep its forms on screen
    // until the player answers.
    static void waitForPlayer(Engine& engine);

    void setFont(ImFont* font) { font_ = font; }
    void draw(Engine& engine, const UiFrame& frame);
    // Whether the form is on screen, waiting for the player.
    static bool showing(Engine& engine);
    // Where the "Consent" answer was drawn in the last frame, in window
    // units (those of mouse events); none while no form is shown.
    std::optional<ScreenRect> consentButton() const { return consentButton_; }

private:
    ImFont* font_ = nullptr;
    std::optional<ScreenRect> consentButton_;
};

}  // namespace bc::desktop
