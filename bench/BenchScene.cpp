#include "BenchScene.h"

#include "platform/Engine.h"

using namespace bc;

namespace {
// A script that does a little work every frame, like the game's watchers.
class Ticker : public Behaviour {
public:
    int ticks = 0;
    void update() override { ++ticks; }
};
}  // namespace

void buildBenchScene(Engine& engine) {
    GameObject& world = engine.createObject("world");
    for (int i = 0; i < 2000; ++i) {
        GameObject& o = engine.createObject("prop" + std::to_string(i), &world);
        o.transform().setLocalPosition(Vec3(float(i % 50) * 2.0f, 0, float(i / 50) * 2.0f));
        if (i < 300) o.addComponent<Ticker>();
    }
}
