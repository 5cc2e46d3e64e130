// The home tasks: placing the storm's objects, watering, colouring the
// furniture, and the group marker AssignMe.
#include <functional>
#include <map>

#include "platform/physics/BoxCollider.h"
#include "platform/MeshRenderer.h"
#include "platform/ParticleEffect.h"
#include "platform/SpriteRenderer.h"
#include "story/AssignMe.h"
#include "story/BoarderHandle.h"
#include "story/StoryFixture.h"

namespace director_test {
namespace {

using Lines = std::vector<std::string>;

// Drives BoarderHandle through choosing, colouring, placing and watering on a loaded stage, then
// AssignMe through marking one member of a group, and checks coins, stored balance, log lines and
// what is shown. Each furnishing test begins with openTasks, which plays the stage, rebuilds its
// marker list and wires up a task object. From there a running count decides which piece, object
// or number is expected next, while finished markers leave the list and the following one appears
// about half a second later. That delay is why many checks come after 0.55 s of frames.
const bc::Color kPaints[3] = {{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}};

class Furnishing : public StoryTest {
protected:
    // The counters are static and outlive a test, so values left by one would carry into the next.
    // openTasks does not reset them, so a second call within one test keeps whatever the first run
    // left.
    Furnishing() {
        BoarderHandle::modelCounter = 0;
        BoarderHandle::colorCounter = 0;
        AssignMe::myNumber = 0;
    }

    // The stage in play with its checkpoint list made of `markers` markers
    // (only the first shown) and the end marker, and the tasks' object with
    // five objects to place, five furniture pieces (0 and 4 selectable, as
    // the scene has them), three swatches, the edit panel and the can.
    BoarderHandle& openTasks(int stage, int markers) {
        playStage(stage);
        // Some tests open the tasks more than once. Dropping the cached materials makes the next
        // run start from white furniture instead of the colours of the last one.
        furniture_.clear();
        bc::GameObject* list = gm().stageChild(0);
        // setParent changes the list's children, so the loop walks over a copy. Any marker left
        // attached would stay ahead of the new ones and be what currentMarker returns.
        for (bc::GameObject* old : std::vector<bc::GameObject*>(list->children())) old->setParent(nullptr);
        // The bound is inclusive: with 4 markers it makes marker 0 to marker 3 and then, at k = 4,
        // the end marker. With 0 markers the end marker is the only one and starts active.
        for (int k = 0; k <= markers; ++k) {
            bc::GameObject& marker = engine.createObject(k < markers ? "marker " + std::to_string(k) : "end", list);
            marker.setActive(k == 0);
        }
        bc::GameObject& own = engine.createObject("HomeTasks");
        auto& h = own.addComponent<BoarderHandle>();
        h.GM = &gm();
        h.levelObjCount.assign(kDirectorStageCount, 0);
        // Makes stage 1 end with object number 4, the fifth and last; the Success check in the
        // placing test relies on this value.
        h.levelObjCount[1] = 4;
        for (int k = 0; k < 5; ++k) {
            h.box.push_back(object("icon " + std::to_string(k), k == 0));
            bc::GameObject* place = object("place " + std::to_string(k), true);
            // The picture of a place starts switched off, so an enabled one proves that the object
            // was put there.
            place->addComponent<bc::SpriteRenderer>().setEnabled(false);
            h.models.push_back(place);
            h.model.push_back(piece(k));
            h.modelColors.push_back({{kPaints[0], kPaints[1], kPaints[2]}});
            // Both sides share these materials: the task recolours them, and the tests read them
            // back through furniture.
            h.textureColor.push_back({{furniture(k, 0), furniture(k, 1)}});
        }
        for (int c = 0; c < 3; ++c) h.textures.push_back(&object("swatch " + std::to_string(c), true)->addComponent<bc::Image>());
        h.editPanel = object("editPanel", false);
        // The notice must stay the first child of the panel, as the water must of the can, because
        // the tests reach both by child(0).
        engine.createObject("notice", h.editPanel).setActive(false);
        h.waterBucket = object("can", true);
        h.waterBucket->addComponent<bc::Animator>();
        engine.createObject("water", h.waterBucket).setActive(false);
        // Lets one frame pass, so that no test calls the task object in the same frame in which it
        // was created.
        engine.step();
        return h;
    }

