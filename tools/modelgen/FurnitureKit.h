#pragma once
// A static model (furniture, a prop) built in the game's own axes: x to
// the piece's right, y up, z towards its front, the origin in the middle
// of its footprint on the floor. finish() turns it as the room needs and
// mirrors it into glTF's axes.
#include <initializer_list>
#include <string>
#include <vector>

#include "Draft.h"
#include "Shapes.h"

namespace bc::modelgen {

// Where the front of a piece looks once it stands in a room, with no
// turn of its own (a shape of heading 0): the way the sofa faces, the
// way a cupboard's doors open.
enum class Facing { North, East, South, West };  // +Z, +X, -Z, -X

class Piece {
public:
    explicit Piece(std::string name);
    const std::string& name() const { return draft_.name; }

    // The wood, fabric, metal... parts, in a fixed colour.
    void box(glm::vec4 colour, Vec3 centre, Vec3 size);
    void tapered(glm::vec4 colour, Vec3 base, glm::vec2 bottom, glm::vec2 top, float height);
    // Upright (axis 1) or lying (0 along x, 2 along z) prisms; radius across.
    void prism(glm::vec4 colour, Vec3 centre, float radius, float length, int axis, int sides = 10);
    void ball(glm::vec4 colour, Vec3 centre, Vec3 radii, int rings = 4, int segments = 8);
    // The parts that take the scene's colour for the piece (the furnishing
    // editor's paints): white here, multiplied by that colour when drawn.
    void paintBox(Vec3 centre, Vec3 size, float shade = 1.0f);
    void paintTapered(Vec3 base, glm::vec2 bottom, glm::vec2 top, float height, float shade = 1.0f);
    // The piece's cover (upholstery, its painted wood): the scene's colour
    // by default, or a fixed colour for a piece nobody repaints.
    void fixCover(glm::vec4 colour) { cover_ = colour; fixed_ = true; }
    void cover(Vec3 centre, Vec3 size, float shade = 1.0f);
    // Panes and screens that let light through.
    void glassBox(Vec3 centre, Vec3 size, glm::vec4 colour);
    // Lit parts (a lamp's shade, a screen that is on): drawn unlit.
    void lightBox(Vec3 centre, Vec3 size, glm::vec4 colour);
    void lightBall(Vec3 centre, Vec3 radii, glm::vec4 colour);

    // The finished model, its front turned to `facing`.
    Draft finish(Facing facing = Facing::North) const;
    // The same piece under another name, turned.
    Draft finish(const std::string& name, Facing facing) const;
    // The piece knocked over onto its side (its top towards +X), lying on
    // the floor with its footprint centred.
    Draft finishLying(const std::string& name) const;

private:
    Paint in(const char* material, glm::vec4 colour);
    Draft draft_;
    glm::vec4 cover_{1.0f};
    bool fixed_ = false;
};

// The piece as built (facing north), then a copy turned each further way,
// named "<name>_facing_<way>".
void addFacing(std::vector<Draft>& out, const Piece& piece, std::initializer_list<Facing> ways = {});

// The family's palette, shared by the pieces so the rooms go together.
namespace colours {
inline glm::vec4 oak() { return rgb(186, 134, 82); }
inline glm::vec4 darkWood() { return rgb(120, 78, 46); }
inline glm::vec4 pine() { return rgb(222, 184, 128); }
inline glm::vec4 white() { return rgb(244, 242, 236); }
inline glm::vec4 cream() { return rgb(240, 226, 196); }
inline glm::vec4 steel() { return rgb(170, 176, 184); }
inline glm::vec4 darkSteel() { return rgb(70, 74, 82); }
inline glm::vec4 black() { return rgb(34, 34, 38); }
inline glm::vec4 cardboard() { return rgb(200, 150, 92); }
inline glm::vec4 tape() { return rgb(226, 196, 140); }
inline glm::vec4 leaf() { return rgb(76, 150, 64); }
inline glm::vec4 darkLeaf() { return rgb(46, 110, 50); }
inline glm::vec4 soil() { return rgb(92, 62, 40); }
inline glm::vec4 terracotta() { return rgb(196, 100, 62); }
inline glm::vec4 stone() { return rgb(196, 192, 182); }
inline glm::vec4 water() { return rgb(90, 160, 220); }
}  // namespace colours

}  // namespace bc::modelgen
