/*
 * Draws the simulated SDK's ads with ImGui, anew each frame, from what the SDK says is on screen.
 * draw() first updates the state kept between frames (which full-screen ad is up and how long it
 * has been watched), then draws the banners and lastly the full-screen ad over them. Presses go
 * back to the SDK as taps, closes or earned rewards. Places are given in reference-screen pixels
 * and scaled to the frame, so frame_ has to be set before any of the drawing methods run.
 */
#include "desktop/AdOverlay.h"

#include <imgui.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <string>

#include "platform/Engine.h"
#include "platform/ui/ScreenRect.h"
#include "platform/services/BannerLayout.h"
#include "platform/services/SimulatedAdsSdk.h"

namespace bc::desktop {
namespace {

constexpr ImGuiWindowFlags kBareWindow = ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove |
                                         ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoFocusOnAppearing |
                                         ImGuiWindowFlags_NoNav;

}  // namespace

void AdOverlay::draw(Engine& engine, const UiFrame& frame, double seconds) {
    frame_ = frame;
    auto* sdk = engine.simulated<SimulatedAdsSdk, AdsSdk>();
    std::optional<AdSlot> ad = sdk ? sdk->fullScreenAd() : std::nullopt;
    // A change of ad, including to or from none, restarts the count. The frame in which an ad
    // first appears adds nothing, because its seconds passed before the ad was up.
    if (ad != shown_) watched_ = 0;
    else if (ad) watched_ += seconds;
    shown_ = ad;
    closeButton_.reset();
    // Leaves only after the state above is updated, so that without an SDK covers() is false and
    // closeButton() is empty.
    if (!sdk) return;
    if (font_) ImGui::PushFont(font_);
    drawBanners(*sdk);
    if (ad) drawFullScreen(*sdk, *ad);
    if (font_) ImGui::PopFont();
}

void AdOverlay::drawBanners(SimulatedAdsSdk& sdk) {
    const float sx = frame_.width / ScreenRect::kReferenceWidth, sy = frame_.height / ScreenRect::kReferenceHeight;
    // Strips stretch with each axis, but text follows the smaller scale to keep its proportions: a
    // 1600x720 frame on the 1280x720 reference has scales 1.25 and 1, and text uses 1.
    const float text = std::min(sx, sy);
    int index = 0;
    for (const SimulatedAdsSdk::ShownBanner& banner : sdk.bannersOnScreen()) {
        const ScreenRect r = bannerRect(banner);
        // ImGui tells windows apart by name, so the index gives each banner its own; text after ##
        // is not displayed.
        const std::string id = "##banner" + std::to_string(index++);
        ImGui::SetNextWindowPos({r.x * sx, r.y * sy});
        ImGui::SetNextWindowSize({r.width * sx, r.height * sy});
        ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, {0, 0});
        ImGui::PushStyleVar(ImGuiStyleVar_WindowBorderSize, 0);
        ImGui::PushStyleColor(ImGuiCol_WindowBg, IM_COL32(250, 236, 160, 240));
        ImGui::Begin(id.c_str(), nullptr, kBareWindow);
        ImDrawList& list = *ImGui::GetWindowDrawList();
        const ImVec2 a = ImGui::GetWindowPos(), size = ImGui::GetWindowSize();
        list.AddRect(a, {a.x + size.x, a.y + size.y}, IM_COL32(120, 100, 30, 255), 0, 0, 2);
        const std::string label = "Placeholder ad (no real ad here) · " + banner.slot.toString();
        const float fontSize = 18 * text;
        const ImVec2 extent = ImGui::GetFont()->CalcTextSizeA(fontSize, size.x, size.x, label.c_str());
        list.AddText(ImGui::GetFont(), fontSize, {a.x + (size.x - extent.x) / 2, a.y + (size.y - extent.y) / 2},
                     IM_COL32(70, 55, 10, 255), label.c_str(), nullptr, size.x);
        // With zero padding the button starts at the window's corner and covers the whole strip.
        // The label went straight to the draw list, so it did not move the cursor.
        if (ImGui::InvisibleButton("open", size)) sdk.tapBanner(banner.slot);
        ImGui::End();
        ImGui::PopStyleColor();
        ImGui::PopStyleVar(2);
    }
}

