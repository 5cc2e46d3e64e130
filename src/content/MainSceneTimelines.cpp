// The stages' timelines: timeline 0 (the opening) and timeline 1 (the later
// cut) of each stage, the opening sets, and the wiring of every timeline's
// cues once all objects exist.
#include <cstdio>

#include "content/MainSceneBuilder.h"
#include "director/GameManager.h"
#include "platform/Engine.h"
#include "platform/Operations.h"
#include "platform/Timeline.h"
#include "story/CustomCutScene.h"

namespace bc::content {

namespace {

std::string seconds(double t) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f s", t);
    return text;
}

std::string describe(const Ref& ref) {
    switch (ref.kind) {
        case Ref::Kind::Director: return "the director's object";
        case Ref::Kind::Field: return "a director field";
        case Ref::Kind::Entry: return "entry " + std::to_string(ref.index) + " of a director array";
        case Ref::Kind::StageChild: {
            std::string path = "stage child";
            for (int i : ref.path) path += " " + std::to_string(i);
            return path;
        }
        case Ref::Kind::Goal: return "goal " + std::to_string(ref.index);
        case Ref::Kind::Named: return "'" + ref.name + "'";
    }
    return "?";
}

}  // namespace

Timeline& MainSceneBuilder::addTimeline(GameObject& o, const TimelineSpec& desc, int stage, const std::string& where) {
    for (const PropSpec& p : desc.props) prop(p, &o, stage);
    auto& timeline = o.addComponent<Timeline>();
    timeline.setDuration(desc.duration);
    for (const Cue& cue : desc.cues) cues_.push_back({stage, &timeline, cue, where});
    return timeline;
}

// Timelines sit on root objects of their own (so the stage root's numbered
// children stay the tables' own), inactive until the director or a
// mechanism shows them. Stages 0 to 3 keep their opening set beside
// timeline 0; later stages carry it inside timeline 0; stages without an
// opening (11 to 14) have empty placeholders for both.
void MainSceneBuilder::buildTimelines(const StageTable& t) {
    const std::string n = std::to_string(t.stage);
    GameManager::TimeLines lines;
    GameObject& opening = object("timeLine[" + n + "].timeLine[0]", nullptr, false);
    addTimeline(opening, t.opening, t.stage, "stage " + n + " timeline 0");
    nameObject(t.stage, "timeline 0", opening);
    lines.timeLine.push_back(&opening);
    if (t.later) {
        GameObject& later = object("timeLine[" + n + "].timeLine[1]", nullptr, false);
        addTimeline(later, *t.later, t.stage, "stage " + n + " timeline 1");
        nameObject(t.stage, "timeline 1", later);
        lines.timeLine.push_back(&later);
    }
    d_->timeLine.push_back(lines);

    PropSpec set = t.openingSet;
    if (set.name.empty()) set.name = "CutSceneObj[" + n + "]";
    if (t.openingSetInTimeline) {
        set.active = true;
        d_->CutSceneObj.push_back(&prop(set, &opening, t.stage));
    } else {
        set.active = false;
        d_->CutSceneObj.push_back(&prop(set, nullptr, t.stage));
    }
}

// Stage 0's scripted look at the ball: it shows the ball on the road
// (stage 0's child 1) and hides the two kicking children of the opening set.
void MainSceneBuilder::wireOpeningOfStage0() {
    auto& cut = *own_->getComponent<CustomCutScene>();
    cut.lvl1ObjectOn = {resolve(stageChild({1}), 0)};
    cut.lvl1ObjectOff = {stageObject(0, "kicking child 1"), stageObject(0, "kicking child 2")};
    for (GameObject* o : cut.lvl1ObjectOff)
        if (!o) throw SceneBuildError("missing the kicking children of stage 0's opening set");
}

// A cue that names something missing (an object, a script on it, an
// operation of that script) is a fault of the tables: refused.
void MainSceneBuilder::wireCues() {
    for (const CueToWire& c : cues_) {
        const Act& act = c.cue.act;
        const std::string at = c.where + " at " + seconds(c.cue.at);
        GameObject* target = resolve(act.target, c.stage);
        if (!target) throw SceneBuildError("missing " + describe(act.target) + " for the cue of " + at);
        if (act.kind != Act::Kind::Call) {
            c.timeline->addSetActive(c.cue.at, *target, act.kind == Act::Kind::Show);
            continue;
        }
        Component* component = componentNamed(*target, act.script);
        if (!component || !findOperation(component->operations(), act.operation))
            refuseCall(at, act.script, act.operation, component, *target);
        c.timeline->addOperation(c.cue.at, *component, act.operation, act.argument);
    }
    cues_.clear();
}

}  // namespace bc::content
