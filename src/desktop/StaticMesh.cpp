/*
 * Turns a model into one vertex buffer and one index buffer, posed once on the CPU, and draws many
 * copies of it with instancing. Uploading merges the model's parts, with opaque triangles first
 * and see-through ones behind them, and records a range for each group. Drawing takes one of those
 * ranges plus a list of instances, so upload has to come first, and both need a current GL
 * context.
 */
#include "desktop/StaticMesh.h"

#include <vector>

#include "desktop/FaceCulling.h"
#include "desktop/MeshMaterial.h"
#include "desktop/StreamUpload.h"
#include "models/Pose.h"

namespace bc::desktop {
namespace {

struct Vertex {
    Vec3 position;
    glm::vec4 color;
    float material;
};

// Every vertex moved by its rest-pose palette matrix, so the GPU needs none.
Vec3 baked(const models::MeshPart& part, std::size_t i, const std::vector<glm::mat4>& palette) {
    const glm::vec4 p(part.positions[i], 1.0f);
    if (palette.empty()) return part.positions[i];
    // The weighted sum also gathers the weights in w, so dividing by it evens out weights that
    // don't add up to one: with affine matrices, 0.5 and 0.3 give w = 0.8. A vertex with no usable
    // joint keeps its original position.
    glm::vec4 sum(0.0f);
    for (int k = 0; k < 4; ++k) {
        const float w = part.weights[i][k];
        const std::size_t j = part.joints[i][k];
        if (w > 0 && j < palette.size()) sum += w * (palette[j] * p);
    }
    return sum.w > 0 ? Vec3(sum) / sum.w : part.positions[i];
}

}  // namespace

StaticMesh::~StaticMesh() {
    // A zero vao_ means upload never ran, so there is nothing to delete.
    if (!vao_) return;
    GLuint buffers[] = {vertices_, indices_, instances_};
    glDeleteBuffers(3, buffers);
    glDeleteVertexArrays(1, &vao_);
}

void StaticMesh::upload(const models::Model& model) {
    std::vector<glm::mat4> palette;
    models::paletteMatrices(model, models::worldMatrices(model, models::restPose(model)), palette);
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> opaque, clear;
    for (const models::MeshPart& part : model.parts) {
        // Part indices count from the part's own first vertex; base shifts them into the merged
        // list.
        const auto base = static_cast<std::uint32_t>(vertices.size());
        const float material = materialCode(part.material);
        for (std::size_t i = 0; i < part.positions.size(); ++i)
            vertices.push_back({baked(part, i, palette), part.colors[i], material});
        std::vector<std::uint32_t>& into = hasSeeThrough(part) ? clear : opaque;
        for (std::uint32_t index : part.indices) into.push_back(base + index);
    }
    std::vector<Vec3> positions(vertices.size());
    for (std::size_t i = 0; i < vertices.size(); ++i) positions[i] = vertices[i].position;
    opaque = oneSidedIndices(positions, opaque);
    opaque_ = {static_cast<GLsizei>(opaque.size()), 0};
    // Must be measured before the lists are joined. With 300 opaque and 60 clear indices this is
    // {60, 300}, and draw starts at byte 1200.
    seeThrough_ = {static_cast<GLsizei>(clear.size()), opaque.size()};
    opaque.insert(opaque.end(), clear.begin(), clear.end());

    glGenVertexArrays(1, &vao_);
    glBindVertexArray(vao_);
    glGenBuffers(1, &vertices_);
    glBindBuffer(GL_ARRAY_BUFFER, vertices_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)), vertices.data(), GL_STATIC_DRAW);
    auto vertexAttribute = [](GLuint index, GLint size, std::size_t offset) {
        glEnableVertexAttribArray(index);
        glVertexAttribPointer(index, size, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<const void*>(offset));
    };
    vertexAttribute(0, 3, offsetof(Vertex, position));
    vertexAttribute(1, 4, offsetof(Vertex, color));
    vertexAttribute(4, 1, offsetof(Vertex, material));
    glGenBuffers(1, &instances_);
    glBindBuffer(GL_ARRAY_BUFFER, instances_);
    auto instanceAttribute = [](GLuint index, std::size_t offset) {
        glEnableVertexAttribArray(index);
        glVertexAttribPointer(index, 4, GL_FLOAT, GL_FALSE, sizeof(InstanceData), reinterpret_cast<const void*>(offset));
        glVertexAttribDivisor(index, 1);
    };
    // A matrix attribute takes one slot per column, here 5 to 8.
    for (GLuint column = 0; column < 4; ++column)
        instanceAttribute(5 + column, offsetof(InstanceData, model) + column * sizeof(glm::vec4));
    instanceAttribute(9, offsetof(InstanceData, color));
    glGenBuffers(1, &indices_);
    // The vertex array remembers this binding, so it must be made while vao_ is bound.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(opaque.size() * sizeof(std::uint32_t)), opaque.data(),
                 GL_STATIC_DRAW);
    glBindVertexArray(0);
}

void StaticMesh::draw(const Range& range, const InstanceData* instances, std::size_t count) const {
    glBindVertexArray(vao_);
    // streamUpload is given only the target, so the instance buffer must be bound first.
    glBindBuffer(GL_ARRAY_BUFFER, instances_);
    streamUpload(GL_ARRAY_BUFFER, instances, count * sizeof(InstanceData));
    glDrawElementsInstanced(GL_TRIANGLES, range.count, GL_UNSIGNED_INT,
                            reinterpret_cast<const void*>(range.firstIndex * sizeof(std::uint32_t)), static_cast<GLsizei>(count));
}

}  // namespace bc::desktop
