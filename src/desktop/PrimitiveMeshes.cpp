/*
 * Packs every primitive shape into one vertex buffer and one index buffer, uploaded once and never
 * rewritten here. build() needs a current GL context and records the attribute layout in a vertex
 * array, so a renderer only binds that array, fills the instance buffer and draws the index range
 * of a shape. The destructor gives the GL objects back.
 */
#include "desktop/PrimitiveMeshes.h"

#include <cstddef>

#include "desktop/InstanceData.h"

namespace bc::desktop {

PrimitiveMeshes::~PrimitiveMeshes() {
    // Without build() there is nothing to free, and no GL call is made.
    if (!vao_) return;
    GLuint buffers[] = {vertices_, indices_, instances_};
    glDeleteBuffers(3, buffers);
    glDeleteVertexArrays(1, &vao_);
}

void PrimitiveMeshes::build() {
    std::vector<Vec3> positions;
    std::vector<std::uint32_t> indices;
    for (std::size_t i = 0; i < kShapeCount; ++i) {
        ShapeMesh mesh = buildShape(static_cast<Shape>(i));
        // Indices point into the shared vertex buffer directly, so a draw
        // needs no base vertex (WebGL 2 has none).
        const auto base = static_cast<std::uint32_t>(positions.size());
        // If the first shape had 4 vertices and 6 indices, the second would start at byte 24 and
        // its index 0 would be stored as 4.
        ranges_[i] = {static_cast<GLsizei>(mesh.indices.size()), indices.size() * sizeof(std::uint32_t)};
        positions.insert(positions.end(), mesh.positions.begin(), mesh.positions.end());
        for (std::uint32_t index : mesh.indices) indices.push_back(base + index);
    }

    glGenVertexArrays(1, &vao_);
    glBindVertexArray(vao_);
    glGenBuffers(1, &vertices_);
    glBindBuffer(GL_ARRAY_BUFFER, vertices_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(positions.size() * sizeof(Vec3)), positions.data(),
                 GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vec3), nullptr);

    glGenBuffers(1, &indices_);
    // The vertex array remembers this binding, so it must be made while vao_ is bound.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)),
                 indices.data(), GL_STATIC_DRAW);

    // No storage is allocated here; the instance data has to be uploaded before a draw.
    glGenBuffers(1, &instances_);
    glBindBuffer(GL_ARRAY_BUFFER, instances_);
    // A matrix attribute takes four vec4 slots, one per column; divisor 1 moves them on once per
    // instance instead of once per vertex.
    for (GLuint column = 0; column < 4; ++column) {
        glEnableVertexAttribArray(1 + column);
        glVertexAttribPointer(1 + column, 4, GL_FLOAT, GL_FALSE, sizeof(InstanceData),
                              reinterpret_cast<const void*>(offsetof(InstanceData, model) + column * sizeof(glm::vec4)));
        glVertexAttribDivisor(1 + column, 1);
    }
    glEnableVertexAttribArray(5);
    glVertexAttribPointer(5, 4, GL_FLOAT, GL_FALSE, sizeof(InstanceData),
                          reinterpret_cast<const void*>(offsetof(InstanceData, color)));
    glVertexAttribDivisor(5, 1);
    glBindVertexArray(0);
}

}  // namespace bc::desktop
