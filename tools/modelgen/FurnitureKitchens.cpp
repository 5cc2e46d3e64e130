// The kitchens: a run of cupboards with its worktop, sink and tap, hob and
// oven, and a fridge beside it.
#include "FurnitureFamilies.h"
#include "FurnitureKit.h"

namespace bc::modelgen {
// Named, not anonymous: the unity build puts the families in one unit.
namespace kitchens_parts {

using namespace colours;

constexpr float kTop = 0.9f;  // the worktop's height

void sink(Piece& p, float x) {
    p.box(steel(), {x, kTop - 0.004f, 0.02f}, {0.6f, 0.012f, 0.44f});
    p.box(darkSteel(), {x, kTop + 0.003f, 0.03f}, {0.48f, 0.004f, 0.32f});
    p.prism(steel(), {x, kTop + 0.1f, -0.2f}, 0.02f, 0.2f, 1, 8);
    p.box(steel(), {x, kTop + 0.19f, -0.13f}, {0.03f, 0.03f, 0.16f});
    p.box(steel(), {x + 0.06f, kTop + 0.03f, -0.2f}, {0.04f, 0.05f, 0.04f});
}

void hob(Piece& p, float x) {
    p.box(black(), {x, kTop + 0.005f, 0.0f}, {0.6f, 0.01f, 0.5f});
    for (float dx : {-0.14f, 0.14f})
        for (float dz : {-0.11f, 0.11f}) p.prism(darkSteel(), {x + dx, kTop + 0.012f, dz}, dx < 0 ? 0.09f : 0.07f, 0.006f, 1, 12);
    p.box(black(), {x, kTop * 0.5f - 0.02f, 0.291f}, {0.56f, 0.56f, 0.02f});
    p.glassBox({x, kTop * 0.5f - 0.04f, 0.302f}, {0.4f, 0.3f, 0.004f}, rgb(60, 40, 30, 0.8f));
    p.box(steel(), {x, kTop - 0.2f, 0.31f}, {0.44f, 0.025f, 0.03f});
    for (int k = 0; k < 4; ++k) p.box(steel(), {x - 0.18f + 0.12f * k, kTop - 0.1f, 0.305f}, {0.04f, 0.04f, 0.02f});
}

// `length` of cupboards 0.6 deep, the front at +Z.
Piece counter(const char* name, float length) {
    Piece p(name);
    p.box(darkSteel(), {0, 0.04f, -0.03f}, {length - 0.04f, 0.08f, 0.52f});
    p.box(white(), {0, 0.47f, -0.01f}, {length, 0.78f, 0.56f});
    p.box(rgb(150, 110, 80), {0, kTop - 0.02f, 0}, {length, 0.04f, 0.6f});
    const int doors = static_cast<int>(length / 0.6f);
    const float each = length / static_cast<float>(doors);
    for (int d = 0; d < doors; ++d) {
        const float x = -length * 0.5f + each * (d + 0.5f);
        if (d == doors - 2) continue;  // the oven's place
        p.box(rgb(150, 200, 190), {x, 0.47f, 0.275f}, {each - 0.03f, 0.7f, 0.02f});
        p.box(steel(), {x, 0.76f, 0.29f}, {0.16f, 0.02f, 0.02f});
    }
    sink(p, -length * 0.5f + each * 1.5f);
    hob(p, -length * 0.5f + each * (doors - 1.5f));
    // A kettle and a chopping board, so it reads as a kitchen in use.
    p.prism(rgb(220, 80, 60), {-length * 0.5f + 0.25f, kTop + 0.09f, -0.1f}, 0.08f, 0.18f, 1, 10);
    p.box(black(), {-length * 0.5f + 0.25f, kTop + 0.2f, -0.1f}, {0.04f, 0.04f, 0.12f});
    p.box(pine(), {0.05f, kTop + 0.01f, 0.02f}, {0.36f, 0.02f, 0.26f});
    return p;
}

Piece fridge() {
    Piece p("fridge");
    p.box(white(), {0, 0.9f, 0}, {0.7f, 1.8f, 0.66f});
    p.box(steel(), {0, 1.18f, 0.335f}, {0.68f, 0.02f, 0.01f});
    for (float y : {0.95f, 1.4f}) p.box(steel(), {-0.28f, y, 0.35f}, {0.03f, 0.3f, 0.03f});
    p.box(rgb(240, 200, 60), {0.12f, 0.7f, 0.335f}, {0.08f, 0.08f, 0.01f});
    p.box(rgb(90, 160, 220), {0.2f, 1.45f, 0.335f}, {0.06f, 0.1f, 0.01f});
    p.box(darkSteel(), {0, 0.04f, 0.3f}, {0.6f, 0.06f, 0.04f});
    return p;
}

}  // namespace kitchens_parts

void addKitchens(std::vector<Draft>& out) {
    using namespace kitchens_parts;
    addFacing(out, counter("kitchen_counter", 3.0f), {Facing::South, Facing::West});
    addFacing(out, fridge(), {Facing::South, Facing::West});
}

}  // namespace bc::modelgen
