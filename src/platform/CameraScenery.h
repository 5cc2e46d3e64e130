#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/Math.h"
#include "platform/physics/ColliderShape.h"
#include "platform/physics/UniformGrid.h"

namespace bc {

class Engine;
class MeshRenderer;
class Transform;

// What the orbit camera treats as drawn solid: the boxes drawn in the scene
// (MeshRenderer boxes) and the people drawn round them (capsules).
//
// The boxes are gathered again when objects come or go (the count or the
// newest object changed) and kept in a grid by where they stand, so that
// the list near the look-at point costs what is near it, not the scene;
// each box's world shape is worked out again only when its transform moved
// (the grid takes it to its new place then). The near list is taken again
// every few frames, or once the look-at point or the arm has gone past its
// slack, and is always in the order the boxes were gathered in, so what the
// camera finds first does not depend on the grid.
class CameraScenery {
public:
    struct Box {
        MeshRenderer* renderer = nullptr;
        const Transform* transform = nullptr;
        std::uint64_t seenVersion = ~std::uint64_t{0};
        ColliderShape box;
        float reach = 0;  // a little more than the box's half diagonal
        // Where the grid holds it, and for which version of its transform.
        UniformGrid::Span span;
        std::uint64_t binnedVersion = ~std::uint64_t{0};
    };
    // A near box that is drawn now, as it stands now.
    struct Live {
        Vec3 center{0.0f};
        float reach = 0;
        Box* box = nullptr;
        bool solid = false;  // drawn opaque: the camera may not end inside it
    };

    // Gathers the drawn shapes again when objects came or went.
    void collect(Engine& engine);
    // The drawn boxes that can matter within `radius` of `origin`; also takes
    // the people's capsules once a frame.
    const std::vector<Box*>& near(Engine& engine, const Vec3& origin, float radius);
    // The drawn capsules as solids, this frame.
    const std::vector<ColliderShape>& people() const { return nearPeople_; }
    // The near boxes that are drawn and reach within `radius` of `origin`,
    // refreshed once for a pass of the camera's tests (nothing moves while
    // the camera places itself). Every test of a pass runs from one origin
    // (the look-at point) and stays within the radius it asks: a sight line
    // that long, or a near plane's room that far out.
    const std::vector<Live>& live(Engine& engine, const Vec3& origin, float radius);
    // Starts a pass: what was drawn may have changed since the last.
    void beginPass() { ++pass_; }
    // The box's world shape again, once its object moved.
    static void refresh(Box& s);

private:
    void takePeople(std::uint64_t uiEpoch);
    bool sameRenderers(const std::vector<MeshRenderer*>& renderers) const;
    void refreshMoved();
    void gatherNear(const Vec3& origin);

    std::vector<Box> boxes_;
    UniformGrid grid_{kCellSize};
    std::vector<int> found_;
    std::vector<std::uint64_t> marks_;  // a bit for each box, while gathering
    std::vector<Box*> near_;
    std::uint64_t nearFrame_ = 0, peopleFrame_ = ~std::uint64_t{0};
    std::uint64_t generation_ = 0, liveGeneration_ = ~std::uint64_t{0};
    std::uint64_t pass_ = 0, livePass_ = ~std::uint64_t{0};
    Vec3 nearOrigin_{0.0f};
    float nearRadius_ = -1;  // below any radius asked: no list yet
    std::vector<Live> live_;
    Vec3 liveOrigin_{0.0f};
    float liveRadius_ = -1;
    std::vector<MeshRenderer*> people_;
    // The people shown (not destroyed, enabled and active), as of the
    // engine's UI epoch, which counts every change of those.
    struct Person {
        MeshRenderer* renderer = nullptr;
        std::uint64_t seenVersion = ~std::uint64_t{0};  // of the transform the capsule is for
        ColliderShape capsule;
    };
    std::vector<Person> shownPeople_;
    std::uint64_t shownEpoch_ = ~std::uint64_t{0};
    std::vector<ColliderShape> nearPeople_;
    std::size_t objectCount_ = 0;
    std::uint64_t newestId_ = 0;
    static constexpr float kCellSize = 8.0f;
};

}  // namespace bc