    bc::GameObject* object(const std::string& name, bool active) {
        bc::GameObject& o = engine.createObject(name);
        o.setActive(active);
        return &o;
    }
    // Builds a piece with a white material of its own and a numbered grain. The grain name is what
    // the swatches must show after a selection, and the sparkle is found as child 0.
    bc::GameObject* piece(int k) {
        bc::GameObject* o = object("piece " + std::to_string(k), true);
        auto surface = std::make_shared<bc::Material>("piece " + std::to_string(k), bc::Color{1, 1, 1, 1});
        surface->setMainTexture("grain " + std::to_string(k));
        o->addComponent<bc::MeshRenderer>().setMaterial(surface);
        // Piece 4 can be chosen from the start, which lets the stage 3 test tap it first. Pieces 1
        // to 3 become selectable only when the task reaches them.
        o->addComponent<bc::BoxCollider>().setEnabled(k == 0 || k == 4);
        auto& sparkle = engine.createObject("sparkle", o).addComponent<bc::ParticleEffect>();
        // With no start of its own, a playing sparkle can only come from the calls under test.
        sparkle.setPlayOnAwake(false);
        return o;
    }
    // The materials of the room's furniture that take piece k's colour.
    bc::MaterialRef furniture(int k, int i) {
        // The key k * 2 + i keeps the two materials of a piece apart for i of 0 or 1: piece 3 uses
        // 6 and 7. A new key yields an empty pointer, which is filled once and then reused.
        auto& list = furniture_[k * 2 + i];
        if (!list) list = std::make_shared<bc::Material>("hall furniture", bc::Color{1, 1, 1, 1});
        return list;
    }

    bc::GameObject* marker(int k) { return gm().stageChild(0)->findChild("marker " + std::to_string(k)); }
    // Used markers drop out of the list, so the first child is the next in line, and finally the
    // end marker. One destroyed in the current frame can still be returned, because it leaves only
    // with a later step.
    bc::GameObject* currentMarker() { return gm().stageChild(0)->child(0); }
    // A finished piece may have its collider switched off, marked for removal or already removed,
    // and all three count as not selectable.
    bool selectable(const BoarderHandle& h, int k) {
        auto* c = h.model[k]->getComponent<bc::BoxCollider>();
        return c && c->enabled() && !c->isPendingDestroy();
    }
    // Destruction is completed later than the call, so an object counts as gone from the moment it
    // is marked.
    bool gone(bc::GameObject* o) { return o->isPendingDestroy() || o->isDestroyed(); }

    // Taps piece k, picks colour c and confirms, then waits for the next marker.
    void colour(BoarderHandle& h, int k, int c) {
        h.SelectModel(k);
        h.SetTexture(c);
        h.OkFinal();
        // The next marker is due after 0.5 s, or 30 frames; 0.55 s runs 33 and leaves a small
        // margin.
        runSeconds(0.55);
    }

