#pragma once
// The one kit every scene builder makes its UI with (the front-end
// screens, the game scene's HUD and panels, the ads' and the loading
// screens), laid out on the 1280x720 landscape reference screen (pixels,
// y down). Each function makes one scene object with its UiRect and the
// component it is named after; an object built hidden is hidden before its
// components come.
#include <optional>
#include <string>
#include <string_view>

#include "platform/Math.h"
#include "platform/ui/ScreenRect.h"

namespace bc {

class Button;
class Component;
class Engine;
class GameObject;
class Image;
class Text;
class Toggle;
class UiRect;

namespace ui {

// Where an element sits: the anchor point of the parent (also the pivot),
// the offset from it, and the size.
// A ScreenRect (or its four numbers) is a place at the parent's top-left
// corner: pixels from that corner.
// The pivot (the point of the element at the offset) is the anchor unless
// said otherwise.
struct Place {
    Vec2 anchor{0.5f, 0.5f};
    Vec2 offset{0, 0};
    Vec2 size{100, 100};
    Vec2 pivot{0.5f, 0.5f};

    Place() = default;
    Place(Vec2 anchor_, Vec2 offset_, Vec2 size_) : anchor(anchor_), offset(offset_), size(size_), pivot(anchor_) {}
    Place(ScreenRect r) : Place({0, 0}, {r.x, r.y}, {r.width, r.height}) {}  // NOLINT: implicit on purpose
    Place(float x, float y, float width, float height) : Place(ScreenRect{x, y, width, height}) {}
    Place pivotAt(Vec2 point) const {
        Place p = *this;
        p.pivot = point;
        return p;
    }
};
inline Place centre(Vec2 offset, Vec2 size) { return {{0.5f, 0.5f}, offset, size}; }
inline Place topLeft(Vec2 offset, Vec2 size) { return {{0, 0}, offset, size}; }
inline Place topRight(Vec2 offset, Vec2 size) { return {{1, 0}, offset, size}; }
inline Place top(Vec2 offset, Vec2 size) { return {{0.5f, 0}, offset, size}; }
inline Place bottom(Vec2 offset, Vec2 size) { return {{0.5f, 1}, offset, size}; }
inline Place bottomLeft(Vec2 offset, Vec2 size) { return {{0, 1}, offset, size}; }
inline Place bottomRight(Vec2 offset, Vec2 size) { return {{1, 1}, offset, size}; }
inline Place left(Vec2 offset, Vec2 size) { return {{0, 0.5f}, offset, size}; }
inline Place right(Vec2 offset, Vec2 size) { return {{1, 0.5f}, offset, size}; }

// The top banner ad's band across the top of every screen: the top row of
// a screen sits below it, so no title, coin count or button is under the ad.
inline constexpr float kTopBannerBand = 50;

// Colours of the front end.
inline constexpr Color kPanelShade{0.05f, 0.07f, 0.12f, 0.82f};
inline constexpr Color kCard{0.98f, 0.96f, 0.9f, 0.97f};
inline constexpr Color kInk{0.12f, 0.12f, 0.16f, 1};
inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kGreen{0.22f, 0.7f, 0.35f, 1};
inline constexpr Color kBlue{0.2f, 0.55f, 0.92f, 1};
inline constexpr Color kOrange{0.96f, 0.6f, 0.15f, 1};
inline constexpr Color kRed{0.85f, 0.25f, 0.25f, 1};
inline constexpr Color kGold{1.0f, 0.8f, 0.15f, 1};
inline constexpr Color kGrey{0.55f, 0.57f, 0.6f, 1};
// The game scene's: its texts' black and its buttons' light face.
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kButtonFace{0.95f, 0.95f, 0.95f, 1};

// An object, hidden when not `active`.
GameObject& object(Engine& e, const std::string& name, GameObject* parent = nullptr, bool active = true);
// A screen-space canvas covering its parent (the screen for a root).
GameObject& canvas(Engine& e, const std::string& name, int sortOrder = 0, GameObject* parent = nullptr,
                   bool active = true);
// An object laid out at `place` (no picture).
GameObject& node(Engine& e, const std::string& name, GameObject& parent, const Place& place, bool active = true);
// An object covering its parent, with a picture when `colour` is given.
GameObject& cover(Engine& e, const std::string& name, GameObject& parent, std::optional<Color> colour = {},
                  const std::string& sprite = {});
// Gives an object (a canvas, a cover) its picture.
Image& picture(GameObject& o, Color colour, const std::string& sprite = {});
// A picture.
Image& image(Engine& e, const std::string& name, GameObject& parent, const Place& place, Color colour,
             const std::string& sprite = {}, bool active = true);
// A panel: a picture whose sprite is the panel's own name.
GameObject& panel(Engine& e, const std::string& name, GameObject& parent, const Place& place, Color colour,
                  bool active = true);
// A text label.
Text& label(Engine& e, const std::string& name, GameObject& parent, const Place& place, const std::string& text,
            int fontSize, Color colour = kInk);
// A text covering its parent (a button's or a panel's caption).
Text& caption(Engine& e, const std::string& name, GameObject& parent, const std::string& text, int fontSize,
              Color colour = kInk);
// A text in the game scene's black.
Text& text(Engine& e, const std::string& name, GameObject& parent, const Place& place, const std::string& text,
           int fontSize = 24);
// A button with a picture and a caption (the caption is the child "Label").
Button& button(Engine& e, const std::string& name, GameObject& parent, const Place& place, const std::string& caption,
               Color colour, const std::string& sprite = "button");
// The game scene's button: a panel (light, unless said) with its caption
// in black, the child "<name> label" over the whole button.
struct ButtonFace {
    Color colour = kButtonFace;
    int captionSize = 22;
};
Button& panelButton(Engine& e, const std::string& name, GameObject& parent, ScreenRect rect,
                    const std::string& caption, bool active = true, ButtonFace face = {});
// A panel that is a toggle (held like a button).
Toggle& panelToggle(Engine& e, const std::string& name, GameObject& parent, const Place& place, Color colour);
// A centred card on a dark shade that covers the screen: the usual modal
// panel of a phone game. Returns the shade (the object to show and hide);
// the card is its child "Card".
GameObject& modal(Engine& e, const std::string& name, GameObject& parent, Vec2 cardSize, const std::string& title);
GameObject& cardOf(GameObject& modal);

// A reference the scene must have: throws SceneBuildError naming it when null.
template <class T>
T& require(T* p, std::string_view what);
void failMissing(std::string_view what);

template <class T>
T& require(T* p, std::string_view what) {
    if (!p) failMissing(what);
    return *p;
}

}  // namespace ui
}  // namespace bc
