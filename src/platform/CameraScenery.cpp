#include "platform/CameraScenery.h"

#include <algorithm>
#include <bit>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/MeshRenderer.h"
#include "platform/Transform.h"

namespace bc {

namespace {
// The near list holds the boxes this near the look-at point (or as far as
// the arm reaches), taken again after kNearFrames frames or kNearSlack of
// movement.
constexpr float kNearRadius = 12.0f;
constexpr float kNearSlack = 2.0f;
constexpr std::uint64_t kNearFrames = 8;
// Room round a grid query for the rounding of the exact distance test.
constexpr float kGridRoom = 0.01f;
// A pass's list of drawn boxes holds this much more than its first test
// asks for, and a little more for rounding.
constexpr float kLiveSlack = 1.0f;
constexpr float kLiveRoom = 0.01f;

// A drawn capsule (a unit capsule 2 high and 1 across, scaled) as a solid.
ColliderShape drawnCapsule(const Transform& t) {
    const Vec3 half = glm::abs(t.lossyScale()) * 0.5f;
    const float radius = std::max(half.x, half.z);
    const float core = std::max(0.0f, half.y * 2 - radius);
    return ColliderShape::round(t.position() - t.up() * core, t.position() + t.up() * core, radius);
}

bool drawnOpaque(const MeshRenderer& r) { return r.color().a >= 0.999f; }

Bounds sphereBounds(const CameraScenery::Box& s) {
    return {s.box.center - Vec3(s.reach), s.box.center + Vec3(s.reach)};
}
}  // namespace

void CameraScenery::refresh(Box& s) {
    const Transform& t = *s.transform;
    if (t.version() == s.seenVersion) return;
    // The drawn box is the unit cube scaled by the object.
    s.box = ColliderShape::box(t.position(), t.rotation(), glm::abs(t.lossyScale()) * 0.5f);
    s.reach = glm::length(s.box.halfExtents) * 1.001f + 1e-3f;
    s.seenVersion = t.version();
}

void CameraScenery::collect(Engine& engine) {
    const auto& objects = engine.objects();
    const std::uint64_t newest = objects.empty() ? 0 : objects.back()->id();
    if (objects.size() == objectCount_ && newest == newestId_) return;
    objectCount_ = objects.size();
    newestId_ = newest;
    near_.clear();
    nearFrame_ = 0;
    nearRadius_ = -1;
    people_.clear();
    shownEpoch_ = ~std::uint64_t{0};
    const std::vector<MeshRenderer*> renderers = engine.findObjectsOfType<MeshRenderer>(true);
    for (MeshRenderer* r : renderers)
        if (r->shape() == MeshRenderer::Shape::Capsule) people_.push_back(r);
    // Objects came or went, mostly not drawn boxes: then the boxes and
    // their places in the grid stay as they are.
    if (sameRenderers(renderers)) return;
    boxes_.clear();
    grid_.empty();
    for (MeshRenderer* r : renderers)
        if (r->shape() == MeshRenderer::Shape::Box) {
            Box& s = boxes_.emplace_back();
            s.renderer = r;
            s.transform = &r->transform();
        }
    marks_.assign((boxes_.size() + 63) / 64, 0);
    for (std::size_t i = 0; i < boxes_.size(); ++i) {
        Box& s = boxes_[i];
        if (s.renderer->gameObject().isDestroyed()) continue;
        refresh(s);
        s.span = grid_.update(static_cast<int>(i), s.span, sphereBounds(s));
        s.binnedVersion = s.seenVersion;
    }
}

// Whether the drawn boxes among `renderers` are the ones held, in order.
bool CameraScenery::sameRenderers(const std::vector<MeshRenderer*>& renderers) const {
    std::size_t next = 0;
    for (const MeshRenderer* r : renderers) {
        if (r->shape() != MeshRenderer::Shape::Box) continue;
        if (next == boxes_.size() || boxes_[next].renderer != r) return false;
        ++next;
    }
    return next == boxes_.size();
}

void CameraScenery::takePeople(std::uint64_t uiEpoch) {
    if (uiEpoch != shownEpoch_) {
        shownEpoch_ = uiEpoch;
        shownPeople_.clear();
        for (MeshRenderer* r : people_)
            if (!r->gameObject().isDestroyed() && r->visible()) shownPeople_.emplace_back().renderer = r;
    }
    nearPeople_.clear();
    for (Person& p : shownPeople_) {
        if (!drawnOpaque(*p.renderer)) continue;
        const Transform& t = p.renderer->transform();
        if (t.version() != p.seenVersion) {
            p.capsule = drawnCapsule(t);
            p.seenVersion = t.version();
        }
        nearPeople_.push_back(p.capsule);
    }
}

const std::vector<CameraScenery::Box*>& CameraScenery::near(Engine& engine, const Vec3& origin, float radius) {
    collect(engine);
    const std::uint64_t frame = engine.time().frameCount;
    if (frame != peopleFrame_) {
        // People move every frame: their capsules are taken again each one.
        peopleFrame_ = frame;
        takePeople(engine.uiEpoch());
    }
    // The boxes mostly stand still: what moves in the list is refreshed
    // where it is used.
    if (frame - nearFrame_ < kNearFrames && radius <= nearRadius_ && glm::length(origin - nearOrigin_) <= kNearSlack)
        return near_;
    nearFrame_ = frame;
    nearOrigin_ = origin;
    nearRadius_ = std::max(radius, kNearRadius);
    refreshMoved();
    gatherNear(origin);
    ++generation_;
    return near_;
}

// Boxes whose objects moved since they went into the grid go to where
// they stand now (a version compare for each box that did not).
void CameraScenery::refreshMoved() {
    for (std::size_t i = 0; i < boxes_.size(); ++i) {
        Box& s = boxes_[i];
        if (s.transform->version() == s.binnedVersion || s.renderer->gameObject().isDestroyed()) continue;
        refresh(s);
        s.span = grid_.update(static_cast<int>(i), s.span, sphereBounds(s));
        s.binnedVersion = s.seenVersion;
    }
}

void CameraScenery::gatherNear(const Vec3& origin) {
    const float within = nearRadius_ + kNearSlack + kGridRoom;
    found_.clear();
    grid_.query(Bounds{origin - Vec3(within), origin + Vec3(within)}, found_);
    // A box in several cells is found once, and the list keeps the
    // gathering order: a mark for each box found, read back in order.
    std::fill(marks_.begin(), marks_.end(), 0);
    for (int id : found_) marks_[std::size_t(id) / 64] |= std::uint64_t{1} << (std::size_t(id) % 64);
    near_.clear();
    for (std::size_t word = 0; word < marks_.size(); ++word)
        for (std::uint64_t bits = marks_[word]; bits; bits &= bits - 1) {
            Box& s = boxes_[word * 64 + std::size_t(std::countr_zero(bits))];
            if (s.renderer->gameObject().isDestroyed()) continue;
            if (glm::length(s.box.center - origin) <= s.reach + nearRadius_ + kNearSlack) near_.push_back(&s);
        }
}

const std::vector<CameraScenery::Live>& CameraScenery::live(Engine& engine, const Vec3& origin, float radius) {
    const std::vector<Box*>& boxes = near(engine, origin, radius);
    if (livePass_ == pass_ && liveGeneration_ == generation_ && origin == liveOrigin_ && radius <= liveRadius_)
        return live_;
    livePass_ = pass_;
    liveGeneration_ = generation_;
    liveOrigin_ = origin;
    // Room for the later tests of the pass (a camera stepped out or risen),
    // and for the rounding of the tests' own distances.
    liveRadius_ = radius + kLiveSlack;
    live_.clear();
    for (Box* s : boxes) {
        const MeshRenderer& r = *s->renderer;
        if (r.gameObject().isDestroyed() || !r.visible()) continue;
        refresh(*s);
        if (glm::length(s->box.center - origin) > s->reach + liveRadius_ + kLiveRoom) continue;
        live_.push_back({s->box.center, s->reach, s, drawnOpaque(r)});
    }
    return live_;
}

}  // namespace bc
