// The errands' small things: the tea, the phones, the cards, cash, the
// wallet and the key, papers, the family photo, the hammer and its
// toolbox, the moving boxes and the luggage, the children's ball, the
// rent advert and the for-rent sign.
#include "FurnitureFamilies.h"
#include "FurnitureKit.h"

namespace bc::modelgen {
// Named, not anonymous: the unity build puts the families in one unit.
namespace props_parts {

using namespace colours;

// A tea cup with its handle, tea inside.
Piece teacup() {
    Piece p("teacup");
    // The base is given by its underside, so the cup stands on the floor and widens from 0.05 to
    // 0.07 at the rim.
    p.tapered(white(), {0, 0, 0}, {0.05f, 0.05f}, {0.07f, 0.07f}, 0.09f);
    p.box(rgb(150, 90, 50), {0, 0.085f, 0}, {0.06f, 0.006f, 0.06f});
    // The handle begins at x 0.034, just within the rim's half width of 0.035, so it joins the cup
    // without a gap.
    p.box(white(), {0.04f, 0.05f, 0}, {0.012f, 0.05f, 0.012f});
    p.box(rgb(80, 130, 200), {0, 0.06f, 0.0355f}, {0.05f, 0.012f, 0.002f});
    return p;
}

// The tray with the teapot and two cups.
Piece teaTray() {
    Piece p("tea_tray");
    p.box(oak(), {0, 0.01f, 0}, {0.45f, 0.02f, 0.32f});
    for (float sz : {-1.0f, 1.0f}) p.box(darkWood(), {0, 0.03f, sz * 0.15f}, {0.45f, 0.04f, 0.02f});
    for (float sx : {-1.0f, 1.0f}) p.box(darkWood(), {sx * 0.215f, 0.03f, 0}, {0.02f, 0.04f, 0.32f});
    // Centred at 0.09 with a radius of 0.07 upwards, the pot's belly just touches the tray's top
    // at 0.02.
    p.ball(white(), {-0.08f, 0.09f, 0}, {0.08f, 0.07f, 0.08f}, 4, 10);
    p.box(white(), {-0.08f, 0.165f, 0}, {0.04f, 0.03f, 0.04f});
    p.box(white(), {0.02f, 0.1f, 0}, {0.08f, 0.025f, 0.025f});
    p.box(rgb(80, 130, 200), {-0.08f, 0.09f, 0.075f}, {0.06f, 0.03f, 0.01f});
    for (float z : {-0.07f, 0.07f}) {
        // The saucer fills 0.02 to 0.03, from the tray's top to the cup's base; a thicker one
        // needs the cup raised with it.
        p.prism(white(), {0.13f, 0.025f, z}, 0.05f, 0.01f, 1, 10);
        p.tapered(white(), {0.13f, 0.03f, z}, {0.05f, 0.05f}, {0.065f, 0.065f}, 0.06f);
        p.box(rgb(150, 90, 50), {0.13f, 0.086f, z}, {0.055f, 0.005f, 0.055f});
    }
    return p;
}

// A mobile phone held upright, its screen to the front.
Piece mobile() {
    Piece p("mobile_phone");
    p.box(black(), {0, 0.07f, 0}, {0.07f, 0.14f, 0.01f});
    // The case's front is at 0.005 and the screen reaches 0.0057, the button below 0.00605. Each
    // layer stands a little proud of the last, as faces in one plane would flicker.
    p.lightBox({0, 0.072f, 0.0052f}, {0.06f, 0.12f, 0.001f}, rgb(120, 190, 240));
    p.box(rgb(90, 200, 120), {0, 0.03f, 0.0058f}, {0.02f, 0.01f, 0.0005f});
    return p;
}

// The same phone lying on its back.
Piece mobileLying() {
    // Built flat rather than through finishLying, which tips a piece sideways and would leave the
    // screen still looking to the front.
    Piece p("mobile_phone_lying");
    p.box(black(), {0, 0.005f, 0}, {0.07f, 0.01f, 0.14f});
    p.lightBox({0, 0.0105f, 0.002f}, {0.06f, 0.001f, 0.12f}, rgb(120, 190, 240));
    return p;
}

// Everything but the thickness of the print scales with `size`. The band covers the depth from
// -0.4 to -0.2 and the mark from -0.025 to 0.225, so the two never overlap though they lie at the
// same height.
Piece card(const char* name, Vec3 size, glm::vec4 face, glm::vec4 band, glm::vec4 mark) {
    Piece p(name);
    p.box(face, {0, size.y * 0.5f, 0}, size);
    p.box(band, {0, size.y + 0.0005f, -size.z * 0.3f}, {size.x, 0.001f, size.z * 0.2f});
    p.box(mark, {-size.x * 0.3f, size.y + 0.0005f, size.z * 0.1f}, {size.x * 0.15f, 0.001f, size.z * 0.25f});
    return p;
}

Piece wallet() {
    Piece p("wallet");
    p.box(rgb(110, 60, 35), {0, 0.01f, 0}, {0.1f, 0.02f, 0.08f});
    // A card tucked inside: it lies within the leather's height, and only its front edge, at 0.041
    // against the wallet's 0.04, peeks out.
    p.box(rgb(70, 110, 200), {0.01f, 0.012f, 0.035f}, {0.07f, 0.014f, 0.012f});
    p.box(rgb(140, 80, 45), {0, 0.0205f, -0.01f}, {0.1f, 0.001f, 0.005f});
    return p;
}

Piece cash() {
    Piece p("cash");
    // Each bundle is 0.01 thick and starts where the one below ends, shifted 0.004 sideways so the
    // edges show.
    for (int k = 0; k < 3; ++k)
        p.box(k % 2 ? rgb(120, 180, 120) : rgb(150, 200, 140), {0.004f * k, 0.005f + 0.01f * k, 0}, {0.15f, 0.01f, 0.07f});
    // The band is 0.072 deep round notes of 0.07, so it shows 1 mm on each long edge, and it tops
    // the stack's 0.03 at 0.0325.
    p.box(rgb(200, 60, 60), {0, 0.016f, 0}, {0.02f, 0.033f, 0.072f});
    return p;
}

Piece key() {
    Piece p("key");
    p.box(rgb(230, 190, 70), {-0.025f, 0.01f, 0}, {0.03f, 0.02f, 0.03f});
    // No hole is cut: a dark box slightly taller than the key's head shows through its surface and
    // reads as one.
    p.box(rgb(60, 60, 60), {-0.025f, 0.01f, 0}, {0.012f, 0.021f, 0.012f});
    p.box(rgb(230, 190, 70), {0.015f, 0.01f, 0}, {0.05f, 0.006f, 0.008f});
    for (float x : {0.02f, 0.032f}) p.box(rgb(230, 190, 70), {x, 0.01f, 0.007f}, {0.006f, 0.006f, 0.008f});
    return p;
}

// A sheet of paper with lines written on it, and a pen when `pen`.
Piece paper(const char* name, Vec3 size, glm::vec4 sheet, bool pen) {
    Piece p(name);
    p.box(sheet, {0, 0.003f, 0}, {size.x, 0.006f, size.z});
    // The lines run from 0.35 of the depth at the front to -0.25 at the back; on a sheet 0.3 deep
    // that is 0.105 to -0.075.
    for (int line = 0; line < 6; ++line)
        p.box(rgb(90, 100, 140), {-size.x * 0.05f, 0.0065f, size.z * (0.35f - 0.12f * line)}, {size.x * 0.7f, 0.001f, 0.006f});
    if (pen) {
        // Lying along z, the pen rests on the sheet's top at 0.006. The lines end at 0.3 of the
        // width, so at 0.4 it lies clear of them.
        p.prism(rgb(40, 80, 180), {size.x * 0.4f, 0.012f, 0}, 0.006f, size.z * 0.6f, 2, 6);
    }
    return p;
}

// The family photo in its frame: the four of them under a blue sky.
Piece photo() {
    Piece p("family_photo");
    p.box(darkWood(), {0, 0.15f, 0}, {0.4f, 0.3f, 0.02f});
    p.box(rgb(150, 200, 240), {0, 0.17f, 0.011f}, {0.34f, 0.2f, 0.002f});
    p.box(rgb(110, 180, 90), {0, 0.06f, 0.011f}, {0.34f, 0.04f, 0.002f});
    const glm::vec4 clothes[] = {rgb(220, 90, 130), rgb(60, 100, 200), rgb(250, 190, 50), rgb(80, 170, 110)};
    const float heights[] = {0.13f, 0.15f, 0.08f, 0.07f};
    const float xs[] = {-0.1f, -0.03f, 0.05f, 0.11f};
    // The three arrays go together by index, one entry a person. Each body starts at 0.08, the top
    // of the grass, and takes 0.7 of the height: for 0.15 it ends at 0.185, with the head centred
    // at 0.2075. The heads are all one size.
    for (int k = 0; k < 4; ++k) {
        p.box(clothes[k], {xs[k], 0.08f + heights[k] * 0.35f, 0.013f}, {0.04f, heights[k] * 0.7f, 0.002f});
        p.box(rgb(240, 200, 170), {xs[k], 0.08f + heights[k] * 0.85f, 0.013f}, {0.03f, 0.03f, 0.002f});
    }
    // The strut behind touches the frame's back at -0.01 and reaches down to the floor.
    p.box(darkWood(), {0, 0.1f, -0.015f}, {0.06f, 0.2f, 0.01f});
    return p;
}

Piece hammer() {
    Piece p("hammer");
    p.box(oak(), {-0.03f, 0.025f, 0}, {0.24f, 0.03f, 0.03f});
    p.box(rgb(200, 50, 40), {-0.1f, 0.025f, 0}, {0.1f, 0.034f, 0.034f});
    // The head is the part that touches the floor, from 0 to 0.05; the handle lies at its mid
    // height.
    p.box(darkSteel(), {0.12f, 0.025f, 0}, {0.05f, 0.05f, 0.08f});
    return p;
}

Piece toolbox() {
    Piece p("toolbox");
    p.box(rgb(210, 50, 40), {0, 0.11f, 0}, {0.6f, 0.22f, 0.3f});
    p.box(rgb(180, 40, 35), {0, 0.24f, 0}, {0.6f, 0.04f, 0.3f});
    p.box(steel(), {0, 0.17f, 0.152f}, {0.08f, 0.04f, 0.01f});
    for (float sx : {-1.0f, 1.0f}) p.box(darkSteel(), {sx * 0.12f, 0.275f, 0}, {0.03f, 0.03f, 0.03f});
    // The bar is 0.27 long so that its ends come flush with the outer sides of the two lugs, at
    // 0.12 + 0.015.
    p.box(darkSteel(), {0, 0.29f, 0}, {0.27f, 0.02f, 0.03f});
    return p;
}

// A cardboard box taped shut, `size` big.
Piece packedBox(const char* name, Vec3 size) {
    Piece p(name);
    p.box(cardboard(), {0, size.y * 0.5f, 0}, size);
    p.box(tape(), {0, size.y + 0.002f, 0}, {0.06f, 0.004f, size.z + 0.004f});
    // The tape folds over the edge: these strips hang from the top of the box 0.12 down its front
    // and back.
    for (float sz : {-1.0f, 1.0f}) p.box(tape(), {0, size.y - 0.06f, sz * (size.z * 0.5f + 0.002f)}, {0.06f, 0.12f, 0.004f});
    // On the 0.4 high box the label ends at 0.26, below the tape's end at 0.28; a much lower box
    // would bring them together.
    p.box(white(), {size.x * 0.22f, size.y * 0.55f, size.z * 0.5f + 0.003f}, {size.x * 0.3f, size.y * 0.2f, 0.004f});
    p.box(rgb(40, 40, 40), {size.x * 0.22f, size.y * 0.55f, size.z * 0.5f + 0.005f}, {size.x * 0.2f, 0.02f, 0.002f});
    // "This way up" arrows.
    p.box(rgb(60, 60, 60), {-size.x * 0.25f, size.y * 0.6f, size.z * 0.5f + 0.003f}, {0.02f, size.y * 0.25f, 0.004f});
    return p;
}

// The same box opened and emptied: walls, its flaps standing up.
Piece openBox(const char* name, Vec3 size) {
    Piece p(name);
    // The walls take 0.72 of the height and the flaps the rest: for 0.4 they end at 0.288 and the
    // flaps at 0.4, so the open box stands as high as the packed one.
    const float wall = size.y * 0.72f, t = 0.015f;
    p.box(cardboard() * 0.7f, {0, 0.01f, 0}, {size.x, 0.02f, size.z});
    for (float s : {-1.0f, 1.0f}) {
        // Half the wall's thickness is taken off so the outer face stays at the packed box's size.
        p.box(cardboard(), {s * (size.x - t) * 0.5f, wall * 0.5f, 0}, {t, wall, size.z});
        p.box(cardboard(), {0, wall * 0.5f, s * (size.z - t) * 0.5f}, {size.x, wall, t});
        p.box(tape(), {s * (size.x * 0.5f + 0.01f), wall + (size.y - wall) * 0.5f, 0}, {0.012f, size.y - wall, size.z * 0.9f});
        p.box(tape(), {0, wall + (size.y - wall) * 0.5f, s * (size.z * 0.5f + 0.01f)}, {size.x * 0.9f, size.y - wall, 0.012f});
    }
    // A dark block fills the inside from the floor board to 0.02 below the rim, so the box is not
    // really hollow; anything put into it would be hidden.
    p.box(cardboard() * 0.55f, {0, wall * 0.5f, 0}, {size.x - 2 * t, wall - 0.04f, size.z - 2 * t});
    return p;
}

Piece boxStack() {
    Piece p("box_stack");
    p.box(cardboard(), {0, 0.25f, 0}, {0.6f, 0.5f, 0.6f});
    p.box(cardboard() * 0.9f, {0.02f, 0.71f, -0.02f}, {0.54f, 0.42f, 0.54f});
    p.box(cardboard(), {-0.03f, 1.06f, 0.02f}, {0.46f, 0.28f, 0.44f});
    // These heights repeat the tops of the three boxes, 0.5, 0.92 and 1.2, and must change along
    // with them.
    for (float y : {0.5f, 0.92f, 1.2f}) p.box(tape(), {0, y + 0.002f, 0}, {0.06f, 0.004f, 0.44f});
    p.box(white(), {0.1f, 0.3f, 0.302f}, {0.2f, 0.1f, 0.004f});
    return p;
}

Piece suitcase(const char* name, glm::vec4 shell) {
    Piece p(name);
    p.box(shell, {0, 0.36f, 0}, {0.45f, 0.64f, 0.25f});
    // The seam is 5 mm larger than the shell in width and depth, so it shows as a thin ridge all
    // round.
    p.box(shell * 0.8f, {0, 0.36f, 0}, {0.455f, 0.02f, 0.255f});
    p.box(black(), {0, 0.72f, 0}, {0.16f, 0.03f, 0.04f});
    for (float sx : {-1.0f, 1.0f}) p.box(black(), {sx * 0.17f, 0.025f, -0.08f}, {0.05f, 0.05f, 0.05f});
    return p;
}

// Open on the floor: the lid back, folded clothes inside.
Piece openSuitcase() {
    Piece p("suitcase_open");
    p.box(rgb(60, 120, 170), {0, 0.06f, 0}, {0.45f, 0.12f, 0.64f});
    // The lid lies flat behind the case and overlaps its back edge by 0.01, so no gap shows at the
    // hinge.
    p.box(rgb(60, 120, 170) * 0.8f, {0, 0.015f, -0.56f}, {0.45f, 0.03f, 0.5f});
    const glm::vec4 clothes[] = {rgb(230, 230, 220), rgb(200, 80, 80), rgb(240, 200, 70)};
    for (int k = 0; k < 3; ++k) p.box(clothes[k], {(k - 1) * 0.13f, 0.12f + 0.015f * k, 0.05f}, {0.12f, 0.04f, 0.4f});
    return p;
}

// The boxes and a suitcase strapped onto the family car's roof rack.
Piece roofRackLoad() {
    Piece p("roof_rack_load");
    for (float z : {-0.8f, 0.8f}) p.box(black(), {0, 0.03f, z}, {1.4f, 0.06f, 0.06f});
    // The bars end at 0.06, and both boxes and the case start there: here 0.27 less half of 0.42.
    p.box(cardboard(), {-0.35f, 0.27f, -0.45f}, {0.6f, 0.42f, 0.9f});
    p.box(cardboard() * 0.9f, {0.36f, 0.25f, -0.5f}, {0.58f, 0.38f, 0.8f});
    p.box(rgb(170, 60, 60), {0, 0.2f, 0.55f}, {1.2f, 0.28f, 0.8f});
    p.box(black(), {0, 0.35f, 0.55f}, {0.2f, 0.03f, 0.05f});
    // The straps are solid slabs passing through the load, not loops. At 0.5 high they clear the
    // tallest box, 0.48, by 2 cm; a taller load would swallow them.
    for (float z : {-0.45f, 0.55f}) p.box(rgb(240, 180, 40), {0, 0.25f, z}, {1.42f, 0.5f, 0.05f});
    return p;
}

// Flattened boxes leaning on a wall, `1.5` wide.
Piece flatBoxes() {
    Piece p("flat_boxes");
    // Each sheet is 0.04 lower than the last and its centre 0.02 lower, so all stand on the floor.
    // The 0.02 step in z equals their thickness, so they touch face to face.
    for (int k = 0; k < 4; ++k)
        p.box(k % 2 ? cardboard() : cardboard() * 0.85f, {0.05f * k - 0.05f, 0.48f - 0.02f * k, 0.02f * k - 0.03f},
              {1.3f + 0.05f * k, 0.96f - 0.04f * k, 0.02f});
    return p;
}

// A football: white with dark patches.
Piece football() {
    Piece p("football");
    p.ball(white(), {0, 0.2f, 0}, {0.2f, 0.2f, 0.2f}, 6, 10);
    const Vec3 patches[] = {{0, 1, 0}, {0, -1, 0}, {1, 0, 0}, {-1, 0, 0}, {0, 0, 1}, {0, 0, -1}};
    for (const Vec3& n : patches) {
        // Thin along the patch's direction and 0.09 across it: the top patch becomes 0.09 x 0.01 x
        // 0.09. This holds only for directions along an axis.
        const Vec3 size = glm::abs(n) * 0.01f + (Vec3(1.0f) - glm::abs(n)) * 0.09f;
        // The outer face comes to 0.201 from the centre, 1 mm beyond the ball.
        p.box(black(), Vec3(0, 0.2f, 0) + n * 0.196f, size);
    }
    return p;
}

// A poster: a house drawn on it, its price in red; ringed when `circled`.
Piece rentAdvert(const char* name, bool circled) {
    Piece p(name);
    p.box(white(), {0, 0.4f, 0}, {0.6f, 0.8f, 0.02f});
    p.box(rgb(200, 60, 50), {0, 0.72f, 0.011f}, {0.5f, 0.1f, 0.002f});
    p.box(rgb(240, 220, 170), {0, 0.42f, 0.011f}, {0.3f, 0.2f, 0.002f});
    // The roof starts at 0.52, the top of the walls, and is as thin as the other print.
    p.tapered(rgb(190, 80, 60), {0, 0.52f, 0.011f}, {0.38f, 0.002f}, {0.02f, 0.002f}, 0.12f);
    p.box(rgb(110, 80, 60), {0, 0.37f, 0.012f}, {0.06f, 0.1f, 0.002f});
    for (int k = 0; k < 3; ++k) p.box(rgb(60, 60, 70), {0, 0.25f - 0.04f * k, 0.011f}, {0.44f - 0.1f * k, 0.015f, 0.002f});
    p.box(rgb(200, 40, 40), {0.12f, 0.1f, 0.011f}, {0.2f, 0.05f, 0.002f});
    // The ring is four bars round the price, from 0.05 to 0.15 in height. It stands 2 mm further
    // out than the price and stays below the last line of text, which ends at 0.1625.
    if (circled) {
        for (float sy : {-1.0f, 1.0f}) p.box(rgb(230, 30, 30), {0.12f, 0.1f + sy * 0.05f, 0.013f}, {0.28f, 0.012f, 0.002f});
        for (float sx : {-1.0f, 1.0f}) p.box(rgb(230, 30, 30), {0.12f + sx * 0.14f, 0.1f, 0.013f}, {0.012f, 0.1f, 0.002f});
    }
    return p;
}

// The agent's board on its post: a red sign with a white house.
Piece forRentSign() {
    Piece p("for_rent_sign");
    p.box(white(), {-0.45f, 0.8f, 0}, {0.08f, 1.6f, 0.08f});
    // The board's left edge, 0.02 - 0.43, meets the post's right side at -0.41; moving or widening
    // one means moving the other.
    p.box(rgb(200, 40, 40), {0.02f, 1.25f, 0}, {0.86f, 0.6f, 0.04f});
    p.box(white(), {0.02f, 1.18f, 0.021f}, {0.3f, 0.2f, 0.002f});
    p.tapered(white(), {0.02f, 1.28f, 0.021f}, {0.42f, 0.002f}, {0.02f, 0.002f}, 0.16f);
    // The door is in the board's own red and lies in front of the white house, so it looks like an
    // opening in it.
    p.box(rgb(200, 40, 40), {0.02f, 1.14f, 0.023f}, {0.06f, 0.12f, 0.002f});
    p.box(white(), {0.02f, 1.49f, 0.021f}, {0.7f, 0.06f, 0.002f});
    return p;
}

}  // namespace props_parts

void addProps(std::vector<Draft>& out) {
    using namespace props_parts;
    using enum Facing;
    // Without further ways, addFacing adds just the piece as built.
    for (const Piece& p : {teacup(), teaTray(), mobile(), mobileLying(), wallet(), cash(), key(), photo(), hammer(), toolbox(),
                           football(), boxStack(), openSuitcase(), roofRackLoad()})
        addFacing(out, p);
    addFacing(out, card("business_card", {0.09f, 0.004f, 0.05f}, white(), rgb(40, 50, 70), rgb(230, 190, 70)));
    addFacing(out, card("bank_card", {0.086f, 0.004f, 0.054f}, rgb(40, 90, 190), rgb(20, 30, 60), rgb(230, 190, 70)));
    addFacing(out, paper("visitor_slip", {0.2f, 0.01f, 0.3f}, rgb(250, 245, 230), false));
    addFacing(out, paper("notepad", {0.2f, 0.02f, 0.28f}, rgb(250, 230, 120), true));
    addFacing(out, packedBox("moving_box", {0.6f, 0.5f, 0.6f}));
    addFacing(out, packedBox("moving_box_small", {0.5f, 0.4f, 0.4f}));
    // The same size as the small moving box, so the two match as one box, shut and open.
    addFacing(out, openBox("moving_box_open", {0.5f, 0.4f, 0.4f}));
    // This is the blue openSuitcase uses, which keeps the shut and the open case alike; change
    // both together.
    addFacing(out, suitcase("suitcase", rgb(60, 120, 170)));
    addFacing(out, flatBoxes(), {East});
    addFacing(out, rentAdvert("rent_advert", false));
    addFacing(out, rentAdvert("rent_advert_circled", true));
    addFacing(out, forRentSign(), {East});
}

}  // namespace bc::modelgen
