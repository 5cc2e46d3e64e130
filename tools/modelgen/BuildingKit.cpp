/*
 * Assembles building models from boxes and flat quads, sorted by material into the primitives of a
 * single mesh. A model starts with piece, which sets up the node and mesh that plain, glass and
 * light then reach into; the other functions append geometry through those three, or through a
 * Paint the caller supplies. Nothing is cut or merged: openings are left by placing boxes around
 * them, and details show because they stand slightly proud of what is behind.
 */
#include "BuildingKit.h"

#include <cctype>
#include <cmath>

namespace bc::modelgen::buildings {

Draft piece(const char* name) {
    Draft d;
    d.name = name;
    const int root = d.addNode(name, -1, Vec3(0.0f));
    // Index 0 is the mesh appended just below.
    d.nodes[root].mesh = 0;
    // Room for every material up front: a piece holds references to its
    // primitives while it adds others.
    d.meshes.emplace_back().primitives.reserve(4);
    return d;
}

// All three index meshes[0], so the draft must have come through piece. The reserve there covers
// four primitives; using more names than that could move them and leave held references dangling.
DraftPrimitive& plain(Draft& d) { return d.meshes[0].primitive("plain"); }
DraftPrimitive& glass(Draft& d) { return d.meshes[0].primitive("glass"); }
DraftPrimitive& light(Draft& d) { return d.meshes[0].primitive("light"); }

// With a window, the plaster is four boxes around the opening: below the sill, above the head and
// one at each side. This needs 0 < sill < head < height and windowWidth < width, or box sizes turn
// zero or negative.
void panel(Draft& d, const Panel& p) {
    DraftPrimitive& solid = plain(d);
    const float t = p.thickness, w = p.width, h = p.height;
    if (!p.window) {
        box({&solid, p.plaster}, {0, h * 0.5f, 0}, {w, h, t});
    } else {
        // With the default sizes each side strip is (3 - 1.2) / 2 = 0.9 wide and centred at x
        // 1.05, so it covers 0.6 to 1.5.
        const float side = (w - p.windowWidth) * 0.5f;
        box({&solid, p.plaster}, {0, p.sill * 0.5f, 0}, {w, p.sill, t});
        box({&solid, p.plaster}, {0, (p.head + h) * 0.5f, 0}, {w, h - p.head, t});
        const float mid = (p.sill + p.head) * 0.5f, tall = p.head - p.sill;
        box({&solid, p.plaster}, {(w - side) * 0.5f, mid, 0}, {side, tall, t});
        box({&solid, p.plaster}, {-(w - side) * 0.5f, mid, 0}, {side, tall, t});
        // The frame stands a little proud of both faces; a cross bar splits the pane.
        const float f = 0.07f, proud = t + 0.04f, ww = p.windowWidth;
        // The sill is wider and deeper than the rest of the frame, forming a ledge: on a 0.2 wall
        // it stands out 0.05 per face, against 0.02 for the frame.
        box({&solid, p.trim}, {0, p.sill + f * 0.5f, 0}, {ww + 0.16f, f, proud + 0.06f});
        box({&solid, p.trim}, {0, p.head - f * 0.5f, 0}, {ww, f, proud});
        box({&solid, p.trim}, {ww * 0.5f - f * 0.5f, mid, 0}, {f, tall, proud});
        box({&solid, p.trim}, {-ww * 0.5f + f * 0.5f, mid, 0}, {f, tall, proud});
        box({&solid, p.trim}, {0, mid, 0}, {f * 0.6f, tall, t * 0.5f});
        box({&solid, p.trim}, {0, mid + tall * 0.1f, 0}, {ww, f * 0.6f, t * 0.5f});
        // The pane's edges reach 0.035 into the frame, so no gap shows. It is thinner than the
        // cross bars, which therefore stand out on both sides of it.
        box({&glass(d), p.pane}, {0, mid, 0}, {ww - f, tall - f, t * 0.3f});
    }
    // The extra 0.02 of depth keeps the band's faces from coinciding with the plaster's.
    if (p.plinth > 0) box({&solid, p.plinthColour}, {0, p.plinth * 0.5f, 0}, {w, p.plinth, t + 0.02f});
}

void topFace(const Paint& paint, Vec3 centre, glm::vec2 size) {
    DraftPrimitive& p = *paint.into;
    // The primitive may already hold other shapes, so indices count from its current end.
    const auto base = static_cast<std::uint32_t>(p.positions.size());
    // Bit 0 of i picks the +X side and bit 1 the +Z side; size.y is therefore the extent along Z.
    for (int i = 0; i < 4; ++i) {
        p.positions.push_back(centre + Vec3((i & 1) ? size.x * 0.5f : -size.x * 0.5f, 0, (i & 2) ? size.y * 0.5f : -size.y * 0.5f));
        p.colors.push_back(paint.color);
        p.joints.push_back(static_cast<std::uint8_t>(paint.joint));
    }
    // Both triangles run counter-clockwise seen from above, which makes the face point up.
    p.indices.insert(p.indices.end(), {base, base + 2, base + 3, base, base + 3, base + 1});
}

namespace {

// A slanted band from `a` to `b` (in the wall's XY plane) `width` wide, on
// both faces of a wall `thickness` thick, a hair proud of them.
void band(DraftPrimitive& p, glm::vec4 colour, Vec3 a, Vec3 b, float width, float thickness) {
    // The direction turned a quarter in XY gives the offset to each edge. The points must differ,
    // since a zero length cannot be normalized.
    const Vec3 along = glm::normalize(b - a), side = Vec3(-along.y, along.x, 0) * (width * 0.5f);
    for (float face : {-1.0f, 1.0f}) {
        const Vec3 z(0, 0, face * (thickness * 0.5f + 0.004f));
        const auto base = static_cast<std::uint32_t>(p.positions.size());
        for (Vec3 v : {a - side, a + side, b + side, b - side}) {
            p.positions.push_back(v + z);
            p.colors.push_back(colour);
            p.joints.push_back(0);
        }
        p.indices.insert(p.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
}

}  // namespace

void crack(Draft& d, Vec3 from, glm::vec2 step, int steps, float thickness) {
    const glm::vec4 dark = rgb(60, 48, 40);
    Vec3 at = from;
    for (int i = 0; i < steps; ++i) {
        const Vec3 next = at + Vec3((i % 2 ? -1.0f : 1.0f) * step.x, step.y, 0);
        // Wider where it started, thinning as it runs.
        band(plain(d), dark, at, next, 0.05f - 0.03f * static_cast<float>(i) / static_cast<float>(steps), thickness);
        at = next;
    }
}

namespace {

// 5 x 7 cells per capital, top row first.
const char* glyph(char c) {
    // toupper is undefined for negative values, hence the cast. Characters with no pattern here
    // give null.
    switch (std::toupper(static_cast<unsigned char>(c))) {
        case 'A': return " ### #   ##   #######   ##   ##   #";
        case 'B': return "#### #   ##   ##### #   ##   ##### ";
        case 'E': return "######    #    #### #    #    #####";
        case 'H': return "#   ##   ##   #######   ##   ##   #";
        case 'I': return " ###   #    #    #    #    #   ### ";
        case 'K': return "#   ##  # # #  ##   # #  #  # #   #";
        case 'L': return "#    #    #    #    #    #    #####";
        case 'M': return "#   ### ### # ##   ##   ##   ##   #";
        case 'N': return "#   ###  ## # ##  ###   ##   ##   #";
        case 'O': return " ### #   ##   ##   ##   ##   # ### ";
        case 'P': return "#### #   ##   ##### #    #    #    ";
        case 'R': return "#### #   ##   ##### # #  #  # #   #";
        case 'S': return " ####     #     ###     #    ##### ";
        case 'T': return "#####  #    #    #    #    #    #  ";
        case 'U': return "#   ##   ##   ##   ##   ##   # ### ";
        default: return nullptr;
    }
}

}  // namespace

void letters(Draft& d, std::string_view text, Vec3 centre, float cell, float depth, glm::vec4 colour, bool lit) {
    DraftPrimitive& into = lit ? light(d) : plain(d);
    // Each letter takes five cells plus one of gap, and the last gap is dropped: four letters at
    // cell 0.06 span 4 * 0.36 - 0.06 = 1.38.
    const float advance = cell * 6, width = advance * static_cast<float>(text.size()) - cell;
    // Seen from the front, the reader's left is the model's -X (the side
    // of its right hand): the text runs towards +X.
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char* g = glyph(text[i]);
        // A character without a glyph still uses up its advance, leaving a blank; this is how a
        // space works.
        if (!g) continue;
        const float left = centre.x - width * 0.5f + advance * static_cast<float>(i);
        for (int row = 0; row < 7; ++row)
            for (int col = 0; col < 5; ++col)
                if (g[row * 5 + col] == '#')
                    box({&into, colour},
                        {left + cell * (static_cast<float>(col) + 0.5f), centre.y + cell * (3.0f - static_cast<float>(row)),
                         centre.z + depth * 0.5f},
                        {cell * 1.02f, cell * 1.02f, depth});
    }
}

void windowRow(Draft& d, int axis, float face, float from, float to, float y, int count, glm::vec2 size, glm::vec4 frame,
               glm::vec4 pane) {
    const int along = axis == 0 ? 2 : 0;
    // Windows sit in the middle of equal shares: five between -7 and 7 have a step of 2.8, the
    // first at -5.6. A count of 0 draws nothing.
    const float step = (to - from) / static_cast<float>(count);
    for (int i = 0; i < count; ++i) {
        Vec3 at(0.0f), outer(0.0f), inner(0.0f);
        // Boxes are centred on the wall's plane, so half of the frame's 0.08 depth is sunk into
        // the block.
        at[axis] = face;
        at[along] = from + step * (static_cast<float>(i) + 0.5f);
        at.y = y;
        outer[axis] = 0.08f;
        outer[along] = size.x + 0.14f;
        outer.y = size.y + 0.14f;
        inner = outer;
        inner[axis] = 0.1f;
        inner[along] = size.x;
        inner.y = size.y;
        box({&plain(d), frame}, at, outer);
        // The sign of face tells which way is outward. Moved out 0.01, the pane reaches 0.06 from
        // the wall and the frame 0.04, so the glass lies in front of the solid frame slab.
        box({&glass(d), pane}, at + Vec3(axis == 0 ? (face > 0 ? 0.01f : -0.01f) : 0, 0, axis == 2 ? (face > 0 ? 0.01f : -0.01f) : 0),
            inner);
    }
}

}  // namespace bc::modelgen::buildings
