/*
 * Draws the settings window with ImGui and writes each change straight into the caller's settings
 * and key bindings. draw() runs once a frame and returns true when a control changed something, so
 * the caller knows when to act on it. Rebinding a key spans frames: a button in the key table
 * marks an action as waiting, and the next key handed to keyPressed() completes it. The
 * rectangles, hover and click counts of the noted controls are gathered while drawing and can be
 * asked for by label.
 */
#include "desktop/SettingsScreen.h"

#include <SDL.h>
#include <imgui.h>

#include <algorithm>
#include <string>

#include "desktop/UiDrawer.h"

namespace bc::desktop {
namespace {

const ImVec4 kConflict{1.0f, 0.45f, 0.4f, 1};

void heading(const char* text) {
    ImGui::Spacing();
    ImGui::TextColored({0.95f, 0.85f, 0.5f, 1}, "%s", text);
    ImGui::Separator();
}

// SDL gives an empty name for a key it doesn't know, which would leave the button blank.
std::string keyName(std::int32_t key) {
    const char* name = SDL_GetKeyName(key);
    return name && *name ? name : "(none)";
}

}  // namespace

// Closing drops a pending rebind, so a key pressed later isn't swallowed as a binding.
void SettingsScreen::setOpen(bool open) {
    open_ = open;
    if (!open) waiting_.reset();
}

// True means the key was taken as a binding and should go no further. Escape and F10 end the wait
// but return false, so they can't be bound here and the caller can still act on them. The change
// isn't reported by draw(), only by this result.
bool SettingsScreen::keyPressed(std::int32_t key) {
    if (!waiting_ || !keys_) return false;
    const KeyAction action = *waiting_;
    waiting_.reset();
    if (key == SDLK_ESCAPE || key == SDLK_F10) return false;
    keys_->bind(action, key);
    return true;
}

std::optional<ScreenRect> SettingsScreen::controlRect(const std::string& label) const {
    auto it = rects_.find(label);
    if (it == rects_.end()) return std::nullopt;
    return it->second;
}

int SettingsScreen::clicks(const std::string& label) const {
    auto it = clicks_.find(label);
    return it == clicks_.end() ? 0 : it->second;
}

// Call it directly after the control: ImGui's item queries answer for the last item submitted.
void SettingsScreen::note(const std::string& label) {
    const ImVec2 a = ImGui::GetItemRectMin(), size = ImGui::GetItemRectSize();
    rects_[label] = ScreenRect{a.x, a.y, size.x, size.y};
    const bool over = ImGui::IsItemHovered();
    if (over) hovered_ = label;
    // Let go over the control it went down on: a click.
    if (over && ImGui::IsItemDeactivated()) ++clicks_[label];
}

bool SettingsScreen::draw(DesktopSettings& settings, KeyBindings& keys, const UiFrame& frame,
                          const std::vector<std::string>& languages) {
    // Kept for keyPressed(), which runs outside draw(), so the bindings must outlive this screen's
    // use of them.
    keys_ = &keys;
    // Cleared even when closed, so a hidden control has no rectangle; the click counts keep adding
    // up.
    rects_.clear();
    hovered_.clear();
    if (!open_) return false;
    // The tighter side decides: a frame at half the reference width and full reference height
    // gives 0.5, a window of 400 by 340.
    const float scale = std::min(frame.width / ScreenRect::kReferenceWidth, frame.height / ScreenRect::kReferenceHeight);
    const ImVec2 size{800 * scale, 680 * scale};
    ImGui::SetNextWindowPos({(frame.width - size.x) / 2, (frame.height - size.y) / 2}, ImGuiCond_Always);
    ImGui::SetNextWindowSize(size, ImGuiCond_Always);
    if (font_) ImGui::PushFont(font_);
    // The spacing shrinks with the letters, so the whole screen fits a small
    // window too (its Close and Default keys in view, not scrolled away).
    const ImGuiStyle& style = ImGui::GetStyle();
    const ImGuiStyleVar spaced[] = {ImGuiStyleVar_WindowPadding, ImGuiStyleVar_FramePadding, ImGuiStyleVar_ItemSpacing,
                                    ImGuiStyleVar_ItemInnerSpacing, ImGuiStyleVar_CellPadding};
    const ImVec2 spacing[] = {style.WindowPadding, style.FramePadding, style.ItemSpacing, style.ItemInnerSpacing,
                              style.CellPadding};
    // Spacing never grows past the style's own: at scale 0.5 a padding of 8 becomes 4, at scale 2
    // it stays 8.
    const float shrink = std::min(1.0f, scale);
    for (int i = 0; i < 5; ++i) ImGui::PushStyleVar(spaced[i], {spacing[i].x * shrink, spacing[i].y * shrink});
    bool changed = false;
    // Cleared by the title bar's cross or the Close button.
    bool stay = true;
    if (ImGui::Begin("Settings##desktop", &stay,
                     ImGuiWindowFlags_NoCollapse | ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoMove |
                         ImGuiWindowFlags_NoSavedSettings)) {
        ImGui::SetWindowFontScale(0.42f * scale);
        ImGui::PushItemWidth(ImGui::GetWindowWidth() * 0.45f);
        ImGui::SetWindowFocus();
        // The |= evaluates its right side every time, so a change in one section doesn't stop the
        // next from being drawn.
        changed |= drawSound(settings);
        changed |= drawDisplay(settings);
        changed |= drawKeys(keys);
        changed |= drawLanguage(settings, languages);
        ImGui::Separator();
        ImGui::TextDisabled("F10 or Escape closes this screen. Every change is kept at once.");
        if (ImGui::Button("Close")) stay = false;
        note("Close");
        ImGui::PopItemWidth();
    }
    // ImGui wants End() even when Begin() returned false, and the style and font pushed before it
    // are popped after it.
    ImGui::End();
    ImGui::PopStyleVar(5);
    if (font_) ImGui::PopFont();
    // Closing waits until here so that the frame's pushes and pops stay paired.
    if (!stay) setOpen(false);
    return changed;
}

bool SettingsScreen::drawSound(DesktopSettings& s) {
    heading("Sound");
    bool changed = ImGui::SliderInt("Master volume", &s.masterVolume, 0, 100, "%d %%");
    changed |= ImGui::SliderInt("Music", &s.musicVolume, 0, 100, "%d %%");
    changed |= ImGui::SliderInt("Effects", &s.effectsVolume, 0, 100, "%d %%");
    return changed;
}

bool SettingsScreen::drawDisplay(DesktopSettings& s) {
    heading("Display");
    bool changed = ImGui::Checkbox("Full screen (F11)", &s.fullScreen);
    note("Full screen");
    ImGui::SameLine();
    changed |= ImGui::Checkbox("Vsync", &s.vsync);
    note("Vsync");
    // The cap can't be edited while vsync is on, but its value is kept.
    ImGui::BeginDisabled(s.vsync);
    const std::string shown = s.frameCap == 0 ? std::string("the display's rate") : std::to_string(s.frameCap) + " a second";
    if (ImGui::BeginCombo("Frame cap (no vsync)", shown.c_str())) {
        for (int cap : DesktopSettings::kFrameCaps) {
            const std::string label = cap == 0 ? std::string("the display's rate") : std::to_string(cap) + " a second";
            if (ImGui::Selectable(label.c_str(), cap == s.frameCap)) {
                s.frameCap = cap;
                changed = true;
            }
        }
        ImGui::EndCombo();
    }
    ImGui::EndDisabled();
    return changed;
}

// Returns true only for the reset to defaults, since a single rebind is finished in keyPressed().
bool SettingsScreen::drawKeys(KeyBindings& keys) {
    heading("Keys (the arrow keys always walk too)");
    bool changed = false;
    if (ImGui::BeginTable("keys", 3)) {
        for (int i = 0; i < kKeyActionCount; ++i) {
            const auto action = static_cast<KeyAction>(i);
            const std::vector<KeyAction> clash = keys.conflicts(action);
            ImGui::TableNextRow();
            ImGui::TableNextColumn();
            ImGui::TextUnformatted(KeyBindings::label(action));
            ImGui::TableNextColumn();
            const bool waiting = waiting_ == action;
            // The text after ## isn't shown; it keeps the ids apart when two actions have the same
            // key or caption.
            const std::string caption = (waiting ? std::string("press a key...") : keyName(keys.key(action))) +
                                        "##" + KeyBindings::storeKey(action);
            if (!clash.empty()) ImGui::PushStyleColor(ImGuiCol_Text, kConflict);
            // The width follows the font: 160 pixels at size 13, 320 at size 26.
            if (ImGui::Button(caption.c_str(), {160 * ImGui::GetFontSize() / 13, 0})) waiting_ = action;
            // Tests the same list as the push above, so the colour stack stays balanced.
            if (!clash.empty()) ImGui::PopStyleColor();
            note(KeyBindings::label(action));
            ImGui::TableNextColumn();
            if (!clash.empty()) {
                // Two clashing actions A and B read "also A, B".
                std::string also = "also ";
                for (std::size_t k = 0; k < clash.size(); ++k)
                    also += (k ? ", " : "") + std::string(KeyBindings::label(clash[k]));
                ImGui::TextColored(kConflict, "%s", also.c_str());
            }
        }
        ImGui::EndTable();
    }
    if (ImGui::Button("Default keys")) {
        keys.resetToDefaults();
        changed = true;
    }
    note("Default keys");
    return changed;
}

// The language is stored as a position in the list, so the list's order gives the number its
// meaning; a number outside it leaves no button marked.
bool SettingsScreen::drawLanguage(DesktopSettings& s, const std::vector<std::string>& languages) {
    heading("Language");
    bool changed = false;
    for (std::size_t i = 0; i < languages.size(); ++i) {
        if (i) ImGui::SameLine();
        if (ImGui::RadioButton(languages[i].c_str(), s.language == static_cast<int>(i))) {
            s.language = static_cast<int>(i);
            changed = true;
        }
        note(languages[i]);
    }
    return changed;
}

}  // namespace bc::desktop
