// What stands and rolls in the streets besides the family's cars: parked
// cars (the family cars' shapes in colours of their own, so they never
// look like the player's) and the ice-cream van.
#include "Cars.h"
#include "CityParts.h"

namespace bc::modelgen {
namespace {

// A copy of a family car whose body paint is baked in: it no longer takes
// the shape's colour, and its doors and wheels stay as built.
Draft parkedCar(const Draft& car, const char* name, glm::vec4 colour) {
    Draft d = car;
    d.name = name;
    for (DraftMesh& mesh : d.meshes)
        for (DraftPrimitive& p : mesh.primitives) {
            if (p.material != "paint") continue;
            p.material = "plain";
            for (glm::vec4& c : p.colors) c *= colour;
        }
    return d;
}

void wheel(Draft& d, Vec3 at) {
    prism(inMesh(d, rgb(30, 30, 32)), at, 0.38f, 0.26f, 0, 12);
    prism(inMesh(d, rgb(200, 200, 205)), at, 0.2f, 0.28f, 0, 8);
}

// The ice-cream van, 2 m wide, 2.4 m tall and 4.5 m long, facing +Z: a low
// cab in front, the box behind with a serving hatch and its awning on each
// side, and a big cone on the roof.
Draft iceCreamVan() {
    Draft d = staticModel("city_ice_cream_van");
    const glm::vec4 cream = rgb(252, 244, 225), pink = rgb(240, 130, 170), mint = rgb(140, 215, 190);
    const glm::vec4 glass = rgb(90, 130, 170), trim = rgb(45, 45, 50);
    box(inMesh(d, cream), {0, 0.35f + 0.9f, -0.55f}, {2.0f, 1.8f, 3.4f});    // the box
    box(inMesh(d, cream), {0, 0.35f + 0.5f, 1.6f}, {2.0f, 1.0f, 1.3f});       // the cab
    box(inMesh(d, glass), {0, 1.55f, 1.55f}, {1.8f, 0.45f, 1.0f});            // its windows
    box(inMesh(d, cream), {0, 1.85f, 1.35f}, {1.9f, 0.12f, 0.7f});            // its roof
    box(inMesh(d, pink), {0, 0.55f, -0.1f}, {2.02f, 0.25f, 4.3f});            // a pink band all round
    for (float side : {-1.0f, 1.0f}) {
        box(inMesh(d, trim), {side * 1.005f, 1.45f, -0.5f}, {0.02f, 0.75f, 1.8f});  // the hatch
        box(inMesh(d, mint), {side * 1.1f, 1.9f, -0.5f}, {0.2f, 0.06f, 2.0f});      // its awning
        box(inMesh(d, pink), {side * 1.01f, 1.05f, -0.5f}, {0.04f, 0.08f, 1.9f});   // the counter
        for (int stripe = 0; stripe < 5; ++stripe)
            box(inMesh(d, pink), {side * 1.1f, 1.935f, -1.3f + 0.4f * static_cast<float>(stripe)}, {0.21f, 0.01f, 0.2f});
        box(inMesh(d, rgb(255, 250, 215), "light"), {side * 0.7f, 0.75f, 2.26f}, {0.3f, 0.14f, 0.02f});
        wheel(d, {side * 0.85f, 0.38f, 1.45f});
        wheel(d, {side * 0.85f, 0.38f, -1.5f});
    }
    box(inMesh(d, trim), {0, 0.35f, 2.26f}, {2.04f, 0.2f, 0.06f});            // bumper
    // The cone on the roof: a wafer point down, two scoops over it.
    taperedBox(inMesh(d, rgb(220, 170, 100)), {0, 2.15f, -0.9f}, {0.05f, 0.05f}, {0.5f, 0.5f}, 0.7f);
    ball(inMesh(d, pink), {0, 2.95f, -0.9f}, {0.3f, 0.22f, 0.3f}, 4, 8);
    ball(inMesh(d, cream), {0, 3.2f, -0.9f}, {0.22f, 0.17f, 0.22f}, 4, 8);
    return d;
}

}  // namespace

std::vector<Draft> buildCityVehicles() {
    const std::vector<Draft> cars = buildCars();
    const Draft& small = cars[0];
    const Draft& big = cars[1];
    // None in the garage's colours (red, blue, white, black, yellow, green).
    return {parkedCar(small, "city_parked_car_silver", rgb(175, 180, 188)),
            parkedCar(big, "city_parked_car_teal", rgb(40, 150, 150)),
            parkedCar(small, "city_parked_car_orange", rgb(235, 130, 40)),
            parkedCar(big, "city_parked_car_plum", rgb(130, 60, 110)),
            iceCreamVan()};
}

}  // namespace bc::modelgen
