/*
 * Finds the touch selections a player could tap now and taps one after a human-like delay.
 * offered() aims at the middle of a piece's colliders, projects that point to the screen and keeps
 * the piece only if a touch there reaches it. look() has to run each frame, since tapOne() goes by
 * the times it notes and passes over a selection without one.
 */
#include "bot/AutoplayTaps.h"

#include <cmath>

#include "platform/Camera.h"
#include "platform/physics/Collider.h"
#include "platform/Engine.h"
#include "platform/ui/ScreenRect.h"
#include "platform/TouchSelection.h"
#include "platform/ui/UiDrawOrder.h"
#include "platform/ui/UiHitTest.h"

namespace bc {

namespace {

// The middle of what a touch on the object meets: its solid colliders.
std::optional<Vec3> aimPoint(const GameObject& o) {
    std::optional<Bounds> box;
    std::vector<const GameObject*> todo{&o};
    while (!todo.empty()) {
        const GameObject* at = todo.back();
        todo.pop_back();
        // An inactive object is left out with everything below it, because its children are not
        // queued.
        if (!at->activeInHierarchy()) continue;
        for (const Collider* c : at->getComponents<Collider>()) {
            if (c->isTrigger() || !c->isActiveAndEnabled()) continue;
            // The first collider sets the box, as growing an empty one would draw in the origin.
            // The centre can fall in a gap between colliders; offered() tests the point
            // afterwards.
            if (box) box->encapsulate(c->bounds());
            else box = c->bounds();
        }
        for (const GameObject* child : at->children()) todo.push_back(child);
    }
    if (!box) return std::nullopt;
    return box->center();
}

}  // namespace

std::optional<Vec2> screenPointOf(const Camera& camera, Vec3 world) {
    const Transform& t = camera.transform();
    const Vec3 local = glm::inverse(t.rotation()) * (world - t.position());
    // Also keeps the divisions below away from a depth of zero.
    if (local.z <= camera.nearClip()) return std::nullopt;
    const float aspect = ScreenRect::kReferenceWidth / ScreenRect::kReferenceHeight;
    const float halfHeight = std::tan(glm::radians(camera.fieldOfView()) * 0.5f);
    const float nx = local.x / local.z / (halfHeight * aspect);
    const float ny = local.y / local.z / halfHeight;
    if (std::abs(nx) > 1 || std::abs(ny) > 1) return std::nullopt;
    // Screen y runs downwards, hence 1 - ny. With a 90 degree view, a point 10 ahead and 5 up has
    // nx 0 and ny 0.5 and lands at (640, 180).
    return Vec2{(nx + 1) * 0.5f * ScreenRect::kReferenceWidth, (1 - ny) * 0.5f * ScreenRect::kReferenceHeight};
}

std::vector<TapSeen> AutoplayTaps::offered() const {
    std::vector<TapSeen> out;
    const Camera* camera = Camera::activeCamera(engine_);
    if (!camera) return out;
    const std::vector<UiElement>& screen = uiDrawOrder(engine_);
    for (TouchSelection* s : engine_.findObjectsOfType<TouchSelection>()) {
        if (!s->isSelectable()) continue;
        const std::optional<Vec3> aim = aimPoint(s->gameObject());
        if (!aim) continue;
        const std::optional<Vec2> point = screenPointOf(*camera, *aim);
        // The screen's UI over the piece takes the touch (a panel, the HUD).
        if (!point || TouchSelection::at(engine_, *point) != s || uiHitAt(screen, *point).catcher) continue;
        out.push_back({s, *point, s->gameObject().name(), s->onSelect()});
    }
    return out;
}

void AutoplayTaps::look(int frame) {
    // The map is built anew, so a selection missing for a single frame loses its start. Offered
    // from frame 100, gone at 110 and back at 111, it can be tapped from 131 on.
    std::unordered_map<std::uint64_t, int> now;
    for (const TapSeen& seen : offered()) {
        const std::uint64_t id = seen.selection->gameObject().id();
        auto it = offeredSince_.find(id);
        now[id] = it == offeredSince_.end() ? frame : it->second;
    }
    offeredSince_ = std::move(now);
}

std::optional<TapSeen> AutoplayTaps::tapOne(int frame) {
    for (TapSeen& seen : offered()) {
        const std::uint64_t id = seen.selection->gameObject().id();
        auto since = offeredSince_.find(id);
        if (since == offeredSince_.end() || frame - since->second < kReactionFrames) continue;
        auto it = tappedAt_.find(id);
        // Tap times outlast a selection's disappearance, so one tapped at frame 200 waits until
        // 380 even if it was hidden meanwhile.
        if (it != tappedAt_.end() && frame - it->second < kRetapFrames) continue;
        // A tap that was not made is not noted, so the selection can be tried again next frame,
        // and the next one gets its turn now.
        if (!hands_.tap(*seen.selection, seen.screenPoint)) continue;
        tappedAt_[id] = frame;
        return seen;
    }
    return std::nullopt;
}

}  // namespace bc
