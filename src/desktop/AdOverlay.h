#pragma once
#include <optional>

#include "desktop/UiDrawer.h"
#include "platform/services/AdKind.h"
#include "platform/ui/ScreenRect.h"

struct ImFont;

namespace bc {
class Engine;
class SimulatedAdsSdk;
}  // namespace bc

namespace bc::desktop {

// The simulated ads SDK's ads as the player sees them on the desktop:
// - banners on screen are strips at their positions (the top banner along
//   the top edge, the medium rectangle at its point); clicking one taps it;
// - an interstitial covers the window until the player presses Close;
// - a rewarded ad covers it with a countdown: Close before the end gives
//   nothing, after it the reward is earned and the ad closes.
// The SDK's calls only queue its events for the next pump, so the buttons
// may call it while the frame is drawn.
class AdOverlay {
public:
    // How long a rewarded ad must be watched before it pays.
    static constexpr double kRewardSeconds = 5.0;

    void setFont(ImFont* font) { font_ = font; }
    // `seconds` is the length of the frame being drawn (counts the reward down).
    void draw(Engine& engine, const UiFrame& frame, double seconds);
    // Whether a full-screen ad covered the game in the last frame drawn.
    bool covers() const { return shown_.has_value(); }
    // Where the full-screen ad's Close (or Skip) button was drawn in the
    // last frame, in window units (those of mouse events); none without an ad.
    std::optional<ScreenRect> closeButton() const { return closeButton_; }
    // Escape on a full-screen ad: its Close (or Skip) at the next draw.
    // False when no full-screen ad is up.
    bool pressClose() { return covers() && (closeAsked_ = true); }

private:
    void drawBanners(SimulatedAdsSdk& sdk);
    void drawFullScreen(SimulatedAdsSdk& sdk, AdSlot slot);
    void drawRewardRing(float left);

    ImFont* font_ = nullptr;
    UiFrame frame_;
    std::optional<AdSlot> shown_;  // the full-screen ad of the last frame
    double watched_ = 0;           // seconds it has been on screen
    std::optional<ScreenRect> closeButton_;
    bool closeAsked_ = false;
};

}  // namespace bc::desktop
