#pragma once
// The parts the buildings' models are made of: rigid one-node pieces,
// wall panels with windows, block letters for signs.
#include <string_view>

#include "Draft.h"
#include "Shapes.h"

namespace bc::modelgen::buildings {

// A one-node model of one mesh, with room for every material.
Draft piece(const char* name);
DraftPrimitive& plain(Draft& d);
DraftPrimitive& glass(Draft& d);
DraftPrimitive& light(Draft& d);  // drawn unlit: screens, indicators, lit signs

// A wall panel `width` along X, `height` up, `thickness` along Z, standing
// on y 0, centred in X and Z; a window (frame, cross bar, pane) in its
// middle unless `window` is off.
struct Panel {
    float width = 3, height = 3, thickness = 0.2f;
    glm::vec4 plaster, trim, pane;
    bool window = true;
    float sill = 0.9f, head = 2.2f, windowWidth = 1.2f;
    float plinth = 0.25f;  // a band at the foot, 0 for none
    glm::vec4 plinthColour;
};
void panel(Draft& d, const Panel& p);

// A level rectangle facing up, `size` (x, z) centred on `centre`: the top
// of a floor tile, four vertices where a box would need twenty-four.
void topFace(const Paint& paint, Vec3 centre, glm::vec2 size);

// A dark zig-zag crack on both faces of a wall `thickness` thick, from
// `from` in `steps` steps of `step` (x alternating in sign, y up).
void crack(Draft& d, Vec3 from, glm::vec2 step, int steps, float thickness);

// Block capitals (A-Z), each 5 x 7 cells of `cell` metres, centred on
// `centre` and reading left to right for someone facing the model's front
// (+Z) from in front of it, standing `depth` proud of it.
void letters(Draft& d, std::string_view text, Vec3 centre, float cell, float depth, glm::vec4 colour, bool lit = false);

// A storey's windows along one face of a block: `count` windows of
// `size` (width, height) on the face at `face` (its outward axis `axis`,
// 0 x or 2 z, and sign), from `from` to `to` along the face.
void windowRow(Draft& d, int axis, float face, float from, float to, float y, int count, glm::vec2 size, glm::vec4 frame,
               glm::vec4 pane);

}  // namespace bc::modelgen::buildings
