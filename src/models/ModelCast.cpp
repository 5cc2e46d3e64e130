/*
 * Turns an object's name, and sometimes its parent's, into the name of a catalogue model. modelFor
 * tries the menu pairs first, then steps from a shape child up to its owner and looks that owner's
 * name up in a fixed table, followed by a few name endings. The results are string literals or
 * null, so nobody frees them, and no state is kept between calls.
 */
#include "models/ModelCast.h"

#include <string_view>

#include "platform/GameObject.h"

namespace bc::models {
namespace {

struct Role {
    const char* name;
    const char* model;
};

// The family (both pairs, the spare avatars, the child), the dealer, the
// bystanders of the stages and the two cars.
constexpr Role kRoles[] = {
    {"rp_lunara_animated_003_idling", "wife_a"},
    {"HusbandPair0", "husband_a"},
    {"ManANew", "husband_b"},
    {"WifePair1", "wife_b"},
    {"SpareWoman", "wife_a"},
    {"SpareMan", "husband_a"},
    {"Dealer", "dealer"},
    {"Child", "child"},
    {"Mom at the kitchen table", "wife_a"},
    {"kicking child 1", "child_boy"},
    {"kicking child 2", "child_girl"},
    {"playground child 1", "child_boy"},
    {"playground child 2", "child_girl"},
    {"the old man", "old_man"},
    {"his dog", "dog"},
    {"the child at the van stop", "child_girl"},
    {"the shopkeeper", "shop_staff"},
    {"the shop assistant", "shop_staff"},
    {"the bank clerk", "bank_staff"},
    {"the ice-cream man", "ice_cream_man"},
    {"the gardener", "townsman"},
    {"a mover", "worker"},
    {"a mover with the boxes", "worker"},
    {"the delivery man at D's door", "worker"},
    {"Vehical[0] family car", "car_family"},
    {"Vehical[1] new car", "car_new"},
    {"FamilyCar", "car_family"},
    {"Car0", "car_family"},
    {"Car1", "car_new"},
    // The window's own demo scene.
    {"Player", "husband_b"},
    {"Person0", "wife_a"},
    {"Person1", "husband_a"},
    {"Person2", "child"},
    {"Car", "car_family"},
};

bool endsWith(std::string_view s, std::string_view tail) {
    // The length test must come first: with a name shorter than the tail the unsigned subtraction
    // would wrap and substr would throw.
    return s.size() >= tail.size() && s.substr(s.size() - tail.size()) == tail;
}

const char* byName(std::string_view name) {
    // Table names must match in full, so "Car0" does not fall to the entry "Car".
    for (const Role& r : kRoles)
        if (name == r.name) return r.model;
    // Cut-scene figures dressed as the played pair's avatar.
    if (endsWith(name, " as the wife")) return "wife_a";
    if (endsWith(name, " as the husband")) return "husband_b";
    // And as the partner of the played pair.
    if (endsWith(name, " as the partner husband")) return "husband_a";
    if (endsWith(name, " as the partner wife")) return "wife_b";
    return nullptr;
}

// The menus' families: "Wife" and "Husband" under a pair's root.
const char* menuFamily(const GameObject& o) {
    const GameObject* parent = o.parent();
    if (!parent || (o.name() != "Wife" && o.name() != "Husband")) return nullptr;
    // The last character of the root's name picks the pair: a root "Pair1" gives wife_b and
    // husband_b, any other ending the a models.
    const bool second = endsWith(parent->name(), "1");
    if (o.name() == "Wife") return second ? "wife_b" : "wife_a";
    return second ? "husband_b" : "husband_a";
}

}  // namespace

const GameObject& castMember(const GameObject& shapeCarrier) {
    const GameObject* parent = shapeCarrier.parent();
    // The child must carry exactly its parent's name plus the suffix: "Dealer body" under "Dealer"
    // yields the dealer, but under another parent it stands for itself.
    if (parent && (shapeCarrier.name() == parent->name() + " body" || shapeCarrier.name() == parent->name() + " (mesh)"))
        return *parent;
    return shapeCarrier;
}

const char* modelFor(const GameObject& shapeCarrier) {
    if (const char* m = menuFamily(shapeCarrier)) return m;
    return byName(castMember(shapeCarrier).name());
}

}  // namespace bc::models
