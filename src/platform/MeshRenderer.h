#pragma once
#include "platform/Component.h"
#include "platform/Material.h"

namespace bc {

// Draws a primitive shape at its object's transform (scaled by it) in its
// material's colour. Visible when enabled on an object active in the
// hierarchy.
class MeshRenderer : public Behaviour {
public:
    enum class Shape { Plane, Box, Capsule, Sphere, Cylinder };

    BC_COMPONENT(MeshRenderer, Behaviour)
    unsigned hooks() const override { return 0; }
    void inspect(FieldList& in) override;

    Shape shape() const { return shape_; }
    void setShape(Shape shape) { shape_ = shape; }
    // The shared material; may be null (drawn in plain grey).
    const MaterialRef& material() const { return material_; }
    void setMaterial(MaterialRef material) { material_ = std::move(material); }
    // The material's colour, or grey without a material.
    Color color() const;

    bool visible() const { return isActiveAndEnabled(); }

private:
    Shape shape_ = Shape::Box;
    MaterialRef material_;
    // Copies for the field listing, refreshed by inspect().
    std::string materialName_;
};

const char* shapeName(MeshRenderer::Shape shape);

}  // namespace bc
