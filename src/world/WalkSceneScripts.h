#pragma once
// The walking scripts a scene can name: Woman,
// FollowPlayer, walkingPlayer, personStand, PersonStand1, FollowePerson,
// foundedPerson, PersonSit, sittingon, CarWalk, FollowCar, finshLine,
// fininshgame, Arrow, ArrowDirection, AssignArrow, CoinRotate and
// EnableDisableObjects.
//
// Each script gets the director (GM) and what its own object provides (its
// animator, its navigation agent). The family's fixed wiring is done here
// too: Woman.target and foundedPerson.target are the dealer; a partner's
// FollowPlayer and walkingPlayer follow the player avatar of the same pair
// (partner "HusbandPair0" pairs with woman1[0], "WifePair1" with
// woman1[1]) towards its child 4; a player avatar's FollowPlayer follows
// the dealer towards his "DealerFollowPoint". So the dealer must be built
// before the family, and each player avatar before its partner.
//
// What only the stage's content knows is left for the builder to set after
// attaching: PersonStand1.target (unless the figure's child 0 is its
// target point), personStand.desti and .target, FollowePerson.FollowTarget,
// sittingon.sitpos, CarWalk.desti, ArrowDirection.target and the arrays of
// EnableDisableObjects.
class ScriptRegistry;

// Registers the walking scripts. Their factories throw bc::SceneBuildError
// when the family wiring finds a spouse or the dealer not built yet.
void registerWalkScripts(ScriptRegistry& registry);
