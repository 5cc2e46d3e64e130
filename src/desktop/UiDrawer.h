#pragma once
#include <optional>
#include <set>
#include <vector>

#include "desktop/MinimapView.h"
#include "desktop/WorldRenderer.h"
#include "platform/Engine.h"
#include "platform/ui/ScreenRect.h"
#include "platform/ui/StringTable.h"
#include "platform/ui/UiElement.h"

struct ImDrawList;
struct ImFont;
struct ImVec2;

namespace bc {
class Engine;
class GameObject;
class Image;
class Minimap;
class Text;
class Toggle;
}  // namespace bc

namespace bc::desktop {

// A label of a world-space canvas as it was drawn: where a finger goes to
// press the button it belongs to.
struct WorldLabel {
    ObjectHandle object;  // the label's object (it may be gone by the next frame)
    ScreenRect rect;                     // on the reference screen
};

// What the UI drawing needs to know about the window this frame.
struct UiFrame {
    float width = 1280, height = 720;  // window size in ImGui's display units
    float framebufferScale = 1;        // pixels per display unit
    Vec2 pointer{-1, -1};              // mouse on the reference screen
    bool pressing = false;             // left button held in the game view
    // The on-screen stick's knob, drawn pushed the way the stick is
    // (x right, y up, each -1..1), whatever pushes it.
    const GameObject* stickKnob = nullptr;
    Vec2 stick{0, 0};
    static constexpr float kKnobTravel = 30;  // reference pixels at full push
    // The button the pad's or keys' focus rests on (framed), or null.
    const GameObject* focused = nullptr;
    // The screen-wide shade already blended into the world's picture (see
    // UiDrawer::backdropShade), left out here.
    // What was drawn under it is darkened by its alpha (it is black, or
    // nothing was).
    const GameObject* shadedWithWorld = nullptr;
    float shadeAlpha = 0;
};

// A translucent fill over the whole screen that the UI would draw before
// anything else (the dimming behind a pop-up), with its alpha applied.
struct BackdropShade {
    const GameObject* object = nullptr;
    Color colour;
};

// Draws the UI model over the world with Dear ImGui's draw lists: first the
// labels of world-space canvases over the objects that carry them, then the
// screen-space UI in the engine's draw order: images (their drawn art, see
// SpriteArt.h, in their colour and alpha, or their fill),
// labels, the state of buttons and toggles under the pointer, the minimap. The 1280x720
// reference screen is stretched to the window; text scales with the
// smaller of the two factors so it keeps its shape.
class UiDrawer {
public:
    UiDrawer(WorldRenderer& renderer, MinimapView& minimap) : renderer_(renderer), minimap_(minimap) {}

    // The font the game's labels are drawn with (null: ImGui's own).
    void setFont(ImFont* font) { font_ = font; }
    // `view` is the camera the world was drawn from: labels on world-space
    // canvases are placed over their objects through it.
    void draw(const Engine& engine, const View& view, ImDrawList& list, const UiFrame& frame);
    // The shade this frame's UI would begin with, if any: it may be
    // blended into the world's picture instead, where that is smaller.
    static std::optional<BackdropShade> backdropShade(const Engine& engine, const UiFrame& frame);
    // The world-space labels of the last frame drawn, back to front.
    const std::vector<WorldLabel>& worldLabels() const { return worldLabels_; }

private:
    void drawWorldLabels(const Engine& engine, const View& view);
    void drawWorldLabel(const Text& text, const View& view);
    void drawElement(const UiElement& element);
    void darkenSince(int first, float shadeAlpha);
    void drawImage(const Image& image, const ScreenRect& rect, float alpha);
    void drawText(const Text& text, const ScreenRect& rect, float alpha);
    void drawPressHighlight(const ScreenRect& rect, float alpha, bool round);
    void drawShape(const ScreenRect& rect, unsigned colour, bool round);
    void drawToggle(const Toggle& toggle, const ScreenRect& rect, float alpha, bool round);
    void drawMinimap(const Minimap& minimap, const ScreenRect& rect, float alpha);
    void drawMapMarkers(const Minimap& minimap, const ScreenRect& rect, float alpha, float closer);
    void drawMapPlayer(const Transform& player, const ScreenRect& rect, float alpha);
    void drawSpriteName(const std::string& name, const ScreenRect& rect, unsigned colour);

    ImVec2 toScreen(Vec2 reference) const;
    float textScale() const;
    float mapIconScale() const;

    WorldRenderer& renderer_;
    MinimapView& minimap_;
    ImFont* font_ = nullptr;
    // Valid during draw().
    ImDrawList* list_ = nullptr;
    const Engine* engine_ = nullptr;
    UiFrame frame_;
    TextLook look_;
    std::set<const Minimap*> drawnMaps_;
    std::vector<WorldLabel> worldLabels_;
};

}  // namespace bc::desktop
