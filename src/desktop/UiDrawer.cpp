#include "desktop/UiDrawer.h"

#include <imgui.h>

#include <algorithm>
#include <optional>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "desktop/SceneCollector.h"
#include "desktop/SpriteArt.h"
#include "platform/CarController.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/Engine.h"
#include "platform/ui/Image.h"
#include "platform/MeshRenderer.h"
#include "platform/Minimap.h"
#include "platform/MinimapMarker.h"
#include "platform/ui/StringTable.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiDrawOrder.h"
#include "platform/ui/UiRect.h"

namespace bc::desktop {
namespace {

ImU32 colour(Color c, float alpha) {
    return ImGui::ColorConvertFloat4ToU32({std::clamp(c.r, 0.0f, 1.0f), std::clamp(c.g, 0.0f, 1.0f),
                                           std::clamp(c.b, 0.0f, 1.0f), std::clamp(c.a * alpha, 0.0f, 1.0f)});
}

bool contains(const ScreenRect& r, Vec2 p) { return r.contains(p); }

// The corners round the map's disc: the colour of the scene's map frame.
constexpr Color kMapCorners{0.2f, 0.2f, 0.2f, 1};

// Where a minimap sits when the scene gives it no place on a canvas.
constexpr ScreenRect kDefaultMinimapRect{1280 - 236, 16, 220, 220};

Vec2 toVec(ImVec2 p) { return {p.x, p.y}; }
ImVec2 toImVec(Vec2 p) { return {p.x, p.y}; }

// On foot the map shows the streets and rooms nearby, closer than the
// scene's scale, which is the car's: a walk's goal is a house away, a
// drive's a few streets.
constexpr float kWalkingCloser = 1.6f;
float walkingCloser(const Transform* player) {
    return player && !player->gameObject().getComponentInParent<CarController>() ? kWalkingCloser : 1.0f;
}

template <class T>
const T* enabledOn(const GameObject& object) {
    const T* c = object.getComponent<T>();
    return c && c->enabled() ? c : nullptr;
}

// A picture turned about the vertical (a spinning coin) is seen edge-on as
// it turns: the vertices drawn for it since `first` are pressed towards its
// centre line, by how far its own x axis still reaches across the screen.
void turnAboutVertical(ImDrawList& list, int first, const GameObject& object) {
    const float across = std::abs((object.transform().rotation() * Vec3(1, 0, 0)).x);
    if (across > 0.999f || first >= list.VtxBuffer.Size) return;
    float left = FLT_MAX, right = -FLT_MAX;
    for (int i = first; i < list.VtxBuffer.Size; ++i) {
        left = std::min(left, list.VtxBuffer[i].pos.x);
        right = std::max(right, list.VtxBuffer[i].pos.x);
    }
    const float centre = (left + right) / 2;
    for (int i = first; i < list.VtxBuffer.Size; ++i) {
        float& x = list.VtxBuffer[i].pos.x;
        x = centre + (x - centre) * across;
    }
}

}  // namespace

ImVec2 UiDrawer::toScreen(Vec2 p) const {
    return {p.x * frame_.width / ScreenRect::kReferenceWidth, p.y * frame_.height / ScreenRect::kReferenceHeight};
}

// The map's marks shrink less than the window: on a phone-sized one they
// still read at a glance.
float UiDrawer::mapIconScale() const { return std::max(textScale(), 0.75f); }

float UiDrawer::textScale() const {
    return std::min(frame_.width / ScreenRect::kReferenceWidth, frame_.height / ScreenRect::kReferenceHeight);
}

void UiDrawer::draw(const Engine& engine, const View& view, ImDrawList& list, const UiFrame& frame) {
    list_ = &list;
    engine_ = &engine;
    frame_ = frame;
    look_ = StringTable::lookOf(engine);
    drawnMaps_.clear();
    const int first = list.VtxBuffer.Size;
    drawWorldLabels(engine, view);
    for (const UiElement& element : uiDrawOrder(engine)) {
        if (element.object == frame.shadedWithWorld) {
            darkenSince(first, frame.shadeAlpha);
            continue;
        }
        drawElement(element);
    }
    for (const Minimap* map : engine.findObjectsOfType<Minimap>())
        if (map->enabled() && !drawnMaps_.count(map)) drawMinimap(*map, kDefaultMinimapRect, 1.0f);
    list_ = nullptr;
    engine_ = nullptr;
}

namespace {

bool drawsAnything(const UiElement& e, const UiFrame& frame) {
    const GameObject& object = *e.object;
    if (&object == frame.focused) return true;
    const Text* text = enabledOn<Text>(object);
    return enabledOn<Image>(object) || enabledOn<Minimap>(object) || enabledOn<Toggle>(object) ||
           enabledOn<Button>(object) || (text && !text->text().empty());
}

// A plain panel face over the whole reference screen, nothing else on it.
bool isScreenShade(const UiElement& e, const UiFrame& frame) {
    const GameObject& object = *e.object;
    const Image* image = enabledOn<Image>(object);
    if (!image || &object == frame.focused || &object == frame.stickKnob) return false;
    if (enabledOn<Minimap>(object) || enabledOn<Toggle>(object) || enabledOn<Button>(object) || enabledOn<Text>(object))
        return false;
    if (image->fillMethod() != Image::FillMethod::None || spriteArt(image->sprite().name) != SpriteArtKind::Panel) return false;
    if (std::abs((object.transform().rotation() * Vec3(1, 0, 0)).x) <= 0.999f) return false;
    const ScreenRect& r = e.rect;
    return r.x <= 0 && r.y <= 0 && r.x + r.width >= ScreenRect::kReferenceWidth && r.y + r.height >= ScreenRect::kReferenceHeight;
}

bool anyWorldLabel(const Engine& engine);

}  // namespace

// What is drawn under a black shade can be darkened by it in its own
// vertex colours instead (the shade's result, c * (1 - a), either way); a
// coloured shade must come first.
std::optional<BackdropShade> UiDrawer::backdropShade(const Engine& engine, const UiFrame& frame) {
    bool under = anyWorldLabel(engine);
    for (const UiElement& e : uiDrawOrder(engine)) {
        if (e.alpha <= 0.001f || !drawsAnything(e, frame)) continue;
        if (!isScreenShade(e, frame)) {
            under = true;
            continue;
        }
        // Through the UI's own 8-bit colour, so the blend is the same.
        const ImVec4 c = ImGui::ColorConvertU32ToFloat4(colour(e.object->getComponent<Image>()->color(), e.alpha));
        if (under && (c.x > 0 || c.y > 0 || c.z > 0)) return std::nullopt;
        return BackdropShade{e.object, {c.x, c.y, c.z, c.w}};
    }
    return std::nullopt;
}

// The vertices drawn since `first`, darkened as the black shade drawn with
// the world would have darkened them.
void UiDrawer::darkenSince(int first, float shadeAlpha) {
    const float keep = 1 - shadeAlpha;
    for (int i = first; i < list_->VtxBuffer.Size; ++i) {
        ImU32& col = list_->VtxBuffer[i].col;
        ImU32 out = col & IM_COL32_A_MASK;
        for (int shift : {IM_COL32_R_SHIFT, IM_COL32_G_SHIFT, IM_COL32_B_SHIFT}) {
            const float channel = static_cast<float>((col >> shift) & 0xFF) * keep;
            out |= static_cast<ImU32>(std::lround(channel)) << shift;
        }
        col = out;
    }
}

void UiDrawer::drawElement(const UiElement& shown) {
    const GameObject& object = *shown.object;
    if (shown.alpha <= 0.001f) return;
    UiElement e = shown;
    if (&object == frame_.stickKnob) {
        e.rect.x += frame_.stick.x * UiFrame::kKnobTravel;
        e.rect.y -= frame_.stick.y * UiFrame::kKnobTravel;
    }
    const Image* image = enabledOn<Image>(object);
    const bool round = image && isRoundArt(spriteArt(image->sprite().name));
    if (image) {
        const int first = list_->VtxBuffer.Size;
        drawImage(*image, e.rect, e.alpha);
        turnAboutVertical(*list_, first, object);
    }
    if (const Minimap* map = enabledOn<Minimap>(object)) drawMinimap(*map, e.rect, e.alpha);
    if (const Toggle* toggle = enabledOn<Toggle>(object)) drawToggle(*toggle, e.rect, e.alpha, round);
    if (const Button* button = enabledOn<Button>(object)) {
        if (!object.getComponent<Image>()) {
            // A button without a picture still needs a face to press.
            list_->AddRectFilled(toScreen({e.rect.x, e.rect.y}), toScreen({e.rect.x + e.rect.width, e.rect.y + e.rect.height}),
                                 colour({0.95f, 0.95f, 0.95f, 0.9f}, e.alpha), 8 * textScale());
        }
        if (button->isPressable() && contains(e.rect, frame_.pointer)) drawPressHighlight(e.rect, e.alpha, round);
        // A locked button is greyed, as the phone shows it.
        if (!button->interactable() || !e.interactable) drawShape(e.rect, colour({0.75f, 0.75f, 0.75f, 0.5f}, e.alpha), round);
    }
    if (const Text* text = enabledOn<Text>(object)) drawText(*text, e.rect, e.alpha);
    if (&object == frame_.focused) {
        const float pad = 4;
        list_->AddRect(toScreen({e.rect.x - pad, e.rect.y - pad}),
                       toScreen({e.rect.x + e.rect.width + pad, e.rect.y + e.rect.height + pad}),
                       colour({1.0f, 0.85f, 0.1f, 1}, 1), 8 * textScale(), 0, 4 * textScale());
    }
}

// A filled image shows its fill over the plain face; the drawn art is for
// whole pictures, except the countdown ring, which empties as its fill does.
void UiDrawer::drawImage(const Image& image, const ScreenRect& r, float alpha) {
    const SpriteArtKind art = spriteArt(image.sprite().name);
    const ImU32 fill = colour(image.color(), alpha);
    const float amount = image.fillAmount();
    ImVec2 a = toScreen({r.x, r.y}), b = toScreen({r.x + r.width, r.y + r.height});
    Color tint = image.color();
    tint.a *= alpha;
    const SpriteArtPen pen{*list_, textScale(), alpha};
    switch (image.fillMethod()) {
        case Image::FillMethod::None:
            drawSpriteArt(pen, art, image.sprite().name, a, b, tint, 1);
            break;
        case Image::FillMethod::Horizontal:
            if (amount > 0) list_->AddRectFilled(a, {a.x + (b.x - a.x) * amount, b.y}, fill, 4 * textScale());
            break;
        case Image::FillMethod::Vertical:
            if (amount > 0) list_->AddRectFilled({a.x, b.y - (b.y - a.y) * amount}, b, fill, 4 * textScale());
            break;
        case Image::FillMethod::Radial: {
            if (art == SpriteArtKind::Ring) {
                drawSpriteArt(pen, art, image.sprite().name, a, b, tint, amount);
                break;
            }
            // Clockwise from the top; drawn in wedges of at most a quarter
            // turn, since a path fill must be convex.
            ImVec2 centre{(a.x + b.x) / 2, (a.y + b.y) / 2};
            float radius = std::min(b.x - a.x, b.y - a.y) / 2;
            float end = -kPi / 2 + 2 * kPi * amount;
            for (float from = -kPi / 2; from < end - 1e-4f; from += kPi / 2) {
                list_->PathLineTo(centre);
                list_->PathArcTo(centre, radius, from, std::min(from + kPi / 2, end), 16);
                list_->PathFillConvex(fill);
            }
            break;
        }
    }
    if (art == SpriteArtKind::Unknown && !image.sprite().empty() && !image.gameObject().getComponentInChildren<Text>())
        drawSpriteName(image.sprite().name, r, colour({0, 0, 0, 0.45f}, alpha));
}

// A picture with no art of its own is drawn plain: a faint name in the
// corner tells which one the scene meant.
void UiDrawer::drawSpriteName(const std::string& name, const ScreenRect& r, unsigned col) {
    const float size = 11 * textScale() * 1.2f;
    if (r.height * textScale() < size * 1.5f) return;
    ImFont* font = font_ ? font_ : ImGui::GetFont();
    ImVec2 at = toScreen({r.x + 4, r.y + 2});
    list_->PushClipRect(toScreen({r.x, r.y}), toScreen({r.x + r.width, r.y + r.height}), true);
    list_->AddText(font, size, at, col, name.c_str());
    list_->PopClipRect();
}

// The rectangle, or the disc inside it for round art.
void UiDrawer::drawShape(const ScreenRect& r, unsigned col, bool round) {
    const ImVec2 a = toScreen({r.x, r.y}), b = toScreen({r.x + r.width, r.y + r.height});
    if (round) list_->AddCircleFilled({(a.x + b.x) / 2, (a.y + b.y) / 2}, std::min(b.x - a.x, b.y - a.y) / 2, col, 48);
    else list_->AddRectFilled(a, b, col, 4 * textScale());
}

void UiDrawer::drawPressHighlight(const ScreenRect& r, float alpha, bool round) {
    Color tint = frame_.pressing ? Color{0, 0, 0, 0.25f} : Color{1, 1, 1, 0.2f};
    drawShape(r, colour(tint, alpha), round);
}

// A round toggle (the run button) shows it is on by a bright rim; others
// carry a check box at their left.
void UiDrawer::drawToggle(const Toggle& toggle, const ScreenRect& r, float alpha, bool round) {
    if (round) {
        const ImVec2 a = toScreen({r.x, r.y}), b = toScreen({r.x + r.width, r.y + r.height});
        const float radius = std::min(b.x - a.x, b.y - a.y) / 2;
        if (toggle.isOn())
            list_->AddCircle({(a.x + b.x) / 2, (a.y + b.y) / 2}, radius - 3 * textScale(), colour({1, 1, 1, 1}, alpha), 48,
                             5 * textScale());
        if (toggle.isPressable() && contains(r, frame_.pointer)) drawPressHighlight(r, alpha, true);
        return;
    }
    const float side = std::min(r.height, 40.0f);
    ScreenRect box{r.x, r.y + (r.height - side) / 2, side, side};
    ImVec2 a = toScreen({box.x, box.y}), b = toScreen({box.x + side, box.y + side});
    list_->AddRectFilled(a, b, colour({1, 1, 1, 0.95f}, alpha), 4 * textScale());
    list_->AddRect(a, b, colour({0.2f, 0.2f, 0.2f, 1}, alpha), 4 * textScale(), 0, 2 * textScale());
    if (toggle.isOn()) {
        ImVec2 p1{a.x + (b.x - a.x) * 0.2f, a.y + (b.y - a.y) * 0.55f};
        ImVec2 p2{a.x + (b.x - a.x) * 0.42f, a.y + (b.y - a.y) * 0.78f};
        ImVec2 p3{a.x + (b.x - a.x) * 0.82f, a.y + (b.y - a.y) * 0.25f};
        list_->AddLine(p1, p2, colour({0.1f, 0.6f, 0.2f, 1}, alpha), 4 * textScale());
        list_->AddLine(p2, p3, colour({0.1f, 0.6f, 0.2f, 1}, alpha), 4 * textScale());
    }
    if (toggle.isPressable() && contains(r, frame_.pointer)) drawPressHighlight(r, alpha, false);
}

void UiDrawer::drawText(const Text& text, const ScreenRect& r, float alpha) {
    if (text.text().empty()) return;
    const std::string shownText = StringTable::shown(text.text(), look_);
    ImFont* font = font_ ? font_ : ImGui::GetFont();
    const float size = static_cast<float>(text.fontSize()) * textScale();
    const ImVec2 a = toScreen({r.x, r.y}), b = toScreen({r.x + r.width, r.y + r.height});
    const float wrap = std::max(1.0f, b.x - a.x);

    // Lay out the wrapped lines first: each is aligned on its own, and the
    // block is centred vertically in the rectangle.
    struct Line {
        const char* begin;
        const char* end;
        float width;
    };
    std::vector<Line> lines;
    const char* s = shownText.c_str();
    const char* end = s + shownText.size();
    while (s < end) {
        const char* stop = font->CalcWordWrapPositionA(size / font->FontSize, s, end, wrap);
        if (stop == s) ++stop;
        const char* lineEnd = stop;
        if (const char* newline = static_cast<const char*>(std::memchr(s, '\n', static_cast<std::size_t>(stop - s)))) lineEnd = newline, stop = newline + 1;
        float width = font->CalcTextSizeA(size, FLT_MAX, 0, s, lineEnd).x;
        lines.push_back({s, lineEnd, width});
        s = stop;
        while (s < end && *s == ' ') ++s;
    }
    float y = a.y + ((b.y - a.y) - size * static_cast<float>(lines.size())) / 2;
    const ImU32 col = colour(text.color(), alpha);
    for (const Line& line : lines) {
        float x = a.x;
        if (text.alignment() == Text::Alignment::Center) x = a.x + (wrap - line.width) / 2;
        if (text.alignment() == Text::Alignment::Right) x = b.x - line.width;
        list_->AddText(font, size, {x, y}, col, line.begin, line.end);
        y += size;
    }
}

// The map's face is round: the plan clipped to a disc in a white ring,
// the square's corners in the frame's colour. Markers beyond the disc sit
// on its rim, pointing the way to them; the goal's pulses so the eye finds it.
void UiDrawer::drawMinimap(const Minimap& map, const ScreenRect& r, float alpha) {
    drawnMaps_.insert(&map);
    const Transform* player = map.player();
    if (player && player->gameObject().isDestroyed()) player = nullptr;
    const float zoom = std::max(0.01f, map.zoom()) * walkingCloser(player);
    const ImVec2 a = toScreen({r.x, r.y}), b = toScreen({r.x + r.width, r.y + r.height});
    const int pixelsWide = static_cast<int>((b.x - a.x) * frame_.framebufferScale);
    const int pixelsHigh = static_cast<int>((b.y - a.y) * frame_.framebufferScale);
    GLuint texture = minimap_.render(renderer_, *engine_, player ? player->position() : Vec3(0), r.width / zoom,
                                     r.height / zoom, pixelsWide, pixelsHigh);
    const float s = textScale();
    const ImVec2 mid{(a.x + b.x) / 2, (a.y + b.y) / 2};
    const float radius = std::min(b.x - a.x, b.y - a.y) / 2;
    list_->AddRectFilled(a, b, colour(kMapCorners, alpha));
    // The texture's rows run bottom up.
    list_->AddImageRounded(reinterpret_cast<ImTextureID>(static_cast<std::intptr_t>(texture)), {mid.x - radius, mid.y - radius},
                           {mid.x + radius, mid.y + radius}, {0, 1}, {1, 0}, colour({1, 1, 1, 1}, alpha), radius);
    list_->AddCircle(mid, radius - 1.5f * s, colour({1, 1, 1, 0.95f}, alpha), 64, 3 * s);
    drawMapMarkers(map, r, alpha, walkingCloser(player));
    if (player) drawMapPlayer(*player, r, alpha);
}

void UiDrawer::drawMapMarkers(const Minimap& map, const ScreenRect& r, float alpha, float closer) {
    const Vec2 centre = r.center();
    const float s = mapIconScale();
    const float rim = std::min(r.width, r.height) / 2 - 11;
    const float pulse = static_cast<float>(std::fmod(ImGui::GetTime(), 1.2) / 1.2);
    for (const MinimapMarker* marker : map.shownMarkers()) {
        Vec2 offset = map.toMap(marker->transform().position()) * closer;
        const float distance = glm::length(offset);
        Color c = marker->color();
        c.a = 1;
        if (distance > rim) {
            offset *= rim / distance;
            // A pointer beyond the marker, outwards: the way to go.
            const Vec2 out = offset / rim, side{-out.y, out.x};
            const Vec2 base = toVec(toScreen(centre + offset)) + out * (5.0f * s);
            list_->AddTriangleFilled(toImVec(base + out * (7.0f * s)), toImVec(base + side * (6.0f * s)),
                                     toImVec(base - side * (6.0f * s)), colour(c, alpha));
        }
        const ImVec2 at = toScreen(centre + offset);
        list_->AddCircle(at, (8 + 7 * pulse) * s, colour({c.r, c.g, c.b, 1 - pulse}, alpha), 24, 2.5f * s);
        list_->AddCircleFilled(at, 7 * s, colour(c, alpha), 24);
        list_->AddCircle(at, 7 * s, colour({1, 1, 1, 1}, alpha), 24, 2 * s);
    }
}

// The player: a white arrow, outlined, turned the way they face.
void UiDrawer::drawMapPlayer(const Transform& player, const ScreenRect& r, float alpha) {
    const Vec2 centre = r.center();
    const float s = mapIconScale();
    Vec3 forward = player.forward();
    Vec2 heading{forward.x, -forward.z};
    if (glm::length(heading) < 1e-4f) heading = {0, -1};
    heading = glm::normalize(heading);
    const Vec2 side{-heading.y, heading.x};
    // In screen pixels from the map's middle, so the arrow keeps its size on a small window.
    const Vec2 mid = toVec(toScreen(centre));
    const ImVec2 tip = toImVec(mid + heading * (13.0f * s)), left = toImVec(mid + (side * 9.0f - heading * 8.0f) * s),
                 notch = toImVec(mid - heading * (3.0f * s)), right = toImVec(mid - (side * 9.0f + heading * 8.0f) * s);
    list_->AddCircleFilled(toScreen(centre), 15 * s, colour({0, 0, 0, 0.18f}, alpha), 24);
    // Two halves, since a path fill must be convex.
    list_->AddTriangleFilled(tip, left, notch, colour({1, 1, 1, 1}, alpha));
    list_->AddTriangleFilled(tip, notch, right, colour({1, 1, 1, 1}, alpha));
    const ImVec2 outline[] = {tip, left, notch, right};
    list_->AddPolyline(outline, 4, colour({0.1f, 0.1f, 0.15f, 1}, alpha), ImDrawFlags_Closed, 2 * s);
}

}  // namespace bc::desktop

