// The city as the game scene builds it: the street's pieces keep off the places and off the
// carriageways; the markings stop at the junctions; every "Parking" board
// has a post under it; and what is meant to stop a car does.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "GameSceneFixture.h"
#include "platform/MeshRenderer.h"
#include "platform/physics/Collider.h"

namespace {

// A shape's footprint on the ground, and how high it stands.
struct Footprint {
    std::string name;
    float minX, maxX, minY, maxY, minZ, maxZ;
};

Footprint footprintOf(const bc::GameObject& o) {
    const bc::MeshRenderer* mesh = o.getComponent<bc::MeshRenderer>();
    const float half = mesh && mesh->shape() == bc::MeshRenderer::Shape::Plane ? 5.0f : 0.5f;
    const float up = mesh && mesh->shape() == bc::MeshRenderer::Shape::Plane ? 0.0f : 0.5f;
    Footprint f{o.name(), 1e9f, -1e9f, 1e9f, -1e9f, 1e9f, -1e9f};
    for (float x : {-half, half})
        for (float y : {-up, up})
            for (float z : {-half, half}) {
                const bc::Vec3 p = o.transform().transformPoint({x, y, z});
                f.minX = std::min(f.minX, p.x), f.maxX = std::max(f.maxX, p.x);
                f.minY = std::min(f.minY, p.y), f.maxY = std::max(f.maxY, p.y);
                f.minZ = std::min(f.minZ, p.z), f.maxZ = std::max(f.maxZ, p.z);
            }
    return f;
}

// How deep two footprints reach into each other on the ground (0: apart or touching).
float overlap(const Footprint& a, const Footprint& b) {
    const float w = std::min(a.maxX, b.maxX) - std::max(a.minX, b.minX);
    const float d = std::min(a.maxZ, b.maxZ) - std::max(a.minZ, b.minZ);
    return w > 0 && d > 0 ? std::min(w, d) : 0;
}

bool under(const bc::GameObject& o, const std::string& rootName) {
    for (const bc::GameObject* p = o.parent(); p; p = p->parent())
        if (!p->parent()) return p->name() == rootName;
    return false;
}

class CityInGameScene : public content_test::GameSceneTest {
protected:
    void SetUp() override { ASSERT_TRUE(loadStage(3)) << lastLog(); }

