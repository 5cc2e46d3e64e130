#pragma once
// What the sound takes from the game each frame: where the listener (the
// active camera) is, whether the game is paused, whether a panel or a talk
// is up (the music ducks under it), whether the player is in the family's
// rooms (the music goes indoors), the volume settings, and for the sources
// placed in the world their positions and, for car engines, how the car
// drives.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "desktop/CachedComponent.h"
#include "desktop/sound/Mixer.h"
#include "platform/Math.h"

class GameManager;

namespace bc {
class Engine;
class Minimap;
}

namespace bc::desktop {

struct SourceState {
    std::uint64_t id = 0;
    sound::Point position;
    bool engine = false;
    float rate = 1, gain = 1;  // for an engine: its replay speed and loudness
};

// Volumes 0 … 100 as the settings store keeps them (absent: 100).
struct StoredVolumes {
    int master = 100, music = 100, effects = 100;
    bool operator==(const StoredVolumes&) const = default;
};

struct WorldState {
    sound::Point listener, listenerRight{1, 0, 0};
    bool paused = false, ducked = false, musicOn = true, indoors = false;
    std::optional<StoredVolumes> volumesChanged;  // set when the stored volumes differ from the last read
    std::vector<SourceState> sources;             // of the ids asked for that are in the scene
};

class SoundWorld {
public:
    // Reads the game; `tracked` are the sources of world sounds now playing.
    WorldState read(Engine& engine, const std::vector<std::uint64_t>& tracked);
    // The footstep sound for the ground under the player.
    static const char* footstepFor(Engine& engine);
    static bool playerIndoors(Engine& engine);
    // The same for anyone standing at a point.
    static const char* footstepAt(Engine& engine, Vec3 at);
    static bool indoorsAt(Engine& engine, Vec3 at);

    static constexpr const char* kMasterKey = "DesktopVolumeMaster";
    static constexpr const char* kMusicKey = "DesktopVolumeMusic";
    static constexpr const char* kEffectsKey = "DesktopVolumeEffects";

private:
    // The same, with the director and the minimap kept from frame to frame.
    bool underPanelOrTalk(Engine& engine) const;
    bool playerIndoorsNow(Engine& engine) const;

    CachedComponent<GameManager> director_;
    CachedComponent<Minimap> minimap_;
    int frames_ = 0;
    std::optional<StoredVolumes> lastVolumes_;
    bool lastMusicOn_ = true, lastIndoors_ = false;
};

// How an engine sounds at a speed: idle at rest, higher and louder faster;
// silent while nobody drives it and it stands still.
SourceState engineDrive(float speed, bool driven);

}  // namespace bc::desktop
