/*
 * Finds behaviours on a game object by class name or by registered type, then enables, disables,
 * destroys or retargets them. FamilyScripts looks for the type given to setType and falls back to
 * the name search of scriptOn when none is registered; both searches skip components that report
 * isDestroyed(). Switching and destroying log an error when nothing is found, whereas the
 * setFollowTarget functions report it by returning false.
 */
#include "director/ScriptLinks.h"

#include <string>

#include "platform/Animator.h"
#include "platform/Engine.h"

bc::Behaviour* scriptOn(const bc::GameObject* object, std::string_view className) {
    if (!object) return nullptr;
    for (const auto& component : object->components()) {
        // One marked for destruction still counts until the end of the frame.
        if (component->isDestroyed()) continue;
        // The first component with the name ends the search, even if the cast to Behaviour gives
        // null.
        if (className == component->typeName()) return bc::componentCast<bc::Behaviour>(component.get());
    }
    return nullptr;
}

namespace {
// A switch that finds nothing is a misspelt name or a scene without the
// script: said in the log, as nothing else would show it.
void sayMissing(const bc::GameObject* object, std::string_view className, const char* what) {
    // Without an object there is no engine to log through, so a call on null does nothing and says
    // nothing.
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

const char* familyScriptName(FamilyScript script) {
    switch (script) {
        case FamilyScript::Woman: return "Woman";
        case FamilyScript::FollowPlayer: return "FollowPlayer";
        case FamilyScript::walkingPlayer: return "walkingPlayer";
        case FamilyScript::PersonSit: return "PersonSit";
        case FamilyScript::Dealer: return "Dealer";
    }
    return "";
}

void FamilyScripts::setType(FamilyScript script, const bc::ComponentType& type) {
    // Keeps the address, not a copy, so the type object must outlive this table.
    types_[static_cast<std::size_t>(script)] = &type;
}

const bc::ComponentType* FamilyScripts::type(FamilyScript script) const {
    return types_[static_cast<std::size_t>(script)];
}

bc::Behaviour* FamilyScripts::on(const bc::GameObject* object, FamilyScript script) const {
    const bc::ComponentType* wanted = type(script);
    if (!wanted) return scriptOn(object, familyScriptName(script));
    if (!object) return nullptr;
    // Types are compared by address. Once a type is registered, a script that merely shares its
    // name is not accepted.
    for (const auto& component : object->components())
        if (!component->isDestroyed() && &component->type() == wanted)
            return bc::componentCast<bc::Behaviour>(component.get());
    return nullptr;
}

void FamilyScripts::setEnabled(const bc::GameObject* object, FamilyScript script, bool enabled) const {
    if (bc::Behaviour* found = on(object, script))
        found->setEnabled(enabled);
    else
        sayMissing(object, familyScriptName(script), enabled ? "Enabling" : "Disabling");
}

void FamilyScripts::destroy(const bc::GameObject* object, FamilyScript script) const {
    if (bc::Behaviour* found = on(object, script))
        object->engine().destroy(found);
    else
        sayMissing(object, familyScriptName(script), "Destroying");
}

bool FamilyScripts::setFollowTarget(const bc::GameObject* object, FamilyScript script, bc::Transform* target) const {
    // The cast gives null both for a missing script and for one that does not implement
    // FollowsTarget, so false covers either case.
    auto* follower = dynamic_cast<FollowsTarget*>(on(object, script));
    if (!follower) return false;
    follower->setFollowTarget(target);
    return true;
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
    // Prefers the animator the script itself holds. No such script, a script that is no
    // HoldsAnimator, or one holding null all end in the search by animatorOn.
    if (auto* holder = dynamic_cast<HoldsAnimator*>(scriptOn(object, className)))
        if (bc::Animator* held = holder->heldAnimator()) return held;
    return animatorOn(object);
}
