/*
 * Resolves what a renderer reports about its look, with fallbacks for a null material.
 */
#include "platform/MeshRenderer.h"

namespace bc {

void MeshRenderer::inspect(FieldList& in) {
    // Copied afresh on each inspection, since the shared material can be replaced at any time.
    materialName_ = material_ ? material_->name() : std::string();
    in.field("material", materialName_);
}

Color MeshRenderer::color() const { return material_ ? material_->color() : Color{0.6f, 0.6f, 0.6f, 1}; }

const char* shapeName(MeshRenderer::Shape shape) {
    switch (shape) {
        case MeshRenderer::Shape::Plane: return "Plane";
        case MeshRenderer::Shape::Box: return "Box";
        case MeshRenderer::Shape::Capsule: return "Capsule";
        case MeshRenderer::Shape::Sphere: return "Sphere";
        case MeshRenderer::Shape::Cylinder: return "Cylinder";
    }
    // Reached only by a value outside the enum.
    return "Box";
}

}  // namespace bc
