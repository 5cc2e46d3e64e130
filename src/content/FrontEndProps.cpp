/*
 * Builds simple scenery from primitive meshes, each part going through shape(). Composite props
 * return their root, and their parts are placed in the root's local space, so a scaled root also
 * scales the offsets and sizes of its parts.
 */
#include "content/FrontEndProps.h"

#include "platform/Camera.h"
#include "platform/Engine.h"

namespace bc::props {

MaterialRef material(const std::string& name, Color colour) { return std::make_shared<Material>(name, colour); }

// Position and scale are local: with a parent they are fractions of its scale, without one they
// are world values.
GameObject& shape(Engine& e, const std::string& name, MeshRenderer::Shape s, Vec3 at, Vec3 scale,
                  const MaterialRef& m, GameObject* parent) {
    GameObject& o = e.createObject(name, parent);
    o.transform().setLocalPosition(at);
    o.transform().setLocalScale(scale);
    auto& r = o.addComponent<MeshRenderer>();
    r.setShape(s);
    r.setMaterial(m);
    return o;
}

GameObject& camera(Engine& e, const std::string& name, Vec3 at, Vec3 target, float depth) {
    GameObject& o = e.createObject(name);
    o.transform().setPosition(at);
    // Aims after the position is set, because the direction depends on where the camera stands.
    o.transform().lookAt(target);
    o.addComponent<Camera>().setDepth(depth);
    return o;
}

// The root is left unscaled, so the figures' offsets are plain units, unlike those of the car's
// parts.
GameObject& family(Engine& e, const std::string& name, Vec3 at, Color wife, Color husband) {
    GameObject& root = e.createObject(name);
    root.transform().setPosition(at);
    shape(e, "Wife", MeshRenderer::Shape::Capsule, {-0.5f, 0.85f, 0}, {0.7f, 0.85f, 0.7f}, material(name + "Wife", wife),
          &root);
    shape(e, "Husband", MeshRenderer::Shape::Capsule, {0.5f, 0.95f, 0}, {0.75f, 0.95f, 0.75f},
          material(name + "Husband", husband), &root);
    return root;
}

GameObject& car(Engine& e, const std::string& name, Vec3 at, const MaterialRef& body) {
    GameObject& root = shape(e, name, MeshRenderer::Shape::Box, at, {1.8f, 0.8f, 4}, body);
    // Given in the hull's scale: 0.85 of 1.8 makes the cabin 1.53 wide, and 0.5 of 4 makes it 2
    // long.
    shape(e, "Cabin", MeshRenderer::Shape::Box, {0, 0.8f, -0.05f}, {0.85f, 0.9f, 0.5f}, body, &root);
    const MaterialRef tyre = material("Tyre", {0.08f, 0.08f, 0.08f, 1});
    for (float x : {-0.5f, 0.5f})
        for (float z : {-0.32f, 0.32f}) {
            GameObject& wheel = shape(e, "Wheel", MeshRenderer::Shape::Cylinder, {x, -0.45f, z}, {0.4f, 0.08f, 0.17f},
                                      tyre, &root);
            // Lays the cylinder on its side, with its axis across the car.
            wheel.transform().setLocalRotation(quatFromEuler({0, 0, 90}));
        }
    return root;
}

void neighbourhood(Engine& e) {
    using S = MeshRenderer::Shape;
    shape(e, "Ground", S::Plane, {0, 0, 0}, {12, 1, 12}, material("Grass", {0.4f, 0.66f, 0.32f, 1}));
    GameObject& house = shape(e, "House", S::Box, {0, 2, 8}, {8, 4, 6}, material("Walls", {0.94f, 0.86f, 0.7f, 1}));
    // The house is 4 high, so 0.62 puts the roof's centre 2.48 above the centre of the walls, at
    // height 4.48. The door's -0.51 similarly places it just outside the front wall at -0.5.
    shape(e, "Roof", S::Box, {0, 0.62f, 0}, {1.1f, 0.25f, 1.1f}, material("Roof", {0.72f, 0.26f, 0.2f, 1}), &house);
    shape(e, "Door", S::Box, {0, -0.3f, -0.51f}, {0.15f, 0.4f, 0.02f}, material("Door", {0.45f, 0.3f, 0.2f, 1}),
          &house);
    for (float x : {-7.0f, 7.0f}) {
        GameObject& trunk = shape(e, "Tree", S::Cylinder, {x, 1.2f, 6}, {0.4f, 1.2f, 0.4f},
                                  material("Bark", {0.45f, 0.32f, 0.2f, 1}));
        // The large numbers undo the thin trunk's scale: 5 times 0.4 gives a crown 2 wide.
        shape(e, "Crown", S::Sphere, {0, 1.6f, 0}, {5, 2.2f, 5}, material("Leaves", {0.2f, 0.55f, 0.25f, 1}), &trunk);
    }
}

}  // namespace bc::props
