/*
 * Draws the simulated consent form as a modal panel over the whole window and passes the player's
 * answer back to the simulated SDK. The SDK alone holds whether a form is up, so each draw() asks
 * it afresh and leaves at once when there is none. The answer is noted while the buttons are drawn
 * and acted on only after the ImGui windows and styles are closed. Between frames the panel keeps
 * just the font and the rectangle of the "Consent" button.
 */
#include "desktop/ConsentPanel.h"

#include <imgui.h>

#include <algorithm>

#include "platform/Engine.h"
#include "platform/ui/ScreenRect.h"
#include "platform/services/SimulatedConsentSdk.h"

namespace bc::desktop {
namespace {

constexpr const char* kTitle = "Your privacy";
constexpr const char* kQuestion =
    "Brindlecove and its advertising partners would like to use data from this device to show ads chosen for you. "
    "You can change your choice at any time with the privacy button of the menu.";

// The result can be null, and callers test it before use.
SimulatedConsentSdk* simulatedConsent(Engine& engine) {
    return engine.simulated<SimulatedConsentSdk, ConsentSdk>();
}

}  // namespace

void ConsentPanel::waitForPlayer(Engine& engine) {
    if (SimulatedConsentSdk* sdk = simulatedConsent(engine)) sdk->setAutoDismiss(false);
}

bool ConsentPanel::showing(Engine& engine) {
    SimulatedConsentSdk* sdk = simulatedConsent(engine);
    return sdk && sdk->isFormShowing();
}

void ConsentPanel::draw(Engine& engine, const UiFrame& frame) {
    // Cleared before the early return, so a frame without a form leaves no old rectangle behind.
    consentButton_.reset();
    if (!showing(engine)) return;
    SimulatedConsentSdk* sdk = simulatedConsent(engine);
    // The smaller ratio lets the panel fit both ways: a window twice the reference width but of
    // the reference height gives scale 1, a panel of 640 by 400.
    const float scale = std::min(frame.width / ScreenRect::kReferenceWidth, frame.height / ScreenRect::kReferenceHeight);
    // The whole window is dimmed and takes the clicks: the form is modal,
    // as on the phone.
    const ImVec2 size{640 * scale, 400 * scale};
    ImGui::SetNextWindowPos({0, 0});
    ImGui::SetNextWindowSize({frame.width, frame.height});
    if (font_) ImGui::PushFont(font_);
    ImGui::PushStyleColor(ImGuiCol_WindowBg, IM_COL32(0, 0, 0, 140));
    ImGui::PushStyleColor(ImGuiCol_ChildBg, IM_COL32(250, 250, 252, 255));
    ImGui::PushStyleColor(ImGuiCol_Text, IM_COL32(30, 30, 40, 255));
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, {28 * scale, 24 * scale});
    ImGui::PushStyleVar(ImGuiStyleVar_ChildRounding, 12 * scale);
    ImGui::Begin("##consentform", nullptr,
                 ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoSavedSettings);
    ImGui::SetWindowFocus();
    ImGui::SetCursorPos({(frame.width - size.x) / 2, (frame.height - size.y) / 2});
    // A child window without a border ignores WindowPadding unless AlwaysUseWindowPadding is
    // given.
    ImGui::BeginChild("panel", size, false, ImGuiWindowFlags_AlwaysUseWindowPadding | ImGuiWindowFlags_NoScrollbar);
    ImGui::SetWindowFontScale(0.6f * scale);
    ImGui::TextUnformatted(kTitle);
    ImGui::SetWindowFontScale(0.42f * scale);
    ImGui::Spacing();
    ImGui::TextWrapped("%s", kQuestion);

    const float gap = 16 * scale;
    // The 56 is the side padding of 28 taken twice. At scale 1 each button is (640 - 56 - 16) / 2
    // = 284 wide, and 28 + 284 + 16 + 284 + 28 fills the 640.
    const ImVec2 button{(size.x - 56 * scale - gap) / 2, 64 * scale};
    ImGui::SetCursorPos({28 * scale, size.y - button.y - 24 * scale});
    bool answered = false;
    ImGui::PushStyleColor(ImGuiCol_Text, IM_COL32(255, 255, 255, 255));
    ImGui::PushStyleColor(ImGuiCol_Button, IM_COL32(40, 110, 220, 255));
    ImGui::PushStyleColor(ImGuiCol_ButtonHovered, IM_COL32(60, 130, 240, 255));
    answered |= ImGui::Button("Consent", button);
    // GetItemRectMin() speaks of the last item, so it has to be read before the second button is
    // drawn.
    consentButton_ = ScreenRect{ImGui::GetItemRectMin().x, ImGui::GetItemRectMin().y, button.x, button.y};
    // Takes off the two blue button colours but leaves the white text for the second button; the
    // later pop of three removes it with the greys.
    ImGui::PopStyleColor(2);
    ImGui::SameLine(0, gap);
    ImGui::PushStyleColor(ImGuiCol_Button, IM_COL32(110, 115, 130, 255));
    ImGui::PushStyleColor(ImGuiCol_ButtonHovered, IM_COL32(130, 135, 150, 255));
    answered |= ImGui::Button("Do not consent", button);
    ImGui::PopStyleColor(3);
    ImGui::EndChild();
    ImGui::End();
    ImGui::PopStyleVar(2);
    ImGui::PopStyleColor(3);
    if (font_) ImGui::PopFont();

    if (answered) {
        sdk->setStatus(ConsentStatus::Obtained);
        sdk->dismissForm();
    }
}

}  // namespace bc::desktop
