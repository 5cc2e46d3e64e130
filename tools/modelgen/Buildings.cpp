#include "Buildings.h"

#include <cmath>

#include "Shapes.h"

namespace bc::modelgen {
namespace {

// One unskinned node holding one mesh: every building piece is rigid.
Draft piece(const char* name) {
    Draft d;
    d.name = name;
    const int root = d.addNode(name, -1, Vec3(0.0f));
    d.nodes[root].mesh = 0;
    // Room for every material up front: a piece holds references to its
    // primitives while it adds others.
    d.meshes.emplace_back().primitives.reserve(4);
    return d;
}

DraftPrimitive& plain(Draft& d) { return d.meshes[0].primitive("plain"); }
DraftPrimitive& glass(Draft& d) { return d.meshes[0].primitive("glass"); }

// A wall panel: `width` along X, `height` up, `thickness` along Z,
// standing on y 0, centred in X and Z.
struct Panel {
    float width = 3, height = 3, thickness = 0.2f;
    glm::vec4 plaster, trim, pane;
    bool window = true;
    float sill = 0.9f, head = 2.2f, windowWidth = 1.2f;
    float plinth = 0.25f;  // a darker band at the foot
    glm::vec4 plinthColour;
};

void panel(Draft& d, const Panel& p) {
    DraftPrimitive& solid = plain(d);
    const float t = p.thickness, w = p.width, h = p.height;
    if (!p.window) {
        box({&solid, p.plaster}, {0, h * 0.5f, 0}, {w, h, t});
    } else {
        const float side = (w - p.windowWidth) * 0.5f;
        box({&solid, p.plaster}, {0, p.sill * 0.5f, 0}, {w, p.sill, t});
        box({&solid, p.plaster}, {0, (p.head + h) * 0.5f, 0}, {w, h - p.head, t});
        const float mid = (p.sill + p.head) * 0.5f, tall = p.head - p.sill;
        box({&solid, p.plaster}, {(w - side) * 0.5f, mid, 0}, {side, tall, t});
        box({&solid, p.plaster}, {-(w - side) * 0.5f, mid, 0}, {side, tall, t});
        // The frame stands a little proud of both faces; a cross bar splits the pane.
        const float f = 0.07f, proud = t + 0.04f, ww = p.windowWidth;
        box({&solid, p.trim}, {0, p.sill + f * 0.5f, 0}, {ww + 0.16f, f, proud + 0.06f});
        box({&solid, p.trim}, {0, p.head - f * 0.5f, 0}, {ww, f, proud});
        box({&solid, p.trim}, {ww * 0.5f - f * 0.5f, mid, 0}, {f, tall, proud});
        box({&solid, p.trim}, {-ww * 0.5f + f * 0.5f, mid, 0}, {f, tall, proud});
        box({&solid, p.trim}, {0, mid, 0}, {f * 0.6f, tall, t * 0.5f});
        box({&solid, p.trim}, {0, mid + tall * 0.1f, 0}, {ww, f * 0.6f, t * 0.5f});
        box({&glass(d), p.pane}, {0, mid, 0}, {ww - f, tall - f, t * 0.3f});
    }
    if (p.plinth > 0) box({&solid, p.plinthColour}, {0, p.plinth * 0.5f, 0}, {w, p.plinth, t + 0.02f});
}

// Dark zig-zag cracks standing a hair proud of both faces, from `from`
// in steps of `step` (x and y per step, the x sign alternating).
void crack(Draft& d, Vec3 from, glm::vec2 step, int steps, float thickness) {
    const glm::vec4 dark = rgb(60, 48, 40);
    Vec3 at = from;
    for (int i = 0; i < steps; ++i) {
        const Vec3 next = at + Vec3((i % 2 ? -1.0f : 1.0f) * step.x, step.y, 0);
        const Vec3 mid = (at + next) * 0.5f;
        box({&plain(d), dark}, mid, {std::abs(next.x - at.x) + 0.05f, std::abs(next.y - at.y) + 0.05f, thickness + 0.02f});
        at = next;
    }
}

Draft wallOld() {
    Draft d = piece("wall_old");
    Panel p;
    p.plaster = rgb(222, 205, 170);
    p.trim = rgb(120, 84, 52);
    p.pane = rgb(120, 150, 170, 0.55f);
    p.plinthColour = rgb(150, 130, 110);
    panel(d, p);
    // Stains under the sill and the cracks that run from the window's corners.
    box({&plain(d), rgb(190, 170, 135)}, {0.9f, 0.55f, 0}, {0.5f, 0.4f, p.thickness + 0.01f});
    crack(d, {0.6f, 2.2f, 0}, {0.18f, 0.2f}, 4, p.thickness);
    crack(d, {-0.6f, 0.3f, 0}, {0.15f, 0.16f}, 4, p.thickness);
    return d;
}

}  // namespace

std::vector<Draft> buildBuildings() {
    std::vector<Draft> all;
    all.push_back(wallOld());
    return all;
}

}  // namespace bc::modelgen
