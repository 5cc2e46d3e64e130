/*
 * Builds the person models out of simple coloured solids, one draft for each row of a table of
 * looks that the catalogue knows. Body proportions come from the catalogue entry and the row's
 * build, and the same proportions place both the skeleton and the shapes, so the pieces line up
 * with the joints they are bound to. All the shapes of a person go into one skinned mesh in the
 * rest pose, and the shared human clips are added last. Pieces follow one joint each, so many of
 * them overlap a little where they would otherwise part.
 */
#include "People.h"

#include "HumanRig.h"
#include "Shapes.h"

namespace bc::modelgen {
namespace {

enum class Hair { Short, Long, Bun, Ponytail, Bald, Pigtails, Slick, Bob };
enum class Hat { None, Cap, Chef, Flat };
enum class Legs { Trousers, Skirt, Shorts };

// Rows are filled by position, so a field added in the middle shifts the values after it. Fields
// with defaults can be left off the end of a row, but to set `blush` all those before it must be
// given.
struct Look {
    const char* model;
    float build, hipsWide;
    glm::vec4 skin, hair;
    Hair hairStyle;
    glm::vec4 top;           // shirt or dress
    bool longSleeves;
    glm::vec4 jacket;        // alpha 0: none
    glm::vec4 tie;           // alpha 0: none
    glm::vec4 bottom;
    Legs legs;
    glm::vec4 shoes;
    Hat hat = Hat::None;
    glm::vec4 hatColor{0};
    glm::vec4 apron{0};
    bool glasses = false, moustache = false, blush = false;
};

const glm::vec4 kNone(0.0f);

// `model` must be a name in the catalogue, or buildPeople() leaves the row out. There is no
// separate dress: a skirt in the colour of the top, as for townswoman, makes one.
std::vector<Look> looks() {
    const glm::vec4 fair = rgb(241, 196, 160), tan = rgb(214, 160, 118), brown = rgb(150, 98, 66), light = rgb(250, 214, 185);
    return {
        {"wife_a", 0.85f, 1.15f, fair, rgb(110, 62, 30), Hair::Long, rgb(224, 86, 140), false, kNone, kNone,
         rgb(40, 150, 150), Legs::Skirt, rgb(150, 40, 60), Hat::None, kNone, kNone, false, false, true},
        {"husband_a", 1.12f, 1.0f, fair, rgb(45, 35, 30), Hair::Short, rgb(60, 110, 210), true, kNone, kNone,
         rgb(190, 160, 110), Legs::Trousers, rgb(80, 50, 30)},
        {"wife_b", 0.88f, 1.12f, tan, rgb(190, 80, 40), Hair::Bun, rgb(140, 80, 190), true, kNone, kNone,
         rgb(50, 80, 140), Legs::Trousers, rgb(240, 240, 240), Hat::None, kNone, kNone, false, false, true},
        {"husband_b", 1.05f, 1.0f, brown, rgb(235, 200, 120), Hair::Short, rgb(50, 160, 80), false, kNone, kNone,
         rgb(40, 45, 60), Legs::Trousers, rgb(200, 200, 200), Hat::None, kNone, kNone, true},
        {"dealer", 1.1f, 1.0f, tan, rgb(30, 30, 35), Hair::Slick, rgb(245, 245, 245), true, rgb(55, 58, 68),
         rgb(200, 30, 40), rgb(55, 58, 68), Legs::Trousers, rgb(20, 20, 20)},
        {"child", 0.9f, 1.0f, light, rgb(120, 70, 35), Hair::Short, rgb(250, 200, 40), false, kNone, kNone,
         rgb(50, 100, 200), Legs::Shorts, rgb(230, 60, 50), Hat::None, kNone, kNone, false, false, true},
        {"child_girl", 0.85f, 1.0f, tan, rgb(60, 35, 20), Hair::Pigtails, rgb(250, 130, 180), false, kNone, kNone,
         rgb(250, 130, 180), Legs::Skirt, rgb(255, 255, 255), Hat::None, kNone, kNone, false, false, true},
        {"child_boy", 0.9f, 1.0f, brown, rgb(25, 20, 15), Hair::Short, rgb(70, 180, 90), false, kNone, kNone,
         rgb(200, 170, 120), Legs::Shorts, rgb(40, 40, 200), Hat::Cap, rgb(220, 50, 50)},
        {"old_man", 0.95f, 1.0f, fair, rgb(215, 215, 215), Hair::Bald, rgb(200, 180, 140), true, rgb(150, 120, 80),
         kNone, rgb(100, 80, 60), Legs::Trousers, rgb(60, 40, 30), Hat::Flat, rgb(110, 100, 90), kNone, true, true},
        {"ice_cream_man", 1.05f, 1.0f, tan, rgb(60, 40, 30), Hair::Short, rgb(250, 250, 250), true, kNone,
         rgb(220, 40, 90), rgb(250, 250, 250), Legs::Trousers, rgb(30, 30, 30), Hat::Chef, rgb(255, 255, 255),
         kNone, false, true},
        {"shop_staff", 0.95f, 1.05f, brown, rgb(30, 25, 20), Hair::Ponytail, rgb(250, 230, 120), false, kNone, kNone,
         rgb(60, 60, 70), Legs::Trousers, rgb(30, 30, 30), Hat::Cap, rgb(40, 150, 70), rgb(40, 150, 70)},
        {"bank_staff", 1.0f, 1.0f, fair, rgb(90, 60, 40), Hair::Slick, rgb(190, 215, 245), true, rgb(30, 45, 100),
         rgb(240, 190, 40), rgb(30, 45, 100), Legs::Trousers, rgb(20, 20, 20), Hat::None, kNone, kNone, true},
        {"townsman", 1.05f, 1.0f, tan, rgb(80, 60, 40), Hair::Short, rgb(200, 90, 60), true, rgb(120, 90, 60), kNone,
         rgb(70, 90, 60), Legs::Trousers, rgb(60, 40, 30), Hat::Flat, rgb(90, 110, 80)},
        {"townswoman", 0.85f, 1.1f, fair, rgb(240, 210, 130), Hair::Bob, rgb(120, 60, 160), true, kNone, kNone,
         rgb(120, 60, 160), Legs::Skirt, rgb(40, 40, 40), Hat::None, kNone, kNone, false, false, true},
        {"worker", 1.15f, 1.0f, brown, rgb(30, 25, 20), Hair::Short, rgb(250, 140, 30), true, kNone, kNone,
         rgb(50, 70, 120), Legs::Trousers, rgb(90, 60, 30), Hat::Cap, rgb(250, 200, 40)},
    };
}

// Joint numbers in the rig's order (models::humanJoints()).
enum Joint { Hips, Spine, Chest, Neck, Head, ShoulderL, UpperArmL, ForearmL, HandL, ShoulderR, UpperArmR, ForearmR, HandR,
             // The values index the draft's skinJoints, from Hips 0 through HandR 12 and ThighL 13
             // to FootR 18. Reordering them without the same change in the rig would tie shapes to
             // the wrong joints.
             ThighL, ShinL, FootL, ThighR, ShinR, FootR };

glm::vec4 darker(glm::vec4 c, float f) { return {c.r * f, c.g * f, c.b * f, c.a}; }

// Adds one person's shapes to a primitive. The look, the body and the primitive are held by
// reference and must outlive the builder; the joint places are its own, worked out from the body.
// No part reads another's output, so the order in build() only sets the order in which shapes are
// added.
class PersonBuilder {
public:
    PersonBuilder(const Look& look, const Body& body, DraftPrimitive& into)
        : look_(look), b_(body), j_(jointPlaces(body)), into_(into) {}

