#pragma once
// The moments the cue table asks about, read from the game: whether a
// trigger contact played the clip, and which of the director's buttons and
// panels were on screen as the frame began and are at its end.
#include <string>
#include <string_view>
#include <vector>

#include "desktop/CachedComponent.h"
#include "desktop/sound/SoundCues.h"

class GameManager;

namespace bc::desktop {

class SoundMoments {
public:
    explicit SoundMoments(Engine& engine) : engine_(engine) {}
    // At the end of each frame, after its sounds are chosen: what is on
    // screen as the next frame begins.
    void endFrame();
    // The moment of a clip played in this frame, asked at the frame's end.
    class Frame : public sound::Moment {
    public:
        Frame(const SoundMoments& moments, bool triggerContact) : moments_(moments), contact_(triggerContact) {}
        bool duringTriggerContact() const override { return contact_; }
        bool shownAtStart(std::string_view thing) const override;
        bool shownAtEnd(std::string_view thing) const override;

    private:
        const SoundMoments& moments_;
        bool contact_;
    };
    bool duringTriggerContact() const;  // now: the engine is in its physics step
    // Whether the thing is one of the director's buttons and panels read here.
    static bool knows(std::string_view thing);

private:
    bool shownNow(std::string_view thing) const;

    Engine& engine_;
    CachedComponent<GameManager> director_;
    std::vector<std::string> shown_;  // as the frame began
};

}  // namespace bc::desktop
