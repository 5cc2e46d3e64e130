#pragma once
#include "platform/Math.h"

namespace bc {

// A rectangle on the 1280x720 reference screen, in pixels, y down (the
// same space as touches): (x, y) is the top-left corner.
struct ScreenRect {
    float x = 0, y = 0, width = 0, height = 0;

    static constexpr float kReferenceWidth = 1280.0f;
    static constexpr float kReferenceHeight = 720.0f;
    static ScreenRect referenceScreen() { return {0, 0, kReferenceWidth, kReferenceHeight}; }

    // Edges are inside on the top-left and outside on the bottom-right, so
    // two rectangles that share an edge never both contain a point.
    bool contains(Vec2 p) const { return p.x >= x && p.y >= y && p.x < x + width && p.y < y + height; }
    Vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    bool operator==(const ScreenRect&) const = default;
};

}  // namespace bc
