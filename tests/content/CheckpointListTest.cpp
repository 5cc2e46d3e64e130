// Each stage root's checkpoint list (child 0): the goals' tags in their
// order, then the end marker; trigger volumes with a marker as child 0;
// only the first goal shown by the instruction; the driving arrow's mark on
// the first car goal after each get-in; spacing between goals; and no start
// place inside a goal.
#include <vector>

#include "GameSceneFixture.h"
#include "platform/physics/Collider.h"
#include "platform/physics/ColliderShape.h"

namespace content_test {
namespace {

using bc::GameObject;
using Tags = std::vector<std::string>;

Tags repeat(const std::string& tag, int n) { return Tags(n, tag); }
Tags join(std::initializer_list<Tags> parts) {
    Tags out;
    for (const Tags& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

// The goals of every stage in order, by tag ("Untagged": an errand trigger,
// a finish line or a touch marker).
const Tags kRoutes[] = {
    /* 0 */ {"checkPoint", "checkPoint", "checkPoint", "finalCheckPoint"},
    /* 1 */ repeat("Untagged", 5),
    /* 2 */ join({{"car", "piks"}, repeat("CoinCollection", 3), {"piks", "leave", "dealerTalk"}}),
    /* 3 */
    join({{"buycar", "piks"}, repeat("CoinCollection", 2), {"LeavePark", "bathDoor"}, repeat("CoinCollection", 8),
          {"Untagged", "Chat"}}),
    /* 4 */ join({{"car", "piks"}, repeat("CoinCollection", 3), {"leave", "finsh"}}),
    /* 5 */ {"clu", "clu", "clu", "bathDoor", "Pickobject", "clu", "finsh"},
    /* 6 */ join({{"car", "piks"}, repeat("CoinCollection", 3), {"leave", "finsh"}}),
    /* 7 */ repeat("Untagged", 4),
    /* 8 */ join({{"clu", "clu", "clu", "bathDoor"}, repeat("Untagged", 4), {"PhoneCall", "Untagged"}}),
    /* 9 */ join({repeat("CoinCollection", 3), {"Plants", "Untagged"}}),
    /* 10 */
    join({{"Untagged", "Untagged", "car", "place"}, repeat("CoinCollection", 2),
          {"place", "leave", "PickAnimation", "Pickobject", "Pickobject", "Chat"}}),
    /* 11 */ {"place", "takeTea", "passTea"},
    /* 12 */ join({{"car", "piks"}, repeat("CoinCollection", 2), {"leave", "bathDoor", "Untagged", "finsh"}}),
    /* 13 */ {"-1", "0", "1", "2", "3", "finsh"},
    /* 14 */ {"clu", "clu", "clu", "Untagged", "PickAnimation", "Pick", "Pickobject"},
};

// The goal after each get-in whose marker the driving arrow finds, by stage.
const std::pair<int, int> kFirstCarGoals[] = {{2, 1}, {3, 1}, {4, 1}, {6, 1}, {10, 3}, {12, 1}};

// Consecutive goals closer than 3 m by design, in stage 14: the hammer's
// hand-over 1.8 m before the partner, his spot around him, the photo spot
// 2 m beside him.
bool closeByDesign(int stage, std::size_t goal) { return stage == 14 && (goal == 4 || goal == 5); }

bool contains(const bc::Collider& volume, bc::Vec3 p) {
    const bc::ColliderShape s = volume.worldShape();
    if (s.kind == bc::ColliderShape::Kind::Box) {
        const bc::Vec3 local = glm::inverse(s.rotation) * (p - s.center);
        return glm::all(glm::lessThanEqual(glm::abs(local), s.halfExtents));
    }
    const bc::Vec3 ab = s.b - s.a;
    const float t = glm::dot(ab, ab) > 0 ? glm::clamp(glm::dot(p - s.a, ab) / glm::dot(ab, ab), 0.0f, 1.0f) : 0.0f;
    return glm::length(p - (s.a + t * ab)) <= s.radius;
}

class CheckpointLists : public GameSceneTest {
protected:
    void SetUp() override {
        engine.settings().setInt("Quest", 0);
        ASSERT_TRUE(engine.loadSceneNow("MainScene")) << lastLog();
    }
    GameObject* list(int stage) { return gm().levels[stage]->child(0); }
    std::vector<GameObject*> goals(int stage) {
        std::vector<GameObject*> out(list(stage)->children().begin(), list(stage)->children().end() - 1);
        return out;
    }
};

TEST_F(CheckpointLists, GoalsCarryTheirTagsInOrderThenTheEndMarker) {
    for (int s = 0; s < 15; ++s) {
        SCOPED_TRACE("stage " + std::to_string(s));
        Tags tags;
        for (GameObject* g : goals(s)) tags.push_back(g->tag());
        EXPECT_EQ(tags, kRoutes[s]);
        GameObject* end = list(s)->child(list(s)->childCount() - 1);
        EXPECT_FALSE(end->activeSelf());
        EXPECT_EQ(end->tag(), "Untagged");
        EXPECT_EQ(end->getComponent<bc::Collider>(), nullptr);
        EXPECT_EQ(end->childCount(), 0);
    }
}

TEST_F(CheckpointLists, GoalsAreTriggersWithAMarkerAndHiddenUntilTheirTurn) {
    for (int s = 0; s < 15; ++s) {
        SCOPED_TRACE("stage " + std::to_string(s));
        EXPECT_EQ(list(s)->activeSelf(), s != 2 && s != 9) << "stages 2 and 9 reveal their list later";
        const auto g = goals(s);
        if (s != 9) {
            EXPECT_EQ(gm().FirstCheckPoint[s], g[0]);
        }
        for (std::size_t i = 0; i < g.size(); ++i) {
            EXPECT_EQ(g[i]->activeSelf(), s == 9 && i == 0) << "goal " << i;
            if (auto* volume = g[i]->getComponent<bc::Collider>()) {
                EXPECT_TRUE(volume->isTrigger()) << "goal " << i;
                EXPECT_NE(g[i]->child(0), nullptr) << "goal " << i << " has no marker";
            }
        }
    }
}

TEST_F(CheckpointLists, FirstCarGoalAfterEachGetInCarriesTheDrivingArrowsMark) {
    for (auto [stage, goal] : kFirstCarGoals) {
        SCOPED_TRACE("stage " + std::to_string(stage));
        const auto g = goals(stage);
        EXPECT_EQ(g[goal]->child(0)->tag(), "CheckPoint");
        int marked = 0;
        for (GameObject* other : g)
            if (other->child(0) && other->child(0)->tag() == "CheckPoint") ++marked;
        EXPECT_EQ(marked, 1);
        bool parkingSign = false;
        for (GameObject* c : gm().levels[stage]->children()) parkingSign = parkingSign || c->tag() == "Parking";
        EXPECT_TRUE(parkingSign);
    }
}

TEST_F(CheckpointLists, ConsecutiveGoalsStandApartAndNoStartPlaceIsInsideAGoal) {
    for (int s = 0; s < 15; ++s) {
        SCOPED_TRACE("stage " + std::to_string(s));
        const auto g = goals(s);
        for (std::size_t i = 1; i < g.size(); ++i) {
            if (!g[i]->getComponent<bc::Collider>() || !g[i - 1]->getComponent<bc::Collider>() || closeByDesign(s, i)) continue;
            EXPECT_GE(glm::length(g[i]->transform().position() - g[i - 1]->transform().position()), 3.0f) << "goal " << i;
        }
        const bc::Vec3 body{0, 0.9f, 0};
        const struct {
            const char* who;
            GameObject* place;
        } starts[] = {{"player", gm().LevelPositions[s]}, {"partner", gm().player2Positions[s]}, {"child", gm().ChildPosition[s]}};
        for (std::size_t i = 0; i < g.size(); ++i) {
            auto* volume = g[i]->getComponent<bc::Collider>();
            // The partner's own spots are shown around him (stages 5 and 14).
            if (!volume || g[i]->name() == "centred on the partner") continue;
            for (const auto& start : starts)
                EXPECT_FALSE(contains(*volume, start.place->transform().position() + body)) << start.who << " in goal " << i;
        }
    }
}

}  // namespace
}  // namespace content_test
