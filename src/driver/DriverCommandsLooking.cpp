// Looking at objects: active, visible, exists, enabled, text, field, anim,
// layer, pos, rot, tag, children.
#include "driver/CanonicalEuler.h"
#include "driver/DriverCommands.h"
#include "driver/EngineCommandHandler.h"

#include "platform/Animator.h"
#include "platform/Engine.h"
#include "platform/ui/StringTable.h"
#include "platform/ui/Text.h"

namespace bc {

namespace {

nlohmann::json toJson(const Vec3& v) { return nlohmann::json::array({v.x, v.y, v.z}); }

// A command of the form `NAME REF` answering something about the object.
template <class Read>
EngineCommandHandler::Handler objectQuery(std::string usage, Read read) {
    return [usage = std::move(usage), read](const DriverCommand& c) {
        c.requireArgs(1, 1, usage);
        return Response::success(read(c.object(0)));
    };
}

Response exists(const DriverCommand& c) {
    c.requireArgs(1, 1, "exists REF");
    Ref ref = c.ref(0);
    try {
        return Response::success(!c.refs().object(ref).isDestroyed());
    } catch (const RefError& e) {
        // Gone or never there; a reference that can never resolve stays an error.
        if (!e.isAbsent()) throw;
        return Response::success(false);
    }
}

Response enabled(const DriverCommand& c) {
    c.requireArgs(2, 2, "enabled REF Class");
    GameObject& o = c.object(0);
    const std::string& className = c.arg(1);
    for (const auto& component : o.components()) {
        if (component->isDestroyed() || className != component->typeName()) continue;
        auto* behaviour = componentCast<Behaviour>(component.get());
        return Response::success(behaviour ? behaviour->enabled() : true);
    }
    c.fail(c.arg(0) + " has no " + className);
}

Response text(const DriverCommand& c) {
    c.requireArgs(1, 1, "text REF");
    const Text* label = c.object(0).getComponent<Text>();
    if (!label) c.fail(c.arg(0) + " has no Text");
    return Response::success(label->text());
}

// The label's text as the screen draws it, through the string table.
Response shown(const DriverCommand& c) {
    c.requireArgs(1, 1, "shown REF");
    const Text* label = c.object(0).getComponent<Text>();
    if (!label) c.fail(c.arg(0) + " has no Text");
    return Response::success(StringTable::shown(label->text(), StringTable::lookOf(c.engine())));
}

Response field(const DriverCommand& c) {
    c.requireArgs(1, 1, "field Class.field");
    return Response::success(c.refs().plainField(c.ref(0)));
}

// A character's animator often sits on its model, a child of the object the
// scripts hold.
const Animator& animatorOf(const DriverCommand& c) {
    GameObject& o = c.object(0);
    const Animator* a = o.getComponent<Animator>();
    if (!a) a = o.getComponentInChildren<Animator>(true);
    if (!a) c.fail(c.arg(0) + " has no Animator");
    return *a;
}

// A parameter never set reads null: the animator cannot tell its type.
Response anim(const DriverCommand& c) {
    c.requireArgs(2, 2, "anim REF PARAM");
    std::optional<Animator::ParameterValue> value = animatorOf(c).parameter(c.arg(1));
    if (!value) return Response::success();
    return Response::success(std::visit([](auto x) { return nlohmann::json(x); }, *value));
}

Response layer(const DriverCommand& c) {
    c.requireArgs(2, 2, "layer REF N");
    int n = static_cast<int>(c.integer(1, 0, 1000, "layer"));
    return Response::success(animatorOf(c).getLayerWeight(n));
}

}  // namespace

void registerLookingCommands(EngineCommandHandler& handler) {
    handler.registerCommand("active", objectQuery("active REF", [](GameObject& o) { return nlohmann::json(o.activeSelf()); }));
    handler.registerCommand("visible", objectQuery("visible REF", [](GameObject& o) { return nlohmann::json(o.activeInHierarchy()); }));
    handler.registerCommand("exists", exists);
    handler.registerCommand("enabled", enabled);
    handler.registerCommand("text", text);
    handler.registerCommand("shown", shown);
    handler.registerCommand("field", field);
    handler.registerCommand("anim", anim);
    handler.registerCommand("layer", layer);
    handler.registerCommand("pos", objectQuery("pos REF", [](GameObject& o) { return toJson(o.transform().position()); }));
    handler.registerCommand(
        "rot", objectQuery("rot REF", [](GameObject& o) { return toJson(canonicalEuler(o.transform().rotation())); }));
    handler.registerCommand("tag", objectQuery("tag REF", [](GameObject& o) { return nlohmann::json(o.tag()); }));
    handler.registerCommand("children", objectQuery("children REF", [](GameObject& o) { return nlohmann::json(o.childCount()); }));
}

}  // namespace bc
