/*
 * Fills an engine with a fixed grid of props and a few walking characters, with no randomness. The
 * prop's index alone decides whether it gets a trigger, a solid box or a Ticker. Walkers steer
 * their CharacterMotor from fixedUpdate until stillBenchScene disables them and gives each motor a
 * zero move.
 */
#include "BenchScene.h"

#include <cmath>
#include <string>

#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/CharacterMotor.h"
#include "platform/Engine.h"

using namespace bc;

namespace {

// A script that does a little work every frame, like the game's watchers.
class Ticker : public Behaviour {
public:
    int ticks = 0;
    unsigned hooks() const override { return kUpdate; }
    void update() override { ++ticks; }
};

// Walks its character round a circle: a new heading every fixed step.
class CircleWalker : public Behaviour {
public:
    explicit CircleWalker(float phase) : angle_(phase) {}
    unsigned hooks() const override { return kFixedUpdate; }
    void fixedUpdate() override {
        // In radians, so a full turn takes about 628 fixed steps (2 pi / 0.01).
        angle_ += 0.01f;
        motor_->move(Vec3(std::cos(angle_), 0, std::sin(angle_)), false, false, true);
    }
    // fixedUpdate uses motor_ unchecked, so the motor must be on the object before awake runs;
    // buildBenchScene adds it first.
    void awake() override { motor_ = gameObject().getComponent<CharacterMotor>(); }

private:
    float angle_;
    CharacterMotor* motor_ = nullptr;
};

// Counts what the goals hear, as the game's reactions would look at it.
class GoalCounter : public Behaviour {
public:
    unsigned hooks() const override { return 0; }
    void onTriggerEnter(Collider&) override { ++enters; }
    void onTriggerExit(Collider&) override { ++exits; }
    int enters = 0, exits = 0;
};

}  // namespace

void buildBenchScene(Engine& engine) {
    GameObject& world = engine.createObject("world");
    int triggers = 0, solids = 0;
    for (int i = 0; i < 2000; ++i) {
        GameObject& o = engine.createObject("prop" + std::to_string(i), &world);
        // Rows of 50, spaced by 2: i = 123 lands at x = 46, z = 4.
        o.transform().setLocalPosition(Vec3(float(i % 50) * 2.0f, 0, float(i / 50) * 2.0f));
        // There are 154 multiples of 13 below 2000, so the cap ends the triggers at i = 1937.
        // Fifteen of them also end in 5 (65, 195, ...) and become triggers, which leaves 185
        // solids, under their cap of 200.
        if (i % 13 == 0 && triggers < 150) {
            auto& box = o.addComponent<BoxCollider>();
            box.setSize(Vec3(1.5f, 2, 1.5f));
            box.setTrigger(true);
            o.addComponent<GoalCounter>();
            ++triggers;
        } else if (i % 10 == 5 && solids < 200) {
            o.addComponent<BoxCollider>().setSize(Vec3(0.8f, 1, 0.8f));
            ++solids;
        }
        if (i % 20 < 3) o.addComponent<Ticker>();
    }
    for (int c = 0; c < 8; ++c) {
        GameObject& walker = engine.createObject("walker" + std::to_string(c));
        walker.transform().setPosition(Vec3(10.0f + float(c % 4) * 22, 0, 15.0f + float(c / 4) * 40));
        auto& capsule = walker.addComponent<CapsuleCollider>();
        capsule.setRadius(0.3f);
        capsule.setHeight(1.8f);
        capsule.setCenter(Vec3(0, 0.9f, 0));
        walker.addComponent<CharacterMotor>();
        walker.addComponent<CircleWalker>(float(c));
    }
}

void stillBenchScene(Engine& engine) {
    for (GameObject* o : engine.objects())
        if (auto* w = o->getComponent<CircleWalker>()) w->setEnabled(false);
    // A second pass, so no walker is left to set a heading over the zero move.
    for (GameObject* o : engine.objects())
        if (auto* m = o->getComponent<CharacterMotor>()) m->move(Vec3(0), false, false);
}
