#pragma once
// The pick-ups and the errand triggers in "MainScene". The scripts come
// where the tables and the builder name them:
//   PickObject           on both player avatars (with the director)
//   OnTriggerotherObject on both partners (the "Hammer" clip of stage 14)
//   HandObjects          on stage 14's photo spot
//   Grabber              on stage 1's overhead camera
//   sitOnLift, picCard, FoundCard, withdrawCashe, PushCart, BuyItems
//                        on the goals and riders of stages 10 and 12
//   Opendoor             on C's entrance door and E's sliding door
// and wireErrands fills in what only the finished scene knows: each
// PickObject's animators of the two player avatars and its own lift button
// ("Pick_Button of pair p"); the switches (EnableDisableObjects) and the
// hand items of the pick-up spots of stages 5, 10 and 14 as the storyboard
// lays them out; and each door's animator and the sensor it opens with.
class GameManager;
class ScriptRegistry;

namespace bc {
class GameObject;
}

namespace bc::content {

class MainSceneBuilder;

// Registers those scripts, each added with its scene values.
void registerErrandScripts(ScriptRegistry& registry);

// After the family, the buttons and the stages are built. Throws
// bc::SceneBuildError naming the first thing missing.
void wireErrands(const MainSceneBuilder& builder, GameManager& director);

}  // namespace bc::content
