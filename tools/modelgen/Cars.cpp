/*
 * Builds two cars out of boxes and prisms, each as a root node with the body, two doors and four
 * wheels as its children. buildCars gives the proportions, and buildCar draws the body, then
 * passes the same draft and root to door and wheel, which each append a node and a mesh. The
 * body's mesh has to come first, because its node names mesh 0. The front is +Z, and the parts
 * named left are at +X.
 */
#include "Cars.h"

#include "Shapes.h"
#include "models/ModelCatalog.h"

namespace bc::modelgen {
namespace {

// The length isn't here: buildCar takes it from the model's spec. cabinBack is how far the cabin's
// centre sits behind the car's middle, so 0.25 puts it at z -0.25.
struct CarShape {
    const char* model;
    float width, bodyHeight, cabinHeight, cabinLength, cabinBack, wheelRadius;
};

constexpr float kGround = 0.18f;  // under the body

void wheel(Draft& d, int root, const char* name, Vec3 at, float radius) {
    const int node = d.addNode(name, root, at);
    // The size before the append is the index the new mesh will get.
    d.nodes[node].mesh = static_cast<int>(d.meshes.size());
    DraftMesh& mesh = d.meshes.emplace_back();
    DraftPrimitive& p = mesh.primitive("plain");
    prism({&p, rgb(30, 30, 32), 0}, Vec3(0.0f), radius, 0.24f, 0, 12);
    // Shifted 5 mm outwards, the hub stands 1 cm proud of the tyre on the outside and level with
    // it on the inside.
    prism({&p, rgb(190, 190, 200), 0}, Vec3(at.x > 0 ? 0.005f : -0.005f, 0, 0), radius * 0.55f, 0.25f, 0, 8);
    // A spoke, so the turning shows.
    box({&p, rgb(90, 90, 100), 0}, Vec3(0.0f), {0.26f, radius * 1.0f, 0.06f});
}

void door(Draft& d, int root, const char* name, const CarShape& c, float side, float front, float length) {
    // The node sits on the hinge and the door is drawn from z 0 back to -length, so turning the
    // node swings it about its front edge.
    const Vec3 hinge(side * (c.width * 0.5f + 0.012f), kGround, front);
    const int node = d.addNode(name, root, hinge);
    d.nodes[node].mesh = static_cast<int>(d.meshes.size());
    DraftMesh& mesh = d.meshes.emplace_back();
    box({&mesh.primitive("paint"), glm::vec4(1.0f), 0}, {0, c.bodyHeight * 0.5f, -length * 0.5f}, {0.03f, c.bodyHeight * 0.9f, length});
    box({&mesh.primitive("glass"), rgb(90, 130, 170, 0.6f), 0}, {0, c.bodyHeight + c.cabinHeight * 0.45f, -length * 0.5f},
        {0.02f, c.cabinHeight * 0.7f, length * 0.85f});
    box({&mesh.primitive("plain"), rgb(40, 40, 45), 0}, {side * 0.02f, c.bodyHeight * 0.75f, -length * 0.8f}, {0.03f, 0.03f, 0.12f});
}

Draft buildCar(const CarShape& c) {
    // The name must be one findModelSpec knows, as its result is dereferenced here.
    const models::ModelSpec& kind = *models::findModelSpec(c.model);
    // The spec's height serves as the car's length along Z.
    const float length = kind.height, w = c.width;
    Draft d;
    d.name = c.model;
    const int root = d.addNode("car", -1, Vec3(0.0f));
    const int body = d.addNode("body", root, Vec3(0.0f));
    d.nodes[body].mesh = 0;
    DraftMesh& mesh = d.meshes.emplace_back();
    DraftPrimitive& paint = mesh.primitive("paint");
    const glm::vec4 white(1.0f);
    box({&paint, white, 0}, {0, kGround + c.bodyHeight * 0.5f, 0}, {w, c.bodyHeight, length});
    // The bonnet slopes a little towards the front.
    const float cabinCentre = -c.cabinBack;
    taperedBox({&paint, white, 0}, {0, kGround + c.bodyHeight, cabinCentre}, {w * 0.96f, c.cabinLength},
               {w * 0.86f, c.cabinLength * 0.72f}, c.cabinHeight);
    DraftPrimitive& glass = mesh.primitive("glass");
    const glm::vec4 tint = rgb(90, 130, 170, 0.6f);
    const float windowY = kGround + c.bodyHeight + c.cabinHeight * 0.5f;
    // Narrower than the cabin, so it stays inside at the sides, where the doors carry the windows.
    taperedBox({&glass, tint, 0}, {0, kGround + c.bodyHeight + 0.04f, cabinCentre}, {w * 0.9f, c.cabinLength + 0.03f},
               {w * 0.8f, c.cabinLength * 0.72f + 0.03f}, c.cabinHeight * 0.8f);
    (void)windowY;
    DraftPrimitive& plain = mesh.primitive("plain");
    const glm::vec4 trim = rgb(45, 45, 50);
    for (float z : {1.0f, -1.0f}) box({&plain, trim, 0}, {0, kGround + 0.12f, z * (length * 0.5f + 0.04f)}, {w + 0.04f, 0.2f, 0.1f});
    box({&plain, trim, 0}, {0, kGround + c.bodyHeight * 0.55f, length * 0.5f + 0.01f}, {w * 0.4f, 0.14f, 0.03f});  // grille
    box({&plain, rgb(230, 230, 230), 0}, {0, kGround + 0.14f, -length * 0.5f - 0.1f}, {0.4f, 0.1f, 0.02f});      // number plate
    DraftPrimitive& light = mesh.primitive("light");
    for (float x : {1.0f, -1.0f}) {
        box({&light, rgb(255, 250, 215), 0}, {x * w * 0.36f, kGround + c.bodyHeight * 0.65f, length * 0.5f + 0.01f}, {0.3f, 0.14f, 0.04f});
        box({&light, rgb(230, 30, 30), 0}, {x * w * 0.38f, kGround + c.bodyHeight * 0.7f, -length * 0.5f - 0.01f}, {0.28f, 0.12f, 0.04f});
        // Mirrors on the doors' front edge.
        box({&plain, trim, 0}, {x * (w * 0.5f + 0.08f), kGround + c.bodyHeight + 0.08f, cabinCentre + c.cabinLength * 0.5f - 0.05f},
            {0.12f, 0.08f, 0.06f});
    }
    // For the family car this is -0.25 + 1.0 - 0.05 = 0.70, and the doors reach back 1.04 m from
    // there.
    const float doorFront = cabinCentre + c.cabinLength * 0.5f - 0.05f;
    door(d, root, "door.L", c, 1.0f, doorFront, c.cabinLength * 0.52f);
    door(d, root, "door.R", c, -1.0f, doorFront, c.cabinLength * 0.52f);
    // Half the distance between the wheels' centres: a tyre 0.24 m wide set 0.1 m in stands 2 cm
    // outside the body.
    const float axle = length * 0.5f - 0.78f, track = w * 0.5f - 0.1f;
    // A centre one radius up rests the tyre on y 0.
    wheel(d, root, "wheel.FL", {track, c.wheelRadius, axle}, c.wheelRadius);
    wheel(d, root, "wheel.FR", {-track, c.wheelRadius, axle}, c.wheelRadius);
    wheel(d, root, "wheel.RL", {track, c.wheelRadius, -axle}, c.wheelRadius);
    wheel(d, root, "wheel.RR", {-track, c.wheelRadius, -axle}, c.wheelRadius);
    return d;
}

}  // namespace

std::vector<Draft> buildCars() {
    // The values go by position in CarShape, and the floats would swap without an error.
    return {buildCar({"car_family", 1.76f, 0.62f, 0.6f, 2.0f, 0.25f, 0.33f}),
            buildCar({"car_new", 1.86f, 0.7f, 0.62f, 2.5f, 0.2f, 0.36f})};
}

}  // namespace bc::modelgen
