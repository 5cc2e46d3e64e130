// The two family cars: car 0 (owned from the start) on the left bay of A's
// driveway, car 1 (bought in stage 3 or won in stage 6) in A's kerb bay.
// Each has its car controller (off until the family gets in), a rigid body,
// one solid body collider, and as children 0 the body (wearing the model's
// body material, whose colour the start-up sets), 1 to 4 the wheels and
// 5 the engine sound and exhaust.
#include "content/CarPalette.h"
#include "content/MainSceneBuilder.h"
#include "content/Places.h"
#include "director/GameManager.h"
#include "platform/AudioSource.h"
#include "platform/physics/BoxCollider.h"
#include "platform/ui/Canvas.h"
#include "platform/CarController.h"
#include "platform/Engine.h"
#include "platform/MeshRenderer.h"
#include "platform/ParticleEffect.h"
#include "platform/physics/Rigidbody.h"

namespace bc::content {

namespace {

struct CarModel {
    const char* name;
    const char* material;
    Pose (*ownPlace)();
};

// By car number; their colours are the garage's (kCarPalette).
const CarModel kCars[kCarCount] = {
    {"Vehical[0] family car", "car body 0", places::aLeftBay},
    {"Vehical[1] new car", "car body 1", places::aKerbCar},
};

}  // namespace

void MainSceneBuilder::buildCars() {
    GameObject& controls = d_->carControlsCanvas->gameObject();
    for (int c = 0; c < kCarCount; ++c) {
        const CarModel& model = kCars[c];
        const auto& colours = kCarPalette[static_cast<std::size_t>(c)];
        GameObject& car = object(model.name, nullptr, false);
        place(car, model.ownPlace());
        auto& body = car.addComponent<BoxCollider>();
        body.setSize({1.8f, 1.4f, 4.2f});
        body.setCenter({0, 0.7f, 0});
        car.addComponent<Rigidbody>().drag = 0.05f;
        auto& controller = car.addComponent<CarController>();
        controller.controlsCanvas = &controls;
        controller.setEnabled(false);

        MaterialRef paint = std::make_shared<Material>(model.material, colours[0]);
        GameObject& shell = object(car.name() + " body", &car);
        shell.transform().setLocalPosition({0, 0.8f, 0});
        shell.transform().setLocalScale({1.8f, 1.0f, 4.2f});
        auto& mesh = shell.addComponent<MeshRenderer>();
        mesh.setShape(MeshRenderer::Shape::Box);
        mesh.setMaterial(paint);
        for (int w = 0; w < 4; ++w) {
            GameObject& wheel = object(car.name() + " wheel " + std::to_string(w), &car);
            wheel.transform().setLocalPosition({w % 2 == 0 ? -0.95f : 0.95f, 0.35f, w < 2 ? 1.4f : -1.4f});
            wheel.transform().setLocalRotation(quatFromEuler({0, 0, 90}));
            wheel.transform().setLocalScale({0.7f, 0.12f, 0.7f});
            auto& tyre = wheel.addComponent<MeshRenderer>();
            tyre.setShape(MeshRenderer::Shape::Cylinder);
            tyre.setMaterial(material(Paint::Road));
        }
        GameObject& engine = object(car.name() + " engine", &car);
        engine.transform().setLocalPosition({0, 0.3f, -2.2f});
        auto& sound = engine.addComponent<AudioSource>();
        sound.setClip("engine");
        sound.setLoop(true);
        sound.setPlayOnAwake(true);
        sound.setVolume(0.5f);
        engine.addComponent<ParticleEffect>().setLoop(true);
        d_->Vehical.push_back(&car);
        d_->carMaterials.push_back(paint);
        d_->carColors.push_back({{colours.begin(), colours.end()}});
        attachScripts(car, {"FollowCar"});
    }
}

}  // namespace bc::content
