#pragma once
// The bot's thumb on the stick: every frame it finds what the player steers
// now (the car while its on-screen controls are up, else the character whose
// joystick driver reads the stick while the stick is shown), plans a way to
// the current goal (AutoplayPlanner) and steers along it (AutoplayWalker,
// AutoplayDriver). With nothing to steer or nowhere to go, the stick rests.
#include <optional>
#include <string>

#include "bot/AutoplayDriver.h"
#include "bot/AutoplayHands.h"
#include "bot/AutoplayPlanner.h"
#include "bot/AutoplayWalker.h"
#include "platform/Bounds.h"
#include "platform/Engine.h"

#include "director/DirectorView.h"

namespace bc {

class CarController;
class JoystickDriver;

enum class MoveMode { Resting, Walking, Driving };

class AutoplayMover {
public:
    AutoplayMover(Engine& engine, AutoplayPlanner& planner, AutoplayHands& hands)
        : engine_(engine), planner_(planner), hands_(hands) {}

    // One frame: the stick towards `goal` (null: rest).
    void steer(const std::optional<DirectorView>& view, GameObject* goal, int frame);
    void rest();

    MoveMode mode() const { return mode_; }
    // What is steered, where to, and how it goes, or why nothing moves.
    const std::string& status() const { return status_; }
    // A line for the play-by-play when the way changes ("walking to ...").
    std::optional<std::string> takeNews();
    // The steered actor moved in the last second.
    bool isMoving(int frame) const { return frame - lastMoveFrame_ < 60; }

    // The character the stick walks now, or null (the stick hidden or disabled).
    static GameObject* steeredCharacter(const Engine& engine, const DirectorView& view,
                                        JoystickDriver** driver = nullptr);
    // The car the stick drives now, or null (its controls hidden).
    static CarController* drivenCar(const Engine& engine);

private:
    struct Target {
        Vec3 point{0, 0, 0};
        bool hasVolume = false;  // walked into; otherwise approached to be tapped
        Bounds volume;           // the trigger volumes' box
    };
    // Where to stand in the volume on the k-th try: the middle, then towards
    // its far sides, as a player walks about in a marked area that does not answer.
    static Vec3 probePoint(const Target& target, int k);
    static std::optional<Target> targetOf(GameObject& goal);
    void follow(GameObject& actor, MoveMode mode, const Target& target, GameObject& goal, int frame);
    void replan(GameObject& actor, MoveMode mode, const Target& target, bool aroundPeople);
    void announce(const GameObject& actor, MoveMode mode, const GameObject& goal, Vec3 point);
    Vec2 stickAlongRoute(GameObject& actor, MoveMode mode);
    void noteMotion(Vec3 position, int frame);
    void setStatus(std::string status);
    void hold(Vec2 axis);

    Engine& engine_;
    AutoplayPlanner& planner_;
    AutoplayHands& hands_;
    Vec2 stick_{0, 0};  // where the thumb holds the stick
    std::optional<DirectorView> view_;
    AutoplayWalker walker_;
    AutoplayDriver driver_;
    MoveMode mode_ = MoveMode::Resting;
    std::uint64_t actorId_ = 0, goalId_ = 0;
    int loads_ = -1;
    int plannedAt_ = -1000;
    bool planned_ = false;
    std::string problem_;
    Vec3 lastPosition_{0, 0, 0};
    Vec3 stallCheckPosition_{0, 0, 0};
    int stallCheckFrame_ = 0;
    int lastMoveFrame_ = 0;
    int arrivedFrame_ = -1;
    int probe_ = 0;
    std::string status_ = "resting";
    std::optional<std::string> news_;
};

}  // namespace bc