    std::map<int, bc::MaterialRef> furniture_;
};

// Checks both sides of the limit: 11 coins pay 10 and leave 1, while exactly 10 are refused, with
// panel and notice left open and the furniture still white.
TEST_F(Furnishing, OnStage7AConfirmationNeedsMoreThanTenCoins) {
    struct Case {
        int coins;
        bool goesThrough;
    };
    for (const Case c : {Case{11, true}, Case{10, false}}) {
        SCOPED_TRACE(std::to_string(c.coins) + " coins");
        BoarderHandle& h = openTasks(7, 4);
        // 500 differs from both balances, so a stored 11 proves a write and an unchanged 500
        // proves there was none.
        store().setInt("TotalScore", 500);
        gm().Score = c.coins;
        h.SelectModel(0);
        h.SetTexture(1);
        h.OkFinal();
        EXPECT_EQ(gm().Score, c.goesThrough ? 1 : c.coins);
        EXPECT_EQ(store().getInt("TotalScore"), c.goesThrough ? 11 : 500) << "the balance before the charge";
        EXPECT_EQ(shown(h.editPanel), !c.goesThrough);
        EXPECT_EQ(shown(h.editPanel->child(0)), !c.goesThrough) << "the notice";
        const bc::Color expected = c.goesThrough ? kPaints[1] : bc::Color{1, 1, 1, 1};
        EXPECT_EQ(furniture(0, 0)->color(), expected);
        EXPECT_EQ(furniture(0, 1)->color(), furniture(0, 0)->color());
        EXPECT_EQ(h.count, c.goesThrough ? 1 : 0);
        EXPECT_EQ(selectable(h, 0), !c.goesThrough);
        // Piece 1 starts with its collider off, so it is selectable here only if the confirmation
        // moved the task on.
        EXPECT_EQ(selectable(h, 1), c.goesThrough);
        if (c.goesThrough) {
            EXPECT_EQ(gm().ScoreText->text(), "1");
        }
    }
}

// Three paid confirmations take 100 coins to 90, 80 and 70. The fourth leaves 70, stores that
// balance and opens the cutscene instead of another marker.
TEST_F(Furnishing, TheFourthConfirmationOnStage7CostsNothingAndStartsTheClosingCutscene) {
    BoarderHandle& h = openTasks(7, 4);
    gm().Score = 100;
    // Switched on beforehand, so that finding it hidden after the fourth confirmation shows a real
    // change.
    gm().level2Obj[12]->setActive(true);
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE("piece " + std::to_string(k));
        // The pointer is taken before the selection, because choosing a piece already uses up its
        // marker, not the later confirmation.
        bc::GameObject* current = marker(k);
        ASSERT_TRUE(selectable(h, k));
        h.SelectModel(k);
        EXPECT_TRUE(gone(current));
        h.SetTexture(k);
        h.OkFinal();
        EXPECT_EQ(gm().Score, 100 - 10 * (k + 1));
        // Checked with no frame in between, to show that the next marker waits for its delay.
        EXPECT_FALSE(shown(marker(k + 1)));
        runSeconds(0.55);
        EXPECT_TRUE(shown(marker(k + 1))) << "the next marker half a second later";
        EXPECT_TRUE(selectable(h, k + 1));
    }
    EXPECT_FALSE(shown(gm().timeLine[7].timeLine[1]));
    colour(h, 3, 2);
    EXPECT_EQ(gm().Score, 70);
    EXPECT_EQ(store().getInt("TotalScore"), 70);
    EXPECT_FALSE(shown(gm().level2Obj[12]));
    EXPECT_TRUE(shown(gm().timeLine[7].timeLine[1]));
    EXPECT_FALSE(shown(currentMarker())) << "no further marker: the end marker stays hidden";
    EXPECT_EQ(furniture(3, 0)->color(), kPaints[2]);
}

// The first confirmation turns 200 coins into 700. A second one still raises the count to 2 but
// pays nothing.
TEST_F(Furnishing, OnStage3OnlyTheFirstConfirmationPaysFiveHundred) {
    BoarderHandle& h = openTasks(3, 2);
    gm().Score = 200;
    colour(h, 4, 0);
    EXPECT_EQ(gm().Score, 700);
    EXPECT_EQ(gm().ScoreText->text(), "700");
    EXPECT_TRUE(shown(marker(1))) << "the Chat spot";
    EXPECT_FALSE(selectable(h, 4));

    // The panel is reopened by hand, since no new selection is made before the second
    // confirmation.
    h.editPanel->setActive(true);
    h.OkFinal();
    EXPECT_EQ(gm().Score, 700);
    EXPECT_EQ(h.count, 2);
}

TEST_F(Furnishing, OnStage8ConfirmingRemovesThePieceButOnlyClosingTheEditPanelAdvances) {
    BoarderHandle& h = openTasks(8, 4);
    gm().Score = 100;
    gm().level2Obj[12]->setActive(true);
    h.SelectModel(0);
    h.SetTexture(2);
    EXPECT_EQ(h.model[0]->getComponent<bc::MeshRenderer>()->material()->color(), kPaints[2]) << "the preview";
    EXPECT_TRUE(h.model[0]->child(0)->getComponent<bc::ParticleEffect>()->isPlaying());
    h.OkFinal();
    runSeconds(0.6);
    EXPECT_FALSE(selectable(h, 0));
    EXPECT_FALSE(selectable(h, 1)) << "confirming does not advance here";
    // Choosing piece 0 used up marker 0, so the first child is now marker 1, which must still be
    // hidden after 0.6 s.
    EXPECT_FALSE(shown(currentMarker()));

    // Starts the stage over with untouched pieces and markers, because the run above has already
    // spent piece 0 without advancing.
    BoarderHandle& fresh = openTasks(8, 4);
    gm().Score = 100;
    gm().level2Obj[12]->setActive(true);
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE("piece " + std::to_string(k));
        ASSERT_TRUE(selectable(fresh, k));
        fresh.SelectModel(k);
        fresh.SetTexture(1);
        fresh.CloseEditPanel();
        EXPECT_FALSE(shown(fresh.editPanel));
        EXPECT_FALSE(selectable(fresh, k));
        runSeconds(0.55);
        if (k < 3) {
            EXPECT_TRUE(shown(marker(k + 1)));
            EXPECT_FALSE(shown(gm().timeLine[8].timeLine[1]));
        }
    }
    EXPECT_FALSE(shown(gm().level2Obj[12]));
    EXPECT_TRUE(shown(gm().timeLine[8].timeLine[1]));
    EXPECT_EQ(gm().Score, 100) << "closing costs nothing";
    EXPECT_EQ(fresh.model[3]->getComponent<bc::MeshRenderer>()->material()->color(), kPaints[1]) << "the tried colour stays";
}

