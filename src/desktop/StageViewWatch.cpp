#include "desktop/StageViewWatch.h"

#include <cctype>
#include <cstdio>
#include <filesystem>
#include <sstream>

#include "director/GameManager.h"
#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "story/CustomCutScene.h"

namespace bc::desktop {
namespace {

// A picture waits until no fade is this opaque: a fade half gone still
// dims the whole view, and the lines that come up as a fade lifts would
// be pictured under it.
constexpr float kClear = 0.02f;
// How long a moment waits for the screen to light up before it is taken
// dark all the same (frames).
constexpr int kLongestWait = 90;

bool upOnScreen(const GameObject* o) { return o && !o->isPendingDestroy() && o->activeInHierarchy() && Canvas::isShown(*o); }

bool dims(const Image* fade) {
    return fade && fade->enabled() && upOnScreen(&fade->gameObject()) &&
           fade->color().a * CanvasGroup::alphaAt(fade->gameObject()) >= kClear;
}

const GameManager* director(Engine& engine) {
    if (engine.scenes().currentScene() != "MainScene") return nullptr;
    const GameManager* d = engine.findObjectOfType<GameManager>();
    return d && !d->isPendingDestroy() && d->hasStarted() ? d : nullptr;
}

// The caption panel's text, when it is up.
std::string captionUp(const GameManager& d) {
    const auto* cut = d.gameObject().getComponent<CustomCutScene>();
    if (!cut || !upOnScreen(cut->TextPanel)) return {};
    const GameObject* label = cut->TextPanel->child(0);
    const Text* t = label ? label->getComponent<Text>() : nullptr;
    return t && t->enabled() ? t->text() : std::string();
}

std::string dialogueUp(const GameManager& d) {
    if (!d.discusion || !upOnScreen(d.discusionbackground) || !d.discusion->enabled()) return {};
    return d.discusion->text();
}

std::string cameraName(const Engine& engine) {
    const Camera* camera = Camera::activeCamera(engine);
    return camera ? camera->gameObject().name() : std::string("none");
}

std::string fileName(int stage, const std::string& moment) {
    char name[64];
    std::snprintf(name, sizeof name, "stage-%02d-%s.png", stage, moment.c_str());
    return name;
}

}  // namespace

std::string quotedSpeaker(const std::string& line) {
    const std::size_t colon = line.find(':');
    if (colon == std::string::npos || colon == 0 || colon > 24) return {};
    const std::string label = line.substr(0, colon);
    for (char c : label)
        if (!std::isalpha(static_cast<unsigned char>(c)) && c != ' ') return {};
    return label;
}

bool StageViewWatch::screenIsDimmed() const {
    const GameManager* d = director(engine_);
    return d && (dims(d->imageFade) || dims(d->imageFade1));
}

void StageViewWatch::afterFrame() {
    const GameManager* d = director(engine_);
    if (!d) {
        stage_ = -1;
        return;
    }
    if (d->Level != stage_) {
        stage_ = d->Level;
        framesIn_ = 0;
        opened_ = false;
        lines_ = 0;
        label_ = caption_ = {};
        lastLine_.clear();
        waiting_.clear();
    }
    ++framesIn_;
    const bool dimmed = screenIsDimmed();
    if (!opened_ && (!dimmed || framesIn_ >= kLongestWait)) {
        opened_ = true;
        take(stage_, "opening", "");
    }
    watchLine(label_, dialogueUp(*d));
    const std::string caption = captionUp(*d);
    watchLine(caption_, quotedSpeaker(caption).empty() ? std::string() : caption);
    // The same line shown again at once (by the other panel, or after a
    // blink) is the same picture.
    if (!waiting_.empty() && waiting_ == lastLine_) waiting_.clear();
    if (!waiting_.empty() && (!dimmed || ++waitingFrames_ >= kLongestWait)) {
        lastLine_ = waiting_;
        char moment[24];
        std::snprintf(moment, sizeof moment, "line-%02d", ++lines_);
        take(stage_, moment, waiting_);
        waiting_.clear();
    }
}

// A new text from a source waits for a lit screen; a line that went
// before the screen lit is listed without a picture.
void StageViewWatch::watchLine(Source& source, const std::string& text) {
    if (text == source.last) return;
    source.last = text;
    if (text.empty()) return;
    if (!waiting_.empty()) views_.push_back({"", stage_, "line shown only on a dark screen", cameraName(engine_), waiting_});
    waiting_ = text;
    waitingFrames_ = 0;
}

void StageViewWatch::success(int stage) { take(stage, "success", ""); }

void StageViewWatch::take(int stage, const std::string& moment, const std::string& text) {
    const std::string file = fileName(stage, moment);
    engine_.screenshots().capture((std::filesystem::path(folder_) / file).string());
    views_.push_back({file, stage, moment, cameraName(engine_), text});
}

std::string StageViewWatch::index() const {
    std::ostringstream out;
    for (const StageView& v : views_) {
        out << (v.file.empty() ? "-" : v.file) << "\tstage " << v.stage << "\t" << v.moment << "\tcamera " << v.camera;
        if (!v.text.empty()) out << "\t\"" << v.text << "\"";
        out << '\n';
    }
    return out.str();
}

}  // namespace bc::desktop
