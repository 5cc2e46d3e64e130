#pragma once
#include <cstddef>

#include "desktop/Gl.h"
#include "desktop/InstanceData.h"
#include "models/ModelData.h"

namespace bc::desktop {

// A model that never moves its parts (a wall panel, a sofa, a lamp post)
// baked in its rest pose and drawn instanced: many copies are one draw
// (two with see-through parts). The vertex array has the model's position
// (0), colour (1) and material code (4), and per instance the world matrix
// (5..8) and the paint colour (9) from its own instance buffer.
class StaticMesh {
public:
    struct Range {
        GLsizei count = 0;
        std::size_t firstIndex = 0;  // in indices
    };

    StaticMesh() = default;
    ~StaticMesh();
    StaticMesh(const StaticMesh&) = delete;
    StaticMesh& operator=(const StaticMesh&) = delete;

    void upload(const models::Model& model);
    bool uploaded() const { return vao_ != 0; }
    // Drawn with back faces culled (see oneSidedIndices).
    const Range& opaque() const { return opaque_; }
    const Range& seeThrough() const { return seeThrough_; }
    // One draw of `range` for `count` instances.
    void draw(const Range& range, const InstanceData* instances, std::size_t count) const;

private:
    GLuint vao_ = 0, vertices_ = 0, indices_ = 0, instances_ = 0;
    Range opaque_, seeThrough_;
};

}  // namespace bc::desktop