// The swatch picture takes the name of the piece's main texture, and each swatch takes the colour
// at its own index in that piece's list.
TEST_F(Furnishing, ASelectionGivesTheSwatchesThePiecesGrainAndItsColours) {
    BoarderHandle& h = openTasks(7, 4);
    h.SelectModel(0);
    EXPECT_TRUE(shown(h.editPanel));
    EXPECT_EQ(BoarderHandle::modelCounter, 0);
    for (int c = 0; c < 3; ++c) {
        EXPECT_EQ(h.textures[c]->sprite().name, "grain 0");
        EXPECT_EQ(h.textures[c]->color(), kPaints[c]);
    }
}

TEST_F(Furnishing, ATapWithNoMarkerLeftWarnsAndOpensNoPanel) {
    BoarderHandle& h = openTasks(7, 0);
    engine.destroy(currentMarker());  // the end marker too
    // The frame lets the destruction finish, so the selection meets a list that is really empty.
    engine.step();
    h.SelectModel(0);
    EXPECT_FALSE(shown(h.editPanel));
    EXPECT_NE(lastLog().find("warning: BoarderHandle"), std::string::npos) << lastLog();
}

TEST_F(Furnishing, Stage1PlacesOnlyTheExpectedObjectAndWinsWithTheLast) {
    BoarderHandle& h = openTasks(1, 5);
    h.SelectBox(0);
    h.SetPositioning(2);  // the wrong place
    // The whole list is compared, so a further line beside this one would also fail the check.
    EXPECT_EQ(engine.log().takeRecent(), Lines{"info: yeh chal raha hai"});
    EXPECT_TRUE(shown(marker(0)));
    EXPECT_FALSE(gone(marker(0)));
    EXPECT_FALSE(h.models[2]->getComponent<bc::SpriteRenderer>()->enabled());

    for (int k = 0; k < 5; ++k) {
        SCOPED_TRACE("object " + std::to_string(k));
        ASSERT_TRUE(shown(h.box[k]));
        h.SelectBox(k);
        h.SetPositioning(k);
        EXPECT_TRUE(h.models[k]->getComponent<bc::SpriteRenderer>()->enabled());
        EXPECT_FALSE(shown(h.box[k]));
        EXPECT_EQ(gm().Success, k == 4);
        // The last object has no following icon or marker: there is no box 5, and after marker 4
        // comes only the end marker.
        if (k < 4) {
            EXPECT_TRUE(shown(h.box[k + 1]));
            runSeconds(0.55);
            EXPECT_TRUE(shown(marker(k + 1)));
        }
    }
}

