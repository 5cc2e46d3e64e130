// Floors, roofs, doors, the lift and the counters and signs of the
// buildings, each at its real size (the scene stretches it to its shape).
#include <algorithm>
#include <cmath>

#include "BuildingKit.h"
#include "BuildingWalls.h"

namespace bc::modelgen::buildings {
namespace {

// Floors are tiled over the rooms 4 m square at a time; only their tops
// are seen, so a tile is its top faces over one slab.
constexpr float kFloorTile = 4.0f;

void slab(Draft& d, glm::vec4 colour, float thickness) {
    box({&plain(d), colour}, {0, thickness * 0.45f, 0}, {kFloorTile, thickness * 0.9f, kFloorTile});
}

// Planks along X in two tones, their joints staggered row by row.
Draft boards(const char* name, glm::vec4 a, glm::vec4 b, float thickness) {
    Draft d = piece(name);
    constexpr int kPlanks = 24;
    const float width = kFloorTile / kPlanks, half = kFloorTile * 0.5f;
    slab(d, a * 0.6f, thickness);
    for (int i = 0; i < kPlanks; ++i) {
        const float z = -half + width * (static_cast<float>(i) + 0.5f);
        const float joint = static_cast<float>(i * 7 % 5) * 0.6f - 1.2f;
        const glm::vec4 tone = i % 2 ? a : b;
        topFace({&plain(d), tone}, {(joint - half) * 0.5f, thickness, z}, {joint + half - 0.02f, width * 0.92f});
        topFace({&plain(d), tone * 0.94f}, {(joint + half) * 0.5f, thickness, z}, {half - joint - 0.02f, width * 0.92f});
    }
    return d;
}

Draft checker(const char* name, glm::vec4 a, glm::vec4 b, int cells, float thickness) {
    Draft d = piece(name);
    const float size = kFloorTile / static_cast<float>(cells), half = kFloorTile * 0.5f;
    slab(d, a * 0.5f, thickness);
    for (int i = 0; i < cells; ++i)
        for (int j = 0; j < cells; ++j)
            topFace({&plain(d), (i + j) % 2 ? a : b},
                    {-half + size * (static_cast<float>(i) + 0.5f), thickness, -half + size * (static_cast<float>(j) + 0.5f)},
                    {size * 0.97f, size * 0.97f});
    return d;
}

Draft carpet(const char* name, glm::vec4 field, glm::vec4 border) {
    Draft d = piece(name);
    box({&plain(d), border}, {0, 0.02f, 0}, {10, 0.04f, 10});
    box({&plain(d), field}, {0, 0.025f, 0}, {9.2f, 0.05f, 9.2f});
    return d;
}

// A pitched roof over a 10 m x 10 m footprint (the eaves included), its
// ridge along X, standing on y 0.
Draft pitched(const char* name, glm::vec4 tiles, glm::vec4 fascia, bool damaged) {
    Draft d = piece(name);
    box({&plain(d), fascia}, {0, 0.08f, 0}, {10, 0.16f, 10});
    taperedBox({&plain(d), tiles}, {0, 0.16f, 0}, {10, 10}, {10, 0.3f}, 2.4f);
    // Rows of tiles: steps across the slopes.
    for (int row = 1; row < 5; ++row) {
        const float f = static_cast<float>(row) / 5.0f, y = 0.16f + 2.4f * f, half = 5 - 4.85f * f;
        for (float side : {-1.0f, 1.0f})
            box({&plain(d), tiles * 0.8f}, {0, y - 0.05f, side * half}, {10.05f, 0.08f, 0.25f});
    }
    box({&plain(d), fascia}, {0, 2.58f, 0}, {10.1f, 0.1f, 0.4f});
    box({&plain(d), rgb(150, 80, 60)}, {3, 2.2f, 1.2f}, {0.6f, 1.5f, 0.6f});  // the chimney
    if (damaged) {
        // A tarpaulin over the leak and gaps where tiles slipped, lying on the slopes.
        auto onSlope = [](float z) { return 0.16f + 2.4f * (5 - std::abs(z)) / 4.85f + 0.06f; };
        box({&plain(d), rgb(60, 110, 170)}, {-2, onSlope(-2.2f), -2.2f}, {1.8f, 0.1f, 1.6f});
        box({&plain(d), rgb(40, 30, 28)}, {1.5f, onSlope(2.8f), 2.8f}, {0.9f, 0.1f, 0.7f});
        box({&plain(d), rgb(40, 30, 28)}, {-3.2f, onSlope(3.6f), 3.6f}, {0.6f, 0.1f, 0.5f});
        box({&plain(d), rgb(40, 30, 28)}, {3.6f, onSlope(-3.0f), -3.0f}, {0.7f, 0.1f, 0.6f});
    }
    return d;
}

// A flat roof with a parapet and the plant on top.
Draft flatRoof() {
    Draft d = piece("roof_flat");
    const glm::vec4 deck = rgb(120, 122, 128), rim = rgb(200, 200, 205);
    box({&plain(d), deck}, {0, 0.15f, 0}, {10, 0.3f, 10});
    for (float side : {-1.0f, 1.0f}) {
        box({&plain(d), rim}, {side * 4.9f, 0.5f, 0}, {0.2f, 0.4f, 10});
        box({&plain(d), rim}, {0, 0.5f, side * 4.9f}, {10, 0.4f, 0.2f});
    }
    box({&plain(d), rgb(170, 172, 178)}, {2.5f, 0.6f, 2}, {1.4f, 0.6f, 1});
    box({&plain(d), rgb(170, 172, 178)}, {-2.5f, 0.55f, -2.5f}, {1, 0.5f, 1.4f});
    return d;
}

// A double door of glass in a dark frame, 2 m x 2.4 m (C's entrance), or
// the sliding front of the centre, 3 m x 2.6 m.
Draft glassDoor(const char* name, float width, float height, glm::vec4 frame) {
    Draft d = piece(name);
    const float t = 0.1f;
    box({&plain(d), frame}, {0, height - 0.06f, 0}, {width, 0.12f, t});
    for (float side : {-1.0f, 0.0f, 1.0f}) box({&plain(d), frame}, {side * (width * 0.5f - 0.04f), height * 0.5f, 0}, {0.08f, height, t});
    box({&plain(d), frame}, {0, 0.04f, 0}, {width, 0.08f, t});
    box({&glass(d), rgb(140, 190, 215, 0.4f)}, {0, height * 0.5f, 0}, {width - 0.1f, height - 0.2f, t * 0.3f});
    for (float side : {-1.0f, 1.0f})
        box({&plain(d), rgb(200, 200, 205)}, {side * 0.12f, 1.05f, 0}, {0.03f, 0.5f, t + 0.08f});  // the handles
    return d;
}

// The lift shaft 1 m x 12 m x 2.4 m: doors and a floor indicator on both
// faces across X, at the ground and at the upper floor (6 m).
Draft liftShaft() {
    Draft d = piece("lift_shaft");
    const glm::vec4 casing = rgb(175, 180, 190), steel = rgb(205, 210, 218), dark = rgb(40, 44, 52);
    box({&plain(d), casing}, {0, 6, 0}, {0.9f, 12, 2.4f});
    for (float floor : {0.0f, 6.0f})
        for (float side : {-1.0f, 1.0f}) {
            const float x = side * 0.47f;
            box({&plain(d), dark}, {x, floor + 1.15f, 0}, {0.06f, 2.3f, 1.3f});  // the door frame
            for (float leaf : {-1.0f, 1.0f})
                box({&plain(d), steel}, {x + side * 0.01f, floor + 1.1f, leaf * 0.31f}, {0.06f, 2.1f, 0.6f});
            box({&plain(d), dark}, {x + side * 0.015f, floor + 2.55f, 0}, {0.05f, 0.26f, 0.7f});  // the indicator
            // "1" lit on the ground floor, "2" upstairs; the arrow beside it.
            const float z = floor > 0 ? 0.08f : -0.08f;
            box({&light(d), rgb(255, 150, 40)}, {x + side * 0.045f, floor + 2.55f, z}, {0.02f, 0.16f, 0.05f});
            taperedBox({&light(d), rgb(120, 255, 120)}, {x + side * 0.045f, floor + 2.47f, -z * 2.5f}, {0.02f, 0.14f},
                       {0.02f, 0.01f}, 0.14f);
            box({&plain(d), rgb(220, 220, 225)}, {x + side * 0.02f, floor + 1.2f, 0.85f}, {0.04f, 0.2f, 0.1f});  // the call button
        }
    return d;
}

Draft liftCar() {
    Draft d = piece("lift_car");
    const glm::vec4 frame = rgb(150, 155, 165), floor = rgb(90, 90, 95);
    box({&plain(d), floor}, {0, 0.04f, 0}, {1.6f, 0.08f, 2});
    box({&plain(d), frame}, {0, 2.36f, 0}, {1.6f, 0.08f, 2});
    box({&light(d), rgb(255, 245, 220)}, {0, 2.31f, 0}, {0.8f, 0.02f, 1});
    for (float x : {-0.78f, 0.78f})
        for (float z : {-0.98f, 0.98f}) box({&plain(d), frame}, {x, 1.2f, z}, {0.05f, 2.4f, 0.05f});
    box({&glass(d), rgb(170, 200, 215, 0.35f)}, {0, 1.2f, 0.98f}, {1.55f, 2.3f, 0.03f});
    box({&glass(d), rgb(170, 200, 215, 0.35f)}, {0, 1.2f, -0.98f}, {1.55f, 2.3f, 0.03f});
    box({&glass(d), rgb(170, 200, 215, 0.35f)}, {0.78f, 1.2f, 0}, {0.03f, 2.3f, 1.95f});
    box({&plain(d), rgb(200, 170, 90)}, {0.72f, 0.95f, 0}, {0.05f, 0.05f, 1.7f});  // the hand rail
    return d;
}

Draft receptionDesk() {
    Draft d = piece("reception_desk");
    const glm::vec4 body = rgb(70, 90, 130), top = rgb(235, 230, 220), accent = rgb(240, 190, 60);
    box({&plain(d), body}, {0, 0.47f, 0}, {2.4f, 0.94f, 0.7f});
    box({&plain(d), top}, {0, 0.97f, 0.02f}, {2.5f, 0.06f, 0.8f});
    box({&plain(d), accent}, {0, 0.6f, -0.36f}, {2.0f, 0.12f, 0.03f});
    box({&plain(d), rgb(40, 40, 45)}, {0.7f, 0.98f, 0.15f}, {0.4f, 0.02f, 0.25f});  // a keyboard
    return d;
}

// The bank's counter: a long desk 1 m x 1 m x 3 m under a glass screen.
Draft bankCounter() {
    Draft d = piece("bank_counter");
    const glm::vec4 wood = rgb(150, 100, 60), top = rgb(225, 220, 210);
    box({&plain(d), wood}, {0, 0.5f, 0}, {1, 1, 3});
    box({&plain(d), top}, {0, 1.02f, 0}, {1.1f, 0.04f, 3.05f});
    box({&plain(d), rgb(40, 90, 150)}, {-0.51f, 0.6f, 0}, {0.02f, 0.25f, 2.6f});
    // Posts and panes of the screen, with a gap to pass notes under.
    // See-through posts too: a clerk behind it stays in sight.
    for (float z : {-1.45f, -0.5f, 0.5f, 1.45f}) box({&glass(d), rgb(200, 205, 210, 0.6f)}, {0, 1.5f, z}, {0.05f, 0.9f, 0.05f});
    box({&glass(d), rgb(190, 215, 230, 0.3f)}, {0, 1.6f, 0}, {0.02f, 0.7f, 2.9f});
    return d;
}

Draft cashMachine() {
    Draft d = piece("cash_machine");
    const glm::vec4 body = rgb(60, 110, 170), panel = rgb(200, 205, 210), dark = rgb(35, 38, 45);
    box({&plain(d), body}, {0, 0.9f, 0}, {0.8f, 1.8f, 0.5f});
    box({&plain(d), panel}, {0, 1.15f, 0.2f}, {0.66f, 0.8f, 0.14f});
    box({&light(d), rgb(110, 210, 255)}, {0, 1.35f, 0.275f}, {0.42f, 0.28f, 0.01f});  // the screen
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col)
            box({&plain(d), dark}, {-0.08f + 0.08f * static_cast<float>(col), 1.02f - 0.06f * static_cast<float>(row), 0.28f},
                {0.05f, 0.04f, 0.02f});
    box({&plain(d), dark}, {0.22f, 1.0f, 0.28f}, {0.1f, 0.02f, 0.02f});   // the card slot
    box({&plain(d), dark}, {0, 0.85f, 0.28f}, {0.36f, 0.03f, 0.02f});     // the cash slot
    box({&light(d), rgb(80, 220, 120)}, {0, 1.72f, 0.2f}, {0.8f, 0.12f, 0.12f});  // the lit band on top
    return d;
}

// A sign board `width` x 0.6 m x 0.1 m with its word on the front (+Z).
Draft sign(const char* name, std::string_view word, float width, glm::vec4 board, glm::vec4 ink) {
    Draft d = piece(name);
    box({&plain(d), board}, {0, 0.3f, 0}, {width, 0.6f, 0.08f});
    const float cell = std::min(0.06f, (width - 0.3f) / (6.0f * static_cast<float>(word.size())));
    letters(d, word, {0, 0.3f, 0.04f}, cell, 0.02f, ink, true);
    return d;
}

// Stage 2's close-up of the damage: a 2 m x 2.5 m stretch of plaster
// split by cracks, a damp stain spreading from the top.
Draft crackedPatch() {
    Draft d = piece("wall_cracked_patch");
    const float t = 0.05f;
    box({&plain(d), rgb(222, 205, 170)}, {0, 1.25f, 0}, {2, 2.5f, t});
    box({&plain(d), rgb(170, 160, 140)}, {0.3f, 2.1f, 0}, {1.2f, 0.7f, t + 0.01f});
    box({&plain(d), rgb(150, 140, 120)}, {0.35f, 2.25f, 0}, {0.7f, 0.4f, t + 0.015f});
    box({&plain(d), rgb(160, 92, 70)}, {-0.7f, 0.5f, 0}, {0.4f, 0.3f, t + 0.01f});
    crack(d, {-0.8f, 2.4f, 0}, {0.2f, -0.2f}, 10, t);
    crack(d, {0.5f, 0.1f, 0}, {0.14f, 0.2f}, 8, t);
    crack(d, {-0.2f, 1.2f, 0}, {0.25f, 0.12f}, 6, t);
    return d;
}

// The leaking ceiling: a stained patch, darkest where the water comes through.
Draft ceilingLeak() {
    Draft d = piece("ceiling_leak");
    box({&plain(d), rgb(200, 190, 170)}, {0, 0.025f, 0}, {2, 0.05f, 2});
    box({&plain(d), rgb(150, 140, 120)}, {0.1f, -0.005f, 0.1f}, {1.2f, 0.02f, 1.1f});
    box({&plain(d), rgb(120, 110, 95)}, {0.15f, -0.015f, 0.1f}, {0.6f, 0.02f, 0.5f});
    return d;
}

Draft wallCrack() {
    Draft d = piece("wall_crack");
    crack(d, {0, 0, 0}, {0.12f, 0.25f}, 8, 0.02f);
    return d;
}

}  // namespace

