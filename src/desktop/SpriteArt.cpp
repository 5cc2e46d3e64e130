/*
 * Draws the interface's pictures from plain shapes instead of image files. spriteArt() turns a
 * sprite's name into a kind, and drawSpriteArt() wraps the draw list and the target box in a
 * Painter and hands it to that kind's function. These functions place their shapes through Box,
 * mostly as fractions of its size, and take their colours from the tint, several replacing a white
 * tint with a colour of their own. Shapes are painted in call order, later ones over earlier ones,
 * so the order of the calls is part of each picture.
 */
#include "desktop/SpriteArt.h"

#include <imgui.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <string>
#include <utility>

#include "content/CarPalette.h"

namespace bc::desktop {
namespace {

// Names matched whole and with their case, which is why spellings such as "sound_on" and "soundOn"
// each have an entry. Panel draws the same face as Unknown, but an entry here lets a caller tell a
// known plain face from an unknown name.
constexpr std::pair<std::string_view, SpriteArtKind> kNames[] = {
    // Faces and backdrops of the front-end screens.
    {"button", SpriteArtKind::Panel}, {"card", SpriteArtKind::Panel}, {"shade", SpriteArtKind::Panel},
    {"panel", SpriteArtKind::Panel}, {"board", SpriteArtKind::Panel}, {"coin_bar", SpriteArtKind::Panel},
    {"day", SpriteArtKind::Panel}, {"bar", SpriteArtKind::Panel}, {"bar_fill", SpriteArtKind::Panel},
    {"loading_bar", SpriteArtKind::Panel}, {"price_tag", SpriteArtKind::Panel}, {"quit", SpriteArtKind::Panel},
    {"video_button", SpriteArtKind::Panel}, {"level_background", SpriteArtKind::Panel}, {"arrow_left", SpriteArtKind::Panel},
    {"arrow_right", SpriteArtKind::Panel}, {"swatch", SpriteArtKind::Panel},
    // Backdrops of the game scene, named after their objects.
    {"TimerBar", SpriteArtKind::Panel}, {"scoreBg", SpriteArtKind::Panel}, {"map frame", SpriteArtKind::Panel},
    {"joystick", SpriteArtKind::Panel}, {"selectCar", SpriteArtKind::Panel}, {"buyCarPanel", SpriteArtKind::Panel},
    {"buyCarPanel content", SpriteArtKind::Panel}, {"not enough coins", SpriteArtKind::Panel},
    {"coinColection", SpriteArtKind::Panel}, {"coinColection1", SpriteArtKind::Panel},
    {"findCard", SpriteArtKind::Panel}, {"editPanel", SpriteArtKind::Panel},
    {"editPanel notice", SpriteArtKind::Panel}, {"instructionPopUp", SpriteArtKind::Panel},
    {"instruction board", SpriteArtKind::Panel}, {"infoPopUp", SpriteArtKind::Panel},
    {"info board", SpriteArtKind::Panel}, {"tutorial pages", SpriteArtKind::Panel},
    {"toturial", SpriteArtKind::Panel}, {"cut caption", SpriteArtKind::Panel},
    {"game_Success", SpriteArtKind::Panel}, {"success board", SpriteArtKind::Panel},
    {"game_Success_Last", SpriteArtKind::Panel}, {"final board", SpriteArtKind::Panel},
    {"game_Success_Last2", SpriteArtKind::Panel}, {"final board 2", SpriteArtKind::Panel},
    {"game_fail", SpriteArtKind::Panel}, {"fail board", SpriteArtKind::Panel}, {"pause", SpriteArtKind::Panel},
    {"pause board", SpriteArtKind::Panel}, {"RateusCanvas", SpriteArtKind::Panel},
    {"rate board", SpriteArtKind::Panel}, {"discusionbackground", SpriteArtKind::Panel},
    {"imageFade", SpriteArtKind::Panel}, {"imageFade1", SpriteArtKind::Panel},
    {"puzzle tray", SpriteArtKind::Panel}, {"controltypepanel", SpriteArtKind::Panel},
    {"Gear", SpriteArtKind::Panel}, {"rewardBtn", SpriteArtKind::Panel},
    // Pictures.
    {"coin", SpriteArtKind::Coin}, {"coin icon", SpriteArtKind::Coin},
    {"stick area", SpriteArtKind::StickArea}, {"stick base", SpriteArtKind::StickBase},
    {"stick control", SpriteArtKind::StickKnob}, {"run button", SpriteArtKind::RoundButton},
    {"tick", SpriteArtKind::Tick}, {"lock", SpriteArtKind::Lock}, {"star", SpriteArtKind::Star},
    {"sound_on", SpriteArtKind::SoundOn}, {"soundOn", SpriteArtKind::SoundOn},
    {"sound_off", SpriteArtKind::SoundOff}, {"soundOff", SpriteArtKind::SoundOff},
    {"marker", SpriteArtKind::Marker}, {"ring", SpriteArtKind::Ring}, {"throttle", SpriteArtKind::Pedal},
    {"brake", SpriteArtKind::Brake}, {"steering", SpriteArtKind::Steering}, {"car settings", SpriteArtKind::Cog},
    {"like", SpriteArtKind::Heart}, {"offered car picture", SpriteArtKind::CarPicture},
    {"bank card picture", SpriteArtKind::BankCard},
};

// Families of names: numbered ones ("level_3", "star 0") and the prizes,
// which name what they show.
struct NameFamily {
    std::string_view prefix;
    // When set, what follows the prefix must be digits only: "star 0" matches, "star x" does not.
    bool numbered;
    SpriteArtKind kind;
};
// Tried after kNames, so a whole name found there wins over a prefix here. The trailing space in a
// prefix such as "star " is part of the match.
constexpr NameFamily kFamilies[] = {
    {"level_", true, SpriteArtKind::LevelIcon},      {"swatch ", true, SpriteArtKind::Panel},
    {"tutorial page ", true, SpriteArtKind::Panel},  {"toturial page ", true, SpriteArtKind::Panel},
    {"star ", true, SpriteArtKind::Star},            {"reward ", false, SpriteArtKind::Reward},
};

bool isNumber(std::string_view s) {
    // The empty check is needed because all_of is true for an empty range.
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The colours the art takes when its tint is white; tinted() replaces their alpha with that of the
// tint.
constexpr Color kGoldOwn{1.0f, 0.8f, 0.15f, 1};
constexpr Color kGreenOwn{0.22f, 0.7f, 0.35f, 1};
constexpr Color kBlueOwn{0.2f, 0.55f, 0.92f, 1};
constexpr Color kRedOwn{0.85f, 0.2f, 0.2f, 1};
constexpr Color kWhiteInk{1, 1, 1, 1};
constexpr Color kDarkInk{0.12f, 0.12f, 0.16f, 1};

ImU32 col(Color c) {
    return ImGui::ColorConvertFloat4ToU32({std::clamp(c.r, 0.0f, 1.0f), std::clamp(c.g, 0.0f, 1.0f),
                                           std::clamp(c.b, 0.0f, 1.0f), std::clamp(c.a, 0.0f, 1.0f)});
}
// Scales the brightness and leaves the alpha alone; a k below 1 darkens.
Color shade(Color c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }
Color withAlpha(Color c, float a) { return {c.r, c.g, c.b, a}; }
// The weights add up to 1, so white gives 1 and black 0, which is the scale the thresholds on it
// assume.
float luminance(Color c) { return 0.3f * c.r + 0.59f * c.g + 0.11f * c.b; }

// A white tint shows the art's own colour, keeping the tint's alpha.
Color tinted(Color tint, Color own) {
    // The smallest channel decides: (0.95, 0.95, 0.95) counts as white, while a pale yellow (1, 1,
    // 0.8) is kept as a real tint.
    const bool white = std::min({tint.r, tint.g, tint.b}) > 0.9f;
    return white ? withAlpha(own, tint.a) : tint;
}

// The ink of an icon on a face: light on a dark face, dark on a light one.
Color inkOn(Color face) {
    // kBlueOwn comes to about 0.49 and gets white ink; kGoldOwn, at about 0.79, gets dark ink.
    const Color ink = luminance(face) > 0.6f ? kDarkInk : kWhiteInk;
    // The ink is more solid than its face, so it can be read on a translucent one: a face alpha of
    // 0.5 gives 0.8, and from 0.625 up the ink is opaque.
    return withAlpha(ink, std::min(1.0f, face.a * 1.6f));
}

// The art's box in window units, with helpers for points in its unit square.
struct Box {
    // The top left and bottom right corners; y grows downwards.
    ImVec2 a, b;
    float width() const { return b.x - a.x; }
    float height() const { return b.y - a.y; }
    ImVec2 centre() const { return {(a.x + b.x) / 2, (a.y + b.y) / 2}; }
    // Half the shorter side, so a circle of this radius around the centre fits in the box whatever
    // its shape.
    float radius() const { return std::min(width(), height()) / 2; }
    // The centred square, where icons are laid out in 0..1 units.
    ImVec2 at(float u, float v) const {
        // In a box of 200 by 100 at the origin the square spans x from 50 to 150: at(0, 0) is (50,
        // 0) and at(1, 1) is (150, 100).
        const float side = 2 * radius();
        const ImVec2 c = centre();
        return {c.x + (u - 0.5f) * side, c.y + (v - 0.5f) * side};
    }
    // A length in the same units as at(): for that box units(0.1) is 10.
    float units(float u) const { return 2 * radius() * u; }
};

// Binds the draw list to one box and converts colours on the way. It does not multiply the pen's
// alpha into what it draws; drawStar() reads that alpha for its outline. The list is held by
// reference and must outlive the Painter.
class Painter {
public:
    Painter(SpriteArtPen pen, Box box) : list_(pen.list), scale_(pen.scale), alpha_(pen.alpha), box_(box) {}

    // The corner rounding follows the pen's scale, not the size of the box.
    void face(Color c) { list_.AddRectFilled(box_.a, box_.b, col(c), 4 * scale_); }
    void disc(ImVec2 centre, float r, Color c) { list_.AddCircleFilled(centre, r, col(c), segments(r)); }
    void circle(ImVec2 centre, float r, Color c, float thickness) {
        list_.AddCircle(centre, r, col(c), segments(r), thickness);
    }
    void line(ImVec2 p, ImVec2 q, Color c, float thickness) { list_.AddLine(p, q, col(c), thickness); }
    void triangle(ImVec2 p, ImVec2 q, ImVec2 r, Color c) { list_.AddTriangleFilled(p, q, r, col(c)); }
    void quad(ImVec2 p, ImVec2 q, ImVec2 r, ImVec2 s, Color c) { list_.AddQuadFilled(p, q, r, s, col(c)); }
    void rect(ImVec2 p, ImVec2 q, Color c, float rounding) { list_.AddRectFilled(p, q, col(c), rounding); }
    // Angles are in radians from the right and run clockwise on screen, since y grows downwards:
    // -pi/2 is the top.
    void arc(ImVec2 centre, float r, float from, float to, Color c, float thickness) {
        list_.PathArcTo(centre, r, from, to, std::max(8, segments(r)));
        // PathStroke also empties the path, so the next arc does not join on to this one. The 0
        // leaves the arc open.
        list_.PathStroke(col(c), 0, thickness);
    }

    const Box& box() const { return box_; }
    float alpha() const { return alpha_; }
    ImDrawList& list() { return list_; }

private:
    // More segments for larger circles, within limits: a radius of 30 gets 20, small ones 12 and
    // those from 96 up 64.
    static int segments(float r) { return std::clamp(static_cast<int>(r / 1.5f), 12, 64); }

    ImDrawList& list_;
    float scale_;
    float alpha_;
    Box box_;
};

// A dark disc under a slightly smaller gold one leaves the edge of the coin; the ring and the
// highlight go on top. The arc from 3.5 to 4.6 lies at the upper left, between left (pi) and top
// (3 pi / 2).
void drawCoinAt(Painter& p, ImVec2 c, float r, Color gold) {
    p.disc(c, r, shade(gold, 0.72f));
    p.disc(c, r * 0.86f, gold);
    p.circle(c, r * 0.6f, shade(gold, 0.78f), std::max(1.0f, r * 0.1f));
    p.arc(c, r * 0.72f, 3.5f, 4.6f, withAlpha(kWhiteInk, gold.a * 0.55f), std::max(1.0f, r * 0.09f));
}

void drawCoin(Painter& p, Color tint) {
    const Box& b = p.box();
    drawCoinAt(p, b.centre(), b.radius(), tinted(tint, kGoldOwn));
}

// A light rim with a grey edge outside it, so a translucent disc reads over
// bright ground as well as dark.
void rim(Painter& p, Color tint, float r) {
    const ImVec2 c = p.box().centre();
    const float a = std::min(1.0f, tint.a * 1.6f);
    // Both circles are inset by more than half their thickness, so the rim stays inside r: the
    // grey spans r - 1.75 to r - 0.25 and the light one r - 4.75 to r - 2.25.
    p.circle(c, r - 1, withAlpha(shade(tint, 0.6f), a), 1.5f);
    p.circle(c, r - 3.5f, withAlpha(tint, a), 2.5f);
}

void drawStickArea(Painter& p, Color tint) {
    const Box& b = p.box();
    const float r = b.radius();
    // The fill is much fainter than the rim: a tint alpha of 0.5 gives 0.225 here and 0.8 there.
    p.disc(b.centre(), r, withAlpha(tint, tint.a * 0.45f));
    rim(p, tint, r);
}

void drawStickBase(Painter& p, Color tint) {
    const Box& b = p.box();
    const float r = b.radius();
    p.disc(b.centre(), r, withAlpha(tint, tint.a * 0.8f));
    // The ring lies within the disc: at 0.9 of the radius and 0.08 thick it covers about 0.86 to
    // 0.94.
    p.circle(b.centre(), r * 0.9f, withAlpha(shade(tint, 0.8f), std::min(1.0f, tint.a * 1.3f)), std::max(1.5f, r * 0.08f));
}

void drawStickKnob(Painter& p, Color tint) {
    const Box& b = p.box();
    const float r = b.radius();
    // The darker disc shows as an edge of 12 percent of the radius around the lighter one.
    p.disc(b.centre(), r, withAlpha(shade(tint, 0.7f), tint.a));
    p.disc(b.centre(), r * 0.88f, tint);
    p.arc(b.centre(), r * 0.62f, 3.5f, 4.7f, withAlpha(kWhiteInk, tint.a * 0.7f), std::max(1.5f, r * 0.12f));
}

void drawRoundButton(Painter& p, Color tint) {
    const Box& b = p.box();
    const float r = b.radius();
    p.disc(b.centre(), r, tint);
    rim(p, tint, r);
}

void drawTick(Painter& p, Color tint) {
    const Box& b = p.box();
    const Color disc = tinted(tint, kGreenOwn);
    p.disc(b.centre(), b.radius(), disc);
    const Color ink = withAlpha(kWhiteInk, disc.a);
    const float thick = b.units(0.11f);
    // Where the two strokes meet. In a square of 100 they run from (26, 50) to (43, 68) and on to
    // (76, 33), 11 thick.
    const ImVec2 knee = b.at(0.43f, 0.68f);
    p.line(b.at(0.26f, 0.5f), knee, ink, thick);
    p.line(knee, b.at(0.76f, 0.33f), ink, thick);
    p.disc(knee, thick / 2, ink);  // rounds the joint
}

// Draws a padlock around a given point. The shape is not centred on it: it reaches about 0.39 of
// side above and 0.5 below. hole should be the colour of the face behind, so that the keyhole
// looks cut out.
void drawPadlock(Painter& p, ImVec2 centre, float side, Color ink, Color hole) {
    const float s = side;
    const ImVec2 bodyA{centre.x - 0.45f * s, centre.y - 0.05f * s}, bodyB{centre.x + 0.45f * s, centre.y + 0.5f * s};
    const float thick = 0.13f * s;
    const ImVec2 hoop{centre.x, centre.y - 0.05f * s};
    // From pi to 2 pi is the upper half of the circle, as y grows downwards.
    p.arc(hoop, 0.27f * s, kPi, 2 * kPi, ink, thick);
    // The two legs carry the hoop down into the body, which is drawn after them and hides their
    // ends.
    p.line({hoop.x - 0.27f * s, hoop.y}, {hoop.x - 0.27f * s, hoop.y + 0.05f * s}, ink, thick);
    p.line({hoop.x + 0.27f * s, hoop.y}, {hoop.x + 0.27f * s, hoop.y + 0.05f * s}, ink, thick);
    p.rect(bodyA, bodyB, ink, 0.08f * s);
    p.disc({centre.x, centre.y + 0.18f * s}, 0.07f * s, hole);
    p.line({centre.x, centre.y + 0.2f * s}, {centre.x, centre.y + 0.34f * s}, hole, 0.06f * s);
}

// An open level: a play mark where a locked one shows its padlock.
void drawLevelIcon(Painter& p, Color tint) {
    const Box& b = p.box();
    p.face(tint);
    const float r = std::min(b.width(), b.height()) * 0.22f;
    // The mark is centred at 38 percent of the height: in a square of 100 it covers y from 16 to
    // 60, leaving the lower part of the face free.
    const ImVec2 c{b.centre().x, b.a.y + b.height() * 0.38f};
    p.disc(c, r, withAlpha(kGreenOwn, tint.a));
    const Color ink = withAlpha(kWhiteInk, tint.a);
    p.triangle({c.x - r * 0.35f, c.y - r * 0.5f}, {c.x + r * 0.55f, c.y}, {c.x - r * 0.35f, c.y + r * 0.5f}, ink);
}

// The lock sits in the upper part of the face, clear of a number under it.
void drawLock(Painter& p, Color tint) {
    const Box& b = p.box();
    const Color face = tinted(tint, {0.6f, 0.65f, 0.72f, 1});
    p.face(face);
    // In a square face of 100 the side is 50 and the centre lies at y = 36, so the padlock covers
    // about 17 to 61.
    const float side = std::min(b.width(), b.height()) * 0.5f;
    const ImVec2 centre{b.centre().x, b.a.y + b.height() * 0.36f};
    const Color ink = withAlpha(shade(face, 0.4f), face.a);
    drawPadlock(p, centre, side, ink, face);
}

// The outline of a five-pointed star, clockwise from the top tip in steps of 36 degrees. Even
// indices are tips and odd ones the notches between them; drawStar() relies on that order.
std::array<ImVec2, 10> starPoints(ImVec2 c, float r) {
    std::array<ImVec2, 10> points{};
    for (int i = 0; i < 10; ++i) {
        const float angle = -kPi / 2 + static_cast<float>(i) * kPi / 5;
        const float radius = i % 2 == 0 ? r : r * 0.45f;
        points[static_cast<std::size_t>(i)] = {c.x + radius * std::cos(angle), c.y + radius * std::sin(angle)};
    }
    return points;
}

// An unlit star is clear; its outline stays so the row can still be read
// and tapped.
void drawStar(Painter& p, Color tint) {
    const Box& b = p.box();
    const Color fill = tinted(tint, kGoldOwn);
    // A star with its tip up reaches less far below its centre than above, so it is moved down a
    // little to look centred.
    const ImVec2 c{b.centre().x, b.centre().y + b.radius() * 0.06f};
    const std::array<ImVec2, 10> pts = starPoints(c, b.radius() * 0.96f);
    // Below about this alpha the packed 8-bit colour would be fully transparent, so the fill is
    // skipped.
    if (fill.a > 0.002f) {
        std::array<ImVec2, 5> inner{};
        for (std::size_t i = 0; i < 5; ++i) {
            // A star is concave and cannot go to AddConvexPolyFilled whole, so it is filled as
            // five tips and the pentagon of its notches. Tip 0 is the triangle of points 9, 0 and
            // 1, tip 4 that of 7, 8 and 9.
            inner[i] = pts[2 * i + 1];
            p.triangle(pts[(2 * i + 9) % 10], pts[2 * i], pts[2 * i + 1], fill);
        }
        p.list().AddConvexPolyFilled(inner.data(), 5, col(fill));
    }
    // The floor on the alpha is a share of the pen's alpha, so the outline of an unlit star still
    // fades with the pen: 0.55 at full alpha, 0.275 at half.
    const Color outline = withAlpha(shade(fill, 0.7f), std::max(fill.a, 0.55f * p.alpha()));
    p.list().AddPolyline(pts.data(), 10, col(outline), ImDrawFlags_Closed, std::max(1.5f, b.radius() * 0.06f));
}

void drawSpeaker(Painter& p, Color tint, bool on) {
    const Box& b = p.box();
    const Color face = tinted(tint, kBlueOwn);
    p.face(face);
    const Color ink = inkOn(face);
    p.rect(b.at(0.2f, 0.4f), b.at(0.34f, 0.6f), ink, 0);
    // The cone starts at 0.33, just inside the rectangle that ends at 0.34, so no gap shows
    // between them.
    p.quad(b.at(0.33f, 0.4f), b.at(0.5f, 0.25f), b.at(0.5f, 0.75f), b.at(0.33f, 0.6f), ink);
    const float thick = b.units(0.06f);
    if (on) {
        // Two arcs open to the right, about 46 degrees to either side of level; the muted speaker
        // has a cross in their place.
        p.arc(b.at(0.5f, 0.5f), b.units(0.12f), -0.8f, 0.8f, ink, thick);
        p.arc(b.at(0.5f, 0.5f), b.units(0.24f), -0.8f, 0.8f, ink, thick);
    } else {
        p.line(b.at(0.6f, 0.38f), b.at(0.82f, 0.62f), ink, thick);
        p.line(b.at(0.6f, 0.62f), b.at(0.82f, 0.38f), ink, thick);
    }
}

// A triangle pointing down. It stretches over the whole box rather than the centred square, so a
// tall box gives a long pointer.
void drawMarker(Painter& p, Color tint) {
    const Box& b = p.box();
    // Inset, so the smoothed edge of a sharp tip stays in the box.
    const float inset = 2.5f;
    p.triangle({b.a.x + inset, b.a.y + inset}, {b.b.x - inset, b.a.y + inset}, {b.centre().x, b.b.y - inset}, tint);
}

// Clockwise from the top, like the radial fill it stands for.
void drawRing(Painter& p, Color tint, float fill) {
    const Box& b = p.box();
    const float thick = b.radius() * 0.28f;
    // The stroke is centred on its radius, so half the thickness is taken off to keep it in the
    // box: for a box radius of 50 it is 14 thick at 43 and covers 36 to 50.
    const float r = b.radius() - thick / 2;
    const Color ring = tinted(tint, kBlueOwn);
    // A faint full circle under the arc shows the part still to be filled.
    p.circle(b.centre(), r, withAlpha(ring, ring.a * 0.25f), thick);
    const float amount = std::clamp(fill, 0.0f, 1.0f);
    // A nearly full ring is drawn as a closed circle, so no seam shows at the top; a nearly empty
    // one leaves just the faint track. A fill of 0.25 runs from the top to the right.
    if (amount >= 0.999f) p.circle(b.centre(), r, ring, thick);
    else if (amount > 0.001f) p.arc(b.centre(), r, -kPi / 2, -kPi / 2 + 2 * kPi * amount, ring, thick);
}

// dir must be of unit length, as size alone sets the scale. The head is size long from tip to base
// and 1.6 times size wide.
void arrowHead(Painter& p, ImVec2 tip, ImVec2 dir, float size, Color ink) {
    const ImVec2 side{-dir.y, dir.x};
    const ImVec2 back{tip.x - dir.x * size, tip.y - dir.y * size};
    p.triangle(tip, {back.x + side.x * size * 0.8f, back.y + side.y * size * 0.8f},
               {back.x - side.x * size * 0.8f, back.y - side.y * size * 0.8f}, ink);
}

// The car controls are tall or wide faces; their arrows scale with the
// shorter side, and a soft shadow keeps the light arrows readable over
// bright ground.
void drawPedal(Painter& p, Color tint, bool up) {
    const Box& b = p.box();
    p.face(tint);
    const float size = b.radius() * 0.55f;
    const float dir = up ? -1.0f : 1.0f;
    // The same arrow is drawn twice, first as a black shadow moved by 1.5 units and then in white
    // at its true place. With a tint alpha of 0.5 the shadow has 0.3 and the arrow 0.85.
    for (const auto& [offset, ink] : {std::pair{1.5f, Color{0, 0, 0, std::min(1.0f, tint.a * 0.6f)}},
                                      {0.0f, withAlpha(kWhiteInk, std::min(1.0f, tint.a * 1.7f))}}) {
        const ImVec2 c{b.centre().x + offset, b.centre().y + offset};
        arrowHead(p, {c.x, c.y + dir * size}, {0, dir}, size, ink);
        // The stem starts at the base of the head, at c.y, and runs away from the tip. The two
        // conditions keep the first corner the upper one: for up it spans c.y to c.y + size, for
        // down c.y - size to c.y.
        p.rect({c.x - size * 0.25f, c.y - (up ? 0 : size)}, {c.x + size * 0.25f, c.y + (up ? size : 0)}, ink, 0);
    }
}

void drawSteering(Painter& p, Color tint) {
    const Box& b = p.box();
    p.face(tint);
    const float size = b.radius() * 0.45f;
    // The tips are placed by the width and the heads sized by the shorter side: in a face of 200
    // by 100 the tips are at x = 20 and 180 and the heads are 22.5 long.
    const float tip = b.width() * 0.4f;
    for (const auto& [offset, ink] : {std::pair{1.5f, Color{0, 0, 0, std::min(1.0f, tint.a * 0.6f)}},
                                      {0.0f, withAlpha(kWhiteInk, std::min(1.0f, tint.a * 1.7f))}}) {
        const ImVec2 c{b.centre().x + offset, b.centre().y + offset};
        arrowHead(p, {c.x - tip, c.y}, {-1, 0}, size, ink);
        arrowHead(p, {c.x + tip, c.y}, {1, 0}, size, ink);
    }
}

void drawCog(Painter& p, Color tint) {
    const Box& b = p.box();
    const ImVec2 c = b.centre();
    const float r = b.radius();
    p.disc(c, r, tint);
    const Color ink = withAlpha(kWhiteInk, std::min(1.0f, tint.a * 1.4f));
    for (int i = 0; i < 8; ++i) {
        const float angle = static_cast<float>(i) * kPi / 4;
        // d points outwards along the tooth and s across it, so each corner is a step along d and
        // half a width along s.
        const ImVec2 d{std::cos(angle), std::sin(angle)}, s{-d.y, d.x};
        // The teeth begin at 0.4 of the radius, inside the hub of 0.5 drawn after them, so that
        // their inner ends are covered.
        const float in = r * 0.4f, out = r * 0.72f, half = r * 0.11f;
        p.quad({c.x + d.x * in - s.x * half, c.y + d.y * in - s.y * half},
               {c.x + d.x * out - s.x * half, c.y + d.y * out - s.y * half},
               {c.x + d.x * out + s.x * half, c.y + d.y * out + s.y * half},
               {c.x + d.x * in + s.x * half, c.y + d.y * in + s.y * half}, ink);
    }
    p.disc(c, r * 0.5f, ink);
    p.disc(c, r * 0.2f, tint);
}

// The heart sits above the middle, where the "Like" written over it leaves room.
void drawHeart(Painter& p, Color tint) {
    const Box& b = p.box();
    const Color disc = tinted(tint, kBlueOwn);
    p.disc(b.centre(), b.radius(), disc);
    const Color ink = withAlpha(kWhiteInk, disc.a);
    // A second box inside the disc, so the heart has its own 0..1 units. For a disc box of 100 by
    // 100 it spans (34, 8) to (66, 40).
    const Box h{b.at(0.34f, 0.08f), b.at(0.66f, 0.4f)};
    p.disc(h.at(0.3f, 0.34f), h.units(0.22f), ink);
    p.disc(h.at(0.7f, 0.34f), h.units(0.22f), ink);
    p.triangle(h.at(0.1f, 0.44f), h.at(0.9f, 0.44f), h.at(0.5f, 0.9f), ink);
    // Fills the valley between the two round lobes down to the top of the triangle.
    p.rect(h.at(0.3f, 0.3f), h.at(0.7f, 0.46f), ink, 0);
}

// A side view, fitted to the box's width (pictures of cars are wide).
void drawCarAt(Painter& p, ImVec2 a, ImVec2 b, Color body) {
    // The height is limited to 0.55 of the width, and the car is centred in what is left: a box of
    // 200 by 200 gives a car 110 high starting 45 from the top.
    const float w = b.x - a.x, h = std::min(b.y - a.y, w * 0.55f);
    const float top = (a.y + b.y) / 2 - h / 2;
    // Maps fractions of the car's own rectangle to the window; unlike Box::at(), u and v have
    // different scales here.
    auto at = [&](float u, float v) { return ImVec2{a.x + u * w, top + v * h}; };
    p.quad(at(0.26f, 0.42f), at(0.36f, 0.1f), at(0.68f, 0.1f), at(0.8f, 0.42f), body);
    p.quad(at(0.32f, 0.4f), at(0.39f, 0.17f), at(0.65f, 0.17f), at(0.73f, 0.4f), {0.75f, 0.88f, 0.95f, body.a});
    // Drawn after the cabin and the window, so it covers the cabin's lower edge; the wheels come
    // last and overlap the body.
    p.rect(at(0.04f, 0.4f), at(0.96f, 0.78f), body, h * 0.1f);
    const float wheel = h * 0.17f;
    for (float u : {0.24f, 0.76f}) {
        p.disc(at(u, 0.8f), wheel, {0.12f, 0.12f, 0.14f, body.a});
        p.disc(at(u, 0.8f), wheel * 0.45f, {0.7f, 0.7f, 0.72f, body.a});
    }
}

void drawCarPicture(Painter& p, Color tint) {
    const Box& b = p.box();
    drawCarAt(p, b.a, b.b, tinted(tint, kRedOwn));
}

void drawBankCard(Painter& p, Color tint) {
    const Box& b = p.box();
    const Color card = tinted(tint, kBlueOwn);
    // The card fills the whole box, and its stripe and chip are placed by fractions of width and
    // height, so they stretch with it.
    p.rect(b.a, b.b, card, b.height() * 0.1f);
    p.rect({b.a.x, b.a.y + b.height() * 0.18f}, {b.b.x, b.a.y + b.height() * 0.36f}, withAlpha(kDarkInk, card.a), 0);
    const ImVec2 chip{b.a.x + b.width() * 0.1f, b.a.y + b.height() * 0.5f};
    p.rect(chip, {chip.x + b.width() * 0.16f, chip.y + b.height() * 0.22f}, withAlpha(kGoldOwn, card.a), 2);
}

// "reward car C colour K" in that car's colour.
bool carColour(std::string_view name, Color& out) {
    int car = -1, colour = -1;
    // sscanf needs a terminated string, which a string_view does not promise, hence the copy. It
    // returns the number of values read, so a name with just one number is refused.
    if (std::sscanf(std::string(name).c_str(), "reward car %d colour %d", &car, &colour) != 2) return false;
    // Both numbers come from the name and index the palette, so they are checked against its
    // bounds first. On any failure out is left as it was.
    if (car < 0 || car >= kCarCount || colour < 0 || colour >= kCarColourCount) return false;
    out = kCarPalette[static_cast<std::size_t>(car)][static_cast<std::size_t>(colour)];
    return true;
}

// The prize on the success panel's button face: a stack of coins, the car
// won, or the second pair of the family; nothing for no prize.
void drawReward(Painter& p, Color tint, std::string_view name) {
    const Box& b = p.box();
    p.face(tint);
    const float a = tint.a;
    // Set by carColour() and read only in the branch where that returned true.
    Color body;
    if (name.find("coins") != std::string_view::npos) {
        const float r = b.radius() * 0.42f;
        for (int i = 0; i < 3; ++i) {
            // The coins stand 0.9 of a radius apart and so overlap, each over the one before. The
            // middle one is raised by 0.35 of a radius and the outer two lowered by 0.2.
            const ImVec2 c{b.centre().x + (static_cast<float>(i) - 1) * r * 0.9f, b.centre().y + (i == 1 ? -r * 0.35f : r * 0.2f)};
            drawCoinAt(p, c, r, withAlpha(kGoldOwn, a));
        }
    } else if (carColour(name, body)) {
        const float inset = b.width() * 0.1f;
        drawCarAt(p, {b.a.x + inset, b.a.y}, {b.b.x - inset, b.b.y}, withAlpha(body, a));
        // A white car needs an edge against the light face.
        if (luminance(body) > 0.8f) p.list().AddRect({b.a.x + 2, b.a.y + 2}, {b.b.x - 2, b.b.y - 2}, col({0.6f, 0.6f, 0.6f, a}), 4);
    } else if (name.find("pair") != std::string_view::npos) {
        // Two figures side by side, each a round head over a rounded body 0.18 of the square wide,
        // centred on u.
        for (auto [u, figure] : {std::pair{0.38f, Color{0.9f, 0.4f, 0.6f, a}}, {0.62f, Color{0.25f, 0.4f, 0.85f, a}}}) {
            p.disc(b.at(u, 0.3f), b.units(0.1f), figure);
            p.rect(b.at(u - 0.09f, 0.42f), b.at(u + 0.09f, 0.8f), figure, b.units(0.08f));
        }
    }
}

}  // namespace

// Whole names are looked up before the families: "level_background" is found in kNames as a panel,
// while "level_3" falls through to the "level_" family.
SpriteArtKind spriteArt(std::string_view name) {
    for (const auto& [known, kind] : kNames)
        if (name == known) return kind;
    for (const NameFamily& family : kFamilies) {
        // Something must follow the prefix, so "reward " alone is Unknown.
        if (name.size() <= family.prefix.size() || name.substr(0, family.prefix.size()) != family.prefix) continue;
        // A numbered family whose rest is not a number does not end the search; the remaining
        // families are still tried.
        if (!family.numbered || isNumber(name.substr(family.prefix.size()))) return family.kind;
    }
    return SpriteArtKind::Unknown;
}

// The kinds whose picture is a disc or ring as large as the box allows. A new round kind must be
// added here, as anything not listed counts as not round.
bool isRoundArt(SpriteArtKind kind) {
    switch (kind) {
        case SpriteArtKind::Coin:
        case SpriteArtKind::StickArea:
        case SpriteArtKind::StickBase:
        case SpriteArtKind::StickKnob:
        case SpriteArtKind::RoundButton:
        case SpriteArtKind::Tick:
        case SpriteArtKind::Ring:
        case SpriteArtKind::Cog:
        case SpriteArtKind::Heart:
            return true;
        default:
            return false;
    }
}

void drawSpriteArt(SpriteArtPen pen, SpriteArtKind kind, std::string_view name, ImVec2 a, ImVec2 b, Color tint,
                   float fill) {
    // A box thinner than one unit, or one with its corners swapped, draws nothing, so the
    // functions below can rely on a positive size.
    if (b.x - a.x < 1 || b.y - a.y < 1) return;
    Painter p(pen, {a, b});
    // There is no default, so compilers that check enumerations can report a kind without a case.
    // name matters just for Reward and fill just for Ring.
    switch (kind) {
        case SpriteArtKind::Unknown:
        case SpriteArtKind::Panel: p.face(tint); break;
        case SpriteArtKind::Coin: drawCoin(p, tint); break;
        case SpriteArtKind::Reward: drawReward(p, tint, name); break;
        case SpriteArtKind::StickArea: drawStickArea(p, tint); break;
        case SpriteArtKind::StickBase: drawStickBase(p, tint); break;
        case SpriteArtKind::StickKnob: drawStickKnob(p, tint); break;
        case SpriteArtKind::RoundButton: drawRoundButton(p, tint); break;
        case SpriteArtKind::Tick: drawTick(p, tint); break;
        case SpriteArtKind::Lock: drawLock(p, tint); break;
        case SpriteArtKind::LevelIcon: drawLevelIcon(p, tint); break;
        case SpriteArtKind::Star: drawStar(p, tint); break;
        case SpriteArtKind::SoundOn: drawSpeaker(p, tint, true); break;
        case SpriteArtKind::SoundOff: drawSpeaker(p, tint, false); break;
        case SpriteArtKind::Marker: drawMarker(p, tint); break;
        case SpriteArtKind::Ring: drawRing(p, tint, fill); break;
        case SpriteArtKind::Pedal: drawPedal(p, tint, true); break;
        case SpriteArtKind::Brake: drawPedal(p, tint, false); break;
        case SpriteArtKind::Steering: drawSteering(p, tint); break;
        case SpriteArtKind::Cog: drawCog(p, tint); break;
        case SpriteArtKind::Heart: drawHeart(p, tint); break;
        case SpriteArtKind::CarPicture: drawCarPicture(p, tint); break;
        case SpriteArtKind::BankCard: drawBankCard(p, tint); break;
    }
}

}  // namespace bc::desktop