TEST_F(Furnishing, WateringWorksOnlyWithTheExpectedNumber) {
    BoarderHandle& h = openTasks(9, 1);
    h.Water(1);
    // The line reads 0 for the wrong number and for the right one alike, so only the checks on
    // Success, marker and water tell the two apart.
    EXPECT_EQ(engine.log().takeRecent(), Lines{"info: Water Count: 0"});
    EXPECT_FALSE(gm().Success);
    EXPECT_FALSE(gone(marker(0)));
    EXPECT_FALSE(shown(h.waterBucket->child(0)));

    h.Water(0);
    EXPECT_EQ(engine.log().takeRecent(), Lines{"info: Water Count: 0"});
    EXPECT_TRUE(gm().Success);
    EXPECT_TRUE(gone(marker(0)));
    EXPECT_EQ(h.waterBucket->getComponent<bc::Animator>()->currentState(), "WaterBucket");
    EXPECT_TRUE(shown(h.waterBucket->child(0)));
}

TEST_F(Furnishing, PositioningMovesTheExpectedIconOffTheScreen) {
    BoarderHandle& h = openTasks(1, 5);
    // A place and a turn other than the expected ones, so that both the move and the levelling are
    // visible.
    h.box[2]->transform().setPosition({3, 4, 0});
    h.box[2]->transform().setEulerAngles({0, 0, 30});
    h.SelectBox(2);
    h.Positioning();
    EXPECT_EQ(position(h.box[2]), bc::Vec3(150, 150, 0));
    EXPECT_NEAR(h.box[2]->transform().eulerAngles().z, 0, 1e-4);
}

