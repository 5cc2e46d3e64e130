#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "desktop/AdOverlay.h"
#include "desktop/ConsentPanel.h"
#include "desktop/DesktopAudio.h"
#include "desktop/DesktopApp.h"
#include "desktop/DesktopInput.h"
#include "desktop/FrameTiming.h"
#include "desktop/FieldsWindow.h"
#include "desktop/GoalCues.h"
#include "desktop/MinimapView.h"
#include "desktop/ModelScene.h"
#include "desktop/PadInput.h"
#include "desktop/UiFocus.h"
#include "desktop/PlayerPreferences.h"
#include "desktop/TouchControls.h"
#include "desktop/UiDrawer.h"
#include "desktop/UiPresses.h"
#include "desktop/Window.h"
#include "desktop/WindowScreenshots.h"
#include "desktop/WorldRenderer.h"
#include "platform/Engine.h"

struct ImFont;
union SDL_Event;

namespace bc::desktop {

// One run of the game in the window. A frame:
//   1. window events become input (keys, stick, touch, UI presses)
//   2. the UI clicks of the last frame run
//   3. the engine steps; its draw hook draws the world, then the UI, then
//      the developer windows, and writes any screenshot asked for
//   4. the picture is shown, and the frame rate is capped when the display
//      does not pace it
class DesktopRuntime {
public:
    explicit DesktopRuntime(const DesktopOptions& options);
    ~DesktopRuntime();
    DesktopRuntime(const DesktopRuntime&) = delete;
    DesktopRuntime& operator=(const DesktopRuntime&) = delete;

    int run();

    // For a bot that runs the frames itself: the window and the engine
    // without a first scene (false: no window), then one frame at a time.
    bool open();
    void frame();
    // False once the window was closed or the game quit.
    bool running() const { return running_; }
    Engine& engine() { return *engine_; }
    const Window& window() const { return window_; }
    const AdOverlay& adOverlay() const { return ads_; }
    const ConsentPanel& consentPanel() const { return consent_; }
    const UiPresses& presses() const { return presses_; }
    // GL draw calls of the world (and minimap) in the last drawn frame.
    int drawCalls() const { return renderer_.drawCalls(); }
    PlayerPreferences& preferences() { return preferences_; }
    const UiFocus& focus() const { return focus_; }
    int padsConnected() const { return pad_ ? pad_->connected() : 0; }
    // The sound: volumes for the settings screen, pauseAll/resumeAll on focus.
    DesktopAudio& audio() { return *audio_; }
    // Whether the last frame was drawn and shown.
    bool drewLastFrame() const { return drewLast_; }
    const FrameTiming& timing() const { return timing_; }

private:
    bool openWindow();
    void setUpEngine();
    bool startFirstScene();
    void pollEvents();
    void goBack();
    void padOrFocus(const SDL_Event& event);
    void windowFocus(std::uint8_t change);
    void pauseSound(bool paused);
    void draw();
    void capFrameRate(double frameBegan) const;
    bool fixedFrames() const { return options_.frames > 0; }
    bool fixedStep() const { return fixedFrames() || options_.fixedStep; }
    // A screenshot asked for is drawn in the next frame, whatever the rate.
    bool drawsThisFrame() const {
        return options_.drawEvery <= 1 || framesRun_ % options_.drawEvery == 0 || lastFrame() ||
               (screenshots_ && screenshots_->pending());
    }
    bool lastFrame() const { return fixedFrames() && framesRun_ + 1 >= options_.frames; }

    DesktopOptions options_;
    Window window_;
    bool imguiReady_ = false;
    ImFont* uiFont_ = nullptr;
    std::unique_ptr<Engine> engine_;
    std::unique_ptr<DesktopInput> input_;
    std::unique_ptr<DesktopAudio> audio_;
    WindowScreenshots* screenshots_ = nullptr;  // owned by the engine
    WorldRenderer renderer_;
    ModelLibrary models_;
    ModelScene modelScene_{models_};
    GraphicsQuality quality_;
    double sinceDrawn_ = 0;  // game time the models have not been animated for
    MinimapView minimap_;
    GoalCues goalCues_;
    std::unique_ptr<UiDrawer> ui_;
    UiPresses presses_;
    TouchControls touch_;
    FieldsWindow inspector_;
    AdOverlay ads_;
    ConsentPanel consent_;
    PlayerPreferences preferences_;
    std::unique_ptr<PadInput> pad_;
    UiFocus focus_;
    double stepSeconds_ = 0;  // of the frame being stepped
    std::vector<DrawItem> world_;
    FrameTiming timing_;
    double drawCpu_ = 0, drawWall_ = 0, drawThread_ = 0;  // of the frame being stepped
    double lastFrameBegan_ = 0;
    int framesRun_ = 0;
    bool drawing_ = true, drewLast_ = false;
    bool running_ = true;
    bool runHeld_ = false;
    int exitCode_ = 0;
};

}  // namespace bc::desktop
