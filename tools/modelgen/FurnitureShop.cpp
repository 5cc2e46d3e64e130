// The shopping centre's fittings: trolleys and their bay, the aisle's
// shelves full of goods, the groceries and a checkout with its till.
#include "FurnitureFamilies.h"
#include "FurnitureKit.h"

namespace bc::modelgen {
// Named, not anonymous: the unity build puts the families in one unit.
namespace shop_parts {

using namespace colours;

// The goods' colours and shapes come from a fixed sequence, so every
// shelf is full and no two rows look alike.
glm::vec4 goodsColour(int k) {
    static const glm::vec4 colours[] = {rgb(220, 60, 50), rgb(250, 200, 60), rgb(70, 130, 210), rgb(90, 180, 90),
                                        rgb(240, 240, 235), rgb(240, 140, 50), rgb(160, 90, 170), rgb(120, 80, 50)};
    return colours[(k * 5 + k / 3) % 8];
}

// A row of packets, tins and bottles from x0 to x1 standing on y, its
// front at z.
void goodsRow(Piece& p, float x0, float x1, float y, float z, float depth, float tallest, int seed) {
    float x = x0;
    for (int k = seed; x < x1 - 0.06f; ++k) {
        const int kind = (k * 7 + 3) % 3;
        const float w = kind == 0 ? 0.16f : kind == 1 ? 0.09f : 0.07f;
        const float h = tallest * (kind == 0 ? 0.95f : kind == 1 ? 0.55f : 0.85f);
        if (x + w > x1) break;
        if (kind == 2) {
            p.prism(goodsColour(k), {x + w * 0.5f, y + h * 0.4f, z - depth * 0.5f}, w * 0.5f, h * 0.8f, 1, 6);
            p.prism(goodsColour(k + 3), {x + w * 0.5f, y + h * 0.9f, z - depth * 0.5f}, w * 0.2f, h * 0.2f, 1, 6);
        } else {
            p.box(goodsColour(k), {x + w * 0.5f, y + h * 0.5f, z - depth * 0.5f}, {w - 0.01f, h, depth});
            p.box(white(), {x + w * 0.5f, y + h * 0.6f, z + 0.001f}, {w * 0.6f, h * 0.25f, 0.002f});
        }
        x += w + 0.015f;
    }
}

// A trolley's parts, its nose at the front (+Z), moved `z` along.
void trolleyParts(Piece& p, float z) {
    const glm::vec4 wire = steel();
    // The basket: rims and bars, narrower at the bottom.
    for (float y : {0.45f, 0.85f}) {
        const float half = y > 0.5f ? 0.28f : 0.24f;
        for (float sx : {-1.0f, 1.0f}) p.box(wire, {sx * half, y, z + 0.05f}, {0.02f, 0.02f, 0.8f});
        for (float sz : {-1.0f, 1.0f}) p.box(wire, {0, y, z + 0.05f + sz * 0.39f}, {half * 2, 0.02f, 0.02f});
    }
    for (int k = 0; k < 6; ++k)
        for (float sx : {-1.0f, 1.0f}) p.box(wire, {sx * 0.26f, 0.65f, z - 0.33f + 0.15f * k}, {0.015f, 0.4f, 0.015f});
    for (int k = 0; k < 4; ++k) p.box(wire, {-0.18f + 0.12f * k, 0.65f, z + 0.44f}, {0.015f, 0.4f, 0.015f});
    p.box(wire, {0, 0.45f, z + 0.05f}, {0.48f, 0.01f, 0.78f});
    p.box(rgb(30, 110, 200), {0, 0.6f, z + 0.45f}, {0.2f, 0.12f, 0.01f});
    // The chassis, its castors and the handle.
    for (float sx : {-1.0f, 1.0f}) {
        p.box(darkSteel(), {sx * 0.22f, 0.08f, z + 0.02f}, {0.03f, 0.03f, 0.86f});
        p.box(darkSteel(), {sx * 0.22f, 0.27f, z - 0.36f}, {0.03f, 0.4f, 0.03f});
        for (float dz : {-0.38f, 0.4f}) p.prism(black(), {sx * 0.22f, 0.045f, z + dz}, 0.045f, 0.03f, 0, 8);
        p.box(wire, {sx * 0.26f, 0.87f, z - 0.39f}, {0.02f, 0.05f, 0.06f});
    }
    p.box(rgb(220, 40, 40), {0, 0.885f, z - 0.43f}, {0.56f, 0.03f, 0.03f});
}

Piece trolley() {
    Piece p("trolley");
    trolleyParts(p, 0);
    return p;
}

// The trolley bay: a low rail and trolleys nested one into the next.
Piece trolleyBay() {
    Piece p("trolley_bay");
    for (float sx : {-1.0f, 1.0f}) {
        p.box(darkSteel(), {sx * 0.58f, 0.5f, 0}, {0.04f, 0.04f, 2.4f});
        for (float z : {-1.15f, 0.0f, 1.15f}) p.box(darkSteel(), {sx * 0.58f, 0.25f, z}, {0.04f, 0.5f, 0.04f});
    }
    p.box(rgb(30, 110, 200), {0.58f, 0.8f, 1.15f}, {0.04f, 0.4f, 0.04f});
    p.box(rgb(30, 110, 200), {0.58f, 0.95f, 1.0f}, {0.03f, 0.1f, 0.3f});
    for (float z : {-0.6f, -0.3f, 0.0f, 0.3f, 0.6f}) trolleyParts(p, z);
    return p;
}

// The aisle's shelves: a gondola 8 m long, goods on both faces.
Piece shopShelves() {
    Piece p("shop_shelves");
    const float length = 8.0f, depth = 0.8f;
    p.box(darkSteel(), {0, 0.06f, 0}, {length, 0.12f, depth});
    p.box(rgb(220, 224, 230), {0, 1.0f, 0}, {length, 2.0f, 0.06f});
    for (float sx : {-1.0f, 1.0f}) p.box(rgb(200, 204, 210), {sx * (length * 0.5f - 0.03f), 1.0f, 0}, {0.06f, 2.0f, depth});
    const float levels[] = {0.12f, 0.56f, 1.0f, 1.44f};
    for (float sz : {-1.0f, 1.0f})
        for (int l = 0; l < 4; ++l) {
            const float y = levels[l];
            p.box(rgb(235, 238, 242), {0, y + 0.015f, sz * depth * 0.25f}, {length - 0.1f, 0.03f, depth * 0.47f});
            p.box(l % 2 ? rgb(250, 210, 60) : rgb(230, 70, 60), {0, y + 0.01f, sz * (depth * 0.5f - 0.005f)},
                  {length - 0.1f, 0.04f, 0.01f});
            // A row's labels face +z; on the back face they stay hidden.
            goodsRow(p, -length * 0.5f + 0.1f, length * 0.5f - 0.1f, y + 0.03f, sz * (depth * 0.5f - 0.03f) + (sz < 0 ? 0.3f : 0.0f),
                     0.3f, 0.38f, l * 11 + (sz > 0 ? 0 : 5));
        }
    p.box(rgb(30, 110, 200), {0, 1.97f, 0}, {length, 0.06f, depth});
    return p;
}

Piece groceriesRow() {
    Piece p("groceries");
    p.box(rgb(235, 238, 242), {0, 0.01f, 0}, {2.0f, 0.02f, 0.4f});
    goodsRow(p, -0.98f, 0.98f, 0.02f, 0.18f, 0.34f, 0.38f, 3);
    return p;
}

// What the family buys, heaped in the trolley's basket.
Piece goodsInTrolley() {
    Piece p("trolley_goods");
    p.box(rgb(250, 200, 60), {-0.12f, 0.13f, 0.15f}, {0.2f, 0.26f, 0.08f});
    p.box(white(), {0.1f, 0.11f, 0.2f}, {0.1f, 0.22f, 0.1f});
    p.box(rgb(70, 130, 210), {0.1f, 0.2f, 0.2f}, {0.1f, 0.04f, 0.1f});
    p.tapered(rgb(200, 150, 80), {0.05f, 0, -0.15f}, {0.3f, 0.14f}, {0.26f, 0.1f}, 0.12f);
    p.prism(rgb(90, 180, 90), {-0.15f, 0.12f, -0.2f}, 0.04f, 0.24f, 1, 6);
    for (int k = 0; k < 4; ++k) p.ball(k % 2 ? rgb(220, 50, 40) : rgb(240, 140, 40), {-0.1f + 0.07f * k, 0.05f, 0.0f}, {0.04f, 0.04f, 0.04f});
    p.box(rgb(160, 90, 170), {0.14f, 0.06f, -0.25f}, {0.16f, 0.12f, 0.18f});
    return p;
}

// The checkout: the belt on the customer's side (+Z), the till at its end.
Piece checkout() {
    Piece p("checkout");
    const float length = 3.0f;
    p.box(rgb(200, 205, 212), {0, 0.42f, 0}, {length, 0.84f, 1.0f});
    p.box(rgb(30, 110, 200), {0, 0.5f, 0.502f}, {length, 0.12f, 0.004f});
    p.box(black(), {-0.3f, 0.855f, 0.2f}, {2.2f, 0.03f, 0.5f});
    for (int k = 0; k < 4; ++k) p.box(goodsColour(k + 2), {-1.0f + 0.35f * k, 0.93f, 0.2f}, {0.14f, 0.12f, 0.1f});
    p.box(rgb(230, 232, 236), {1.1f, 0.85f, 0}, {0.8f, 0.02f, 1.0f});
    // The till: its drawer, keys and a screen towards the customer.
    p.box(darkSteel(), {1.1f, 0.91f, -0.2f}, {0.4f, 0.1f, 0.36f});
    p.box(black(), {1.1f, 0.975f, -0.25f}, {0.34f, 0.03f, 0.2f});
    for (int k = 0; k < 3; ++k) p.box(white(), {1.0f + 0.1f * k, 0.995f, -0.25f}, {0.06f, 0.01f, 0.14f});
    p.box(darkSteel(), {1.1f, 1.05f, -0.05f}, {0.04f, 0.18f, 0.04f});
    p.box(black(), {1.1f, 1.17f, -0.04f}, {0.3f, 0.2f, 0.04f});
    p.lightBox({1.1f, 1.17f, -0.018f}, {0.26f, 0.16f, 0.004f}, rgb(120, 220, 140));
    p.box(black(), {0.7f, 0.9f, 0.35f}, {0.1f, 0.06f, 0.16f});
    return p;
}

}  // namespace shop_parts

void addShopFittings(std::vector<Draft>& out) {
    using namespace shop_parts;
    addFacing(out, trolley());
    addFacing(out, trolleyBay());
    addFacing(out, shopShelves());
    addFacing(out, groceriesRow());
    addFacing(out, goodsInTrolley());
    addFacing(out, checkout(), {Facing::East});
}

}  // namespace bc::modelgen
