// The cues the world draws round the route's goals and pick-ups, and the
// burst when the player reaches a goal.
#include <gtest/gtest.h>

#include <cmath>

#include "desktop/GoalCues.h"
#include "desktop/SceneCollector.h"
#include "director/GameManager.h"
#include "platform/Engine.h"
#include "platform/Material.h"
#include "platform/MeshRenderer.h"
#include "platform/Minimap.h"
#include "platform/MinimapMarker.h"
#include "platform/TouchSelection.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/ui/Text.h"
#include "world/EnableDisableObjects.h"
#include "world/Grabber.h"

namespace bc::desktop {
namespace {

// ringAround() compares only red and blue, so the marker's alpha of 0.6 plays no part in finding
// its ring.
constexpr Color kGoalColour{0.1f, 0.8f, 1.0f, 0.6f};

// The cues learn of changes by comparing one update() with the next, so a test shows a goal,
// updates, changes the scene, steps the engine where something was destroyed, and updates again.
// What is then drawn is read back from addTo() by colour, shape and place.
class GoalCuesTest : public ::testing::Test {
protected:
    GoalCuesTest() {
        // The player is given to the minimap and has a name of no meaning, so the cues cannot be
        // finding it by name.
        player = &engine.createObject("someone walking");
        engine.createObject("map").addComponent<Minimap>().setPlayer(&player->transform());
    }
    // With `trigger` the goal is one to walk into, with a volume of radius 1, which is also the
    // radius its ring is looked for at. Without it the goal has only its marker, like one that is
    // tapped.
    GameObject& goal(const char* name, Vec3 at, bool trigger = true) {
        GameObject& g = engine.createObject(name);
        g.transform().setPosition(at);
        g.addComponent<MinimapMarker>().setColor(kGoalColour);
        if (trigger) {
            auto& volume = g.addComponent<CapsuleCollider>();
            volume.setRadius(1.0f);
            volume.setTrigger(true);
        }
        return g;
    }
    // The items drawn in the colour lying on the ground (at `groundY`) `radius` from `centre`.
    int ringAround(Vec3 centre, float radius, glm::vec4 colour = {kGoalColour.r, kGoalColour.g, kGoalColour.b, 1},
                   float groundY = 0) {
        std::vector<DrawItem> items;
        cues.addTo(items, engine.time().time);
        int n = 0;
        for (const DrawItem& d : items) {
            const Vec3 p(d.model[3]);
            // Measured flat on the ground; the height is checked apart, so the motes rising over a
            // goal are not counted as part of its ring.
            const float off = std::hypot(p.x - centre.x, p.z - centre.z);
            const bool sameColour = std::abs(d.color.r - colour.r) < 1e-3f && std::abs(d.color.b - colour.b) < 1e-3f;
            if (sameColour && d.shape == Shape::Box && std::abs(p.y - groundY) < 0.1f && std::abs(off - radius) < radius * 0.15f) ++n;
        }
        return n;
    }
    // The most segments of a ring in the colour round `centre`, whatever its radius.
    int bestRing(Vec3 centre, glm::vec4 colour, float groundY = 0) {
        // Each radius accepts 15 per cent either way, at 0.4 from 0.34 to 0.46, so steps of 0.05
        // leave no gap. The best is kept, not the sum, since one segment can match several radii.
        int best = 0;
        for (float r = 0.4f; r < 2.0f; r += 0.05f) best = std::max(best, ringAround(centre, r, colour, groundY));
        return best;
    }
    // A box lying on the ground at `at`, `size` large, its shape on the object itself.
    GameObject& piece(const char* name, Vec3 at, Vec3 size) {
        GameObject& o = engine.createObject(name);
        // The position is the box's middle, so it is raised by half the height to rest on the
        // ground: a sofa 0.8 high has its middle at 0.4.
        o.transform().setPosition(at + Vec3(0, size.y / 2, 0));
        o.transform().setLocalScale(size);
        o.addComponent<MeshRenderer>().setMaterial(std::make_shared<Material>("piece", Color{0.9f, 0.9f, 0.9f, 1}));
        o.addComponent<BoxCollider>();
        return o;
    }
    // Counts bursts by their spheres: the tests rely on a burst drawing exactly one and on no
    // other cue drawing any.
    int flashes() {
        std::vector<DrawItem> items;
        cues.addTo(items, engine.time().time);
        return static_cast<int>(std::count_if(items.begin(), items.end(), [](const DrawItem& d) { return d.shape == Shape::Sphere; }));
    }
    Engine engine;
    GameObject* player = nullptr;
    GoalCues cues;
};

// A goal can be out of play in two ways, its object inactive or only its marker switched off, and
// neither may be ringed. The three stand 10 or more apart, so no ring is counted for another goal.
TEST_F(GoalCuesTest, AShownGoalIsRingedOnTheGroundInItsColourAHiddenOneNot) {
    goal("next goal", {10, 0, 0});
    GameObject& later = goal("a later goal", {-10, 0, 0});
    later.setActive(false);
    GameObject& used = goal("a spot used already", {0, 0, 10});
    used.getComponent<MinimapMarker>()->setIsActive(false);
    cues.update(engine);
    EXPECT_GE(ringAround({10, 0, 0}, 1.0f), 12);
    EXPECT_EQ(ringAround({-10, 0, 0}, 1.0f), 0);
    EXPECT_EQ(ringAround({0, 0, 10}, 1.0f), 0);
}

// That a goal is gone does not tell whether the player did it, since the story also removes goals.
// For one with a trigger the player's distance decides: 3.5 still counts although the volume's
// radius is 1, because a car's middle stays well outside, while 30 does not. One without a trigger
// is tapped, so distance is ignored.
TEST_F(GoalCuesTest, AGoalThatGoesIsReachedOnceWhereThePlayerIsOrWhereItWasTapped) {
    enum class Gone { Destroyed, Hidden, MarkedUsed };
    struct Case {
        const char* what;
        Gone gone;
        float playerOff;  // metres from the goal
        bool trigger;
        bool reached;
    };
    const Case cases[] = {
        {"walked into, then consumed", Gone::Destroyed, 0.5f, true, true},
        {"driven into, its edge reached", Gone::Hidden, 3.5f, true, true},
        {"a lift spot used", Gone::MarkedUsed, 0.2f, true, true},
        {"switched off by the story far away", Gone::Hidden, 30.0f, true, false},
        {"a marker tapped from afar", Gone::Destroyed, 30.0f, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Fresh cues, so that neither a goal remembered from the last case nor its burst still
        // running is counted in this one.
        cues = GoalCues{};
        GameObject& g = goal(c.what, {40, 0, 40}, c.trigger);
        player->transform().setPosition({40 + c.playerOff, 0, 40});
        // The goal must be seen once while it shows; without this update there would be nothing to
        // miss later.
        cues.update(engine);
        EXPECT_TRUE(cues.reached().empty());
        switch (c.gone) {
            case Gone::Destroyed: engine.destroy(&g); break;
            case Gone::Hidden: g.setActive(false); break;
            case Gone::MarkedUsed: g.getComponent<MinimapMarker>()->setIsActive(false); break;
        }
        engine.step();
        cues.update(engine);
        // ASSERT, because the first entry is read below.
        ASSERT_EQ(cues.reached().size(), c.reached ? 1u : 0u);
        EXPECT_EQ(flashes(), c.reached ? 1 : 0);
        if (c.reached) {
            // The burst belongs at the goal, not at the player, who stands at 43.5 or even 70 in
            // some cases.
            EXPECT_NEAR(cues.reached()[0].at.x, 40, 1e-4f);
        }
        // reached() holds only what the latest update found, so a further update with nothing new
        // must empty it.
        engine.step();
        cues.update(engine);
        EXPECT_TRUE(cues.reached().empty()) << "once";
        // A goal that was only hidden or marked used still exists and would stay in the next
        // case's scene; a destroyed one must not be destroyed again.
        if (c.gone != Gone::Destroyed) engine.destroy(&g);
        engine.step();
    }
}

// The player was never moved from the origin, where the goal stands, so its going counts as
// reached.
TEST_F(GoalCuesTest, TheBurstIsOverWithinASecond) {
    GameObject& g = goal("next goal", {0, 0, 0});
    cues.update(engine);
    engine.destroy(&g);
    engine.step();
    cues.update(engine);
    ASSERT_EQ(flashes(), 1);
    // The burst's length in frames at 60 a second, and five more so that rounding cannot leave it
    // on its last frame.
    engine.runFrames(static_cast<int>(GoalCues::kBurstSeconds * 60) + 5);
    cues.update(engine);
    EXPECT_EQ(flashes(), 0);
}

// The box has no marker of its own; it is found through the list of objects the spot switches off.
// A checkpoint has the same list, so the tag alone decides whether the box is ringed.
TEST_F(GoalCuesTest, WhatAPickUpSpotHandsOverIsRingedWhileTheSpotShows) {
    for (const char* tag : {"Pickobject", "checkPoint"}) {
        SCOPED_TRACE(tag);
        GameObject& box = engine.createObject(std::string("a box for ") + tag);
        box.transform().setPosition({6, 0.25f, 0});
        box.transform().setLocalScale({0.6f, 0.5f, 0.6f});
        auto& mesh = box.addComponent<MeshRenderer>();
        mesh.setMaterial(std::make_shared<Material>("box", Color{0.7f, 0.6f, 0.4f, 1}));
        GameObject& spot = goal(tag, {4, 0, 0});
        spot.setTag(tag);
        spot.addComponent<EnableDisableObjects>().DisableObjects = {&box};
        cues.update(engine);
        const bool pickUp = std::string(tag) == "Pickobject";
        int ringed = 0;
        for (float r = 0.4f; r < 1.2f; r += 0.05f) ringed = std::max(ringed, ringAround({6, 0, 0}, r));
        // The spot's own ring has the same colour and comes within 1 m of the box, so a few of its
        // segments may be counted here. Asking for 12 keeps them from passing for a ring round the
        // box.
        EXPECT_EQ(ringed >= 12, pickUp);
        engine.destroy(&spot);
        engine.destroy(&box);
        engine.step();
    }
}

// The glow must promise only what a tap would do, so the object has to be active, its collider
// present and enabled, and its selection bound. Each case but the first takes away one of these.
TEST_F(GoalCuesTest, APieceToTapGlowsWhileATapCanSelectIt) {
    enum class Then { Stays, ColliderOff, ColliderGone, Hidden, Unbound };
    struct Case {
        const char* what;
        Then then;
        bool glows;
    };
    const Case cases[] = {
        {"its turn: the collider on", Then::Stays, true},
        {"not its turn yet: the collider off", Then::ColliderOff, false},
        {"done: the collider removed", Then::ColliderGone, false},
        {"its set hidden", Then::Hidden, false},
        {"bound to nothing", Then::Unbound, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        cues = GoalCues{};
        GameObject& sofa = piece(c.what, {-9, 0, 6}, {2.2f, 0.8f, 0.9f});
        auto& touch = sofa.addComponent<TouchSelection>();
        // The callback does nothing, as only being bound matters here. Unbound is dealt with by
        // leaving this out, so the switch below has no case for it.
        if (c.then != Then::Unbound) touch.bind([] {}, "SelectModel(0)");
        switch (c.then) {
            case Then::ColliderOff: sofa.getComponent<BoxCollider>()->setEnabled(false); break;
            case Then::ColliderGone: engine.destroy(sofa.getComponent<BoxCollider>()); break;
            case Then::Hidden: sofa.setActive(false); break;
            default: break;
        }
        // Lets the engine carry out the removal of the collider before the cues look at the piece.
        engine.step();
        cues.update(engine);
        EXPECT_EQ(bestRing({-9, 0, 6}, GoalCues::kTapColour) >= 12, c.glows);
        engine.destroy(&sofa);
        engine.step();
    }
}

// The tag "drag" makes a thing loose; the bench, without it, is never ringed. The cues follow the
// grabber's selected object from update to update, so one update has to run while the leaves are
// held for their setting down to be noticed.
TEST_F(GoalCuesTest, ALooseThingGlowsUntilItHasBeenLiftedAndSetDown) {
    GameObject& leaves = piece("leaf piles", {-3, 0, -1}, {1.2f, 0.3f, 1.0f});
    GameObject& branch = piece("broken branch", {8, 0, -4}, {2.0f, 0.2f, 0.2f});
    piece("a bench, not loose", {0, 0, 8}, {1.6f, 0.45f, 0.5f});
    leaves.setTag("drag");
    branch.setTag("drag");
    auto& grabber = engine.createObject("overhead camera").addComponent<Grabber>();
    cues.update(engine);
    EXPECT_GE(bestRing({-3, 0, -1}, GoalCues::kLiftColour), 12);
    EXPECT_GE(bestRing({8, 0, -4}, GoalCues::kLiftColour), 12);
    EXPECT_EQ(bestRing({0, 0, 8}, GoalCues::kLiftColour), 0);

    // Lifted: the ring waits on the lawn under it, where a tap sets it down.
    grabber.selectedObject = &leaves;
    // The leaves move sideways as well as up, from (-3, -1) to (1, 2), so the ring has to follow
    // them across the lawn while staying at the height they will be dropped to.
    leaves.transform().setPosition({1, Grabber::kLiftedHeight, 2});
    cues.update(engine);
    EXPECT_GE(bestRing({1, 0, 2}, GoalCues::kLiftColour, Grabber::kDroppedHeight), 12);

    // Set down: tidied, its cue goes; the branch still waits.
    grabber.selectedObject = nullptr;
    leaves.transform().setPosition({1, Grabber::kDroppedHeight, 2});
    cues.update(engine);
    EXPECT_EQ(bestRing({1, 0, 2}, GoalCues::kLiftColour), 0);
    EXPECT_GE(bestRing({8, 0, -4}, GoalCues::kLiftColour), 12);
    // Nothing has changed since the last update and the leaves still have their tag, so only the
    // cues' own memory keeps the ring from coming back.
    cues.update(engine);
    EXPECT_EQ(bestRing({1, 0, 2}, GoalCues::kLiftColour), 0) << "for good";
}

// The talk at a goal's spot: while a line is up its light column and the
// motes in its light would rise through the people talking; the window
// leaves them out of the picture, keeps the ring on the ground, and the
// scene keeps its objects as they are.
TEST_F(GoalCuesTest, TheGoalsMarkersAreLeftOutOfThePictureWhileALineIsUp) {
    // Returns the column, not the goal, so `chat` and `later` below are the markers and
    // chat.parent() is the goal itself.
    auto column = [&](GameObject& g) -> GameObject& {
        GameObject& m = engine.createObject("marker", &g);
        m.transform().setLocalScale({0.25f, 1.5f, 0.25f});
        m.addComponent<MeshRenderer>().setShape(MeshRenderer::Shape::Cylinder);
        return m;
    };
    GameObject& chat = column(goal("Chat", {5, 0, 0}));
    GameObject& later = column(goal("a later goal", {-5, 0, 0}));
    // The bench hangs under the same goal as the column but is no cylinder: belonging to a goal
    // must not be enough to vanish during a talk.
    GameObject& bench = engine.createObject("the bench at the spot", chat.parent());
    bench.transform().setLocalPosition({1, 0.2f, 0});
    bench.addComponent<MeshRenderer>();
    auto& director = engine.createObject("director").addComponent<GameManager>();
    director.discusionbackground = &engine.createObject("discusionbackground");
    director.discusion = &engine.createObject("line", director.discusionbackground).addComponent<Text>();
    // Draw items are matched to objects by place alone, to a millimetre, so the objects asked
    // about must not share a position. The bench is therefore set 1 m beside the column.
    auto drawn = [&](const GameObject& o) {
        std::vector<DrawItem> items;
        collectWorld(engine, items, nullptr, &cues.markersLeftOut());
        const Vec3 at = o.transform().position();
        return std::any_of(items.begin(), items.end(), [&](const DrawItem& d) { return glm::length(Vec3(d.model[3]) - at) < 1e-3f; });
    };
    struct Case {
        const char* what;
        bool panelUp;
        const char* text;
        bool leftOut;
    };
    // Both are needed, the panel shown and a text in it. The last case keeps its text on purpose:
    // a line left over in a closed panel must not hide anything.
    const Case cases[] = {
        {"a line up", true, "Wife: Let's chat here.", true},
        {"the panel up without a line", true, "", false},
        {"the panel down", false, "Wife: Let's chat here.", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        director.discusionbackground->setActive(c.panelUp);
        director.discusion->setText(c.text);
        // The list of markers to leave out is made here, so the panel and the text must be set
        // before, and drawn() asked after.
        cues.update(engine);
        EXPECT_EQ(drawn(chat), !c.leftOut);
        // The other goal's column goes as well, though it stands 10 m from the one where the talk
        // is.
        EXPECT_EQ(drawn(later), !c.leftOut);
        EXPECT_TRUE(drawn(bench));
        std::vector<DrawItem> cueItems;
        cues.addTo(cueItems, engine.time().time);
        // Ring segments lie within 0.1 of the ground, so whatever the cues draw above 0.15 is a
        // mote.
        const bool aboveGround =
            std::any_of(cueItems.begin(), cueItems.end(), [](const DrawItem& d) { return Vec3(d.model[3]).y > 0.15f; });
        EXPECT_EQ(aboveGround, !c.leftOut) << "the motes rising in the goals' light";
        EXPECT_GE(ringAround({5, 0, 0}, 1.0f), 12) << "the ring on the ground stays";
        // Leaving out happens only when the picture is collected. Switching the markers off
        // instead would look to the cues like goals that have gone.
        EXPECT_TRUE(chat.activeSelf() && later.activeSelf());
        EXPECT_TRUE(chat.getComponent<MeshRenderer>()->enabled());
    }
}

}  // namespace
}  // namespace bc::desktop