namespace bc::desktop {
namespace {

// The highest point of the shapes drawn at or under an object, so a caption
// floats above the house it names rather than inside it.
std::optional<float> topOfShapes(const GameObject& object) {
    std::optional<float> top;
    if (const MeshRenderer* mesh = object.getComponent<MeshRenderer>(); mesh && mesh->visible()) {
        const float half = mesh->shape() == MeshRenderer::Shape::Capsule || mesh->shape() == MeshRenderer::Shape::Cylinder ? 1.0f
                           : mesh->shape() == MeshRenderer::Shape::Plane                                                 ? 0.0f
                                                                                                                         : 0.5f;
        const glm::mat4 m = worldMatrix(object.transform());
        for (float x : {-0.5f, 0.5f})
            for (float y : {-half, half})
                for (float z : {-0.5f, 0.5f}) {
                    float h = (m * glm::vec4(x, y, z, 1)).y;
                    top = top ? std::max(*top, h) : h;
                }
    }
    for (const GameObject* child : object.children()) {
        if (!child->activeInHierarchy()) continue;
        if (std::optional<float> t = topOfShapes(*child)) top = top ? std::max(*top, *t) : *t;
    }
    return top;
}

void collectTexts(const GameObject& object, std::vector<const Text*>& out) {
    if (!object.activeInHierarchy()) return;
    if (const Text* t = object.getComponent<Text>(); t && t->enabled()) out.push_back(t);
    for (const GameObject* child : object.children()) collectTexts(*child, out);
}

bool anyWorldLabel(const Engine& engine) {
    std::vector<const Text*> texts;
    for (const Canvas* canvas : engine.findObjectsOfType<Canvas>())
        if (canvas->enabled() && canvas->renderMode() == Canvas::RenderMode::WorldSpace) collectTexts(canvas->gameObject(), texts);
    for (const Text* text : texts)
        if (!text->text().empty() && Canvas::isShown(text->gameObject())) return true;
    return false;
}

}  // namespace

void UiDrawer::drawWorldLabels(const Engine& engine, const View& view) {
    worldLabels_.clear();
    std::vector<const Text*> texts;
    for (const Canvas* canvas : engine.findObjectsOfType<Canvas>())
        if (canvas->enabled() && canvas->renderMode() == Canvas::RenderMode::WorldSpace)
            collectTexts(canvas->gameObject(), texts);
    for (const Text* text : texts)
        if (!text->text().empty() && Canvas::isShown(text->gameObject())) drawWorldLabel(*text, view);
}

void UiDrawer::drawWorldLabel(const Text& text, const View& view) {
    Vec3 at = text.transform().position();
    if (std::optional<float> top = topOfShapes(text.gameObject())) at.y = *top + 0.4f;
    const glm::vec4 clip = view.projection * view.view * glm::vec4(at, 1);
    if (clip.w < 0.3f) return;  // behind the eye
    const glm::vec2 ndc{clip.x / clip.w, clip.y / clip.w};
    if (std::abs(ndc.x) > 1.2f || std::abs(ndc.y) > 1.2f) return;
    const ImVec2 centre{(ndc.x + 1) / 2 * frame_.width, (1 - ndc.y) / 2 * frame_.height};
    // Nearer captions read larger, within limits so far ones stay legible.
    const float size = std::clamp(12.0f / clip.w, 0.45f, 1.0f) * static_cast<float>(text.fontSize()) * textScale();
    ImFont* font = font_ ? font_ : ImGui::GetFont();
    const std::string shownText = StringTable::shown(text.text(), look_);
    const ImVec2 extent = font->CalcTextSizeA(size, FLT_MAX, 0, shownText.c_str());
    const ImVec2 a{centre.x - extent.x / 2 - size * 0.3f, centre.y - extent.y / 2 - size * 0.15f};
    const ImVec2 b{centre.x + extent.x / 2 + size * 0.3f, centre.y + extent.y / 2 + size * 0.15f};
    list_->AddRectFilled(a, b, colour({0, 0, 0, 0.45f}, 1), size * 0.3f);
    const float sx = ScreenRect::kReferenceWidth / frame_.width, sy = ScreenRect::kReferenceHeight / frame_.height;
    worldLabels_.push_back({text.engine().handleOf(&text.gameObject()), {a.x * sx, a.y * sy, (b.x - a.x) * sx, (b.y - a.y) * sy}});
    Color c = text.color();
    // The scene writes captions for a white backdrop; over the world they
    // need to stand out, so dark ink turns light.
    if (c.r + c.g + c.b < 1.2f) c = {1, 1, 1, c.a};
    list_->AddText(font, size, {centre.x - extent.x / 2, centre.y - extent.y / 2}, colour(c, 1), shownText.c_str());
}

}  // namespace bc::desktop
