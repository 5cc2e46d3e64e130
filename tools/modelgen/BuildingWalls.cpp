// The wall panels of each building, tiled along the scene's walls: one
// panel is one bay of a wall, one storey high.
#include "BuildingWalls.h"

#include "BuildingKit.h"

namespace bc::modelgen::buildings {
namespace {

// Shared by the house and the cottage; the old wall and the office mix their own tints.
const glm::vec4 kWallPane = rgb(130, 170, 200, 0.5f);

Draft wallOld() {
    Draft d = piece("wall_old");
    Panel p;
    p.plaster = rgb(222, 205, 170);
    p.trim = rgb(120, 84, 52);
    p.pane = rgb(120, 150, 170, 0.55f);
    p.plinthColour = rgb(150, 130, 110);
    panel(d, p);
    // Damp under the sill, plaster fallen off a corner, and the cracks that
    // run from the window's corners.
    box({&plain(d), rgb(188, 168, 132)}, {0.95f, 0.55f, 0}, {0.6f, 0.45f, p.thickness + 0.01f});
    // Each patch is centred on z 0 and 1 cm deeper than the wall, so one box shows 5 mm proud on
    // both faces. At equal depth it would lie in the plaster's own plane.
    box({&plain(d), rgb(160, 92, 70)}, {-1.15f, 2.65f, 0}, {0.45f, 0.3f, p.thickness + 0.01f});
    // Four rises of 0.2 m take this crack from 2.2 up to 3.0; the next climbs from 0.2 to 0.88.
    crack(d, {0.6f, 2.2f, 0}, {0.22f, 0.2f}, 4, p.thickness);
    crack(d, {-0.6f, 0.2f, 0}, {0.18f, 0.17f}, 4, p.thickness);
    crack(d, {1.2f, 0.25f, 0}, {0.12f, 0.3f}, 3, p.thickness);
    return d;
}

// A room's partition: thin, plastered both sides, a skirting board.
Panel innerPanel(glm::vec4 plaster, glm::vec4 skirting) {
    Panel p;
    p.thickness = 0.1f;
    // With no window asked for, no trim or pane colour is chosen here.
    p.window = false;
    p.plaster = plaster;
    p.plinth = 0.12f;
    p.plinthColour = skirting;
    return p;
}

Draft wallInnerOld() {
    Draft d = piece("wall_inner_old");
    // Kept in a variable because the crack needs the same thickness as the panel it runs over.
    const Panel p = innerPanel(rgb(214, 200, 172), rgb(120, 84, 52));
    panel(d, p);
    crack(d, {-0.4f, 1.2f, 0}, {0.2f, 0.22f}, 6, p.thickness);
    return d;
}

Draft wallInner() {
    Draft d = piece("wall_inner");
    panel(d, innerPanel(rgb(240, 232, 215), rgb(170, 130, 90)));
    return d;
}

Draft wallHouse() {
    Draft d = piece("wall_house");
    Panel p;
    p.plaster = rgb(246, 214, 160);
    p.trim = rgb(250, 250, 245);
    p.pane = kWallPane;
    p.plinthColour = rgb(170, 150, 130);
    panel(d, p);
    // Shutters beside the window, a flower box under it.
    for (float side : {-1.0f, 1.0f})
        box({&plain(d), rgb(80, 140, 120)}, {side * 0.86f, 1.55f, 0}, {0.34f, 1.3f, p.thickness + 0.08f});
    box({&plain(d), rgb(150, 100, 60)}, {0, 0.82f, 0}, {1.1f, 0.16f, p.thickness + 0.16f});
    // The flowers span 0.89 to 0.97 and the box below ends at 0.90, so they overlap by 1 cm and
    // leave no gap. They are 4 cm shallower, which sets them 2 cm back from the box's front on
    // either face.
    box({&plain(d), rgb(220, 90, 110)}, {0, 0.93f, 0}, {0.95f, 0.08f, p.thickness + 0.12f});
    return d;
}

Draft wallCottage() {
    Draft d = piece("wall_cottage");
    Panel p;
    p.plaster = rgb(178, 98, 78);
    p.trim = rgb(245, 245, 240);
    p.pane = kWallPane;
    p.plinthColour = rgb(110, 100, 95);
    panel(d, p);
    // Mortar courses across the brick, outside the window's opening.
    for (int row = 1; row < 12; ++row) {
        // Rows 1 to 11 give courses from 0.25 to 2.75 m; a course at 0 or 3 m would fall on the
        // seam between storeys.
        const float y = 0.25f * static_cast<float>(row);
        // Courses level with the opening are split in two, each piece running from 0.6 to 1.5 m
        // off centre. Those figures are fixed and don't follow the window's width, so a wider or
        // narrower window needs them changed too.
        if (y > p.sill && y < p.head) {
            for (float side : {-1.0f, 1.0f})
                box({&plain(d), rgb(200, 180, 165)}, {side * 1.05f, y, 0}, {0.9f, 0.02f, p.thickness + 0.01f});
        } else {
            box({&plain(d), rgb(200, 180, 165)}, {0, y, 0}, {3.0f, 0.02f, p.thickness + 0.01f});
        }
    }
    return d;
}

Draft wallOffice() {
    Draft d = piece("wall_office");
    Panel p;
    p.plaster = rgb(150, 165, 180);
    p.trim = rgb(70, 80, 92);
    p.pane = rgb(110, 160, 200, 0.45f);
    p.sill = 0.8f;
    p.head = 2.5f;
    // Leaves 0.3 m of wall at either side of a 3 m bay.
    p.windowWidth = 2.4f;
    // Zero means no band at the foot, so no plinth colour is set.
    p.plinth = 0;
    panel(d, p);
    // The floor band between storeys.
    box({&plain(d), rgb(90, 100, 112)}, {0, 2.9f, 0}, {3.0f, 0.2f, p.thickness + 0.06f});
    return d;
}

// Built without panel(), as the whole bay is glass in a frame. The outer posts end at 1.5 m either
// way, flush with the bay's edges, so posts of neighbouring bays meet.
Draft wallOfficeFront() {
    Draft d = piece("wall_office_front");
    const float t = 0.2f;
    const glm::vec4 frame = rgb(60, 68, 80);
    // The pane runs from 0.15 to 2.85 m, tucking its edges inside the bottom rail and the floor
    // band.
    box({&glass(d), rgb(110, 165, 205, 0.4f)}, {0, 1.5f, 0}, {3.0f, 2.7f, t * 0.4f});
    for (float x : {-1.45f, 0.0f, 1.45f}) box({&plain(d), frame}, {x, 1.5f, 0}, {0.1f, 3.0f, t});
    box({&plain(d), frame}, {0, 0.08f, 0}, {3.0f, 0.16f, t});
    // Same height and colour as the band in wallOffice, so the line carries on where the two meet.
    box({&plain(d), rgb(90, 100, 112)}, {0, 2.9f, 0}, {3.0f, 0.2f, t + 0.06f});
    return d;
}

Draft wallShop() {
    Draft d = piece("wall_shop");
    Panel p;
    p.width = 4;
    p.height = 4;
    p.window = false;
    p.plaster = rgb(236, 228, 210);
    p.plinth = 0.4f;
    p.plinthColour = rgb(120, 120, 125);
    panel(d, p);
    // The centre's colour in a band under the eaves.
    box({&plain(d), rgb(220, 80, 60)}, {0, 3.55f, 0}, {4.0f, 0.5f, p.thickness + 0.04f});
    // Spans 3.2 to 3.3 m and touches the red band's lower edge, so the two can share one depth.
    box({&plain(d), rgb(250, 200, 60)}, {0, 3.25f, 0}, {4.0f, 0.1f, p.thickness + 0.04f});
    return d;
}

Draft wallShopFront() {
    Draft d = piece("wall_shop_front");
    const float t = 0.2f;
    const glm::vec4 frame = rgb(70, 72, 80);
    box({&glass(d), rgb(150, 190, 215, 0.4f)}, {0, 1.6f, 0}, {4.0f, 2.8f, t * 0.4f});
    for (float x : {-1.95f, 0.0f, 1.95f}) box({&plain(d), frame}, {x, 1.6f, 0}, {0.1f, 3.2f, t});
    box({&plain(d), frame}, {0, 0.1f, 0}, {4.0f, 0.2f, t});
    box({&plain(d), frame}, {0, 3.05f, 0}, {4.0f, 0.1f, t});
    box({&plain(d), rgb(220, 80, 60)}, {0, 3.55f, 0}, {4.0f, 0.9f, t + 0.04f});
    // This stripe lies within the red board's height, 3.1 to 4.0 m, so it is 2 cm deeper to show
    // in front of it on both faces.
    box({&plain(d), rgb(250, 200, 60)}, {0, 3.15f, 0}, {4.0f, 0.1f, t + 0.06f});
    return d;
}

Draft fencePicket() {
    Draft d = piece("fence_picket");
    const glm::vec4 white = rgb(245, 242, 232);
    // Seven pickets 0.21 m apart run from -0.63 to 0.63, stopping 7 cm short of the rails' ends.
    for (int i = 0; i < 7; ++i)
        taperedBox({&plain(d), white}, {-0.63f + 0.21f * static_cast<float>(i), 0, 0}, {0.1f, 0.06f}, {0.04f, 0.04f}, 1.0f);
    // The rails are on the +Z side only, so the fence has a front and a back.
    for (float y : {0.3f, 0.75f}) box({&plain(d), white}, {0, y, 0.045f}, {1.5f, 0.08f, 0.03f});
    return d;
}

}  // namespace

std::vector<Draft> buildWalls() {
    std::vector<Draft> all;
    // A panel reaches the result only through this list, and the drafts come out in its order.
    for (Draft (*make)() : {wallOld, wallInnerOld, wallInner, wallHouse, wallCottage, wallOffice, wallOfficeFront, wallShop,
                            wallShopFront, fencePicket})
        all.push_back(make());
    return all;
}

}  // namespace bc::modelgen::buildings
