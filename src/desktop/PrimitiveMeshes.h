#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "desktop/Gl.h"
#include "platform/Math.h"

namespace bc::desktop {

// The shapes the world is drawn with, in the sizes of a scene editor's
// built-in primitives: plane 10x10 on XZ, box 1x1x1, sphere of diameter 1,
// capsule and cylinder of radius 0.5 and height 2, quad 1x1 on XY facing -Z,
// cone of radius 0.5 and height 1 pointing +Z (arrow heads).
enum class Shape : std::uint8_t { Plane, Box, Sphere, Capsule, Cylinder, Quad, Cone, Count };
constexpr std::size_t kShapeCount = static_cast<std::size_t>(Shape::Count);

// Triangles of one shape: positions only, since shading is per face (the
// fragment shader takes the face normal from screen-space derivatives).
struct ShapeMesh {
    std::vector<Vec3> positions;
    std::vector<std::uint32_t> indices;
};
ShapeMesh buildShape(Shape shape);

// Every shape built once into one vertex and one index buffer; a draw of a
// shape is a range of the index buffer. The vertex array also holds the
// per-instance attributes (model matrix at 1..4, colour at 5) fed from
// instanceBuffer().
class PrimitiveMeshes {
public:
    struct Range {
        GLsizei count = 0;
        std::size_t firstIndex = 0;  // in bytes; the indices count from the buffer's first vertex
    };

    PrimitiveMeshes() = default;
    ~PrimitiveMeshes();
    PrimitiveMeshes(const PrimitiveMeshes&) = delete;
    PrimitiveMeshes& operator=(const PrimitiveMeshes&) = delete;

    void build();
    void bind() const { glBindVertexArray(vao_); }
    GLuint instanceBuffer() const { return instances_; }
    const Range& range(Shape shape) const { return ranges_[static_cast<std::size_t>(shape)]; }

private:
    GLuint vao_ = 0, vertices_ = 0, indices_ = 0, instances_ = 0;
    std::array<Range, kShapeCount> ranges_{};
};

}  // namespace bc::desktop