void AdOverlay::drawFullScreen(SimulatedAdsSdk& sdk, AdSlot slot) {
    const bool rewarded = slot.kind == AdKind::Rewarded;
    const float scale = std::min(frame_.width / ScreenRect::kReferenceWidth, frame_.height / ScreenRect::kReferenceHeight);
    ImGui::SetNextWindowPos({0, 0});
    ImGui::SetNextWindowSize({frame_.width, frame_.height});
    ImGui::PushStyleColor(ImGuiCol_WindowBg, IM_COL32(24, 28, 44, 255));
    ImGui::Begin("##fullscreenad", nullptr, kBareWindow & ~ImGuiWindowFlags_NoFocusOnAppearing);
    ImGui::SetWindowFocus();  // above the inspector and the banners
    ImGui::SetWindowFontScale(0.5f * scale);

    const std::string title = rewarded ? "Rewarded ad" : "Interstitial ad";
    const std::string unit = "A placeholder: no real ad is shown (" + slot.toString() + ")";
    ImGui::SetCursorPos({frame_.width * 0.08f, frame_.height * 0.3f});
    ImGui::TextUnformatted(title.c_str());
    ImGui::SetCursorPosX(frame_.width * 0.08f);
    ImGui::TextDisabled("%s", unit.c_str());

    // Clamped at zero, so watching past the end still counts as paid. After 1.2 s, 3.8 s are left
    // and the text below rounds up to 4.
    const float left = static_cast<float>(std::max(0.0, kRewardSeconds - watched_));
    const bool paid = rewarded && left <= 0;
    if (rewarded) {
        ImGui::SetCursorPosX(frame_.width * 0.08f);
        if (paid)
            ImGui::TextColored({0.5f, 0.95f, 0.5f, 1}, "Reward earned. Close to collect it.");
        else
            ImGui::Text("Watch to the end for the reward: %d s", static_cast<int>(std::ceil(left)));
        drawRewardRing(left);
    }

    const ImVec2 button{220 * scale, 64 * scale};
    ImGui::SetCursorPos({frame_.width - button.x - 24 * scale, 24 * scale});
    const char* caption = rewarded && !paid ? "Skip" : "Close";
    // The button comes first in the condition so that it is submitted even when Escape already
    // asked for the close; the rectangle read below is that of the last item. The request is then
    // cleared, so it counts for one draw.
    const bool pressed = ImGui::Button(caption, button) || closeAsked_;
    closeAsked_ = false;
    const ImVec2 at = ImGui::GetItemRectMin();
    closeButton_ = ScreenRect{at.x, at.y, ImGui::GetItemRectSize().x, ImGui::GetItemRectSize().y};
    if (pressed) {
        if (paid)
            sdk.earn();
        else
            sdk.close();
    }
    ImGui::End();
    ImGui::PopStyleColor();
}

// The countdown as a ring that fills while the ad is watched.
void AdOverlay::drawRewardRing(float left) {
    ImDrawList& list = *ImGui::GetWindowDrawList();
    const float scale = std::min(frame_.width / ScreenRect::kReferenceWidth, frame_.height / ScreenRect::kReferenceHeight);
    const ImVec2 centre{frame_.width * 0.7f, frame_.height * 0.5f};
    const float radius = 90 * scale;
    // The watched share, from 0 to 1: with 3.75 of 5 s left it is 0.25, a quarter of the ring.
    const float done = 1 - left / static_cast<float>(kRewardSeconds);
    list.AddCircle(centre, radius, IM_COL32(80, 90, 120, 255), 64, 10 * scale);
    if (done > 0) {
        // Starts at twelve o'clock and runs clockwise, since y points down on the screen.
        list.PathArcTo(centre, radius, -kPi / 2, -kPi / 2 + 2 * kPi * done, 64);
        list.PathStroke(IM_COL32(250, 200, 60, 255), 0, 10 * scale);
    }
    // Rounded up, so the last fraction of a second still reads 1 and OK appears only at zero.
    const std::string number = left > 0 ? std::to_string(static_cast<int>(std::ceil(left))) : "OK";
    ImFont* font = ImGui::GetFont();
    const float size = 56 * scale;
    const ImVec2 extent = font->CalcTextSizeA(size, FLT_MAX, 0, number.c_str());
    list.AddText(font, size, {centre.x - extent.x / 2, centre.y - extent.y / 2}, IM_COL32(255, 255, 255, 255),
                 number.c_str());
}

}  // namespace bc::desktop