std::vector<Draft> buildPieces() {
    std::vector<Draft> all;
    all.push_back(boards("floor_boards_old", rgb(150, 110, 75), rgb(135, 98, 66), 0.02f));
    all.push_back(boards("floor_boards", rgb(200, 160, 110), rgb(185, 146, 100), 0.02f));
    all.push_back(checker("floor_tiles", rgb(240, 240, 235), rgb(90, 120, 150), 12, 0.04f));
    all.push_back(checker("floor_office", rgb(200, 200, 195), rgb(185, 185, 182), 4, 0.02f));
    all.push_back(checker("floor_office_upper", rgb(130, 140, 160), rgb(120, 130, 150), 4, 0.12f));
    all.push_back(checker("floor_shop", rgb(235, 235, 230), rgb(215, 215, 212), 6, 0.02f));
    all.push_back(carpet("floor_bank", rgb(40, 80, 140), rgb(200, 170, 80)));
    all.push_back(carpet("floor_carpet_warm", rgb(200, 110, 80), rgb(235, 200, 140)));
    all.push_back(carpet("floor_carpet_blue", rgb(110, 140, 200), rgb(235, 235, 245)));
    all.push_back(pitched("roof_old", rgb(100, 100, 115), rgb(90, 70, 55), true));
    all.push_back(pitched("roof_house", rgb(200, 90, 60), rgb(245, 240, 230), false));
    all.push_back(pitched("roof_cottage", rgb(80, 110, 90), rgb(240, 235, 225), false));
    all.push_back(flatRoof());
    all.push_back(glassDoor("door_glass", 2, 2.4f, rgb(60, 68, 80)));
    all.push_back(glassDoor("door_sliding", 3, 2.6f, rgb(70, 72, 80)));
    all.push_back(liftShaft());
    all.push_back(liftCar());
    all.push_back(receptionDesk());
    all.push_back(bankCounter());
    all.push_back(cashMachine());
    all.push_back(sign("sign_bank", "BANK", 2.8f, rgb(30, 70, 140), rgb(255, 220, 90)));
    all.push_back(sign("sign_supermarket", "SUPERMARKET", 4.4f, rgb(210, 50, 50), rgb(255, 255, 255)));
    all.push_back(wallCrack());
    all.push_back(crackedPatch());
    all.push_back(ceilingLeak());
    return all;
}

}  // namespace bc::modelgen::buildings
