// The living rooms, bedrooms, halls and offices: seats, tables, beds,
// cupboards, the TV and the lamps. The new home's sofa, armchair, coffee
// table and bookshelf wear the scene's colour on their cover (the
// furnishing editor repaints them); everything else keeps its own.
#include <optional>

#include "FurnitureFamilies.h"
#include "FurnitureKit.h"

namespace bc::modelgen {
// Named, not anonymous: the unity build puts the families in one unit.
namespace rooms_parts {

using namespace colours;

// Four square legs `t` thick under a top `w` x `d`, `h` tall.
void legs(Piece& p, glm::vec4 c, float w, float d, float h, float t) {
    // A box takes its centre and its full size, so pulling each centre in by half of t keeps the
    // outer faces flush with w and d. The 2.2 sofa passes w 2.1 and t 0.08: centres at 1.01 either
    // side, faces at 1.05. The legs rise from the floor at y = 0 to h, so the part above has to
    // start at h or a little lower.
    for (float sx : {-1.0f, 1.0f})
        for (float sz : {-1.0f, 1.0f}) p.box(c, {sx * (w - t) * 0.5f, h * 0.5f, sz * (d - t) * 0.5f}, {t, h, t});
}

// An empty optional leaves the cover unfixed, and a value pins it to that colour. The builders
// that use this call it before adding their first cover() part.
void coverWith(Piece& p, std::optional<glm::vec4> fixed) {
    if (fixed) p.fixCover(*fixed);
}

// A sofa `width` wide, 0.8 tall, 0.9 deep; `seats` cushions.
Piece sofa(const char* name, float width, int seats, std::optional<glm::vec4> fixed) {
    Piece p(name);
    coverWith(p, fixed);
    // The two arms take 0.2 each, so the width must stay above 0.4 to leave room for the cushions.
    const float inner = width - 0.4f;
    legs(p, darkWood(), width - 0.1f, 0.8f, 0.08f, 0.08f);
    // The base runs from y 0.08, the top of the legs, to 0.35, where the seat cushions start. The
    // back and the arms start at 0.08 too.
    p.cover({0, 0.215f, 0.02f}, {inner, 0.27f, 0.86f}, 0.82f);
    p.cover({0, 0.44f, -0.33f}, {width, 0.72f, 0.24f}, 0.9f);
    for (float sx : {-1.0f, 1.0f}) p.cover({sx * (width - 0.2f) * 0.5f, 0.35f, 0}, {0.2f, 0.54f, 0.9f}, 0.9f);
    // The cushions share the space between the arms evenly. At width 2.2 with three seats, inner
    // is 1.8 and each is 0.6, giving centres at -0.6, 0 and 0.6.
    const float each = inner / static_cast<float>(seats);
    for (int s = 0; s < seats; ++s) {
        const float x = -inner * 0.5f + each * (s + 0.5f);
        // Taking 0.03 off the share leaves a visible seam between neighbours. The seat cushion
        // fills y 0.35 to 0.49, and the back cushion stands on it from 0.49 to 0.78, just below
        // the back's top at 0.8.
        p.cover({x, 0.42f, 0.08f}, {each - 0.03f, 0.14f, 0.7f});
        p.cover({x, 0.635f, -0.14f}, {each - 0.04f, 0.29f, 0.14f});
    }
    // A throw cushion in the corner, so the seat reads as a seat.
    p.box(rgb(240, 196, 80), {-inner * 0.5f + 0.2f, 0.6f, -0.03f}, {0.3f, 0.26f, 0.1f});
    return p;
}

Piece coffeeTable(std::optional<glm::vec4> fixed) {
    Piece p("coffee_table");
    coverWith(p, fixed);
    p.cover({0, 0.46f, 0}, {1.2f, 0.08f, 0.8f});
    // The legs are built here instead of with legs(), because that helper draws plain boxes in a
    // given colour and these must follow the cover.
    for (float sx : {-1.0f, 1.0f})
        for (float sz : {-1.0f, 1.0f}) p.cover({sx * 0.54f, 0.21f, sz * 0.34f}, {0.08f, 0.42f, 0.08f}, 0.8f);
    // The lower shelf is 1.04 wide, so its ends at 0.52 run into the legs, which begin at 0.5. Its
    // top is at 0.14, and the two books stack from there: 0.14 to 0.17, then 0.17 to 0.19.
    p.cover({0, 0.12f, 0}, {1.04f, 0.04f, 0.64f}, 0.9f);
    p.box(rgb(200, 70, 60), {-0.2f, 0.155f, 0.05f}, {0.3f, 0.03f, 0.22f});
    p.box(rgb(70, 120, 190), {-0.18f, 0.18f, 0.04f}, {0.28f, 0.02f, 0.2f});
    return p;
}

// Built 1.4 wide and 0.4 deep; it stands against a wall.
Piece bookshelf(std::optional<glm::vec4> fixed) {
    Piece p("bookshelf");
    coverWith(p, fixed);
    for (float sx : {-1.0f, 1.0f}) p.cover({sx * 0.68f, 1.0f, 0}, {0.04f, 2.0f, 0.4f});
    p.cover({0, 1.0f, -0.19f}, {1.36f, 1.96f, 0.02f}, 0.78f);
    // These are the centres of boards 0.04 thick. The smallest clear space between two boards is
    // 0.42, which must stay above the tallest book, 0.40.
    const float shelves[] = {0.04f, 0.5f, 0.97f, 1.44f, 1.96f};
    for (float y : shelves) p.cover({0, y, 0}, {1.36f, 0.04f, 0.4f}, 0.92f);
    const glm::vec4 spines[] = {rgb(190, 60, 50), rgb(60, 110, 180), rgb(230, 180, 60), rgb(80, 150, 90),
                                rgb(150, 80, 150), rgb(240, 240, 230), rgb(40, 60, 90)};
    // Four rows for five boards: the last board is the top of the case and carries no books.
    for (int shelf = 0; shelf < 4; ++shelf) {
        float x = -0.62f;
        // The test is on a book's left edge. The widest book is 0.09, so one that starts just
        // under 0.5 ends before 0.59, inside the side panel at 0.66.
        for (int b = 0; x < 0.5f; ++b) {
            // Stepping by 3 through seven colours visits each before one repeats: the bottom shelf
            // runs 0, 3, 6, 2, 5, 1, 4. The shelf's own step of 5 makes each row start on a
            // different colour.
            const int k = (shelf * 5 + b * 3) % 7;
            const float w = 0.05f + 0.02f * static_cast<float>((b + shelf) % 3);
            const float h = 0.28f + 0.04f * static_cast<float>((b * 7 + shelf) % 4);
            // The added 0.02 is half a board, so the book's foot rests on the upper face and not
            // at the board's centre.
            p.box(spines[k], {x + w * 0.5f, shelves[shelf] + 0.02f + h * 0.5f, 0.0f}, {w, h, 0.28f});
            x += w + 0.005f;
            // The gap comes one book later on each shelf up. On the bottom shelf six books with
            // their spacing take 0.45, so x reaches -0.17 and the next book starts at -0.05.
            if (b == 5 + shelf) x += 0.12f;  // a gap, and books leaning into it
        }
    }
    return p;
}

Piece rug() {
    Piece p("rug");
    // Each layer is smaller than the one beneath and its top is slightly higher: 0.008, 0.013,
    // 0.0175 and 0.020. Level tops would flicker against each other where the layers overlap.
    p.box(rgb(176, 64, 56), {0, 0.004f, 0}, {3.0f, 0.008f, 2.0f});
    p.box(cream(), {0, 0.01f, 0}, {2.7f, 0.006f, 1.7f});
    p.box(rgb(196, 90, 60), {0, 0.015f, 0}, {2.3f, 0.005f, 1.3f});
    p.box(rgb(60, 90, 140), {0, 0.018f, 0}, {1.2f, 0.004f, 0.6f});
    return p;
}

Piece floorLamp() {
    Piece p("floor_lamp");
    p.prism(darkSteel(), {0, 0.02f, 0}, 0.15f, 0.04f, 1, 12);
    p.prism(darkSteel(), {0, 0.7f, 0}, 0.018f, 1.3f, 1, 6);
    // The bulb sits inside the shade and is a light part, unlike the plain prisms of the stand.
    p.lightBall({0, 1.38f, 0}, {0.06f, 0.06f, 0.06f}, rgb(255, 240, 190));
    p.tapered(rgb(250, 232, 190), {0, 1.3f, 0}, {0.3f, 0.3f}, {0.2f, 0.2f}, 0.3f);
    return p;
}

Piece bedsideLamp() {
    Piece p("bedside_lamp");
    p.prism(rgb(70, 130, 160), {0, 0.08f, 0}, 0.07f, 0.16f, 1, 10);
    p.lightBall({0, 0.24f, 0}, {0.04f, 0.04f, 0.04f}, rgb(255, 240, 190));
    p.tapered(rgb(250, 232, 190), {0, 0.17f, 0}, {0.22f, 0.22f}, {0.14f, 0.14f}, 0.16f);
    return p;
}

// The TV on its low cabinet, the screen on.
Piece tv() {
    Piece p("tv");
    p.box(darkWood(), {0, 0.24f, 0}, {1.4f, 0.48f, 0.42f});
    p.box(rgb(150, 100, 60), {0, 0.49f, 0}, {1.42f, 0.04f, 0.44f});
    for (float sx : {-0.35f, 0.35f}) {
        p.box(oak(), {sx, 0.25f, 0.212f}, {0.66f, 0.36f, 0.01f});
        p.box(steel(), {sx, 0.36f, 0.22f}, {0.14f, 0.02f, 0.02f});
    }
    p.box(black(), {0, 0.53f, 0}, {0.36f, 0.04f, 0.2f});
    p.box(black(), {0, 0.6f, -0.02f}, {0.08f, 0.12f, 0.04f});
    p.box(black(), {0, 0.98f, 0}, {1.2f, 0.7f, 0.06f});
    // The lit panel's front is at z 0.0335, just ahead of the case at 0.03, and the green patch
    // comes forward again to 0.036. Keep that order, or the nearer surface hides the picture.
    p.lightBox({0, 0.99f, 0.031f}, {1.12f, 0.62f, 0.005f}, rgb(120, 190, 230));
    p.lightBox({-0.2f, 0.9f, 0.034f}, {0.5f, 0.25f, 0.004f}, rgb(140, 210, 120));
    return p;
}

// A bed `width` wide, its headboard at the back (-Z), the foot at the front.
Piece bed(const char* name, float width, float length, glm::vec4 duvet) {
    Piece p(name);
    legs(p, darkWood(), width, length, 0.08f, 0.08f);
    p.box(oak(), {0, 0.22f, 0}, {width, 0.28f, length});
    p.box(white(), {0, 0.45f, 0.02f}, {width - 0.08f, 0.2f, length - 0.06f});
    const float duvetLength = length * 0.7f;
    // The duvet covers 70% of the length and stops 0.02 short of the foot. On a 2.1 bed it is 1.47
    // long, from z -0.44 to 1.03, which leaves the pillows, ending at -0.57, uncovered.
    p.box(duvet, {0, 0.575f, length * 0.5f - duvetLength * 0.5f - 0.02f}, {width - 0.04f, 0.06f, duvetLength});
    p.box(duvet * 0.85f, {0, 0.4f, length * 0.5f - 0.01f}, {width - 0.02f, 0.3f, 0.04f});
    // A 1.9 bed gets two pillows 0.76 wide, centred at 0.475 either side with 0.19 between them.
    // The 1.0 child's bed gets one in the middle, 0.4 wide.
    const int pillows = width > 1.3f ? 2 : 1;
    for (int k = 0; k < pillows; ++k) {
        const float x = pillows == 1 ? 0.0f : (k == 0 ? -0.25f : 0.25f) * width;
        p.box(white(), {x, 0.62f, -length * 0.5f + 0.3f}, {width * 0.4f, 0.14f, 0.36f});
    }
    // The headboard stands wholly behind the given length, so the finished bed is 0.06 longer at
    // the back than `length` says.
    p.box(oak(), {0, 0.5f, -length * 0.5f - 0.03f}, {width, 1.0f, 0.06f});
    p.box(pine(), {0, 0.85f, -length * 0.5f}, {width - 0.2f, 0.16f, 0.02f});
    return p;
}

// A wardrobe 1.5 wide and 0.6 deep, its doors at the front.
Piece wardrobe() {
    Piece p("wardrobe");
    p.box(darkWood(), {0, 0.05f, 0}, {1.46f, 0.1f, 0.54f});
    p.box(oak(), {0, 1.03f, -0.01f}, {1.5f, 1.86f, 0.56f});
    p.box(darkWood(), {0, 1.97f, 0}, {1.5f, 0.06f, 0.6f});
    for (float sx : {-1.0f, 1.0f}) {
        // Each door spans 0.01 to 0.73 from the middle, which leaves a 0.02 slit between the pair.
        // Their fronts at z 0.295 stay under the top board's edge at 0.3.
        p.box(pine(), {sx * 0.37f, 1.03f, 0.28f}, {0.72f, 1.76f, 0.03f});
        p.box(steel(), {sx * 0.06f, 1.05f, 0.3f}, {0.025f, 0.22f, 0.025f});
    }
    // The pane lies just in front of the left door and ends at x -0.12, clear of that door's
    // handle at -0.06.
    p.glassBox({-0.37f, 1.2f, 0.297f}, {0.5f, 1.1f, 0.005f}, rgb(200, 225, 240, 0.85f));
    return p;
}

// Cupboards: `doors` across the front, a top that things stand on.
Piece cabinet(const char* name, Vec3 size, int doors, glm::vec4 body, glm::vec4 front) {
    Piece p(name);
    p.box(darkWood(), {0, 0.03f, 0}, {size.x - 0.04f, 0.06f, size.z - 0.04f});
    p.box(body, {0, size.y * 0.5f + 0.02f, 0}, {size.x, size.y - 0.04f, size.z});
    p.box(body * 0.92f, {0, size.y - 0.02f, 0}, {size.x, 0.04f, size.z});
    // A margin of 0.03 is kept at each end and the doors divide the rest. For the sideboard that
    // is 1.14 / 3 = 0.38 each, with centres at -0.38, 0 and 0.38. `doors` must be at least 1 for a
    // front to appear.
    const float each = (size.x - 0.06f) / static_cast<float>(doors);
    for (int d = 0; d < doors; ++d) {
        const float x = -size.x * 0.5f + 0.03f + each * (d + 0.5f);
        p.box(front, {x, size.y * 0.5f, size.z * 0.5f + 0.008f}, {each - 0.02f, size.y - 0.16f, 0.016f});
        // Doors and handles sit outside the body, so the cabinet reaches 0.03 further forward than
        // size.z implies.
        p.box(steel(), {x, size.y - 0.16f, size.z * 0.5f + 0.02f}, {0.1f, 0.02f, 0.02f});
    }
    return p;
}

Piece sideboard() {
    Piece p = cabinet("sideboard", {1.2f, 0.8f, 0.4f}, 3, oak(), pine());
    return p;
}

// The hall's shoe cabinet, with the family's telephone and the key bowl on it.
Piece shoeCabinet() {
    // The height of 1.0 passed here is the surface that the telephone and bowl stand on. Their
    // heights below are written out, so a change to one needs the other.
    Piece p = cabinet("shoe_cabinet", {0.8f, 1.0f, 0.4f}, 2, white(), cream());
    p.box(rgb(60, 60, 66), {0.15f, 1.02f, 0}, {0.2f, 0.04f, 0.16f});
    p.box(rgb(200, 50, 50), {0.15f, 1.06f, -0.02f}, {0.2f, 0.04f, 0.06f});
    p.box(rgb(220, 220, 220), {0.15f, 1.045f, 0.04f}, {0.12f, 0.01f, 0.06f});
    p.prism(rgb(90, 150, 170), {-0.2f, 1.025f, 0}, 0.08f, 0.05f, 1, 10);
    p.box(rgb(240, 200, 60), {-0.2f, 1.05f, 0}, {0.05f, 0.01f, 0.02f});
    return p;
}

Piece bedsideTable() {
    Piece p("bedside_table");
    p.box(oak(), {0, 0.26f, 0}, {0.5f, 0.48f, 0.4f});
    p.box(darkWood(), {0, 0.49f, 0}, {0.5f, 0.02f, 0.4f});
    p.box(pine(), {0, 0.38f, 0.205f}, {0.44f, 0.14f, 0.01f});
    p.box(steel(), {0, 0.38f, 0.215f}, {0.08f, 0.02f, 0.02f});
    // The legs are 0.04 tall but the body starts at 0.02, so half of each is buried and no gap
    // shows. The footprint is 0.01 inside the body on every side.
    legs(p, darkWood(), 0.48f, 0.38f, 0.04f, 0.04f);
    return p;
}

// The small round table beside the new home's armchair.
Piece sideTable() {
    Piece p("side_table");
    // The parts meet exactly: the foot ends at 0.03 with the stem sunk into it, and the stem's end
    // at 0.47 is the underside of the top, which finishes at 0.5.
    p.prism(oak(), {0, 0.485f, 0}, 0.24f, 0.03f, 1, 12);
    p.prism(darkWood(), {0, 0.24f, 0}, 0.03f, 0.46f, 1, 8);
    p.prism(darkWood(), {0, 0.015f, 0}, 0.16f, 0.03f, 1, 12);
    return p;
}

Piece coatRack() {
    Piece p("coat_rack");
    p.box(darkWood(), {0, 0.03f, 0}, {0.4f, 0.05f, 0.06f});
    p.box(darkWood(), {0, 0.03f, 0}, {0.06f, 0.05f, 0.4f});
    p.prism(oak(), {0, 0.9f, 0}, 0.025f, 1.76f, 1, 6);
    p.ball(darkWood(), {0, 1.78f, 0}, {0.04f, 0.03f, 0.04f});
    // Each hook starts 0.02 from the middle, inside the post's radius of 0.025, so it joins the
    // post.
    for (float sx : {-1.0f, 1.0f}) p.box(darkWood(), {sx * 0.1f, 1.65f, 0}, {0.16f, 0.03f, 0.03f});
    // A coat and a scarf hanging from the hooks.
    p.tapered(rgb(70, 100, 150), {0.12f, 0.75f, 0}, {0.3f, 0.14f}, {0.2f, 0.1f}, 0.86f);
    p.box(rgb(200, 60, 60), {-0.13f, 1.3f, 0.02f}, {0.06f, 0.6f, 0.04f});
    p.ball(rgb(230, 200, 90), {-0.12f, 1.72f, 0}, {0.09f, 0.06f, 0.09f});
    return p;
}

Piece curtains() {
    Piece p("curtains");
    // The 0 before the side count lays the rod along X; the upright prisms pass 1 there.
    p.prism(darkSteel(), {0, 1.385f, 0}, 0.015f, 1.2f, 0, 6);
    for (float sx : {-1.0f, 1.0f})
        for (int fold = 0; fold < 3; ++fold)
            p.box(fold % 2 ? rgb(210, 120, 90) : rgb(230, 140, 100), {sx * (0.5f - 0.07f * fold), 0.68f, fold % 2 ? -0.008f : 0.008f},
                  {0.08f, 1.34f, 0.03f});
    // This band spans y 1.31 to 1.37, covering the ends of the folds at 1.35 and touching the
    // rod's underside.
    p.box(rgb(230, 140, 100), {0, 1.34f, 0}, {1.2f, 0.06f, 0.05f});
    return p;
}

// A square kitchen table with a checked cloth.
Piece kitchenTable() {
    Piece p("kitchen_table");
    legs(p, oak(), 1.1f, 1.1f, 0.72f, 0.07f);
    p.box(oak(), {0, 0.73f, 0}, {1.2f, 0.04f, 1.2f});
    // Nine tiles of 0.3 make a 0.9 cloth resting on the table top at 0.75. An even i + j is red,
    // so the corners and the middle are red and the other four white.
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            p.box((i + j) % 2 ? white() : rgb(200, 60, 60), {(i - 1) * 0.3f, 0.752f, (j - 1) * 0.3f}, {0.3f, 0.004f, 0.3f});
    return p;
}

Piece diningTable() {
    Piece p("dining_table");
    legs(p, darkWood(), 1.5f, 0.9f, 0.72f, 0.08f);
    p.box(darkWood(), {0, 0.735f, 0}, {1.6f, 0.03f, 1.0f});
    p.box(cream(), {0, 0.752f, 0}, {1.4f, 0.004f, 0.3f});
    return p;
}

// A chair 0.5 wide, seat at 0.46, its back at the back (-Z).
Piece chair(const char* name, glm::vec4 frame, glm::vec4 seat) {
    Piece p(name);
    for (float sx : {-1.0f, 1.0f}) {
        p.box(frame, {sx * 0.22f, 0.22f, 0.2f}, {0.05f, 0.44f, 0.05f});
        // The rear legs run on up to 0.9 and double as the posts that hold the back pad and the
        // top rail.
        p.box(frame, {sx * 0.22f, 0.45f, -0.22f}, {0.05f, 0.9f, 0.05f});
    }
    p.box(frame, {0, 0.445f, 0}, {0.5f, 0.04f, 0.48f});
    p.box(seat, {0, 0.48f, 0.02f}, {0.44f, 0.05f, 0.42f});
    p.box(seat, {0, 0.74f, -0.22f}, {0.42f, 0.26f, 0.04f});
    p.box(frame, {0, 0.88f, -0.22f}, {0.5f, 0.04f, 0.06f});
    return p;
}

// The dealer's own desk: the visitors' side at the front, his screen and
// telephone on his side.
Piece officeDesk() {
    Piece p("office_desk");
    for (float sx : {-1.0f, 1.0f}) p.box(darkWood(), {sx * 0.96f, 0.37f, 0}, {0.08f, 0.74f, 0.96f});
    // The front panel is exactly as wide as the space between the side panels, whose inner faces
    // are at 0.92.
    p.box(darkWood(), {0, 0.45f, 0.44f}, {1.84f, 0.5f, 0.03f});
    p.box(rgb(150, 100, 60), {0, 0.765f, 0}, {2.0f, 0.05f, 1.0f});
    p.box(darkWood(), {0.6f, 0.45f, -0.1f}, {0.5f, 0.6f, 0.7f});
    p.box(black(), {-0.2f, 0.8f, -0.2f}, {0.24f, 0.02f, 0.16f});
    p.box(black(), {-0.2f, 0.86f, -0.2f}, {0.05f, 0.12f, 0.04f});
    p.box(black(), {-0.2f, 1.06f, -0.18f}, {0.62f, 0.38f, 0.04f});
    // The lit face is on the monitor's -Z side, towards the dealer, and stands 0.003 proud of the
    // case.
    p.lightBox({-0.2f, 1.06f, -0.201f}, {0.56f, 0.32f, 0.004f}, rgb(130, 190, 230));
    p.box(black(), {-0.2f, 0.8f, -0.38f}, {0.5f, 0.02f, 0.16f});
    p.box(rgb(60, 60, 66), {0.7f, 0.81f, -0.25f}, {0.2f, 0.04f, 0.16f});
    p.box(rgb(60, 60, 66), {0.7f, 0.845f, -0.28f}, {0.2f, 0.03f, 0.06f});
    p.box(white(), {0.3f, 0.795f, 0.1f}, {0.3f, 0.01f, 0.4f});
    p.box(white(), {0.32f, 0.805f, 0.12f}, {0.3f, 0.01f, 0.4f});
    p.prism(rgb(60, 110, 180), {-0.8f, 0.84f, 0.2f}, 0.04f, 0.1f, 1, 8);
    p.box(rgb(230, 200, 90), {0, 0.83f, 0.42f}, {0.36f, 0.08f, 0.04f});
    return p;
}

// A flower trough under a window.
Piece windowBox() {
    Piece p("window_box");
    p.box(terracotta(), {0, 0.09f, 0}, {1.2f, 0.18f, 0.2f});
    p.box(soil(), {0, 0.185f, 0}, {1.14f, 0.01f, 0.16f});
    const glm::vec4 blooms[] = {rgb(230, 70, 90), rgb(250, 210, 70), rgb(240, 240, 250), rgb(170, 90, 200)};
    // Eight plants at steps of 0.143 run from -0.5 to about 0.5, inside the 1.14 of soil. The four
    // bloom colours repeat twice in the same order.
    for (int k = 0; k < 8; ++k) {
        const float x = -0.5f + 0.143f * k;
        p.ball(leaf(), {x, 0.21f, 0}, {0.08f, 0.04f, 0.07f});
        p.ball(blooms[k % 4], {x + 0.02f, 0.26f, 0.01f}, {0.04f, 0.04f, 0.04f});
    }
    return p;
}

}  // namespace rooms_parts

void addRoomFurniture(std::vector<Draft>& out) {
    using namespace rooms_parts;
    using enum Facing;
    addFacing(out, sofa("sofa", 2.2f, 3, std::nullopt), {South});
    addFacing(out, sofa("old_sofa", 2.2f, 3, rgb(130, 160, 110)), {South});
    addFacing(out, sofa("guest_sofa", 1.9f, 2, rgb(90, 120, 170)), {East});
    // The sofa builder serves for armchairs too: at width 0.9 the arms leave 0.5, filled by one
    // cushion 0.47 wide.
    addFacing(out, sofa("armchair", 0.9f, 1, std::nullopt), {South});
    addFacing(out, sofa("old_armchair", 0.9f, 1, rgb(200, 150, 70)), {South});
    addFacing(out, coffeeTable(std::nullopt));
    addFacing(out, bookshelf(std::nullopt), {East});
    addFacing(out, rug());
    addFacing(out, floorLamp());
    addFacing(out, bedsideLamp());
    addFacing(out, tv());
    addFacing(out, bed("bed", 1.9f, 2.1f, rgb(90, 130, 200)), {South});
    addFacing(out, bed("new_bed", 1.9f, 2.1f, rgb(230, 120, 110)), {South});
    addFacing(out, bed("child_bed", 1.0f, 1.9f, rgb(250, 200, 70)), {South});
    addFacing(out, wardrobe(), {East, West});
    addFacing(out, sideboard(), {South});
    addFacing(out, shoeCabinet(), {South});
    addFacing(out, bedsideTable(), {South});
    addFacing(out, sideTable());
    addFacing(out, coatRack());
    addFacing(out, curtains(), {East});
    addFacing(out, windowBox(), {East});
    addFacing(out, kitchenTable());
    addFacing(out, diningTable());
    addFacing(out, chair("dining_chair", darkWood(), rgb(110, 150, 90)), {East, South, West});
    addFacing(out, chair("new_dining_chair", pine(), rgb(60, 160, 170)), {East, South, West});
    addFacing(out, officeDesk(), {South});
}

}  // namespace bc::modelgen
