#pragma once
#include <string>

#include "desktop/Gl.h"
#include "models/ModelData.h"

namespace bc::desktop {

// A model's triangles on the GPU: one vertex array of position, colour,
// palette joints and weights and a material code (0 plain, 1 the
// instance's paint, 2 unlit light), opaque triangles first and the
// see-through ones after, so a model is at most two draws.
class GpuModel {
public:
    struct Range {
        GLsizei count = 0;
        std::size_t firstIndex = 0;  // in indices, not bytes
    };

    GpuModel() = default;
    ~GpuModel();
    GpuModel(const GpuModel&) = delete;
    GpuModel& operator=(const GpuModel&) = delete;

    void upload(const models::Model& model);
    void bind() const { glBindVertexArray(vao_); }
    const Range& opaque() const { return opaque_; }
    const Range& seeThrough() const { return seeThrough_; }

private:
    GLuint vao_ = 0, vertices_ = 0, indices_ = 0;
    Range opaque_, seeThrough_;
};

}  // namespace bc::desktop
