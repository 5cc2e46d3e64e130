/*
 * Packs all parts of a model into one vertex buffer and one index buffer, recorded in a vertex
 * array, and remembers which stretch of indices is opaque and which see-through. upload must run
 * with a GL context current before bind has anything to offer.
 */
#include "desktop/GpuModel.h"

#include <cstddef>
#include <vector>

#include "desktop/MeshMaterial.h"

namespace bc::desktop {
namespace {

// Attributes find these fields by offsetof and sizeof, so a changed type also needs its attribute
// call in upload changed.
struct Vertex {
    Vec3 position;
    glm::vec4 color;
    glm::u8vec4 joints;
    glm::vec4 weights;
    float material;
};

}  // namespace

GpuModel::~GpuModel() {
    // Without an upload there is nothing to delete, and GL is not called.
    if (!vao_) return;
    GLuint buffers[] = {vertices_, indices_};
    glDeleteBuffers(2, buffers);
    glDeleteVertexArrays(1, &vao_);
}

void GpuModel::upload(const models::Model& model) {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> opaque, clear;
    for (const models::MeshPart& part : model.parts) {
        // Part indices count from the part's own first vertex: after 100 earlier vertices, index 3
        // becomes 103.
        const auto base = static_cast<std::uint32_t>(vertices.size());
        const float material = materialCode(part.material);
        for (std::size_t i = 0; i < part.positions.size(); ++i)
            vertices.push_back({part.positions[i], part.colors[i], part.joints[i], part.weights[i], material});
        std::vector<std::uint32_t>& into = hasSeeThrough(part) ? clear : opaque;
        for (std::uint32_t index : part.indices) into.push_back(base + index);
    }
    opaque_ = {static_cast<GLsizei>(opaque.size()), 0};
    // Must be read before the lists are joined: 300 opaque and 60 clear indices give count 60 from
    // 300.
    seeThrough_ = {static_cast<GLsizei>(clear.size()), opaque.size()};
    opaque.insert(opaque.end(), clear.begin(), clear.end());

    glGenVertexArrays(1, &vao_);
    glBindVertexArray(vao_);
    glGenBuffers(1, &vertices_);
    glBindBuffer(GL_ARRAY_BUFFER, vertices_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)), vertices.data(), GL_STATIC_DRAW);
    auto attribute = [](GLuint index, GLint size, GLenum type, std::size_t offset) {
        glEnableVertexAttribArray(index);
        glVertexAttribPointer(index, size, type, GL_FALSE, sizeof(Vertex), reinterpret_cast<const void*>(offset));
    };
    attribute(0, 3, GL_FLOAT, offsetof(Vertex, position));
    attribute(1, 4, GL_FLOAT, offsetof(Vertex, color));
    // Not normalised, so joint 7 reaches the shader as 7.0.
    attribute(2, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, joints));
    attribute(3, 4, GL_FLOAT, offsetof(Vertex, weights));
    attribute(4, 1, GL_FLOAT, offsetof(Vertex, material));
    glGenBuffers(1, &indices_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(opaque.size() * sizeof(std::uint32_t)), opaque.data(),
                 GL_STATIC_DRAW);
    // The vertex array remembers the index buffer, so it is unbound only after that binding.
    glBindVertexArray(0);
}

}  // namespace bc::desktop
