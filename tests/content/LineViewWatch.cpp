/*
 * Builds a record of the dialogue lines and stage openings of a running game, one frame at a time.
 * afterFrame finds the director, notes the stage's opening on its first lit frame, then passes the
 * dialogue label and the caption to judge. There each text opens or continues an entry, its
 * speaker is looked for among the shown figures, and the frame's composition is folded into the
 * entry's worst values. Counts are in calls, so afterFrame must run once after each engine step;
 * the two reports only read what has been gathered.
 */
#include "LineViewWatch.h"

#include <algorithm>
#include <cstdio>
#include <sstream>

#include "director/GameManager.h"
#include "platform/Engine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRect.h"
#include "story/CustomCutScene.h"

namespace bc::views {

namespace {

// A fade this dark hides the 3D view.
constexpr float kDark = 0.5f;

bool upOnScreen(const GameObject* o) { return o && !o->isPendingDestroy() && o->activeInHierarchy() && Canvas::isShown(*o); }

// The image's alpha is multiplied by that of its canvas groups: 0.8 under a group at 0.5 gives
// 0.4, which is below kDark and counts as lit.
bool darkens(const Image* fade) {
    return fade && fade->enabled() && upOnScreen(&fade->gameObject()) &&
           fade->color().a * CanvasGroup::alphaAt(fade->gameObject()) >= kDark;
}

// The caption panel's label, when it is up.
const Text* captionUp(const GameManager& d) {
    // The cut-scene component is read from the director's own object, and the label must be child
    // 0 of its panel.
    const auto* cut = d.gameObject().getComponent<CustomCutScene>();
    if (!cut || !upOnScreen(cut->TextPanel)) return nullptr;
    const GameObject* label = cut->TextPanel->child(0);
    const Text* t = label ? label->getComponent<Text>() : nullptr;
    return t && t->enabled() ? t : nullptr;
}

}  // namespace

// The two fades are tested apart, not added: two at 0.4 still leave the screen lit. Without a
// director the screen counts as lit.
bool screenIsDark(Engine& engine) {
    const auto* d = engine.findObjectOfType<GameManager>();
    return d && (darkens(d->imageFade) || darkens(d->imageFade1));
}

void LineViewWatch::afterFrame() {
    if (engine_.scenes().currentScene() != "MainScene") return;
    const auto* d = engine_.findObjectOfType<GameManager>();
    if (!d || !d->discusion) return;
    // Forgetting both sources at a stage change makes a text that carries over open a new entry,
    // instead of adding frames to the old stage's line.
    if (d->Level != stage_) {
        stage_ = d->Level;
        label_ = {};
        caption_ = {};
    }
    // The opening is the stage's own: a director that has not started yet
    // still reads stage 0.
    if (d->hasStarted() && !d->isPendingDestroy() && d->Level != openingStage_) {
        // Armed only when the level differs from the last one, so restarting the same stage
        // records no second opening.
        openingStage_ = d->Level;
        opened_ = false;
    }
    // Stays armed through dark frames, so the opening is the first lit frame and not the fade
    // before it.
    if (!opened_ && openingStage_ >= 0 && !screenIsDark(engine_)) {
        opened_ = true;
        OpeningSeen o{d->Level, framing_.measure(), {}};
        // Set before framingFault is called, which receives the framing with this mark on it. No
        // speaker is measured for an opening, hence the false.
        o.framing.opening = true;
        o.why = framingFault(o.framing, false);
        openings_.push_back(o);
    }
    if (upOnScreen(d->discusionbackground) && d->discusion->enabled() && !d->discusion->text().empty())
        judge(label_, d->Level, d->discusion->text(), false);
    if (const Text* caption = captionUp(*d)) judge(caption_, d->Level, caption->text(), true);
}

// A caption counts only when it quotes someone (`labelled`): the panel
// also tells the player what happened.
void LineViewWatch::judge(Source& source, int stage, const std::string& text, bool labelled) {
    // Leaves the source untouched, so a quote that returns after an unlabelled caption continues
    // its old entry.
    if (labelled && speakerLabel(text).empty()) return;
    const auto& d = *engine_.findObjectOfType<GameManager>();
    const Speaker speaker = speakerOf(d, text);
    // A new entry is opened only when the text changes. A line that vanishes and returns with no
    // other text from this source between keeps its entry.
    if (text != source.last || source.entry < 0) {
        source.last = text;
        // An index is kept, not a pointer, because lines_ may move its entries as it grows. It is
        // taken before push_back, so it is the new entry's place.
        source.entry = static_cast<int>(lines_.size());
        LineSeen line;
        line.stage = stage;
        line.text = text;
        // Entries from both sources count: if a stage shows A, B, A, the second A gets occurrence
        // 2.
        for (const LineSeen& earlier : lines_)
            if (earlier.stage == stage && earlier.text == text) ++line.occurrence;
        // The person is fixed when the entry opens, while the figures searched below are worked
        // out afresh each frame.
        line.person = speaker.person;
        line.note = speaker.note;
        lines_.push_back(line);
    }
    LineSeen& line = lines_[source.entry];
    // Placed after the entry is made, so a line shown only in the dark is still listed, with
    // frames at 0, and does not pass.
    if (screenIsDark(engine_)) return;
    if (!line.known()) {
        measureFraming(line, nullptr);
        return;
    }
    // Stays empty when only the caption is up, so the look is then made without a dialogue panel.
    std::optional<ScreenRect> panel;
    if (upOnScreen(d.discusionbackground)) panel = UiRect::rectOf(*d.discusionbackground);
    // The best view of the person over all their figures shown now.
    Sight best;
    const Figure* bestFigure = nullptr;
    // This reason stands when the speaker has no figure shown, since the loop then never runs.
    best.why = "the " + line.person + " is not in the scene";
    for (const Figure& f : speaker.figures) {
        Sight s = sight_.look(f.head, *f.own, panel);
        // A seen figure replaces whatever came before and ends the search. If none is seen, the
        // first result that names a camera is kept with its reason.
        if (s.seen || best.camera.empty()) {
            best = s;
            bestFigure = &f;
        }
        if (s.seen) break;
    }
    measureFraming(line, best.seen ? bestFigure : nullptr);
    // Looks at the origin only to learn the camera's name; the verdict of that look is dropped and
    // best.why stays as it was.
    if (best.camera.empty()) {
        Sight none = sight_.look({0, 0, 0}, d.gameObject());
        best.camera = none.camera;
    }
    if (line.frames == 0) line.firstCamera = best.camera;
    ++line.frames;
    // Every unseen frame is counted, but only the first one leaves its camera and reason.
    if (!best.seen && line.unseenFrames++ == 0) {
        line.unseenCamera = best.camera;
        line.why = best.why;
    }
}

// A line whose speaker is known is framed for that speaker when seen;
// every line, for the things near the eye.
void LineViewWatch::measureFraming(LineSeen& line, const Figure* seenSpeaker) {
    SpeakerPose pose;
    // The direction comes from the figure's root object, the head from the point worked out for it
    // in LineSpeaker.
    if (seenSpeaker) pose = {seenSpeaker->head, seenSpeaker->own->transform().forward()};
    const Framing f = framing_.measure(seenSpeaker ? &pose : nullptr);
    if (f.camera.empty()) return;
    Framing& w = line.worst;
    // Names the camera of the first measured frame; the worst values below may come from later
    // frames under other cameras.
    if (w.camera.empty()) w.camera = f.camera;
    // The larger near share wins and distance only breaks ties: 0.2 at 1 m replaces 0.1 at 0.5 m,
    // and between equal shares the nearer thing is kept.
    if (f.nearShare > w.nearShare || (f.nearShare == w.nearShare && f.nearestThing < w.nearestThing)) {
        w.nearShare = f.nearShare;
        w.nearestThing = f.nearestThing;
        w.thing = f.thing;
    }
    if (f.nearestHead < w.nearestHead) {
        w.nearestHead = f.nearestHead;
        w.head = f.head;
    }
    // Head share and facing have meaning only with a seen speaker. Both ends of the head share are
    // kept, and the largest facing value.
    if (seenSpeaker) {
        line.headShareLeast = std::min(line.headShareLeast, f.headShare);
        w.headShare = std::max(w.headShare, f.headShare);
        w.facing = std::max(w.facing, f.facing);
    }
    const std::string why = framingFault(f, seenSpeaker != nullptr);
    // The empty test comes first, so good frames do not raise the count. Later bad frames raise it
    // but leave the first one's camera and reason in place.
    if (why.empty() || line.badlyFramed++ > 0) return;
    line.badCamera = f.camera;
    line.badWhy = why;
}

std::string LineViewWatch::framingReport() const {
    std::ostringstream out, bad;
    out << "framing by line (worst frame): camera, nearest thing in the picture and the share within "
        << kNearThing << " m, nearest head, speaker's head share, facing:\n";
    char row[400];
    for (const LineSeen& l : lines_) {
        const Framing& w = l.worst;
        // Names are cut to fixed widths to keep the columns aligned, and distances are capped at
        // 99 so an untouched starting value does not widen the row. A least head share above 1
        // means the speaker was never measured, and prints as 0.
        std::snprintf(row, sizeof row, "  %2d %-30.30s %-30.30s %5.2f m %-24.24s %3.0f %% | %5.2f m %-24.24s | %4.1f-%4.1f %% | %3.0f deg\n",
                      l.stage, l.text.c_str(), w.camera.c_str(), std::min(w.nearestThing, 99.0f), w.thing.c_str(),
                      w.nearShare * 100, std::min(w.nearestHead, 99.0f), w.head.c_str(),
                      l.headShareLeast > 1 ? 0.0f : l.headShareLeast * 100, w.headShare * 100, w.facing);
        out << row;
        if (!l.framedWell())
            bad << "  stage " << l.stage << ", \"" << l.text << "\": camera \"" << l.badCamera << "\", " << l.badWhy << " ("
                << l.badlyFramed << " frames)\n";
    }
    out << "badly framed lines:\n" << bad.str();
    return out.str();
}

std::string LineViewWatch::report() const {
    std::map<int, std::pair<int, int>> perStage;  // checked, failing
    std::ostringstream failures, unknown;
    int unknownCount = 0;
    for (const LineSeen& l : lines_) {
        // Lines without a speaker leave before perStage is touched, so a stage with nothing but
        // such lines has no row in the counts.
        if (!l.known()) {
            ++unknownCount;
            unknown << "  stage " << l.stage << ": \"" << l.text << "\"\n";
            continue;
        }
        // Looking up a new stage creates its pair at 0 and 0, and the map keeps the stages in
        // rising order for the report.
        auto& [checked, failing] = perStage[l.stage];
        ++checked;
        if (l.passed()) continue;
        ++failing;
        failures << "  stage " << l.stage << ", \"" << l.text << "\"" << (l.occurrence > 1 ? " (showing " + std::to_string(l.occurrence) + ")" : "") << " (the " << l.person
                 << (l.note.empty() ? "" : "; " + l.note) << "): ";
        // Known lines without a lit frame fail too, and have no camera or reason to print.
        if (l.frames == 0) failures << "shown only while the screen is dark\n";
        else
            failures << "camera \"" << l.unseenCamera << "\", " << l.why << " (" << l.unseenFrames << " of " << l.frames
                     << " frames)\n";
    }
    std::ostringstream out;
    out << "lines checked and failing, by stage:\n";
    for (const auto& [stage, counts] : perStage)
        out << "  stage " << stage << ": " << counts.first << " checked, " << counts.second << " failing\n";
    out << "failing lines:\n" << failures.str();
    out << unknownCount << " lines without a known speaker (no speaker label), not checked:\n" << unknown.str();
    return out.str();
}

}  // namespace bc::views
