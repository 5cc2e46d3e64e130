/*
 * Builds a piece as a draft of one node and one mesh, its shapes sorted into primitives by
 * material. Shapes are added in the game's axes; the finishing methods work on a copy, turning and
 * mirroring its vertices, so one piece can be finished many times. addFacing uses this to put a
 * piece and its turned copies into a list.
 */
#include "FurnitureKit.h"

#include "models/ModelSpace.h"

namespace bc::modelgen {

Piece::Piece(std::string name) {
    draft_.name = std::move(name);
    const int root = draft_.addNode(draft_.name, -1, Vec3(0.0f));
    draft_.nodes[root].mesh = 0;
    draft_.meshes.emplace_back();
}

// The paint points into the mesh's primitive list, which a new material may move, so each shape
// asks for its own and uses it at once.
Paint Piece::in(const char* material, glm::vec4 colour) { return {&draft_.meshes[0].primitive(material), colour, 0}; }

void Piece::box(glm::vec4 colour, Vec3 centre, Vec3 size) { modelgen::box(in("plain", colour), centre, size); }

void Piece::tapered(glm::vec4 colour, Vec3 base, glm::vec2 bottom, glm::vec2 top, float height) {
    taperedBox(in("plain", colour), base, bottom, top, height);
}

void Piece::prism(glm::vec4 colour, Vec3 centre, float radius, float length, int axis, int sides) {
    modelgen::prism(in("plain", colour), centre, radius, length, axis, sides);
}

void Piece::ball(glm::vec4 colour, Vec3 centre, Vec3 radii, int rings, int segments) {
    modelgen::ball(in("plain", colour), centre, radii, rings, segments);
}

void Piece::paintBox(Vec3 centre, Vec3 size, float shade) {
    modelgen::box(in("paint", glm::vec4(Vec3(shade), 1.0f)), centre, size);
}

void Piece::paintTapered(Vec3 base, glm::vec2 bottom, glm::vec2 top, float height, float shade) {
    taperedBox(in("paint", glm::vec4(Vec3(shade), 1.0f)), base, bottom, top, height);
}

void Piece::cover(Vec3 centre, Vec3 size, float shade) {
    if (fixed_) box(glm::vec4(Vec3(cover_) * shade, 1.0f), centre, size);
    else paintBox(centre, size, shade);
}

void Piece::glassBox(Vec3 centre, Vec3 size, glm::vec4 colour) { modelgen::box(in("glass", colour), centre, size); }

void Piece::lightBox(Vec3 centre, Vec3 size, glm::vec4 colour) { modelgen::box(in("light", colour), centre, size); }

void Piece::lightBall(Vec3 centre, Vec3 radii, glm::vec4 colour) { modelgen::ball(in("light", colour), centre, radii); }

Draft Piece::finish(Facing facing) const { return finish(draft_.name, facing); }

Draft Piece::finish(const std::string& name, Facing facing) const {
    Draft d = draft_;
    d.name = name;
    d.nodes[0].name = name;
    for (DraftPrimitive& p : d.meshes[0].primitives)
        for (Vec3& v : p.positions) {
            // A quarter turn clockwise seen from above takes the front
            // (+Z) to +X, the game's east.
            for (int q = 0; q < static_cast<int>(facing); ++q) v = Vec3(v.z, v.y, -v.x);
            // Mirrored last: a turn made after the mirror would run the other way and swap east
            // and west.
            v = models::mirror(v);
        }
    return d;
}

Draft Piece::finishLying(const std::string& name) const {
    Draft d = draft_;
    d.name = name;
    d.nodes[0].name = name;
    Vec3 lo(1e30f), hi(-1e30f);
    for (DraftPrimitive& p : d.meshes[0].primitives)
        for (Vec3& v : p.positions) {
            // The top goes to +X and the right side goes down, the front staying at +Z.
            v = Vec3(v.y, -v.x, v.z);
            lo = glm::min(lo, v);
            hi = glm::max(hi, v);
        }
    // A piece 0.2 wide and 0.4 high now spans 0 to 0.4 in x and -0.1 to 0.1 in y, so it moves by
    // -0.2 and +0.1. The bounds need every vertex, hence the second pass.
    const Vec3 shift(-(lo.x + hi.x) * 0.5f, -lo.y, -(lo.z + hi.z) * 0.5f);
    for (DraftPrimitive& p : d.meshes[0].primitives)
        for (Vec3& v : p.positions) v = models::mirror(v + shift);
    return d;
}

void addFacing(std::vector<Draft>& out, const Piece& piece, std::initializer_list<Facing> ways) {
    static const char* const suffix[] = {"", "_facing_east", "_facing_south", "_facing_west"};
    out.push_back(piece.finish());
    // North is skipped because the unturned piece is already in the list under its plain name.
    for (Facing way : ways)
        if (way != Facing::North) out.push_back(piece.finish(piece.name() + suffix[static_cast<int>(way)], way));
}

}  // namespace bc::modelgen
