// The fifteen stage roots from their tables: child 0 the checkpoint list
// (the goals in order, then the end marker), the stage's further numbered
// children, the start positions, the timelines and the opening lines.
#include "content/MainSceneBuilder.h"
#include "content/StageTables.h"
#include "director/DirectorSceneCheck.h"
#include "director/GameManager.h"
#include "platform/Engine.h"
#include "platform/MinimapMarker.h"

namespace bc::content {

namespace {

// The success panel's reward picture by stage: the unlocked car colour or
// pair, or the coins given instead (element 1 also stands for coins given in
// place of an item already unlocked).
const char* const kRewardPictures[] = {
    "reward car 0 colour 1", "reward 500 coins", "reward car 0 colour 2", "reward 500 coins",
    "reward second pair",    "reward 500 coins", "reward car 1 colour 0", "reward 500 coins",
    "reward car 1 colour 1", "reward car 1 colour 2", "reward none", "reward 500 coins",
    "reward none",           "reward 500 coins", "reward none",
};

}  // namespace

StageTable stageTable(int stage) {
    using Table = StageTable (*)();
    static constexpr Table kTables[] = {
        stageTable00, stageTable01, stageTable02, stageTable03, stageTable04, stageTable05, stageTable06, stageTable07,
        stageTable08, stageTable09, stageTable10, stageTable11, stageTable12, stageTable13, stageTable14,
    };
    return kTables[stage]();
}

void MainSceneBuilder::buildStages() {
    for (int s = 0; s < kDirectorStageCount; ++s) {
        const StageTable table = tables_(s);
        if (table.stage != s) throw SceneBuildError("the table of stage " + std::to_string(s) + " names another stage");
        buildStage(table);
    }
    // Only stages 2 and 3 dress a cut-scene figure as the played avatar.
    d_->CutScenePlayer = {nullptr, nullptr, stageObject(2, "CutScenePlayer[2]"), stageObject(3, "CutScenePlayer[3]")};
}

void MainSceneBuilder::buildStage(const StageTable& t) {
    const int s = t.stage;
    const std::string n = std::to_string(s);
    GameObject& root = object("levels[" + n + "]", nullptr, false);
    d_->levels.push_back(&root);
    GameObject& list = object("checkpoint list " + n, &root, t.listActive);
    lists_.push_back(&list);
    for (const GoalSpec& g : t.goals) buildGoal(g, list, s);
    object("end marker", &list, false);
    for (const PropSpec& child : t.rootChildren) prop(child, &root, s);

    GameObject* first = resolve(t.firstGoal, s);
    if (!first) throw SceneBuildError("missing the first goal of stage " + n);
    d_->FirstCheckPoint.push_back(first);
    placeStart(t);
    for (const PlaceFill& p : t.places) {
        GameObject& spot = object(std::string("drop-off ") + n + "." + std::to_string(&p - t.places.data()));
        place(spot, p.pose);
        d_->*p.field = &spot;
    }
    buildTimelines(t);
    for (const HostedTimeline& h : t.hosted) {
        GameObject* host = resolve(h.host, s);
        if (!host) throw SceneBuildError("missing the host of a timeline of stage " + n);
        addTimeline(*host, h.timeline, s, "stage " + n + " " + host->name() + " timeline");
    }
    d_->levelDialogues.push_back({t.lines});
    d_->skipDialogue.push_back(static_cast<int>(t.lines.size()));
    d_->rewardImg.push_back(Sprite{kRewardPictures[s]});
}

void MainSceneBuilder::placeStart(const StageTable& t) {
    const std::string n = std::to_string(t.stage);
    auto spot = [&](const std::string& name, const Pose& pose) {
        GameObject& o = object(name + "[" + n + "]");
        place(o, pose);
        return &o;
    };
    d_->ChildPosition.push_back(spot("ChildPosition", t.start.child));
    d_->LevelPositions.push_back(spot("LevelPositions", t.start.player));
    d_->player2Positions.push_back(spot("player2Positions", t.start.partner));
    d_->DealerPositions.push_back(spot("DealerPositions", t.start.dealer));
    d_->VehicalPositions.push_back(spot("VehicalPositions", t.start.car));
}

GameObject& MainSceneBuilder::buildGoal(const GoalSpec& desc, GameObject& parent, int stage) {
    GameObject& g = object(desc.name.empty() ? desc.tag : desc.name, &parent, desc.activeAtLoad);
    place(g, desc.pose);
    g.setTag(desc.tag.empty() ? "Untagged" : desc.tag);
    addTrigger(g, desc.volume);
    g.addComponent<MinimapMarker>().setColor(material(desc.paint)->color());
    if (desc.volume.kind != Volume::Kind::None) buildMarker(desc, g);
    for (const PropSpec& rider : desc.riders) prop(rider, &g, stage);
    if (desc.wakeUp) addTimeline(object(g.name() + " wake-up", &g), *desc.wakeUp, stage, g.name() + " wake-up timeline");
    // A touch goal is its own marker: a glowing ring on the floor.
    if (desc.volume.kind == Volume::Kind::None) addLook(g, {Shape::Cylinder, {1.6f, 0.02f, 1.6f}, desc.paint}, true);
    attachScripts(g, desc.carries);
    return g;
}

// Child 0 of a goal: a light column, a coin turning above the ground, or a
// ring on the floor (a stand point).
void MainSceneBuilder::buildMarker(const GoalSpec& desc, GameObject& goal) {
    if (desc.marker == GoalSpec::Marker::Coin) {
        GameObject& coin = object("coin", &goal);
        coin.transform().setLocalPosition({0, 0.8f, 0});
        coin.transform().setLocalRotation(quatFromEuler({90, 0, 0}));
        addLook(coin, {Shape::Cylinder, {0.8f, 0.04f, 0.8f}, Paint::Gold}, false);
        if (!desc.markerTag.empty()) coin.setTag(desc.markerTag);
        attachScripts(coin, {"CoinRotate"});
        return;
    }
    if (desc.marker == GoalSpec::Marker::Ring) {
        // Flat on the floor, its look on a child: the marker itself stands
        // on the goal's feet, so a script can put an avatar on it.
        GameObject& ring = object("marker", &goal);
        addLook(ring, {Shape::Cylinder, {1.2f, 0.02f, 1.2f}, desc.paint}, true);
        if (!desc.markerTag.empty()) ring.setTag(desc.markerTag);
        return;
    }
    GameObject& column = object("marker", &goal);
    addLook(column, {Shape::Cylinder, {0.25f, 1.5f, 0.25f}, desc.paint}, false);
    if (!desc.markerTag.empty()) column.setTag(desc.markerTag);
}

}  // namespace bc::content