    void build() {
        torso();
        arms();
        legs();
        head();
        hair();
        hat();
        face();
    }

private:
    Paint paint(glm::vec4 color, int joint) const { return {&into_, color, joint}; }
    // With a jacket, the shirt is left to show only in the V at the neck, and the jacket's colour
    // covers torso and arms.
    glm::vec4 coat() const { return look_.jacket.a > 0 ? look_.jacket : look_.top; }
    // The base thickness for arms, legs and neck: a height of 1.75 gives 0.1085. Bodies under 1.4,
    // the same limit as in bodyFor(), get a thicker share.
    float limb() const { return b_.height * (b_.height < 1.4f ? 0.075f : 0.062f); }

    void torso() {
        const float waistY = j_.spine.y, neckY = j_.neck.y;
        const float hipsWidth = 2 * b_.hipHalf + limb() * 1.3f;
        const glm::vec4 pelvis = look_.legs == Legs::Skirt ? look_.bottom : look_.bottom;
        // Centred near the hip joint, twice the distance to the waist plus 0.04 reaches a little
        // above the waist, so no gap opens where the spine piece starts 0.01 below it.
        box(paint(pelvis, Hips), {0, b_.hip + 0.01f, 0}, {hipsWidth, (waistY - b_.hip) * 2 + 0.04f, b_.chestDepth * 0.92f});
        taperedBox(paint(coat(), Spine), {0, waistY - 0.01f, 0}, {hipsWidth * 0.95f, b_.chestDepth * 0.9f},
                   {b_.shoulderHalf * 1.6f, b_.chestDepth}, j_.chest.y - waistY + 0.02f);
        // Starts at the width and depth at which the spine piece ends; change the two together.
        taperedBox(paint(coat(), Chest), {0, j_.chest.y, 0}, {b_.shoulderHalf * 1.6f, b_.chestDepth},
                   {b_.shoulderHalf * 2.0f, b_.chestDepth * 0.9f}, neckY - j_.chest.y);
        const float front = b_.chestDepth * 0.5f;
        if (look_.jacket.a > 0) {  // the shirt's V under the jacket
            // The V starts 0.14 * 3 = 0.42 of the neck-to-chest distance below the neck and is
            // 0.42 of it high, so it ends at the neck while widening from almost nothing.
            taperedBox(paint(look_.top, Chest), {0, neckY - 0.14f * (neckY - j_.chest.y) * 3, front}, {0.01f, 0.012f},
                       {b_.shoulderHalf * 0.7f, 0.012f}, (neckY - j_.chest.y) * 0.42f);
        }
        if (look_.tie.a > 0)
            box(paint(look_.tie, Chest), {0, neckY - (neckY - j_.chest.y) * 0.55f, front + 0.012f},
                {0.045f, (neckY - j_.chest.y) * 0.85f, 0.012f});
        // Two pieces, since the bib follows the chest and the lower part follows the hips.
        if (look_.apron.a > 0) {
            box(paint(look_.apron, Chest), {0, (j_.chest.y + neckY) * 0.5f - 0.03f, front * 0.95f + 0.01f},
                {b_.shoulderHalf * 1.3f, (neckY - j_.chest.y) * 0.8f, 0.015f});
            box(paint(look_.apron, Hips), {0, b_.hip - 0.05f, b_.chestDepth * 0.46f + 0.02f},
                {hipsWidth * 0.9f, 0.32f * b_.hip, 0.015f});
        }
        prism(paint(look_.skin, Neck), {0, (j_.neck.y + j_.head.y) * 0.5f + 0.01f, 0}, limb() * 0.55f,
              j_.head.y - j_.neck.y + 0.04f, 1, 6);
    }