    std::vector<Footprint> shapes(const std::function<bool(const bc::GameObject&)>& which) {
        std::vector<Footprint> out;
        for (bc::GameObject* o : engine.objects())
            if (o->getComponent<bc::MeshRenderer>() && which(*o)) out.push_back(footprintOf(*o));
        return out;
    }
    // The one of that name, or the numbered many ("kerb #12").
    std::vector<Footprint> named(const std::string& name) {
        return shapes([&](const bc::GameObject& o) { return o.name() == name || o.name().starts_with(name + " #"); });
    }
    std::vector<Footprint> roads() {
        const char* names[] = {"A's street", "the avenue", "the boulevard", "the park road",
                               "D's street", "E's access road", "the road to F", "F's lane"};
        std::vector<Footprint> out;
        for (const char* n : names)
            for (const Footprint& f : named(n)) out.push_back(f);
        return out;
    }
};

// Pavements, kerbs (their runs and the single slabs and stones that finish
// them), lamps and the street's trees stand beside the roads:
// not on a garden, a floor, a car park or a wall of a place, nor (but for
// the kerb's edge and the lamp's arm, which are the model's) on a carriageway.
TEST_F(CityInGameScene, TheStreetsPiecesKeepOffThePlacesAndTheCarriageways) {
    const auto places = shapes([](const bc::GameObject& o) {
        for (const char* root : {"place A", "place B", "place C", "place D", "place E", "place F"})
            if (under(o, root)) return true;
        return false;
    });
    ASSERT_GT(places.size(), 50u);
    const std::vector<Footprint> carriageways = roads();
    for (const char* piece : {"pavement", "pavement slabs", "kerb", "kerb stones", "street lamp", "street tree"}) {
        const std::vector<Footprint> all = named(piece);
        ASSERT_FALSE(all.empty()) << piece;
        for (const Footprint& p : all) {
            // A place's sign may stand on the pavement's edge.
            for (const Footprint& place : places)
                EXPECT_LT(overlap(p, place), 0.1f) << piece << " at " << p.minX << "," << p.minZ << " stands on " << place.name;
            for (const Footprint& road : carriageways)
                EXPECT_LT(overlap(p, road), 0.05f) << piece << " at " << p.minX << "," << p.minZ << " stands on " << road.name;
        }
    }
}

// A car turning at a junction, or cutting its corner, swings over the
// pavement's first metres: the solid lamps and trunks stand back from the
// roads that meet theirs on their side (across their road, the road that
// ends at it leaves the far pavement alone).
TEST_F(CityInGameScene, TheStreetsLampsAndTreesStandClearOfTheCornersOfJunctions) {
    const std::vector<Footprint> carriageways = roads();
    auto apart = [](const Footprint& a, const Footprint& b) {
        return std::hypot(std::max({0.0f, a.minX - b.maxX, b.minX - a.maxX}), std::max({0.0f, a.minZ - b.maxZ, b.minZ - a.maxZ}));
    };
    for (const char* piece : {"street lamp", "street tree"})
        for (const Footprint& p : named(piece)) {
            const std::string where = std::string(piece) + " at " + std::to_string(p.minX) + "," + std::to_string(p.minZ);
            const Footprint* own = nullptr;
            for (const Footprint& road : carriageways)
                if (apart(p, road) < 2.0f) {
                    EXPECT_EQ(own, nullptr) << where << " stands beside one road";
                    own = &road;
                }
            ASSERT_NE(own, nullptr) << where << " stands beside a road";
            // Its road's centre line, and which side of it the piece is on.
            const bool eastWest = own->maxX - own->minX > own->maxZ - own->minZ;
            const float centre = eastWest ? (own->minZ + own->maxZ) * 0.5f : (own->minX + own->maxX) * 0.5f;
            auto sideOf = [&](float lo, float hi) { return (lo + hi) * 0.5f > centre ? 1 : -1; };
            const int side = eastWest ? sideOf(p.minZ, p.maxZ) : sideOf(p.minX, p.maxX);
            for (const Footprint& road : carriageways) {
                if (&road == own) continue;
                const int roadSide = eastWest ? sideOf(road.minZ, road.maxZ) : sideOf(road.minX, road.maxX);
                if (roadSide == side) {
                    EXPECT_GT(apart(p, road), 8.0f) << where << ", by the corner with " << road.name;
                }
            }
        }
}

// The lines of one road would run on across another's junction and into
// the car parks: each stretch stays on its own road.
TEST_F(CityInGameScene, LaneMarkingsStopAtJunctionsAndCarParks) {
    const std::vector<Footprint> carriageways = roads();
    const auto markings = named("lane markings");
    ASSERT_GT(markings.size(), 8u);
    for (const Footprint& m : markings) {
        int roadsUnder = 0;
        for (const Footprint& road : carriageways) roadsUnder += overlap(m, road) > 0.5f ? 1 : 0;
        EXPECT_EQ(roadsUnder, 1) << "lane markings at " << m.minX << "," << m.minZ;
        for (const char* park : {"B's car park", "C's car park", "E's car park"})
            for (const Footprint& p : named(park)) EXPECT_LT(overlap(m, p), 0.5f) << "lane markings run into " << park;
    }
    for (const Footprint& c : named("zebra crossing")) {
        bool onARoad = false;
        for (const Footprint& road : carriageways) onARoad |= overlap(c, road) > 2.5f;
        EXPECT_TRUE(onARoad) << "zebra crossing at " << c.minX << "," << c.minZ;
    }
}

// How far apart two footprints are on the ground (0: touching or overlapping).
float gapBetween(const Footprint& a, const Footprint& b) {
    const float dx = std::max({0.0f, a.minX - b.maxX, b.minX - a.maxX});
    const float dz = std::max({0.0f, a.minZ - b.maxZ, b.minZ - a.maxZ});
    return std::max(dx, dz);
}

// A junction's arm is marked where the arm's road runs into the other: on
// its own road, against the other's edge and not over it, and no lane
// marking runs over it. Every road's end that meets another is marked.
TEST_F(CityInGameScene, EachArmOfAJunctionIsMarkedAtTheEdgeOfTheRoadItMeets) {
    const std::vector<Footprint> carriageways = roads();
    const auto arms = named("junction arm");
    ASSERT_FALSE(arms.empty());
    for (const Footprint& arm : arms) {
        int own = 0, met = 0;
        for (const Footprint& road : carriageways) {
            if (overlap(arm, road) > 2.5f) ++own;
            else if (gapBetween(arm, road) < 0.2f && overlap(arm, road) < 0.2f) ++met;
        }
        EXPECT_EQ(own, 1) << "junction arm at " << arm.minX << "," << arm.minZ << " lies on one road";
        EXPECT_GE(met, 1) << "junction arm at " << arm.minX << "," << arm.minZ << " meets no road";
        for (const Footprint& m : named("lane markings"))
            EXPECT_LT(overlap(arm, m), 0.05f) << "lane markings over the junction arm at " << arm.minX << "," << arm.minZ;
    }
    // The avenue's two ends, at A's street and at the boulevard.
    for (float z : {-7.0f, 87.0f}) {
        const bool marked = std::any_of(arms.begin(), arms.end(), [&](const Footprint& a) {
            return a.minX < 30 && a.maxX > 30 && (std::abs(a.minZ - z) < 0.2f || std::abs(a.maxZ - z) < 0.2f);
        });
        EXPECT_TRUE(marked) << "the avenue's arm at z " << z;
    }
}

TEST_F(CityInGameScene, EveryParkingBoardHangsOnAPost) {
    const std::vector<Footprint> posts = named("sign post");
    int boards = 0;
    for (bc::GameObject* sign : engine.objects()) {
        if (sign->tag() != "Parking" || !sign->getComponent<bc::MeshRenderer>()) continue;
        ++boards;
        const Footprint board = footprintOf(*sign);
        const float x = (board.minX + board.maxX) * 0.5f, z = (board.minZ + board.maxZ) * 0.5f;
        const bool held = std::any_of(posts.begin(), posts.end(), [&](const Footprint& p) {
            const float px = (p.minX + p.maxX) * 0.5f, pz = (p.minZ + p.maxZ) * 0.5f;
            return std::abs(px - x) < 3.4f && std::abs(pz - z) < 3.4f && p.minY < 0.05f && p.maxY >= board.minY - 0.05f;
        });
        EXPECT_TRUE(held) << sign->name() << " floats at " << x << "," << z;
    }
    EXPECT_GE(boards, 4) << "the car parks of B, C, D and E";
}

// Parked cars and the solid kerbs stop a car: each has a solid collider
// as big as it looks.
TEST_F(CityInGameScene, ParkedCarsAndSolidKerbsHaveSolidColliders) {
    int parked = 0, solidKerbs = 0;
    for (bc::GameObject* o : engine.objects()) {
        const bool car = o->name().starts_with("parked car, ");
        if (!car && !o->name().starts_with("kerb #") && !o->name().starts_with("kerb stones")) continue;
        const bc::Collider* c = o->getComponent<bc::Collider>();
        if (!car && !c) continue;  // a plain kerb where a car turns
        ASSERT_NE(c, nullptr) << o->name();
        EXPECT_FALSE(c->isTrigger()) << o->name();
        const Footprint look = footprintOf(*o);
        const bc::Bounds b = c->bounds();
        EXPECT_NEAR(b.max.x - b.min.x, look.maxX - look.minX, 0.05f) << o->name();
        EXPECT_NEAR(b.max.z - b.min.z, look.maxZ - look.minZ, 0.05f) << o->name();
        EXPECT_NEAR(b.min.y, 0.0f, 0.05f) << o->name() << " reaches the ground";
        (car ? parked : solidKerbs) += 1;
    }
    EXPECT_GT(parked, 0);
    EXPECT_GT(solidKerbs, 0);
}

}  // namespace
