/*
 * Builds the game scene from the stage tables: the director first, then cameras, interface,
 * family, cars, places, props and stages, and after them the wiring between these. Objects are
 * registered by name, per stage or for the whole scene, and the tables' references are looked up
 * there or through the director's fields and lists. A call to a missing object, script or
 * operation throws SceneBuildError during the build, not on the player's click. The director
 * pointers, own_ and d_, are set by the first step and used by nearly all that follows.
 */
#include "content/MainSceneBuilder.h"
#include "content/UiKit.h"

#include <algorithm>

#include "characters/FollowPlayer.h"
#include "characters/PersonSit.h"
#include "characters/Woman.h"
#include "characters/walkingPlayer.h"
#include "content/MainSceneErrands.h"
#include "content/MainScenePlay.h"
#include "content/MainSceneVehicles.h"
#include "content/MainSceneStory.h"
#include "content/SceneScripts.h"
#include "director/CLProgress.h"
#include "director/DirectorSceneCheck.h"
#include "director/GameManager.h"
#include "director/ScriptRegistry.h"
#include "director/Tutorials.h"
#include "director/watchvideo.h"
#include "platform/Animator.h"
#include "platform/AudioSource.h"
#include "platform/physics/BoxCollider.h"
#include "platform/ui/Button.h"
#include "platform/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/Engine.h"
#include "platform/ui/Image.h"
#include "platform/MeshRenderer.h"
#include "platform/NavAgent.h"
#include "platform/ParticleEffect.h"
#include "platform/TouchSelection.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRect.h"
#include "story/CustomCutScene.h"
#include "story/Dealer.h"

