#pragma once
// What the conversation, errand, call and furnishing tests share: the
// director's fixture scene, a recorder of what the dialogue label shows and
// when, and a way to run until something happens.
#include <functional>
#include <string>
#include <vector>

#include "director/DirectorFixture.h"

namespace director_test {

// A line as the player read it: its text and when it appeared, in seconds
// after the recording began.
struct ShownLine {
    double at;
    std::string text;
};

class StoryTest : public DirectorTest {
protected:
    static constexpr double kFrame = 1.0 / 60;

    // Runs `seconds` of frames and lists every change of the dialogue label.
    std::vector<ShownLine> recordLines(double seconds) {
        std::vector<ShownLine> lines;
        std::string last = gm().discusion->text();
        const int frames = static_cast<int>(seconds * 60 + 0.5);
        for (int f = 1; f <= frames; ++f) {
            engine.step();
            if (gm().discusion->text() == last) continue;
            last = gm().discusion->text();
            lines.push_back({f * kFrame, last});
        }
        return lines;
    }
    static std::vector<std::string> texts(const std::vector<ShownLine>& lines) {
        std::vector<std::string> out;
        for (const ShownLine& l : lines) out.push_back(l.text);
        return out;
    }

    // Steps frames until `done` holds; the seconds that took, or -1 when it
    // did not happen within `limit`.
    double runUntil(const std::function<bool()>& done, double limit) {
        for (int f = 1; f <= static_cast<int>(limit * 60 + 0.5); ++f) {
            engine.step();
            if (done()) return f * kFrame;
        }
        return -1;
    }

    // Plays the stage with the given avatar pair (what the selection screen stores).
    void loadStageWithPair(int stage, int pair) {
        store().setInt("car1", pair == 0 ? 1 : 0);
        store().setInt("car2", pair == 1 ? 1 : 0);
        loadStage(stage);
    }

    // Loads the stage and hands the controls over as the instruction's OK does
    // (stages 11 to 14 open their instruction panel at once, which stops time).
    void playStage(int stage, int pair = 0) {
        loadStageWithPair(stage, pair);
        startPlay();
    }

    bc::Animator* animatorOf(bc::GameObject* o) { return o->getComponent<bc::Animator>(); }
    bool panelShown() { return shown(gm().discusionbackground); }
    std::vector<std::string> sounds() { return engine.audio().takeRecent(); }
};

}  // namespace director_test