    void arms() {
        const float w = limb() * 0.85f;
        for (int s = 0; s < 2; ++s) {
            const int upper = s == 0 ? UpperArmL : UpperArmR, fore = s == 0 ? ForearmL : ForearmR, hand = s == 0 ? HandL : HandR;
            const int shoulder = s == 0 ? ShoulderL : ShoulderR;
            box(paint(coat(), shoulder), (j_.shoulder[s] + j_.upperArm[s]) * 0.5f, {b_.shoulderHalf * 0.8f, w * 1.1f, w * 1.3f});
            const glm::vec4 sleeve = coat();
            // An upright box fits because the arm hangs straight down at rest; the extra 0.02 of
            // length covers the seams at its ends.
            box(paint(sleeve, upper), (j_.upperArm[s] + j_.forearm[s]) * 0.5f, {w, glm::length(j_.upperArm[s] - j_.forearm[s]) + 0.02f, w});
            // A jacket brings long sleeves, whatever longSleeves says.
            const glm::vec4 lower = look_.longSleeves || look_.jacket.a > 0 ? sleeve : look_.skin;
            box(paint(lower, fore), (j_.forearm[s] + j_.hand[s]) * 0.5f, {w * 0.9f, glm::length(j_.forearm[s] - j_.hand[s]), w * 0.9f});
            box(paint(look_.skin, hand), j_.hand[s] - Vec3(0, w * 0.5f, 0), {w * 0.85f, w * 1.1f, w});
        }
    }