namespace bc::content {

namespace {

// The switch has no default, so a paint without a case ends at the return below it. Goal markers
// and glass have an alpha under 1 and let the scene show through.
Color paintColour(Paint paint) {
    switch (paint) {
        case Paint::Plain: return {0.6f, 0.6f, 0.6f, 1};
        case Paint::Wife: return {0.85f, 0.35f, 0.55f, 1};
        case Paint::Husband: return {0.25f, 0.45f, 0.85f, 1};
        case Paint::Dealer: return {0.3f, 0.3f, 0.32f, 1};
        case Paint::Child: return {1.0f, 0.75f, 0.2f, 1};
        case Paint::Bystander: return {0.6f, 0.5f, 0.4f, 1};
        case Paint::Figure: return {0.8f, 0.6f, 0.9f, 1};
        case Paint::Wall: return {0.9f, 0.87f, 0.8f, 1};
        case Paint::Floor: return {0.7f, 0.6f, 0.5f, 1};
        case Paint::Roof: return {0.6f, 0.25f, 0.2f, 1};
        case Paint::Lawn: return {0.35f, 0.65f, 0.3f, 1};
        case Paint::Road: return {0.3f, 0.3f, 0.32f, 1};
        case Paint::Wood: return {0.55f, 0.38f, 0.2f, 1};
        case Paint::Furniture: return {0.95f, 0.95f, 0.95f, 1};
        case Paint::Luggage: return {0.75f, 0.6f, 0.4f, 1};
        case Paint::Plant: return {0.2f, 0.55f, 0.2f, 1};
        case Paint::Water: return {0.3f, 0.55f, 0.9f, 1};
        case Paint::Gold: return {1.0f, 0.8f, 0.1f, 1};
        case Paint::WalkGoal: return {0.1f, 0.8f, 1.0f, 0.6f};
        case Paint::CarGoal: return {1.0f, 0.55f, 0.1f, 0.6f};
        case Paint::ErrandGoal: return {0.9f, 0.2f, 0.9f, 0.6f};
        case Paint::FinishGoal: return {0.2f, 0.9f, 0.3f, 0.6f};
        case Paint::TouchGoal: return {1.0f, 1.0f, 0.3f, 0.6f};
        case Paint::Sign: return {0.95f, 0.95f, 0.2f, 1};
        case Paint::Prop: return {0.6f, 0.6f, 0.65f, 1};
        case Paint::Glass: return {0.6f, 0.8f, 0.9f, 0.5f};
        // The four share a colour but are separate paints, so material gives each a Material of
        // its own, and one can be coloured without changing the others.
        case Paint::Sofa:
        case Paint::Armchair:
        case Paint::Table:
        case Paint::Bookshelf: return {0.97f, 0.97f, 0.95f, 1};  // still white until coloured
    }
    return {};
}

MeshRenderer::Shape meshShape(Shape shape) {
    switch (shape) {
        case Shape::Plane: return MeshRenderer::Shape::Plane;
        case Shape::Capsule: return MeshRenderer::Shape::Capsule;
        case Shape::Sphere: return MeshRenderer::Shape::Sphere;
        case Shape::Cylinder: return MeshRenderer::Shape::Cylinder;
        // None needs no mesh, as addLook returns before asking for one; its case only completes
        // the switch.
        case Shape::None:
        case Shape::Box: break;
    }
    return MeshRenderer::Shape::Box;
}

// How far a primitive's centre sits above its base, so a look stands on
// its object's feet.
float baseOffset(const Look& look) {
    // Boxes and spheres have their full height in size.y, so half of it lifts them: a box 3 high
    // goes up by 1.5. Capsules and cylinders reach size.y on either side of the centre, so a
    // size.y of 1 goes up by 1.
    switch (look.shape) {
        case Shape::Box: return look.size.y * 0.5f;
        case Shape::Sphere: return look.size.y * 0.5f;
        case Shape::Capsule:
        case Shape::Cylinder: return look.size.y;
        case Shape::Plane:
        case Shape::None: break;
    }
    return 0;
}

// The classes behind the director's switches of the avatars' scripts.
void fillFamilyScripts(FamilyScripts& scripts) {
    scripts.setType(FamilyScript::Woman, Woman::staticType());
    scripts.setType(FamilyScript::FollowPlayer, FollowPlayer::staticType());
    scripts.setType(FamilyScript::walkingPlayer, walkingPlayer::staticType());
    scripts.setType(FamilyScript::PersonSit, PersonSit::staticType());
    scripts.setType(FamilyScript::Dealer, Dealer::staticType());
}

}  // namespace

// One name table per stage is made up front, because nameObject indexes the vector by stage
// without growing it. The engine is kept by reference and must outlive the builder.
MainSceneBuilder::MainSceneBuilder(Engine& engine, StageTables tables)
    : e_(engine), stageNames_(kDirectorStageCount), tables_(std::move(tables)) {}

// The normal way in: build everything, then check it. buildContent alone gives the same scene
// without the final check.
GameManager& MainSceneBuilder::build() {
    buildContent();
    check();
    return *d_;
}

// The steps depend on their order. The director has to exist first, and the wiring comes last
// because a binding throws when its target or script is not there yet.
GameManager& MainSceneBuilder::buildContent() {
    buildDirector();
    buildCameras();
    buildHud();
    buildPanels();
    buildFamily();
    buildButtons();
    buildCars();
    buildPlaces();
    buildProps();
    buildStages();
    wireOpeningOfStage0();
    wireCues();
    wireStory(*this, *d_);
    wireVehicles(*this, *d_);
    wirePlay(*this, *d_);
    wireErrands(*this, *d_);
    return *d_;
}

// The director's object carries the director, its progress, tutorial-page
// and video components, the audio source of its sounds and the scripted
// stage-0 cut.
void MainSceneBuilder::buildDirector() {
    own_ = &object("GameManager");
    auto& sounds = own_->addComponent<AudioSource>();
    sounds.setVolume(1);
    d_ = &own_->addComponent<GameManager>();
    own_->addComponent<CLProgress>();
    own_->addComponent<Tutorials>();
    own_->addComponent<watchvideo>();
    own_->addComponent<CustomCutScene>();
    fillFamilyScripts(d_->familyScripts);
    d_->temp = 1;
    d_->x = 1;  // the in-stage tutorial is off: stage 0's pages teach the same
    d_->tutorialShowing = false;
    d_->AClip = {"new button", "button click"};
    d_->sound_touch = "touch";
    d_->walkSound = "footstep";
    // Stage -1 stands for the whole scene, so a reference from any stage can find the director by
    // this name.
    nameObject(-1, "GameManager", *own_);

    GameObject& music = object("sManager");
    // The music plays from its own object, so its volume and loop are separate from the director's
    // sound effects.
    auto& theme = music.addComponent<AudioSource>();
    theme.setClip("family theme");
    theme.setLoop(true);
    theme.setVolume(0.4f);
    theme.setPlayOnAwake(true);
    d_->sManager = &theme;
    // Shown when a new action button is announced (ButtonActiveSound).
    GameObject& announcer = object("btnSound", nullptr, false);
    announcer.addComponent<AudioSource>();
    d_->btnSound = &announcer;
}

// ---- the check ----

namespace {

// Marked as not returning, so the code after a failed test may rely on what was tested.
[[noreturn]] void missingContent(const std::string& what) { throw SceneBuildError("missing " + what); }

// A checkpoint list is a row of goals followed by one end marker, so it needs at least two
// children.
void checkList(GameObject* list, int stage) {
    const std::string where = "GameManager.levels[" + std::to_string(stage) + "]/0";
    if (!list || list->childCount() < 2) missingContent(where + ": a checkpoint list with goals and its end marker");
    GameObject* end = list->child(list->childCount() - 1);
    if (end->activeSelf() || end->tag() != "Untagged" || end->getComponent<Collider>())
        missingContent(where + ": an inactive, untagged end marker without collider as its last child");
    // The end marker is left out: with three children only 0 and 1 are goals. A goal with a
    // collider must have its marker as child 0; one without a collider is not held to that.
    for (int i = 0; i + 1 < list->childCount(); ++i) {
        GameObject* g = list->child(i);
        if (g->getComponent<Collider>() && !g->child(0))
            missingContent(where + "/" + std::to_string(i) + "/0: the goal's marker");
    }
}

}  // namespace

void MainSceneBuilder::check() const {
    checkDirectorScene(*d_);
    // The entries of levels are used without a test here, so there must be one for each stage by
    // the time the check runs.
    for (int s = 0; s < kDirectorStageCount; ++s) checkList(d_->levels[s]->child(0), s);
    auto* cut = own_->getComponent<CustomCutScene>();
    // The tests run from left to right and stop at the first failure, so each one guards the
    // pointer that the next one follows.
    if (!cut->CutSceneCam || !cut->TextPanel || !cut->TextPanel->child(0) || !cut->TextPanel->child(0)->getComponent<Text>())
        missingContent("CustomCutScene.CutSceneCam or its TextPanel with a label as child 0");
    if (cut->lvl1ObjectOn.empty() || cut->lvl1ObjectOff.empty()) missingContent("CustomCutScene.lvl1ObjectOn / lvl1ObjectOff");
}

// ---- shared helpers ----

GameObject& MainSceneBuilder::object(const std::string& name, GameObject* parent, bool active) {
    GameObject& o = e_.createObject(name, parent);
    if (!active) o.setActive(false);
    return o;
}

void MainSceneBuilder::place(GameObject& o, const Pose& pose) {
    o.transform().setLocalPosition(pose.at);
    // Only the heading about the vertical axis is set, and both values are local, so a pose in the
    // tables is relative to the parent object.
    o.transform().setLocalRotation(quatFromEuler({0, pose.heading, 0}));
}

MaterialRef MainSceneBuilder::material(Paint paint) {
    // The first request for a paint creates an empty entry, which the next line fills. All objects
    // with that paint then share one Material, so changing its colour changes every one of them.
    MaterialRef& m = palette_[paint];
    if (!m) m = std::make_shared<Material>("paint " + std::to_string(static_cast<int>(paint)), paintColour(paint));
    return m;
}

// Gives the object a visible shape. The mesh goes either on a child, which keeps the object's own
// scale at 1 for whatever else hangs on it, or on the object itself, which is then scaled and
// raised.
void MainSceneBuilder::addLook(GameObject& o, const Look& look, bool onChild) {
    if (look.shape == Shape::None) return;
    GameObject& carrier = onChild ? object(o.name() + " (mesh)", &o) : o;
    if (onChild) {
        carrier.transform().setLocalPosition({0, baseOffset(look), 0});
    } else {
        // Adds to the position the object already has, so place must have run before. Calling this
        // twice would lift the object twice.
        carrier.transform().setLocalPosition(carrier.transform().localPosition() + Vec3(0, baseOffset(look), 0));
    }
    carrier.transform().setLocalScale(look.size);
    auto& mesh = carrier.addComponent<MeshRenderer>();
    mesh.setShape(meshShape(look.shape));
    mesh.setMaterial(material(look.paint));
}

void MainSceneBuilder::addTrigger(GameObject& o, const Volume& volume) {
    // The volume stands on the object's origin. A capsule cannot be lower than its diameter, so
    // the height is raised if needed: 3 across and 2 high gives radius 1.5, height 3 and a centre
    // at 1.5. A volume of kind None adds nothing.
    if (volume.kind == Volume::Kind::Cylinder) {
        auto& c = o.addComponent<CapsuleCollider>();
        c.setRadius(volume.across * 0.5f);
        c.setHeight(std::max(volume.height, volume.across));
        c.setCenter({0, std::max(volume.height, volume.across) * 0.5f, 0});
        c.setTrigger(true);
    } else if (volume.kind == Volume::Kind::Box) {
        auto& c = o.addComponent<BoxCollider>();
        c.setSize(volume.box);
        c.setCenter({0, volume.box.y * 0.5f, 0});
        c.setTrigger(true);
    }
}

Camera& MainSceneBuilder::addCamera(GameObject& o, float depth) {
    auto& camera = o.addComponent<Camera>();
    camera.setDepth(depth);
    return camera;
}

// Turns one table entry into an object with its components, bindings, children and scripts,
// calling itself for the children. The name is registered on the way, so it must be unique within
// the stage, nested props included.
GameObject& MainSceneBuilder::prop(const PropSpec& desc, GameObject* parent, int stage) {
    // A goal is built by buildGoal and returns early, so the other fields of the entry, apart from
    // its name, are not applied here. It also needs a parent, which is dereferenced.
    if (desc.goal) {
        GameObject& g = buildGoal(*desc.goal, *parent, stage);
        g.setName(desc.name);
        nameObject(stage, desc.name, g);
        return g;
    }
    GameObject& o = object(desc.name, parent, desc.active);
    place(o, desc.pose);
    if (!desc.tag.empty()) o.setTag(desc.tag);
    addTrigger(o, desc.trigger);
    // The mesh moves to a child whenever the object has children, timeline props, a trigger, a
    // camera or a caption, since scaling the object to the look's size would stretch or shift
    // these too.
    const bool meshOnChild = !desc.children.empty() || (desc.timeline && !desc.timeline->props.empty()) ||
                             desc.trigger.kind != Volume::Kind::None || desc.camera || !desc.caption.empty();
    if (desc.solid && desc.look.shape != Shape::None) {
        auto& c = o.addComponent<BoxCollider>();
        // With the mesh on the object, addLook later scales it to the look's size, so a unit box
        // grows to fit. With the mesh on a child the object keeps scale 1, so the collider takes
        // the full size and is raised to the mesh's centre.
        c.setSize(meshOnChild ? desc.look.size : Vec3(1, 1, 1));
        if (meshOnChild) c.setCenter({0, baseOffset(desc.look), 0});
    }
    if (desc.camera) addCamera(o, 5);
    // Replaces the heading set by place, so when an entry gives both, the look-at point wins.
    if (desc.lookAt) o.transform().lookAt(*desc.lookAt);
    if (!desc.caption.empty()) {
        auto& canvas = o.addComponent<Canvas>();
        if (desc.screenCaption) {
            canvas.setSortOrder(20);
            auto& rect = o.addComponent<UiRect>();
            rect.setAnchor({0.5f, 1.0f});
            rect.setPivot({0.5f, 1.0f});
            rect.setPosition({0, -150});
            rect.setSize({900, 60});
        } else {
            canvas.setRenderMode(Canvas::RenderMode::WorldSpace);
        }
        o.addComponent<Text>().setText(desc.caption);
    }
    if (desc.animator) o.addComponent<Animator>();
    if (desc.body) o.addComponent<Rigidbody>();
    if (desc.agent) {
        auto& agent = o.addComponent<NavAgent>();
        agent.stoppingDistance = 0.5f;
        agent.speed = desc.agentSpeed;
    }
    if (desc.particles) o.addComponent<ParticleEffect>().setLoop(true);
    if (desc.onClick) {
        // A Button needs a Canvas. One with a caption has it already; otherwise a world-space one
        // is added.
        if (!o.getComponent<Canvas>()) o.addComponent<Canvas>().setRenderMode(Canvas::RenderMode::WorldSpace);
        // The target is looked up right now, so it must have been built before this prop. The
        // prop's own name and its children's are registered only further down and cannot be found
        // yet.
        bindAct(o.addComponent<Button>(), *desc.onClick, stage);
    }
    if (desc.onTouch) bindAct(o.addComponent<TouchSelection>(), *desc.onTouch, stage);
    // The table names a member of the director by pointer, so the new object is stored straight in
    // that field; fillsList appends to a list in the same way, in the order of the tables.
    if (desc.fills) d_->*desc.fills = &o;
    if (desc.fillsList) (d_->*desc.fillsList).push_back(&o);
    nameObject(stage, desc.name, o);
    // The children come after their parent's name is registered, so their bindings can refer to
    // the parent.
    for (const PropSpec& child : desc.children) prop(child, &o, stage);
    if (desc.timeline) addTimeline(o, *desc.timeline, stage, desc.name);
    // Added after the children, so the mesh object takes the last place and does not shift the
    // child indices that references by path count on.
    addLook(o, desc.look, meshOnChild);
    attachScripts(o, desc.carries);
    return o;
}

// ---- bindings and scripts ----

Component* MainSceneBuilder::componentNamed(GameObject& o, const std::string& script) const {
    // The name must equal the component's own type name; a base class does not match. Destroyed
    // components are passed over, the first live match wins, and null means there is none.
    for (const auto& c : o.components())
        if (!c->isDestroyed() && script == c->typeName()) return c.get();
    return nullptr;
}

// Binds only after finding both the script and its operation, so a misspelt name stops the build
// instead of leaving a dead button.
void MainSceneBuilder::bindCall(Button& button, GameObject& on, const std::string& script, const std::string& operation,
                                std::optional<int> argument) {
    Component* target = componentNamed(on, script);
    if (target && findOperation(target->operations(), operation)) {
        button.bind(*target, operation, argument);
        return;
    }
    refuseCall("button " + button.gameObject().name(), script, operation, target, on);
}

void MainSceneBuilder::refuseCall(const std::string& where, const std::string& script, const std::string& operation,
                                  const Component* target, const GameObject& on) const {
    // Always throws. The target tells the two cases apart: null means the object lacks the script,
    // otherwise the script is there but has no such operation.
    if (!target)
        throw SceneBuildError(where + " calls " + script + "." + operation + ", but '" + on.name() +
                              "' carries no script '" + script + "'");
    throw SceneBuildError(where + " calls the unknown operation '" + operation + "' of " + script + " on '" +
                          on.name() + "'");
}

// The same steps as bindCall for an entry from the tables, which names its target by reference. A
// template, because both Button and TouchSelection are bound this way.
template <class Clickable>
void MainSceneBuilder::bindAct(Clickable& clickable, const Act& act, int stage) {
    GameObject* on = resolve(act.target, stage);
    if (!on) throw SceneBuildError("missing the target of " + clickable.gameObject().name() + "'s " + act.operation);
    Component* target = componentNamed(*on, act.script);
    if (target && findOperation(target->operations(), act.operation)) {
        clickable.bind(*target, act.operation, act.argument);
        return;
    }
    refuseCall(clickable.gameObject().name(), act.script, act.operation, target, *on);
}

// Shorthand for the most common target, the GameManager component on the director's own object.
void MainSceneBuilder::bindDirector(Button& button, const std::string& operation, std::optional<int> argument) {
    bindCall(button, *own_, "GameManager", operation, argument);
}

// Each name is looked up in the script registry, whose factory puts the script on the object. An
// unknown name throws, but scripts earlier in the list are already attached by then.
void MainSceneBuilder::attachScripts(GameObject& o, const std::vector<std::string>& scripts, bool enabled) {
    for (const std::string& script : scripts) {
        const ScriptRegistry::Factory* make = sceneScripts().find(script);
        if (!make) throw SceneBuildError("unknown script '" + script + "' for '" + o.name() + "'");
        (*make)(o, enabled, *d_);
    }
}

void MainSceneBuilder::nameObject(int stage, const std::string& name, GameObject& o) {
    // A negative stage selects the scene-wide table. Any other value is used as an index directly
    // and must be below kDirectorStageCount.
    auto& names = stage < 0 ? sceneNames_ : stageNames_[stage];
    // emplace does not replace an existing entry, so a second object of that name is refused
    // instead of hiding the first. The same name may be used in two different stages.
    if (!names.emplace(name, &o).second)
        throw SceneBuildError("two objects named '" + name + "' in the tables of " +
                              (stage < 0 ? std::string("the scene") : "stage " + std::to_string(stage)));
}

GameObject* MainSceneBuilder::stageObject(int stage, const std::string& name) const {
    // The scene-wide stage -1 and any number past the last stage give null here, so resolve can
    // call this with any stage.
    if (stage < 0 || stage >= static_cast<int>(stageNames_.size())) return nullptr;
    auto it = stageNames_[stage].find(name);
    return it == stageNames_[stage].end() ? nullptr : it->second;
}

// Finds the object a table entry refers to, or null when there is none; bindAct turns that null
// into an error. What it finds depends on what has been built so far.
GameObject* MainSceneBuilder::resolve(const Ref& ref, int stage) const {
    switch (ref.kind) {
        case Ref::Kind::Director: return own_;
        case Ref::Kind::Field: return d_->*ref.field;
        case Ref::Kind::Entry: {
            const auto& list = d_->*ref.list;
            return ref.index >= 0 && ref.index < static_cast<int>(list.size()) ? list[ref.index] : nullptr;
        }
        case Ref::Kind::StageChild: {
            GameObject* o = stage >= 0 && stage < static_cast<int>(d_->levels.size()) ? d_->levels[stage] : nullptr;
            // Follows the child indices down from the stage's root: the path 0, 2 means the third
            // child of the first child. Once a step finds nothing, the rest of the path stays
            // null.
            for (int i : ref.path) o = o ? o->child(i) : nullptr;
            return o;
        }
        case Ref::Kind::Goal:
            return stage >= 0 && stage < static_cast<int>(lists_.size()) ? lists_[stage]->child(ref.index) : nullptr;
        case Ref::Kind::Named: {
            // The stage's own names come first, so an object of the stage hides one of the same
            // name in the scene-wide table.
            if (GameObject* o = stageObject(stage, ref.name)) return o;
            auto it = sceneNames_.find(ref.name);
            return it == sceneNames_.end() ? nullptr : it->second;
        }
    }
    return nullptr;
}

}  // namespace bc::content
