/*
 * Exports functions that JavaScript calls to inspect the running game. They read the runtime
 * registered through setProbedRuntime() and give a neutral answer while it is null. UI geometry is
 * in reference units, so rectangles are scaled to page units on the way out and page points are
 * scaled back on the way in, before a hit test over the UI's draw order. The state report gathers
 * the UI pieces, the overlays' buttons and the stick direction to the current goal into one JSON
 * text.
 */
#include "web/PageProbe.h"

#include <emscripten.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>

#include "desktop/DesktopRuntime.h"
#include "director/GameManager.h"
#include "platform/CharacterUserInput.h"
#include "platform/GameObject.h"
#include "platform/JoystickDriver.h"
#include "platform/Minimap.h"
#include "platform/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiDrawOrder.h"
#include "platform/ui/UiHitTest.h"
#include "director/CheckpointList.h"

namespace bc::web {
namespace {

desktop::DesktopRuntime* probed = nullptr;

// What a finger at the point would press, or "" (nothing pressable).
std::string pressedAt(const std::vector<UiElement>& elements, Vec2 point) {
    const UiHit hit = uiHitAt(elements, point);
    if (hit.button) return hit.button->gameObject().name();
    if (hit.toggle) return hit.toggle->gameObject().name();
    return {};
}

nlohmann::json uiPieces(const Engine& engine, float toPageX, float toPageY) {
    nlohmann::json pieces = nlohmann::json::array();
    const std::vector<UiElement> elements = uiDrawOrder(engine);
    for (const UiElement& e : elements) {
        if (!e.object || e.rect.width <= 0 || e.rect.height <= 0) continue;
        // The hit test at the centre runs over the whole list, so "presses" can name another
        // object than this piece when something else takes the touch there.
        nlohmann::json piece = {{"name", e.object->name()},
                                {"x", e.rect.x * toPageX}, {"y", e.rect.y * toPageY},
                                {"w", e.rect.width * toPageX}, {"h", e.rect.height * toPageY},
                                {"presses", pressedAt(elements, e.rect.center())}};
        if (const Text* text = e.object->getComponent<Text>()) piece["text"] = text->text();
        pieces.push_back(std::move(piece));
    }
    return pieces;
}

// A JoystickDriver without a camera falls through to CharacterUserInput, whose camera may be null
// too; towardsGoal() then leaves the stick at zero.
const Transform* cameraOf(const Transform& player) {
    if (auto* driver = player.gameObject().getComponent<JoystickDriver>(); driver && driver->cameraTransform)
        return driver->cameraTransform;
    if (auto* input = player.gameObject().getComponent<CharacterUserInput>()) return input->cameraTransform;
    return nullptr;
}

// The stick that walks the player straight at the goal, as a player steers
// by what the camera shows (the stick is camera-relative).
nlohmann::json towardsGoal(Engine& engine) {
    const GameManager* director = engine.findObjectOfType<GameManager>();
    const Minimap* map = engine.findObjectOfType<Minimap>();
    GameObject* goal = director ? currentGoal(*director) : nullptr;
    const Transform* player = map ? map->player() : nullptr;
    if (!goal || !player) return nullptr;
    Vec3 way = goal->transform().position() - player->position();
    // Height is dropped, so the distance is measured along the ground and a goal straight overhead
    // counts as reached.
    way.y = 0;
    const float distance = glm::length(way);
    Vec2 stick{0, 0};
    if (const Transform* camera = cameraOf(*player); camera && distance > 1e-3f) {
        Vec3 forward = camera->forward();
        forward.y = 0;
        // A camera looking straight up or down has no ground heading, and normalizing a zero
        // vector would give NaN; the stick stays at zero instead.
        if (glm::length(forward) > 1e-4f) {
            forward = glm::normalize(forward);
            const Vec3 right(forward.z, 0, -forward.x);
            // forward and right are perpendicular unit vectors, so the projection keeps the length
            // of way, above 1e-3 here, and can be normalized. With the camera facing +Z, right is
            // +X, and a goal 3 along X and 4 along Z gives the stick (0.6, 0.8).
            stick = glm::normalize(Vec2(glm::dot(way, right), glm::dot(way, forward)));
        }
    }
    return {{"name", goal->name()}, {"distance", distance}, {"stick", {stick.x, stick.y}}};
}

nlohmann::json rectOrNull(const std::optional<ScreenRect>& rect) {
    if (!rect) return nullptr;
    return {{"x", rect->x}, {"y", rect->y}, {"w", rect->width}, {"h", rect->height}};
}

}  // namespace

void setProbedRuntime(desktop::DesktopRuntime* runtime) { probed = runtime; }

}  // namespace bc::web

