// Looking at the UI: fill, alpha, sprite, color, interactable.
#include "driver/DriverCommands.h"
#include "driver/EngineCommandHandler.h"

#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/Engine.h"
#include "platform/ui/Image.h"
#include "platform/MeshRenderer.h"
#include "platform/SpriteRenderer.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

namespace bc {

namespace {

nlohmann::json toJson(const Color& c) { return nlohmann::json::array({c.r, c.g, c.b, c.a}); }

// An empty name means there is no sprite to name, and answers null instead of an empty string.
nlohmann::json spriteName(const std::string& name) { return name.empty() ? nlohmann::json(nullptr) : nlohmann::json(name); }

Response fill(const DriverCommand& c) {
    c.requireArgs(1, 1, "fill REF");
    const Image* image = c.object(0).getComponent<Image>();
    if (!image) c.fail(c.arg(0) + " has no Image");
    return Response::success(image->fillAmount());
}

Response alpha(const DriverCommand& c) {
    c.requireArgs(1, 1, "alpha REF");
    GameObject& o = c.object(0);
    // The first component found answers alone and nothing is multiplied: with a CanvasGroup at 0.5
    // and an Image at 1 on the same object, the answer is 0.5. Changing the order changes the
    // answer for such objects.
    if (const CanvasGroup* group = o.getComponent<CanvasGroup>()) return Response::success(group->alpha());
    if (const Image* image = o.getComponent<Image>()) return Response::success(image->alpha());
    if (const Text* label = o.getComponent<Text>()) return Response::success(label->color().a);
    c.fail(c.arg(0) + " has no CanvasGroup, Image or Text");
}

// The object is passed in already resolved; the command serves only for the error message. An
// Image wins over a SpriteRenderer on the same object.
nlohmann::json spriteOf(const DriverCommand& c, const GameObject& o) {
    if (const Image* image = o.getComponent<Image>()) return spriteName(image->sprite().name);
    if (const SpriteRenderer* r = o.getComponent<SpriteRenderer>()) return spriteName(r->sprite().name);
    c.fail(c.arg(0) + " has no Image or SpriteRenderer");
}

// `sprite CLManager.lockImage` names a sprite field itself; any other
// reference names an object showing a sprite.
Response sprite(const DriverCommand& c) {
    c.requireArgs(1, 1, "sprite REF");
    Ref ref = c.ref(0);
    // Only a class field with no child path after it can be a sprite itself. With children the
    // reference leads on to an object, so it skips this block.
    if (ref.kind == Ref::Kind::ClassField && ref.children.empty()) {
        FieldTarget target = c.refs().field(ref);
        if (target.kind == FieldTarget::Kind::Sprite) return Response::success(spriteName(target.sprite));
        // A plain value can be neither a sprite nor an object, so it stops here with a clear
        // message. Other kinds of target fall through and are resolved as an object below.
        if (target.kind == FieldTarget::Kind::Value) c.fail(c.arg(0) + " is a plain field, not a sprite or an object");
    }
    return Response::success(spriteOf(c, c.refs().object(ref)));
}

// The order of the lookups decides which colour is reported when an object has several of these
// components. A CanvasGroup is not consulted, so the fourth number can differ from what `alpha`
// answers for the same object: a group at 0.5 over an Image at 1 gives 0.5 there and 1 here.
Response color(const DriverCommand& c) {
    c.requireArgs(1, 1, "color REF");
    GameObject& o = c.object(0);
    if (const Image* image = o.getComponent<Image>()) return Response::success(toJson(image->color()));
    if (const Text* label = o.getComponent<Text>()) return Response::success(toJson(label->color()));
    if (const SpriteRenderer* r = o.getComponent<SpriteRenderer>()) return Response::success(toJson(r->color()));
    if (const MeshRenderer* m = o.getComponent<MeshRenderer>()) return Response::success(toJson(m->color()));
    c.fail(c.arg(0) + " has no Image, Text, SpriteRenderer or MeshRenderer");
}

// A Button is preferred to a Toggle. An object with neither is an error, not false, so a wrong
// reference is not mistaken for a disabled control.
Response interactable(const DriverCommand& c) {
    c.requireArgs(1, 1, "interactable REF");
    GameObject& o = c.object(0);
    if (const Button* b = o.getComponent<Button>()) return Response::success(b->interactable());
    if (const Toggle* t = o.getComponent<Toggle>()) return Response::success(t->interactable());
    c.fail(c.arg(0) + " has no Button or Toggle");
}

}  // namespace

void registerUiCommands(EngineCommandHandler& handler) {
    handler.registerCommand("fill", fill);
    handler.registerCommand("alpha", alpha);
    handler.registerCommand("sprite", sprite);
    handler.registerCommand("color", color);
    handler.registerCommand("interactable", interactable);
}

}  // namespace bc
