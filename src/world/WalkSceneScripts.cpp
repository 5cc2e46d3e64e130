/*
 * Fills a ScriptRegistry with one factory per script name. A factory adds the component to an
 * object, sets its enabled flag and then fills in references taken from the director and from the
 * object itself. script() makes such a factory from a fill function, and plain() makes one with an
 * empty fill. Fills that need another character look it up in the GameManager when the factory
 * runs, so a dealer or leading avatar that is still null ends in bc::SceneBuildError instead of a
 * null target.
 */
#include "world/WalkSceneScripts.h"

#include <string>

#include "characters/CarWalk.h"
#include "characters/FollowPlayer.h"
#include "characters/FollowePerson.h"
#include "characters/PersonSit.h"
#include "characters/PersonStand1.h"
#include "characters/Woman.h"
#include "characters/foundedPerson.h"
#include "characters/personStand.h"
#include "characters/sittingon.h"
#include "characters/walkingPlayer.h"
#include "director/GameManager.h"
#include "director/ScriptLinks.h"
#include "director/ScriptRegistry.h"
#include "platform/Engine.h"
#include "platform/NavAgent.h"
#include "world/Arrow.h"
#include "world/ArrowDirection.h"
#include "world/AssignArrow.h"
#include "world/CoinRotate.h"
#include "world/EnableDisableObjects.h"
#include "world/FollowCar.h"
#include "world/fininshgame.h"
#include "world/finshLine.h"

namespace {

using bc::GameObject;

// The player avatar a partner follows, by the partner's name.
int pairOfPartner(const GameObject& partner) {
    if (partner.name() == "HusbandPair0") return 0;
    if (partner.name() == "WifePair1") return 1;
    // -1 stands for anybody who is no partner, and wireFollower() then picks the dealer. The match
    // is on the exact object name, so a renamed partner would follow the dealer without any error.
    return -1;
}

// Turns a pointer that may still be null into a reference, or throws with the missing slot and the
// object being wired. For HusbandPair0 without its avatar the text is "walking scripts on
// HusbandPair0: GameManager.woman1[0] is not built yet".
GameObject& built(GameObject* o, const std::string& what, const GameObject& on) {
    if (!o) throw bc::SceneBuildError("walking scripts on " + on.name() + ": " + what + " is not built yet");
    return *o;
}

GameObject& dealerOf(GameManager& d, const GameObject& on) { return built(d.Dealer, "GameManager.Dealer", on); }

// Whom a follower follows and where it walks: a partner its player avatar
// (towards child 4, the follow point), anyone else the dealer (towards his
// "DealerFollowPoint").
template <class Follower>
void wireFollower(Follower& f, GameObject& on, GameManager& d) {
    const int pair = pairOfPartner(on);
    if (pair >= 0) {
        // The size test comes before the index: with one avatar in woman1, WifePair1 asks for
        // index 1, gets null here and so reaches the error in built() instead of reading past the
        // end.
        GameObject* player = pair < static_cast<int>(d.woman1.size()) ? d.woman1[pair] : nullptr;
        GameObject& leader = built(player, "GameManager.woman1[" + std::to_string(pair) + "]", on);
        f.target = &leader.transform();
        f.desti = leader.child(4);
        return;
    }
    GameObject& dealer = dealerOf(d, on);
    f.target = &dealer.transform();
    f.desti = dealer.findChild("DealerFollowPoint");
}

template <class T>
T& add(GameObject& on, bool enabled) {
    // The script is attached and switched before its fill runs, so fields such as GM still hold
    // their defaults during these two calls.
    T& script = on.addComponent<T>();
    script.setEnabled(enabled);
    return script;
}

// The script T added to `on`, enabled or not, then given its values.
template <class T, class Fill>
ScriptRegistry::Factory script(Fill fill) {
    // The fill is captured by copy because the factory outlives the call that made it. The fill
    // sees the concrete type T, while the registry gets a plain bc::Component&.
    return [fill](GameObject& on, bool enabled, GameManager& d) -> bc::Component& {
        T& added = add<T>(on, enabled);
        fill(added, on, d);
        return added;
    };
}

template <class T>
ScriptRegistry::Factory plain() {
    return script<T>([](T&, GameObject&, GameManager&) {});
}

// What the followers and standers of the family need from their own object.
template <class T>
void ownParts(T& s, GameObject& on, GameManager& d) {
    // T must have members GM, anim and Agent with fitting types, or the template does not compile
    // for it.
    s.GM = &d;
    s.anim = animatorOn(&on);
    s.Agent = on.getComponent<bc::NavAgent>();
}

}  // namespace

// The lookups sit inside the fills and run when a factory is called, so the dealer and the avatars
// need not exist yet at registration.
void registerWalkScripts(ScriptRegistry& registry) {
    registry.add("Woman", script<Woman>([](Woman& w, GameObject& on, GameManager& d) {
        w.GM = &d;
        w.anim = animatorOn(&on);
        w.target = &dealerOf(d, on).transform();
    }));
    registry.add("FollowPlayer", script<FollowPlayer>([](FollowPlayer& f, GameObject& on, GameManager& d) {
        ownParts(f, on, d);
        wireFollower(f, on, d);
    }));
    registry.add("walkingPlayer", script<walkingPlayer>([](walkingPlayer& f, GameObject& on, GameManager& d) {
        ownParts(f, on, d);
        wireFollower(f, on, d);
    }));
    // ownParts already has the signature of a fill, so it is passed directly without a lambda
    // around it.
    registry.add("personStand", script<personStand>(ownParts<personStand>));
    registry.add("PersonStand1", script<PersonStand1>([](PersonStand1& p, GameObject& on, GameManager& d) {
        p.GM = &d;
        p.anim = animatorOn(&on);
        // A figure without a child 0 is no error: target just keeps its default.
        if (GameObject* point = on.child(0)) p.target = &point->transform();
    }));
    registry.add("FollowePerson", script<FollowePerson>([](FollowePerson& p, GameObject& on, GameManager&) {
        p.anim = animatorOn(&on);
    }));
    registry.add("foundedPerson", script<foundedPerson>([](foundedPerson& p, GameObject& on, GameManager& d) {
        p.GM = &d;
        p.anim = animatorOn(&on);
        p.target = &dealerOf(d, on).transform();
    }));
    registry.add("PersonSit", script<PersonSit>([](PersonSit& p, GameObject& on, GameManager&) { p.anim = animatorOn(&on); }));
    registry.add("sittingon", script<sittingon>([](sittingon& p, GameObject& on, GameManager&) { p.anim = animatorOn(&on); }));
    registry.add("CarWalk", script<CarWalk>([](CarWalk& c, GameObject& on, GameManager&) {
        c.Agent = on.getComponent<bc::NavAgent>();
    }));
    registry.add("FollowCar", script<FollowCar>([](FollowCar& f, GameObject&, GameManager& d) { f.GM = &d; }));
    registry.add("finshLine", script<finshLine>([](finshLine& f, GameObject&, GameManager& d) { f.GM = &d; }));
    registry.add("fininshgame", script<fininshgame>([](fininshgame& f, GameObject&, GameManager& d) { f.GM = &d; }));
    registry.add("Arrow", plain<Arrow>());
    registry.add("ArrowDirection", plain<ArrowDirection>());
    registry.add("AssignArrow", plain<AssignArrow>());
    registry.add("CoinRotate", plain<CoinRotate>());
    registry.add("EnableDisableObjects", plain<EnableDisableObjects>());
}
