#pragma once
// The moments the cue table asks about, read from the game: whether a
// trigger contact is playing the clip, and which of the director's buttons
// and panels were on screen when the frame began and are now.
#include <string>
#include <string_view>
#include <vector>

#include "desktop/sound/SoundCues.h"

namespace bc {
class Engine;
}

namespace bc::desktop {

class SoundMoments : public sound::Moment {
public:
    explicit SoundMoments(Engine& engine) : engine_(engine) {}
    bool duringTriggerContact() const override;
    bool wasShown(std::string_view thing) const override;
    bool shownNow(std::string_view thing) const override;
    // At the end of each frame: what is on screen as the next one begins.
    void endFrame();
    // Whether the thing is one of the director's buttons and panels read here.
    static bool knows(std::string_view thing);

private:
    Engine& engine_;
    std::vector<std::string> shown_;
};

}  // namespace bc::desktop
