// A component handed on by reference: found again by its object's handle
// and its own class, so it reads as null once destroyed, never as another
// component, and never dangles.
#include <gtest/gtest.h>

#include "platform/ComponentRef.h"
#include "platform/Engine.h"

namespace component_ref_test {
namespace {

using namespace bc;

class Spin : public Behaviour {
public:
    BC_COMPONENT(Spin, Behaviour)
    unsigned hooks() const override { return 0; }
};
class FastSpin : public Spin {
public:
    BC_COMPONENT(FastSpin, Spin)
};

TEST(ComponentRef, FindsItsOwnComponentUntilItIsGone) {
    Engine engine;
    GameObject& coin = engine.createObject("Coin");
    Spin& spin = coin.addComponent<Spin>();
    FastSpin& fast = coin.addComponent<FastSpin>();
    const ComponentRef toSpin(spin), toFast(fast);
    EXPECT_EQ(toSpin.get(engine), &spin);
    EXPECT_EQ(toFast.get(engine), &fast);  // its own class, not the first Spin

    engine.destroy(&spin);
    engine.step();
    EXPECT_EQ(toSpin.get(engine), nullptr) << "a FastSpin is a Spin, but not the one handed on";
    EXPECT_EQ(toFast.get(engine), &fast);

    engine.destroy(&coin);
    engine.step();
    engine.createObject("Coin").addComponent<FastSpin>();  // may take the freed slot
    EXPECT_EQ(toFast.get(engine), nullptr);
    EXPECT_EQ(ComponentRef().get(engine), nullptr);
    EXPECT_TRUE(ComponentRef().empty());
}

}  // namespace
}  // namespace component_ref_test
