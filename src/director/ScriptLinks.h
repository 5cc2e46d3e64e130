#pragma once
// How the director reaches the scripts of other folders that sit on the
// family's and the dealer's avatars (Woman, FollowPlayer, walkingPlayer,
// PersonSit, Dealer): by class name, so the director depends on none of
// them. Enabling, disabling and destroying need nothing more; the two
// interfaces below are what those scripts implement for the director's two
// further needs.
#include <array>
#include <string_view>

namespace bc {
class Animator;
class Behaviour;
class ComponentType;
class GameObject;
class Transform;
}  // namespace bc

// The first live script of that class on the object, or nullptr.
bc::Behaviour* scriptOn(const bc::GameObject* object, std::string_view className);
// Enables or disables it; an error line in the log when the object has none
// (nothing for a null object).
void setScriptEnabled(const bc::GameObject* object, std::string_view className, bool enabled);
// Destroys it at the end of the frame; an error line when the object has none.
void destroyScript(const bc::GameObject* object, std::string_view className);

// The scripts on the family's and the dealer's avatars that the director
// and the scripts beside it switch on and off, follow with or destroy.
enum class FamilyScript { Woman, FollowPlayer, walkingPlayer, PersonSit, Dealer };
inline constexpr int kFamilyScriptCount = 5;
const char* familyScriptName(FamilyScript script);

// The classes of those scripts, which the director's folder does not know:
// the scene builder fills them in, so a switch finds its script by the
// class, not by a name. A class not filled in (a director built without the
// game scene's builder) is found by its class name.
class FamilyScripts {
public:
    void setType(FamilyScript script, const bc::ComponentType& type);
    const bc::ComponentType* type(FamilyScript script) const;
    // The first live script of exactly that class on the object, or nullptr.
    bc::Behaviour* on(const bc::GameObject* object, FamilyScript script) const;
    // Enables or disables it; an error line in the log when the object has
    // none (nothing for a null object).
    void setEnabled(const bc::GameObject* object, FamilyScript script, bool enabled) const;
    // Destroys it at the end of the frame; an error line when the object has none.
    void destroy(const bc::GameObject* object, FamilyScript script) const;
    // Sets the follow target of that follower; false when there is none.
    bool setFollowTarget(const bc::GameObject* object, FamilyScript script, bc::Transform* target) const;

private:
    std::array<const bc::ComponentType*, kFamilyScriptCount> types_{};
};

// A follower (FollowPlayer, walkingPlayer): whom it faces and stays near.
class FollowsTarget {
public:
    virtual ~FollowsTarget() = default;
    virtual void setFollowTarget(bc::Transform* target) = 0;
};
// Sets the follow target of the script of that class; false when the object
// has no such script or the script is not a follower.
bool setFollowTarget(const bc::GameObject* object, std::string_view className, bc::Transform* target);

// A script that holds an animator reference (Dealer, PersonSit, FollowPlayer).
class HoldsAnimator {
public:
    virtual ~HoldsAnimator() = default;
    virtual bc::Animator* heldAnimator() const = 0;
};
// The animator the script of that class holds; when the script does not
// say, the avatar's own animator (each avatar has one animator, and every
// script on it refers to that one).
bc::Animator* animatorHeldBy(const bc::GameObject* object, std::string_view className);
// The object's animator, on itself or below it (also under hidden children).
bc::Animator* animatorOn(const bc::GameObject* object);