    void legs() {
        const float w = limb();
        for (int s = 0; s < 2; ++s) {
            const int thigh = s == 0 ? ThighL : ThighR, shin = s == 0 ? ShinL : ShinR, foot = s == 0 ? FootL : FootR;
            const float thighLength = j_.thigh[s].y - j_.shin[s].y, shinLength = j_.shin[s].y - j_.foot[s].y;
            // The skirt is two halves, one on each thigh, so it opens with the stride. Each starts
            // a quarter of the thigh's length above the knee and is 0.8 of it high, reaching just
            // past the hip at 1.05; the bare thigh shows below the hem.
            if (look_.legs == Legs::Skirt) {
                taperedBox(paint(look_.bottom, thigh), j_.shin[s] + Vec3(0, thighLength * 0.25f, 0), {w * 1.7f, w * 1.9f},
                           {w * 1.15f, w * 1.3f}, thighLength * 0.8f);
                box(paint(look_.skin, thigh), (j_.thigh[s] + j_.shin[s]) * 0.5f, {w * 0.8f, thighLength, w * 0.8f});
            } else {
                box(paint(look_.bottom, thigh), (j_.thigh[s] + j_.shin[s]) * 0.5f, {w, thighLength + 0.02f, w * 1.05f});
            }
            const glm::vec4 lower = look_.legs == Legs::Trousers ? look_.bottom : look_.skin;
            box(paint(lower, shin), (j_.shin[s] + j_.foot[s]) * 0.5f, {w * 0.85f, shinLength, w * 0.9f});
            const float footLength = b_.height * 0.14f;
            // The shoe spans from just under the floor to just above the ankle joint, with 0.22 of
            // its length behind the joint and 0.78 in front.
            box(paint(look_.shoes, foot), {j_.foot[s].x, j_.foot[s].y * 0.5f, footLength * 0.28f},
                {w * 0.95f, j_.foot[s].y + 0.01f, footLength});
        }
    }

    // Width, height and depth. The height is the whole of b_.head, so without hair or hat the
    // crown is at the body's height.
    Vec3 headSize() const { return {b_.head * 0.82f, b_.head, b_.head * 0.86f}; }

    void head() {
        const Vec3 s = headSize();
        taperedBox(paint(look_.skin, Head), j_.head + Vec3(0, 0, 0.01f), {s.x * 0.78f, s.z * 0.85f}, {s.x, s.z}, s.y * 0.55f);
        // The upper box spans 0.55 to 1.0 of the head, its centre being at 0.775 and its height
        // 0.45, and meets the tapered jaw at equal width and depth.
        box(paint(look_.skin, Head), j_.head + Vec3(0, s.y * 0.775f, 0.01f), {s.x, s.y * 0.45f, s.z});
        // Ears.
        for (float x : {1.0f, -1.0f})
            box(paint(darker(look_.skin, 0.92f), Head), j_.head + Vec3(x * s.x * 0.5f, s.y * 0.5f, 0), {0.025f, s.y * 0.18f, s.z * 0.2f});
    }

    void hair() {
        const Vec3 s = headSize();
        const Paint p = paint(look_.hair, Head);
        const Vec3 top = j_.head + Vec3(0, s.y, 0.01f);
        const bool bald = look_.hairStyle == Hair::Bald;
        // A bald head loses only the cap and fringe; the back and side pieces below are still
        // made.
        if (!bald) {
            box(p, top + Vec3(0, -s.y * 0.06f, 0), {s.x + 0.03f, s.y * 0.2f, s.z + 0.03f});
            if (look_.hairStyle != Hair::Slick) box(p, top + Vec3(0, -s.y * 0.15f, s.z * 0.45f), {s.x + 0.02f, s.y * 0.12f, 0.05f});
        }
        float backLength = s.y * 0.7f;
        if (look_.hairStyle == Hair::Long) backLength = s.y * 1.25f;
        if (look_.hairStyle == Hair::Bob) backLength = s.y * 0.95f;
        // The piece hangs from 0.08 of a head height below the crown, so Long ends 1.33 down, past
        // the chin, and the usual 0.7 ends at 0.78. It is bound to the head alone, however long it
        // is.
        box(p, top + Vec3(0, -backLength * 0.5f - s.y * 0.08f, -s.z * 0.5f - 0.01f), {s.x + 0.03f, backLength, 0.05f});
        const float sideLength = look_.hairStyle == Hair::Long || look_.hairStyle == Hair::Bob ? backLength : s.y * 0.4f;
        for (float x : {1.0f, -1.0f})
            box(p, top + Vec3(x * (s.x * 0.5f + 0.012f), -sideLength * 0.5f - s.y * 0.08f, -s.z * 0.12f),
                {0.03f, sideLength, s.z * (bald ? 0.55f : 0.75f)});
        if (look_.hairStyle == Hair::Bun) ball(p, top + Vec3(0, 0.02f, -s.z * 0.45f), Vec3(s.x * 0.28f));
        if (look_.hairStyle == Hair::Ponytail)
            box(p, top + Vec3(0, -s.y * 0.45f, -s.z * 0.62f), {s.x * 0.22f, s.y * 0.6f, 0.07f});
        if (look_.hairStyle == Hair::Pigtails)
            for (float x : {1.0f, -1.0f}) ball(p, top + Vec3(x * s.x * 0.62f, -s.y * 0.35f, -s.z * 0.1f), Vec3(s.x * 0.18f, s.y * 0.25f, s.x * 0.18f));
    }

