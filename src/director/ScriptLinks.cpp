#include "director/ScriptLinks.h"

#include <string>

#include "platform/Animator.h"
#include "platform/Engine.h"

bc::Behaviour* scriptOn(const bc::GameObject* object, std::string_view className) {
    if (!object) return nullptr;
    for (const auto& component : object->components()) {
        // One marked for destruction still counts until the end of the frame.
        if (component->isDestroyed()) continue;
        if (className == component->typeName()) return bc::componentCast<bc::Behaviour>(component.get());
    }
    return nullptr;
}

namespace {
// A switch that finds nothing is a misspelt name or a scene without the
// script: said in the log, as nothing else would show it.
void sayMissing(const bc::GameObject* object, std::string_view className, const char* what) {
    if (!object) return;
    object->engine().log().error(std::string(what) + ": no script '" + std::string(className) + "' on '" +
                                 object->name() + "'.");
}
}  // namespace

void setScriptEnabled(const bc::GameObject* object, std::string_view className, bool enabled) {
    if (bc::Behaviour* script = scriptOn(object, className))
        script->setEnabled(enabled);
    else
        sayMissing(object, className, enabled ? "Enabling" : "Disabling");
}

void destroyScript(const bc::GameObject* object, std::string_view className) {
    if (bc::Behaviour* script = scriptOn(object, className))
        object->engine().destroy(script);
    else
        sayMissing(object, className, "Destroying");
}

bool setFollowTarget(const bc::GameObject* object, std::string_view className, bc::Transform* target) {
    auto* follower = dynamic_cast<FollowsTarget*>(scriptOn(object, className));
    if (!follower) return false;
    follower->setFollowTarget(target);
    return true;
}

bc::Animator* animatorOn(const bc::GameObject* object) {
    return object ? object->getComponentInChildren<bc::Animator>(true) : nullptr;
}

bc::Animator* animatorHeldBy(const bc::GameObject* object, std::string_view className) {
    if (auto* holder = dynamic_cast<HoldsAnimator*>(scriptOn(object, className)))
        if (bc::Animator* held = holder->heldAnimator()) return held;
    return animatorOn(object);
}
