#pragma once
// What the world shows of the route beside the scene's own shapes: a ring
// turning on the ground round every goal the minimap marks, in the goal's
// colour, with a soft disc and motes rising in it; the same ring round the
// things a pick-up spot hands over (what its switch hides, the item lying
// before the lift); and, when the player reaches a goal, a burst at the
// goal: a flash, a ring running out over the ground and sparks. Goals are
// what carries a minimap marker; pick-ups the spots tagged for lifting.
// The pieces of the touch tasks glow in a ring of their own: a piece that
// a tap selects while its collider lets it (the furniture being coloured,
// one after the other), and the loose things a tap lifts ("drag") until
// they have been lifted and set down once.
// Plain geometry over the scene, tested without a window.
#include <cstdint>
#include <vector>

#include "desktop/WorldRenderer.h"
#include "platform/Engine.h"

namespace bc::desktop {

class GoalCues {
public:
    static constexpr float kBurstSeconds = 0.9f;
    static constexpr glm::vec4 kTapColour{1.0f, 0.9f, 0.3f, 1.0f};   // a piece to tap, as the touch markers
    static constexpr glm::vec4 kLiftColour{0.75f, 1.0f, 0.95f, 1.0f};  // a loose thing to lift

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
    // The goals' own markers (the light column or ring at child 0 of a goal)
    // the window leaves out this frame: all of them while a conversation
    // line is up. Nobody steers during a talk, and a column standing at the
    // talk's spot would rise through the people talking (so would the
    // motes in the goals' light: only the cues on the ground stay).
    const std::vector<const GameObject*>& markersLeftOut() const { return leftOut_; }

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
    struct Piece {
        Vec3 lo, hi;        // its drawn box in the world
        glm::mat4 shape;    // the world matrix of its own shape, for the glow round it
        glm::vec4 colour;
        bool held;  // lifted: its ring waits on the ground under it
    };
    void findGoals(const Engine& engine, std::vector<Goal>& out) const;
    void notice(const Goal& gone, const Engine& engine);
    void findPieces(const Engine& engine);
    void addPieceCues(std::vector<DrawItem>& out, float t, float breathe) const;

    int loadSeen_ = -1;
    std::vector<Goal> goals_;
    std::vector<Goal> items_;  // things to pick up, ringed in their spot's colour
    std::vector<Piece> pieces_;
    std::vector<std::uint64_t> tidied_;  // loose things lifted and set down again this load
    std::uint64_t held_ = 0;             // the loose thing lifted, by object id
    std::vector<Burst> bursts_;
    std::vector<Reached> reached_;
    std::vector<const GameObject*> leftOut_;
    bool talking_ = false;  // a conversation line up at the last update
};

// Whether a conversation line is on the screen: the dialogue panel up with its text.
bool talkUp(const Engine& engine);

// A ring of short segments lying on the ground round `centre`, turned by `spin` radians.
void addGroundRing(Vec3 centre, float radius, glm::vec4 colour, float spin, std::vector<DrawItem>& out);

}  // namespace bc::desktop
