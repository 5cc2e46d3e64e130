#pragma once
// Watches a stage played in the window for the moments worth a picture:
// its opening view (the first frame of the stage clear of fades), each dialogue line
// as it comes up (the dialogue label, and the caption panel when it quotes
// someone) and its success panel. Each picture is asked of the window's
// screenshots after a frame and written with the next frame drawn, as
// DIR/stage-NN-opening.png, DIR/stage-NN-line-KK.png and
// DIR/stage-NN-success.png.
#include <string>
#include <vector>

namespace bc {
class Engine;
}

namespace bc::desktop {

struct StageView {
    std::string file;    // the picture's name in the folder
    int stage = 0;
    std::string moment;  // "opening", "line K" or "success"
    std::string camera;  // the camera that showed it
    std::string text;    // the line, for a line
};

class StageViewWatch {
public:
    StageViewWatch(Engine& engine, std::string folder) : engine_(engine), folder_(std::move(folder)) {}

    // Looks at the frame just run; asks for a picture when a moment came.
    void afterFrame();
    // Asks for the picture of the stage's success panel, up now.
    void success(int stage);

    const std::vector<StageView>& views() const { return views_; }
    // One line per picture: its file, the stage, the moment, the camera
    // and the line's text.
    std::string index() const;

private:
    struct Source {
        std::string last;  // the text last up from this source
    };
    void take(int stage, const std::string& moment, const std::string& text);
    void watchLine(Source& source, const std::string& text);
    bool screenIsDimmed() const;  // a fade over the view, even a lifting one

    Engine& engine_;
    std::string folder_;
    std::vector<StageView> views_;
    int stage_ = -1;    // the stage in play; -1 outside the game scene
    int framesIn_ = 0;  // frames since the stage came up
    bool opened_ = false;
    int lines_ = 0;
    Source label_, caption_;
    std::string waiting_;   // a line up, not yet taken (waiting for a lit screen)
    std::string lastLine_;  // the line last taken in this stage
    int waitingFrames_ = 0;
};

// The label in front of a quoted line ("Wife: ..."): the short word(s)
// before its first colon, made of letters; empty when it has none.
std::string quotedSpeaker(const std::string& line);

}  // namespace bc::desktop
