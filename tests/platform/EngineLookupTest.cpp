// Lookups by type, name, tag and handle: they answer from the engine's
// indices, and must give what a search of the whole scene in creation order
// gives, through attach, destroy, activation, renames and slot reuse.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Engine.h"

using namespace bc;

namespace lookup_test {

// Builds small scenes and checks that lookups by type, name, tag and handle agree with the scene's
// creation order at each stage of an object's life. The little class family gives the type tests a
// base, two siblings, a subclass without a record of its own and a class outside the family. Where
// a whole list matters, byScan walks the objects afresh and its result is the expected one.
// Destroying is deferred, so several tests look once before engine.step() and once after it.
class Shape : public Behaviour {
public:
    BC_COMPONENT(Shape, Behaviour)
    unsigned hooks() const override { return 0; }
};
class Box : public Shape {
public:
    BC_COMPONENT(Box, Shape)
};
class Ball : public Shape {
public:
    BC_COMPONENT(Ball, Shape)
};
// Declares nothing: it shares its base's record and is found by a cast.
class RedBox : public Box {};
// Has no BC_COMPONENT either, but sits directly under Behaviour, so a lookup for Shape must not
// return it.
class Loose : public Behaviour {
public:
    unsigned hooks() const override { return 0; }
};

TEST(ComponentTypeTest, AnswersIsAlongTheChainOnly) {
    EXPECT_TRUE(Box::staticType().isA(Shape::staticType()));
    EXPECT_TRUE(Box::staticType().isA(Behaviour::staticType()));
    EXPECT_TRUE(Box::staticType().isA(Component::staticType()));
    EXPECT_TRUE(Box::staticType().isA(Box::staticType()));
    EXPECT_FALSE(Box::staticType().isA(Ball::staticType()));
    EXPECT_FALSE(Shape::staticType().isA(Box::staticType()));
    // Compared by address: a class has a single record, which its subclasses point to.
    EXPECT_EQ(Box::staticType().base(), &Shape::staticType());
    EXPECT_STREQ(Box::staticType().name(), "Box");
    // Counted from Component at 0, through Behaviour at 1 and Shape at 2.
    EXPECT_EQ(Box::staticType().depth(), 3);
}

TEST(ComponentTypeTest, GetComponentFindsDerivedAndUndeclaredClasses) {
    Engine engine;
    GameObject& o = engine.createObject("o");
    o.addComponent<Ball>();
    RedBox& red = o.addComponent<RedBox>();
    Loose& loose = o.addComponent<Loose>();
    // The Ball was attached first but is no Box; the RedBox answers because it derives from one.
    EXPECT_EQ(o.getComponent<Box>(), &red);
    EXPECT_EQ(o.getComponent<RedBox>(), &red);
    EXPECT_EQ(o.getComponent<Loose>(), &loose);
    EXPECT_EQ(o.getComponents<Shape>().size(), 2u);
    // Two components match, and the one attached first wins.
    EXPECT_EQ(o.getComponent<Shape>(), static_cast<Shape*>(o.getComponent<Ball>()));
    // RedBox declares no name of its own, so it reports the one from its base's record.
    EXPECT_STREQ(red.typeName(), "Box");
    EXPECT_TRUE(red.is<Shape>());
    EXPECT_FALSE(red.is<Ball>());
    EXPECT_EQ(componentCast<Ball>(static_cast<Component*>(&red)), nullptr);
}

// What the scan of every object in creation order used to return.
template <class T>
std::vector<T*> byScan(const Engine& engine, bool includeInactive) {
    // Object order comes first and attach order within an object second, and the indexed lookup
    // must reproduce both.
    std::vector<T*> out;
    for (GameObject* o : engine.objects()) {
        // Judged by the whole hierarchy, so an active child of an inactive parent is skipped too.
        if (!includeInactive && !o->activeInHierarchy()) continue;
        for (T* c : o->getComponents<T>()) out.push_back(c);
    }
    return out;
}

TEST(ComponentTypeTest, FindObjectsOfTypeKeepsSceneOrderThroughAttachDestroyAndActivation) {
    Engine engine;
    GameObject& a = engine.createObject("a");
    GameObject& b = engine.createObject("b");
    // A child of b, so that switching b off also hides what c carries.
    GameObject& c = engine.createObject("c", &b);
    // Attached out of creation order: b first, a later, a second one on b.
    Box& b1 = b.addComponent<Box>();
    Ball& a1 = a.addComponent<Ball>();
    RedBox& c1 = c.addComponent<RedBox>();
    Box& b2 = b.addComponent<Box>();
    a.addComponent<Box>();
    const std::vector<Shape*> all = engine.findObjectsOfType<Shape>();
    EXPECT_EQ(all, byScan<Shape>(engine, false));
    // The Ball on a was attached after b's first Box, yet leads the list because a was created
    // first.
    EXPECT_EQ(all.front(), &a1);
    // The Box on a was the last component attached, so an index in attach order would give b1
    // here.
    EXPECT_EQ(engine.findObjectOfType<Box>(), a.getComponent<Box>());

    b.setActive(false);
    EXPECT_EQ(engine.findObjectsOfType<Box>(), byScan<Box>(engine, false));
    // With b off, c is inactive too, which hides b1, b2 and c1 and leaves the Box on a.
    EXPECT_EQ(engine.findObjectsOfType<Box>().size(), 1u);
    EXPECT_EQ(engine.findObjectsOfType<Box>(true), byScan<Box>(engine, true));
    b.setActive(true);

    engine.destroy(&b1);
    EXPECT_EQ(engine.findObjectsOfType<Box>().size(), 4u) << "a destroyed component stays until the frame ends";
    engine.step();
    EXPECT_EQ(engine.findObjectsOfType<Box>(), byScan<Box>(engine, false));
    engine.destroy(&c);
    engine.step();
    EXPECT_EQ(engine.findObjectsOfType<Box>(true), byScan<Box>(engine, true));
    // Five components were attached, four of them Boxes. With b1 and the object c gone, the Box on
    // a and b2 remain.
    EXPECT_EQ(engine.findObjectsOfType<Box>(true).size(), 2u);
    (void)c1;
    (void)b2;
}

TEST(ComponentTypeTest, PerTypeListsEmptyOnSceneLoadButKeepSurvivors) {
    Engine engine;
    GameObject* kept = nullptr;
    // Runs on each load. The outer pointer makes sure the surviving object is created only the
    // first time, or the second load would add another.
    engine.scenes().registerScene("one", [&](Engine& e) {
        e.createObject("gone").addComponent<Ball>();
        if (!kept) {
            kept = &e.createObject("kept");
            kept->addComponent<Ball>();
            kept->dontDestroyOnLoad();
        }
    });
    ASSERT_TRUE(engine.loadSceneNow("one"));
    // The second load drops the first "gone" with its Ball, keeps "kept", and creates a new
    // "gone".
    ASSERT_TRUE(engine.loadSceneNow("one"));
    const std::vector<Ball*> balls = engine.findObjectsOfType<Ball>();
    ASSERT_EQ(balls.size(), 2u);
    // The survivor is now older than the new "gone", so it comes first, though it was created
    // second in its own load.
    EXPECT_EQ(&balls.front()->gameObject(), kept);
    EXPECT_EQ(balls, byScan<Ball>(engine, false));
}

TEST(EngineLookupTest, NamesAndTagsFindTheFirstActiveInCreationOrder) {
    Engine engine;
    GameObject& first = engine.createObject("door");
    GameObject& second = engine.createObject("door");
    second.setTag("Exit");
    EXPECT_EQ(engine.find("door"), &first);
    first.setActive(false);
    EXPECT_EQ(engine.find("door"), &second);
    // Unlike find(), this lookup also returns inactive objects, so it still gives the first door.
    EXPECT_EQ(engine.findAnyByName("door"), &first);
    first.setActive(true);

    first.setName("gate");
    EXPECT_EQ(engine.find("door"), &second);
    EXPECT_EQ(engine.find("gate"), &first);
    first.setName("door");
    EXPECT_EQ(engine.find("door"), &first) << "a rename puts the object back in creation order";

    first.setTag("Exit");
    EXPECT_EQ(engine.findWithTag("Exit"), &first);
    EXPECT_EQ(engine.findAllWithTag("Exit"), (std::vector<GameObject*>{&first, &second}));
    second.setTag("Untagged");
    EXPECT_EQ(engine.findAllWithTag("Exit"), (std::vector<GameObject*>{&first}));
    // "Untagged" can be looked up like any other tag. The first object carries "Exit" by now, so
    // the second is the earliest match.
    EXPECT_EQ(engine.findWithTag("Untagged"), &second);

    engine.destroy(&first);
    EXPECT_EQ(engine.find("door"), &first) << "still there until the frame ends";
    engine.step();
    EXPECT_EQ(engine.find("door"), &second);
    // The second object gave up this tag earlier, so none is left once the first is gone.
    EXPECT_EQ(engine.findWithTag("Exit"), nullptr);
    EXPECT_EQ(engine.find("nothing"), nullptr);
}

TEST(EngineLookupTest, HandlesResolveUntilTheObjectGoesEvenWhenItsSlotIsReused) {
    Engine engine;
    GameObject& a = engine.createObject("a");
    const ObjectHandle handle = engine.handleOf(&a);
    EXPECT_EQ(engine.resolve(handle), &a);
    // With no slot given, the id must be enough to find the object.
    EXPECT_EQ(engine.resolve(ObjectHandle{a.id()}), &a) << "a handle made from the id alone";
    engine.destroy(&a);
    EXPECT_EQ(engine.resolve(handle), &a) << "pending destruction still resolves";
    engine.step();
    EXPECT_EQ(engine.resolve(handle), nullptr);
    GameObject& b = engine.createObject("b");
    EXPECT_EQ(engine.handleOf(&b).slot, handle.slot) << "the freed slot is reused";
    // The old handle names the slot that b now holds, so the slot alone cannot decide; the id of a
    // has to be checked as well.
    EXPECT_EQ(engine.resolve(handle), nullptr);
    EXPECT_EQ(engine.resolve(engine.handleOf(&b)), &b);
    EXPECT_EQ(engine.resolve(ObjectHandle{}), nullptr);
    // A null object gives a handle that resolves to null, so callers can store and resolve it
    // without a special case.
    EXPECT_EQ(engine.resolve(engine.handleOf(nullptr)), nullptr);
}

}  // namespace lookup_test