    void hat() {
        if (look_.hat == Hat::None) return;
        const Vec3 s = headSize();
        const Vec3 top = j_.head + Vec3(0, s.y, 0.01f);
        const Paint p = paint(look_.hatColor, Head);
        if (look_.hat == Hat::Chef) {
            box(p, top + Vec3(0, s.y * 0.22f, 0), {s.x * 0.95f, s.y * 0.5f, s.z * 0.95f});
            return;
        }
        // Wider than the head by 0.05 where the hair's cap is wider by 0.03, so the sides of the
        // hat lie outside the hair.
        box(p, top + Vec3(0, 0.01f, 0), {s.x + 0.05f, s.y * 0.22f, s.z + 0.05f});
        const float brim = look_.hat == Hat::Cap ? s.z * 0.45f : s.z * 0.2f;
        box(p, top + Vec3(0, -s.y * 0.08f, s.z * 0.5f + brim * 0.5f), {s.x + 0.04f, 0.02f, brim});
    }

    void face() {
        const Vec3 s = headSize();
        // The face plane, with the same 0.01 forward shift as the head. The eye layers stand at
        // different distances from it so that they don't share a surface: the white reaches 0.009
        // in front, the pupil 0.015.
        const float front = j_.head.z + 0.01f + s.z * 0.5f;
        const float eyeY = j_.head.y + s.y * 0.55f, eyeX = s.x * 0.2f;
        const glm::vec4 dark = rgb(35, 30, 30), white = rgb(250, 250, 250);
        for (float x : {eyeX, -eyeX}) {
            box(paint(white, Head), {x, eyeY, front + 0.004f}, {s.x * 0.2f, s.y * 0.13f, 0.01f});
            box(paint(dark, Head), {x, eyeY - s.y * 0.01f, front + 0.01f}, {s.x * 0.1f, s.y * 0.1f, 0.01f});
            box(paint(darker(look_.hair, 0.8f), Head), {x, eyeY + s.y * 0.12f, front + 0.008f}, {s.x * 0.24f, s.y * 0.04f, 0.015f});
            if (look_.blush) box(paint(rgb(240, 140, 140), Head), {x * 1.25f, eyeY - s.y * 0.17f, front + 0.003f}, {s.x * 0.12f, s.y * 0.05f, 0.008f});
            if (look_.glasses) {
                const Paint frame = paint(rgb(30, 30, 40), Head);
                box(frame, {x, eyeY + s.y * 0.08f, front + 0.016f}, {s.x * 0.3f, 0.012f, 0.01f});
                box(frame, {x, eyeY - s.y * 0.08f, front + 0.016f}, {s.x * 0.3f, 0.012f, 0.01f});
            }
        }
        box(paint(darker(look_.skin, 0.9f), Head), {0, j_.head.y + s.y * 0.4f, front + 0.02f}, {s.x * 0.12f, s.y * 0.15f, 0.04f});
        box(paint(rgb(170, 50, 60), Head), {0, j_.head.y + s.y * 0.24f, front + 0.004f}, {s.x * 0.3f, s.y * 0.05f, 0.012f});
        // Sits between nose and mouth: centred at 0.31 of the head height, against 0.4 and 0.24.
        if (look_.moustache)
            box(paint(look_.hair, Head), {0, j_.head.y + s.y * 0.31f, front + 0.012f}, {s.x * 0.34f, s.y * 0.05f, 0.02f});
    }

    const Look& look_;
    const Body& b_;
    JointPlaces j_;
    DraftPrimitive& into_;
};

}  // namespace

std::vector<Draft> buildPeople() {
    std::vector<Draft> people;
    for (const Look& look : looks()) {
        const models::ModelSpec* kind = models::findModelSpec(look.model);
        // A look without a catalogue entry is dropped with no message, so the result can be
        // shorter than the table.
        if (!kind) continue;
        const Body body = bodyFor(*kind, look.build, look.hipsWide);
        Draft d;
        d.name = look.model;
        // The skeleton goes first: it fills skinJoints, which addHumanClips() reads. The body node
        // needs no parent, because glTF places a skinned mesh by its joints and ignores the
        // transform of the node that holds it.
        addHumanSkeleton(d, body);
        d.meshes.emplace_back();
        const int mesh = d.addNode("body", -1, Vec3(0.0f));
        d.nodes[mesh].mesh = 0;
        d.nodes[mesh].skinned = true;
        // The builder lives for this one statement, so its references end before the draft is
        // moved.
        PersonBuilder(look, body, d.meshes[0].primitive("plain")).build();
        addHumanClips(d, body);
        people.push_back(std::move(d));
    }
    return people;
}

}  // namespace bc::modelgen
