#pragma once
// What the world shows of the route beside the scene's own shapes: a ring
// turning on the ground round every goal the minimap marks, in the goal's
// colour, with a soft disc and motes rising in it; the same ring round the
// things a pick-up spot hands over (what its switch hides, the item lying
// before the lift); and, when the player reaches a goal, a burst at the
// goal: a flash, a ring running out over the ground and sparks. Goals are
// what carries a minimap marker; pick-ups the spots tagged for lifting.
// Plain geometry over the scene, tested without a window.
#include <vector>

#include "desktop/WorldRenderer.h"
#include "platform/Engine.h"

namespace bc::desktop {

class GoalCues {
public:
    static constexpr float kBurstSeconds = 0.9f;

    struct Reached {
        Vec3 at;
        glm::vec4 colour;
    };

    // Once a frame after the step: which goals show, which were just reached.
    void update(Engine& engine);
    // The goals reached in the last update.
    const std::vector<Reached>& reached() const { return reached_; }
    // The cues' shapes at game time `now`.
    void addTo(std::vector<DrawItem>& out, double now) const;

private:
    struct Goal {
        ObjectHandle object;
        Vec3 at;
        float radius;
        glm::vec4 colour;
        bool touched;  // reached by a tap, wherever the player stands
    };
    struct Burst {
        Vec3 at;
        float radius;
        glm::vec4 colour;
        double began;
    };
    void findGoals(const Engine& engine, std::vector<Goal>& out) const;
    void notice(const Goal& gone, const Engine& engine);

    int loadSeen_ = -1;
    std::vector<Goal> goals_;
    std::vector<Goal> items_;  // things to pick up, ringed in their spot's colour
    std::vector<Burst> bursts_;
    std::vector<Reached> reached_;
};

// A ring of short segments lying on the ground round `centre`, turned by `spin` radians.
void addGroundRing(Vec3 centre, float radius, glm::vec4 colour, float spin, std::vector<DrawItem>& out);

}  // namespace bc::desktop
