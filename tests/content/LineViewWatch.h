#pragma once
// Watches every frame of a play for the dialogue lines on screen (the
// dialogue label while its panel is up, and the caption panel when it
// quotes someone) and, for each frame a line is up over a lit screen,
// whether its speaker is seen (SpeakerSight) and how the frame is composed
// round the line (ViewFraming). Frames under a dark fade show no one and are
// not judged.
#include <map>
#include <string>
#include <vector>

#include "LineSpeaker.h"
#include "SpeakerSight.h"
#include "ViewFraming.h"

namespace bc {
class Engine;
}

namespace bc::views {

// True while a fade dark enough to hide the 3D view is up.
bool screenIsDark(Engine& engine);

struct LineSeen {
    int stage = 0;
    std::string text;
    int occurrence = 1;  // the how-manieth time the stage shows this text
    std::string person;  // who says it; empty when unknown
    std::string note;    // how the speaker was worked out
    int frames = 0;      // frames on a lit screen
    int unseenFrames = 0;
    std::string firstCamera;     // the camera when the line came up
    std::string unseenCamera;    // the camera of the first frame the speaker was not seen
    std::string why;             // and what hid the speaker then
    // How the line's lit frames are composed (ViewFraming): the worst
    // values, and the first frame framingFault finds wrong.
    Framing worst;
    float headShareLeast = kFar;
    int badlyFramed = 0;
    std::string badCamera, badWhy;
    bool known() const { return !person.empty(); }
    bool passed() const { return known() && frames > 0 && unseenFrames == 0; }
    bool framedWell() const { return badlyFramed == 0; }
};

// A stage's opening: its first frame on a lit screen, framed.
struct OpeningSeen {
    int stage = 0;
    Framing framing;
    std::string why;  // framingFault's, "" when well framed
};

class LineViewWatch {
public:
    explicit LineViewWatch(Engine& engine) : engine_(engine), sight_(engine), framing_(engine) {}

    // Looks at the frame just run.
    void afterFrame();

    const std::vector<LineSeen>& lines() const { return lines_; }
    const std::vector<OpeningSeen>& openings() const { return openings_; }
    // The per-stage count of lines checked and failing, the failures with
    // their stage, line and camera, and the lines whose speaker is unknown.
    std::string report() const;
    // Every line's worst framing, one row each, and the badly framed lines.
    std::string framingReport() const;

private:
    struct Source {
        std::string last;  // the text last up from this source
        int entry = -1;    // its entry in lines_
    };
    void judge(Source& source, int stage, const std::string& text, bool labelled);
    void measureFraming(LineSeen& line, const Figure* seenSpeaker);

    Engine& engine_;
    SpeakerSight sight_;
    ViewFraming framing_;
    std::vector<LineSeen> lines_;
    std::vector<OpeningSeen> openings_;
    int openingStage_ = -1;  // the stage whose opening is watched for
    bool opened_ = true;     // and its opening is taken
    Source label_, caption_;
    int stage_ = -1;
};

}  // namespace bc::views
