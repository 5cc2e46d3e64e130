#pragma once
// Sounds for what the screen and the world show at moments the scripts
// play no clip: a success or failure panel coming up, a press whose
// operation goes back, rates, claims or paints, a piece of the garden put
// in its place (or a place pressed out of turn), water poured, people
// walking and running on the ground under them, a door when the player
// walks in or out of the family's rooms, coins spent, a goal reached, a car
// braking hard and its horn. Window only: the scripts and what they play stay as they
// are. The objects read are found once per scene load and kept as handles.
#include <cstdint>
#include <string_view>
#include <vector>

#include "desktop/sound/Mixer.h"
#include "platform/Engine.h"

namespace bc::desktop {

struct Presented {
    Presented(const char* name, sound::Channel on = sound::Channel::Effects, float loudness = 1, std::uint64_t from = 0,
              sound::Point where = {})
        : sound(name), channel(on), gain(loudness), source(from), at(where) {}
    const char* sound;
    sound::Channel channel;
    float gain;
    std::uint64_t source;  // set for a sound placed in the world, at `at`
    sound::Point at;
};

// The sound a press makes in place of the scripts' click, by the
// operations it is bound to ("GameManager.Home, …"); null for a plain press.
const char* pressSound(std::string_view onClick);

class PresentationCues {
public:
    // Placed sounds take ids from here up, out of the way of the audio sources'.
    static constexpr std::uint64_t kFirstSource = 0xB0C0'0000'0000'0000ull;
    static constexpr float kWalkStep = 0.8f, kRunStride = 1.2f;  // metres a step, a running stride
    static constexpr float kRunSpeed = 3.5f;                       // m/s, running from here up (without a motor)
    static constexpr float kHardBraking = 9.0f;                    // m/s² lost

    explicit PresentationCues(Engine& engine) : engine_(engine) {}
    // A press the window delivered this frame (the button's onClick).
    void pressed(std::string_view onClick);
    void honk() { honk_ = true; }
    // The player reached a goal this frame (the chime, heard with the burst the world shows).
    void goalReached() { goalsReached_ += 1; }
    // The script played a step for the player this frame: the next one starts from here.
    void scriptStepped() { steppedByScript_ = true; }
    // Once a frame after the step: the frame's sounds. `replacesClick`
    // tells whether one of them stands for a press, whose click it replaces.
    std::vector<Presented> frame(bool& replacesClick);

private:
    struct Walker {
        ObjectHandle object;
        Vec3 last{0};
        float travelled = 0, speed = 0;
        bool placed = false;
    };
    struct Shown {
        ObjectHandle object;
        const char* sound;
        bool was = false;
    };
    struct Door {
        ObjectHandle object;
        bool open = false;
    };
    void findOnLoad();
    void findPanels();
    void findGarden();  // after the panels
    void findPeople();
    void panels(std::vector<Presented>& out);
    void gardenWork(std::vector<Presented>& out, bool& placed);
    void walkers(std::vector<Presented>& out);
    void step(Walker& w, std::size_t index, const GameObject& person, float moved, float speed, std::vector<Presented>& out);
    void cars(std::vector<Presented>& out);
    void doors(std::vector<Presented>& out);
    void coins(std::vector<Presented>& out);
    const GameObject* steeredNow() const;

    Engine& engine_;
    int loadSeen_ = -1;
    int frames_ = 0;
    std::vector<Shown> shown_;          // panels and the water: a sound as each comes up
    std::vector<ObjectHandle> placedPieces_;
    std::vector<bool> piecePlaced_;
    std::vector<Walker> walkers_;
    std::vector<ObjectHandle> cars_;
    std::vector<Door> doors_;
    ObjectHandle minimap_;
    int steeredIndoors_ = -1;  // unknown until the player's first step in the scene
    float lastCarSpeed_ = 0;
    std::uint64_t lastCar_ = 0;
    double brakedAt_ = -10;
    int coins_ = -1;
    std::vector<const char*> presses_;
    bool positioningPressed_ = false;
    bool honk_ = false, steppedByScript_ = false;
    int goalsReached_ = 0;
};

}  // namespace bc::desktop
