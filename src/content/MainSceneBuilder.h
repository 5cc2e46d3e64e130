#pragma once
// Builds the game scene "MainScene" in the role of the scene editor: the
// director's object with its sibling components, the HUD canvas with every
// panel and button, the cameras and the minimap, the family, the dealer and
// the child, both cars, the places A to F, the props the director's arrays
// hold, and the fifteen stage roots with their checkpoint lists and
// timelines from the stage tables. Then it checks every reference the
// director will use (checkDirectorScene) and the stage content, and throws
// bc::SceneBuildError naming the first thing missing.
//
// The work is split over files by part of the scene:
//   MainSceneBuilder.cpp   the director's object, shared helpers, the check
//   MainSceneHud.cpp       HUD canvas: timer, coins, pause, info, joystick, minimap frame
//   MainScenePanels.cpp    instruction, info, tutorial, outcome, pause, rate-us, dialogue, fades
//   MainSceneButtons.cpp   action buttons, car panels, the edit panel
//   MainSceneCameras.cpp   backdrop, orbit, driving, tutorial and cut cameras, minimap
//   MainSceneFamily.cpp    both pairs, the dealer, the child, the spare avatars
//   MainSceneCars.cpp      both cars with their colours and materials
//   MainScenePlaces.cpp    places A to F as boxes and planes
//   MainSceneProps.cpp     the director's prop arrays (level2Obj, otherPLayers, ...)
//   MainSceneStages.cpp    stage roots, checkpoint lists, goals, positions
//   MainSceneTimelines.cpp timelines and the wiring of their cues
//   StageTable00.cpp ...   the stage tables
//
// Calls on scripts of later parts of the game (Woman, BoarderHandle, the
// conversations' operations on the director...) are bound when the scene
// carries them and otherwise listed as pending; the scripts themselves come
// from the one registry of scene scripts (SceneScripts.h) at the places the
// tables name. The UI is made with the kit of every scene builder (UiKit.h).
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "content/StageTable.h"
#include "content/StageTables.h"
#include "platform/Material.h"
#include "platform/Math.h"
#include "platform/ui/ScreenRect.h"

class GameManager;

namespace bc {
class Button;
class Camera;
class Component;
class Engine;
class GameObject;
class Text;
class Timeline;
class UiRect;
}  // namespace bc

namespace bc::content {

// The whole screen of the HUD canvas, and the board colour its panels share.
inline constexpr ScreenRect kScreen{0, 0, 1280, 720};
inline constexpr Color kBoard{0.98f, 0.95f, 0.85f, 1};

class MainSceneBuilder {
public:
    // Builds from the game's stage tables, or from the given ones (tests
    // of what the builder does with a faulty table).
    using StageTables = std::function<StageTable(int stage)>;
    explicit MainSceneBuilder(Engine& engine, StageTables tables = stageTable);

    // Builds everything, then checks it.
    GameManager& build();
    // The two halves, for tests that break the scene in between.
    GameManager& buildContent();
    void check() const;

    GameManager& gameManager() const { return *d_; }
    // A prop of a stage table by name (nullptr when there is none).
    GameObject* stageObject(int stage, const std::string& name) const;

private:
    // Parts of the scene, in build order.
    void buildDirector();
    void buildCameras();
    void buildHud();
    void buildPanels();
    void buildButtons();
    void buildFamily();
    void buildCars();
    void buildPlaces();
    void buildProps();
    void buildStandPoints();
    void buildErrandProps();
    void buildStages();
    void wireOpeningOfStage0();
    void wireCues();

    // Pieces of the HUD and panels.
    void buildMinimapFrame(GameObject& canvas);
    void buildTimerAndCoins(GameObject& canvas);
    void buildPauseAndInfoButtons(GameObject& canvas);
    void buildJoystick(GameObject& canvas);
    void buildInstructionAndInfo(GameObject& canvas);
    void buildTutorials(GameObject& canvas);
    void buildOutcomePanels(GameObject& canvas);
    void buildPausePanel(GameObject& canvas);
    void buildRateUs(GameObject& canvas);
    void buildDialogue(GameObject& canvas);
    void buildFades(GameObject& canvas);
    void buildCarPanels(GameObject& canvas);
    void buildActionButtons(GameObject& canvas);
    void buildFeedback(GameObject& canvas);
    void buildEditPanel(GameObject& canvas);

    // Pieces of the family.
    GameObject& buildAvatar(const std::string& name, Paint paint, bool active);
    void buildPlayerAvatar(int pair);
    void buildPartner(int pair);
    void buildDealer();
    void buildChild();
    void addPairTimeline(GameObject& avatar, int child, const char* operation);

    // Pieces of the stages.
    void buildStage(const StageTable& table);
    GameObject& buildGoal(const GoalSpec& desc, GameObject& parent, int stage);
    void buildMarker(const GoalSpec& desc, GameObject& goal);
    void buildTimelines(const StageTable& table);
    // Puts a timeline on `o` (its props become children of `o`); its cues are wired at the end.
    Timeline& addTimeline(GameObject& o, const TimelineSpec& desc, int stage, const std::string& where);
    void placeStart(const StageTable& table);

public:
    // Shared helpers of the part files (the UI comes from the kit, content/UiKit.h).
    Engine& engine() const { return e_; }
    GameObject& object(const std::string& name, GameObject* parent = nullptr, bool active = true);
    GameObject& prop(const PropSpec& desc, GameObject* parent, int stage);
    void addLook(GameObject& o, const Look& look, bool onChild);
    void addTrigger(GameObject& o, const Volume& volume);
    MaterialRef material(Paint paint);
    Camera& addCamera(GameObject& o, float depth);
    void place(GameObject& o, const Pose& pose);

    // Binds a button to an operation of the component of class `script` on
    // `on`; pending when the scene does not carry it yet.
    void bindCall(Button& button, GameObject& on, const std::string& script, const std::string& operation,
                  std::optional<int> argument = std::nullopt);
    void bindDirector(Button& button, const std::string& operation, std::optional<int> argument = std::nullopt);
    // The same for a table's act on a button or a touch selection.
    template <class Clickable>
    void bindAct(Clickable& clickable, const Act& act, int stage);
    // Attaches the later parts' scripts named by a table (or records the slot).
    void attachScripts(GameObject& o, const std::vector<std::string>& scripts, bool enabled = true);

    GameObject* resolve(const Ref& ref, int stage) const;
    Component* componentNamed(GameObject& o, const std::string& script) const;
    // Refuses the scene: `where` calls an operation that is not there (no
    // such script on the object, or no such operation of it).
    [[noreturn]] void refuseCall(const std::string& where, const std::string& script, const std::string& operation,
                                 const Component* target, const GameObject& on) const;
    void nameObject(int stage, const std::string& name, GameObject& o);

private:
    struct CueToWire {
        int stage;
        Timeline* timeline;
        Cue cue;
        std::string where;
    };

    Engine& e_;
    GameManager* d_ = nullptr;
    GameObject* own_ = nullptr;
    GameObject* hud_ = nullptr;
    std::map<Paint, MaterialRef> palette_;
    std::map<std::string, GameObject*> sceneNames_;               // stage -1: the scene's own
    std::vector<std::map<std::string, GameObject*>> stageNames_;  // by stage
    std::vector<GameObject*> lists_;                               // the checkpoint lists, by stage
    std::vector<CueToWire> cues_;
    StageTables tables_;
};

}  // namespace bc::content