extern "C" EMSCRIPTEN_KEEPALIVE const char* bc_probe() {
    // Static because the returned pointer must outlive the call; the next call overwrites the
    // text, so the caller has to copy it first.
    static std::string text;
    using bc::web::probed;
    if (!probed) return "null";
    bc::Engine& engine = probed->engine();
    const auto& window = probed->window();
    const float toPageX = static_cast<float>(window.width()) / bc::ScreenRect::kReferenceWidth;
    const float toPageY = static_cast<float>(window.height()) / bc::ScreenRect::kReferenceHeight;
    // nlohmann reads a list of pairs that start with a string as an object and a list of two
    // numbers as an array, so "page" becomes [width, height].
    nlohmann::json state = {
        {"scene", engine.scenes().currentScene()},
        {"page", {window.width(), window.height()}},
        {"pixels", {window.pixelWidth(), window.pixelHeight()}},
        {"ui", bc::web::uiPieces(engine, toPageX, toPageY)},
        {"goal", bc::web::towardsGoal(engine)},
        {"running", bc::CharacterUserInput::run(engine)},
        // The services' overlays: their buttons in page pixels already.
        {"consent", bc::web::rectOrNull(probed->consentPanel().consentButton())},
        {"adClose", bc::web::rectOrNull(probed->adOverlay().closeButton())},
        {"timing", probed->timing().summary()},
    };
    text = state.dump();
    return text.c_str();
}

// What a finger at page point (x, y) would press: a button's or toggle's
// object name, or "" for nothing pressable.
extern "C" EMSCRIPTEN_KEEPALIVE const char* bc_pressed_at(float x, float y) {
    static std::string name;
    using bc::web::probed;
    if (!probed) return "";
    const auto& window = probed->window();
    // The inverse of the scaling in bc_probe(): a point halfway across the page lands at half the
    // reference width. The lower bound of 1 avoids dividing by zero when the window has no size.
    const bc::Vec2 point{x * bc::ScreenRect::kReferenceWidth / static_cast<float>(std::max(1, window.width())),
                         y * bc::ScreenRect::kReferenceHeight / static_cast<float>(std::max(1, window.height()))};
    name = bc::web::pressedAt(bc::uiDrawOrder(probed->engine()), point);
    return name.c_str();
}

// Whether the game's UI takes touches anywhere in the page rectangle (its
// corners and centre): the page's own full-screen button steps aside there,
// so that it never covers a button of the game.
extern "C" EMSCRIPTEN_KEEPALIVE int bc_ui_under(float x, float y, float w, float h) {
    using bc::web::probed;
    if (!probed) return 0;
    const auto& window = probed->window();
    const float toX = bc::ScreenRect::kReferenceWidth / static_cast<float>(std::max(1, window.width()));
    const float toY = bc::ScreenRect::kReferenceHeight / static_cast<float>(std::max(1, window.height()));
    const std::vector<bc::UiElement> elements = bc::uiDrawOrder(probed->engine());
    // Paired with ys by index, corners first and the centre last: x = 10 and w = 100 give 10, 110,
    // 10, 110 and 60.
    const float xs[] = {x, x + w, x, x + w, x + w / 2};
    const float ys[] = {y, y, y + h, y + h, y + h / 2};
    for (int i = 0; i < 5; ++i)
        if (bc::uiHitAt(elements, {xs[i] * toX, ys[i] * toY}).catcher) return 1;
    return 0;
}