// A number past its list (or a count the colouring has run past the objects
// to place) is refused with one warning naming the operation and the number,
// before anything changes.
TEST_F(Furnishing, NumbersPastTheListsAreRefusedBeforeAnythingChanges) {
    struct Case {
        const char* name;
        std::function<void(BoarderHandle&)> before;  // brings the task where the call is made
        std::function<void(BoarderHandle&)> call;
        std::string warning;
    };
    const std::vector<Case> cases = {
        {"SelectModel 5", [](BoarderHandle&) {}, [](BoarderHandle& h) { h.SelectModel(5); },
         "BoarderHandle.SelectModel: no furniture piece 5 (0 to 4)"},
        {"SelectModel -1", [](BoarderHandle&) {}, [](BoarderHandle& h) { h.SelectModel(-1); },
         "BoarderHandle.SelectModel: no furniture piece -1 (0 to 4)"},
        {"SetTexture 3 after a selection", [](BoarderHandle& h) { h.SelectModel(0); },
         [](BoarderHandle& h) { h.SetTexture(3); }, "BoarderHandle.SetTexture: no colour swatch 3 (0 to 2)"},
        {"SelectBox 7", [](BoarderHandle&) {}, [](BoarderHandle& h) { h.SelectBox(7); },
         "BoarderHandle.SelectBox: no object to place 7 (0 to 4)"},
        {"Positioning with the count past the objects",
         [](BoarderHandle& h) {
             // Each closing adds one to the count, so six bring it to 6 while the objects end at
             // 4. That is the number the warning must name.
             for (int k = 0; k < 6; ++k) h.CloseEditPanel();
         },
         [](BoarderHandle& h) { h.Positioning(); }, "BoarderHandle.Positioning: no object to place 6 (0 to 4)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BoarderHandle& h = openTasks(1, 4);
        c.before(h);
        // The static counters carry over from case to case, so they are compared with their values
        // just before the call and not with zero.
        const int count = h.count, modelCounter = BoarderHandle::modelCounter, colorCounter = BoarderHandle::colorCounter;
        bc::GameObject* marker = currentMarker();
        // The selection made in one of the cases has already used up the marker, so the call must
        // keep this state, whichever it is.
        const bool markerGone = gone(marker);
        const std::size_t lines = engine.log().all().size();
        c.call(h);
        // Exactly one new line must appear; otherwise the last line checked below might not belong
        // to this call.
        ASSERT_EQ(engine.log().all().size(), lines + 1);
        EXPECT_EQ(lastLog(), "warning: " + c.warning + "; nothing done");
        EXPECT_EQ(h.count, count);
        EXPECT_EQ(BoarderHandle::modelCounter, modelCounter);
        EXPECT_EQ(BoarderHandle::colorCounter, colorCounter);
        EXPECT_EQ(currentMarker(), marker);
        EXPECT_EQ(gone(marker), markerGone) << "the checkpoint stays";
    }
}

class GroupMark : public Furnishing {
protected:
    // Members start hidden, so a shown one can only come from the call under test.
    AssignMe& group(int members) {
        bc::GameObject& own = engine.createObject("group");
        auto& g = own.addComponent<AssignMe>();
        for (int i = 0; i < members; ++i) g.models.push_back(object("member " + std::to_string(i), false));
        return g;
    }
};

TEST_F(GroupMark, SetNumberMarksOneMemberCountedFromOneAndShowsIt) {
    loadStage(7);
    AssignMe& g = group(3);
    g.SetNumber(2);
    EXPECT_EQ(AssignMe::myNumber, 2);
    EXPECT_EQ(g.selected(), g.models[1]);
    EXPECT_TRUE(shown(g.models[1]));
    EXPECT_FALSE(shown(g.models[0]));

    // SetMyNumber moves the mark as SetNumber does, counting from one, but leaves the member
    // hidden.
    g.SetMyNumber(3);
    EXPECT_TRUE(g.isSelected(g.models[2]));
    EXPECT_FALSE(g.isSelected(g.models[1])) << "one member at a time";
    EXPECT_FALSE(shown(g.models[2])) << "marked without being shown";
}

TEST_F(GroupMark, ANumberOutsideTheGroupWarnsAndKeepsTheMark) {
    loadStage(7);
    AssignMe& g = group(2);
    g.SetNumber(1);
    // With two members, 0 and 3 lie just outside the range at either end, and -1 covers negative
    // numbers. The mark set by number 1 must survive all three.
    for (int bad : {0, 3, -1}) {
        g.SetNumber(bad);
        EXPECT_EQ(g.selected(), g.models[0]) << bad;
        EXPECT_EQ(AssignMe::myNumber, 1) << bad;
        EXPECT_EQ(lastLog(), "warning: AssignMe.SetNumber: no member " + std::to_string(bad) + " (1 to 2); nothing done");
    }
    g.GetNumber(0);  // nothing assigned to destroy
    engine.step();
    // After the call and one frame, no timed sequence belonging to the group may still be running.
    EXPECT_EQ(engine.sequences().countOf(&g), 0u);
}

}  // namespace
}  // namespace director_test
