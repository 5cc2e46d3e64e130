/*
 * Attaches a walking script by class name: a static table maps each name to a lambda, and
 * attachWalkScript() looks the name up and runs it. The lambda adds the component through add()
 * and then fills the fields that come from the object itself or from the director. Links to the
 * dealer or to a player avatar pass through built(), which throws when the other object is
 * missing, so the scene builder's order matters. The component is added before its links are
 * resolved, so it is already on the object when such an exception leaves.
 */
#include "world/WalkSceneScripts.h"

#include <functional>
#include <map>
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
    // The match is on the exact object name. The result doubles as the index into
    // GameManager.woman1, and -1 sends the caller to the dealer branch.
    if (partner.name() == "HusbandPair0") return 0;
    if (partner.name() == "WifePair1") return 1;
    return -1;
}

// Turns a missing link into an error at build time that names both the missing object and the one
// being wired. After it returns, callers can use the reference without a null check.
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
        // The size check comes before the indexing: "WifePair1" with only one entry in woman1
        // gives null here, and built() then reports "GameManager.woman1[1]" instead of the vector
        // being read past its end.
        GameObject* player = pair < static_cast<int>(d.woman1.size()) ? d.woman1[pair] : nullptr;
        GameObject& leader = built(player, "GameManager.woman1[" + std::to_string(pair) + "]", on);
        f.target = &leader.transform();
        f.desti = leader.child(4);
        // Leaving here keeps the partner's leader from being overwritten below, and means a
        // partner can be wired without the dealer being built.
        return;
    }
    GameObject& dealer = dealerOf(d, on);
    f.target = &dealer.transform();
    f.desti = dealer.findChild("DealerFollowPoint");
}

// The enabled state is set before the caller fills any field, so it is in place while the links
// are still at their defaults.
template <class T>
T& add(GameObject& on, bool enabled) {
    T& script = on.addComponent<T>();
    script.setEnabled(enabled);
    return script;
}

using Attach = std::function<void(GameObject&, bool, GameManager&)>;

// Built once, on the first call, and shared by later ones. The transparent comparator std::less<>
// lets find() take a string_view directly, without a temporary std::string.
const std::map<std::string, Attach, std::less<>>& attachers() {
    static const std::map<std::string, Attach, std::less<>> table{
        {"Woman",
         [](GameObject& on, bool enabled, GameManager& d) {
             auto& w = add<Woman>(on, enabled);
             w.GM = &d;
             w.anim = animatorOn(&on);
             w.target = &dealerOf(d, on).transform();
         }},
        {"FollowPlayer",
         [](GameObject& on, bool enabled, GameManager& d) {
             auto& f = add<FollowPlayer>(on, enabled);
             f.GM = &d;
             f.anim = animatorOn(&on);
             // The agent is looked up on the follower's own object, while wireFollower() supplies
             // the links to other objects.
             f.Agent = on.getComponent<bc::NavAgent>();
             wireFollower(f, on, d);
         }},
        {"walkingPlayer",
         [](GameObject& on, bool enabled, GameManager& d) {
             auto& f = add<walkingPlayer>(on, enabled);
             f.GM = &d;
             f.anim = animatorOn(&on);
             f.Agent = on.getComponent<bc::NavAgent>();
             wireFollower(f, on, d);
         }},
        {"personStand",
         [](GameObject& on, bool enabled, GameManager& d) {
             auto& p = add<personStand>(on, enabled);
             p.GM = &d;
             p.anim = animatorOn(&on);
             p.Agent = on.getComponent<bc::NavAgent>();
         }},
        {"PersonStand1",
         [](GameObject& on, bool enabled, GameManager& d) {
             auto& p = add<PersonStand1>(on, enabled);
             p.GM = &d;
             p.anim = animatorOn(&on);
             // Child 0 is optional: without it, target keeps its default until the builder sets
             // it.
             if (GameObject* point = on.child(0)) p.target = &point->transform();
         }},
        {"FollowePerson",
         [](GameObject& on, bool enabled, GameManager&) { add<FollowePerson>(on, enabled).anim = animatorOn(&on); }},
        {"foundedPerson",
         [](GameObject& on, bool enabled, GameManager& d) {
             auto& p = add<foundedPerson>(on, enabled);
             p.GM = &d;
             p.anim = animatorOn(&on);
             p.target = &dealerOf(d, on).transform();
         }},
        {"PersonSit", [](GameObject& on, bool enabled, GameManager&) { add<PersonSit>(on, enabled).anim = animatorOn(&on); }},
        {"sittingon", [](GameObject& on, bool enabled, GameManager&) { add<sittingon>(on, enabled).anim = animatorOn(&on); }},
        {"CarWalk",
         [](GameObject& on, bool enabled, GameManager&) {
             add<CarWalk>(on, enabled).Agent = on.getComponent<bc::NavAgent>();
         }},
        {"FollowCar", [](GameObject& on, bool enabled, GameManager& d) { add<FollowCar>(on, enabled).GM = &d; }},
        {"finshLine", [](GameObject& on, bool enabled, GameManager& d) { add<finshLine>(on, enabled).GM = &d; }},
        {"fininshgame", [](GameObject& on, bool enabled, GameManager& d) { add<fininshgame>(on, enabled).GM = &d; }},
        {"Arrow", [](GameObject& on, bool enabled, GameManager&) { add<Arrow>(on, enabled); }},
        {"ArrowDirection", [](GameObject& on, bool enabled, GameManager&) { add<ArrowDirection>(on, enabled); }},
        {"AssignArrow", [](GameObject& on, bool enabled, GameManager&) { add<AssignArrow>(on, enabled); }},
        {"CoinRotate", [](GameObject& on, bool enabled, GameManager&) { add<CoinRotate>(on, enabled); }},
        {"EnableDisableObjects", [](GameObject& on, bool enabled, GameManager&) { add<EnableDisableObjects>(on, enabled); }},
    };
    return table;
}

}  // namespace

bool attachWalkScript(GameObject& on, std::string_view className, bool enabled, GameManager& director) {
    // Keys are compared exactly, case included, so "personStand" and "PersonStand1" reach
    // different entries.
    auto it = attachers().find(className);
    // An unknown name leaves before anything is added, so the caller can try the name elsewhere
    // with the object unchanged.
    if (it == attachers().end()) return false;
    it->second(on, enabled, director);
    return true;
}
