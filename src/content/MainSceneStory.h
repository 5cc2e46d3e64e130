#pragma once
// The story's part of "MainScene": once the props and the stages are built,
// this fills the home tasks' script (BoarderHandle on "HomeTasks") with the
// scene's objects, as the storyboard lays them out:
//   box       the five icons of stage 1's tray (level2Obj[11], "puzzle tray")
//   models    their five places, level2Obj[1] to [5]
//   model     the four pieces of the colouring rig level2Obj[12] (the ones
//             with a box collider, in order), then B's second bench, the
//             piece of stage 3's paint set (child 5 of levels[3])
//   textures  the three swatches of "editPanel"; editPanel itself
//   waterBucket  stage 9's watering can, child 2 of levels[9]
//   modelColors  three paints per piece; textureColor the piece's own
//             material, which the new home's furniture of the same kind
//             shares (the bench gets a material of its own, so that painting
//             it leaves the scene's other woodwork alone)
// Throws bc::SceneBuildError naming the first thing missing.
class GameManager;

namespace bc::content {

class MainSceneBuilder;

// After the props and the stages are built.
void wireStory(const MainSceneBuilder& builder, GameManager& director);

}  // namespace bc::content
