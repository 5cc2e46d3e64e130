#include "desktop/DesktopRuntime.h"

#include <SDL.h>
#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>
#include <imgui.h>
#include <imgui_internal.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "desktop/CameraView.h"
#include "desktop/SceneCollector.h"
#include "desktop/ShaderHeader.h"
#include "platform/CarController.h"
#include "desktop/DesktopStore.h"
#include "platform/LocalClock.h"

namespace bc::desktop {
namespace {

constexpr double kFixedFrame = 1.0 / 60.0;
// A frame longer than this (a stall, a dragged window) counts as this long,
// so the game does not leap.
constexpr double kLongestFrame = 0.1;
const char* kUiFontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

}  // namespace

DesktopRuntime::DesktopRuntime(const DesktopOptions& options) : options_(options) {
    if (auto q = GraphicsQuality::named(options.quality)) quality_ = *q;
}

DesktopRuntime::~DesktopRuntime() {
    preferences_.rememberWindow();
    // The scene goes first: its sources may still stop sounds on the way out.
    engine_.reset();
    audio_.reset();
    if (imguiReady_) {
        ImGui_ImplOpenGL3_Shutdown();
        ImGui_ImplSDL2_Shutdown();
        ImGui::DestroyContext();
    }
}

int DesktopRuntime::run() {
    if (!open()) return kDesktopNoDisplay;
    if (!startFirstScene()) return kDesktopBadScene;
    while (running_) frame();
    if (options_.reportTiming) std::fprintf(stderr, "frame timing %s\n", timing_.summary().c_str());
    return exitCode_;
}

bool DesktopRuntime::open() {
    if (!openWindow()) return false;
    setUpEngine();
    preferences_.load(*engine_, window_, *input_, !fixedStep());
    return true;
}

bool DesktopRuntime::openWindow() {
    if (!window_.open("Brindlecove", options_.width, options_.height, !fixedStep())) {
        std::fprintf(stderr, "brindlecove: no display: %s\n", window_.error().c_str());
        return false;
    }
    // Fingers are handled as fingers (TouchControls), never also as a mouse.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;  // no imgui.ini dropped in the player's folder
    ImGui::StyleColorsDark();
    ImGui_ImplSDL2_InitForOpenGL(window_.sdl(), window_.glContext());
    ImGui_ImplOpenGL3_Init(kGlslVersion);
    io.Fonts->AddFontDefault();
    if (std::filesystem::exists(kUiFontFile)) uiFont_ = io.Fonts->AddFontFromFileTTF(kUiFontFile, 48.0f);
    imguiReady_ = true;
    if (!renderer_.init()) std::fprintf(stderr, "brindlecove: the world shader failed: %s\n", renderer_.error().c_str());
    ui_ = std::make_unique<UiDrawer>(renderer_, minimap_);
    ui_->setFont(uiFont_);
    ads_.setFont(uiFont_);
    consent_.setFont(uiFont_);
    preferences_.screen().setFont(uiFont_);
    return true;
}

void DesktopRuntime::setUpEngine() {
    engine_ = std::make_unique<Engine>();
    Engine& engine = *engine_;
    engine.log().setSink([](DebugLog::Level, const std::string& line) { std::fprintf(stderr, "%s\n", line.c_str()); });
    if (!options_.storePath.empty() || !options_.storeInMemory) engine.setSettings(openDesktopStore(options_, engine.log()));
    // A player's window runs on the machine's local time: the daily and
    // timed rewards come due as the days go by.
    engine.setClock(std::make_unique<SystemClock>());
    auto screenshots = std::make_unique<WindowScreenshots>(engine.log());
    screenshots_ = screenshots.get();
    engine.setScreenshots(std::move(screenshots));
    audio_ = std::make_unique<DesktopAudio>(engine);
    if (audio_->isOpen()) engine.setAudioDevice(audio_.get());
    input_ = std::make_unique<DesktopInput>(engine.input());
    // The same keys drive the car while one is under the player's control
    // (the car itself listens only while its on-screen controls are shown).
    auto stickShown = [this] {
        // A full-screen ad or the consent form covers the stick, as on the phone.
        if (ads_.covers() || ConsentPanel::showing(*engine_)) return false;
        if (CarController::activeVehicle(*engine_)) return true;
        return !options_.stickShown || options_.stickShown(*engine_);
    };
    input_->setStickShown(stickShown);
    touch_.setStickShown(stickShown);
    touch_.setOverlayUp([this] { return ads_.covers() || ConsentPanel::showing(*engine_); });
    input_->setDriving([this] { return CarController::activeVehicle(*engine_) != nullptr; });
    pad_ = std::make_unique<PadInput>(engine.input());
    engine.setDrawHook([this] { draw(); });
    registerDesktopDemo(engine);
    if (options_.setup) options_.setup(engine);
    // The player answers the consent form here, not the simulation.
    ConsentPanel::waitForPlayer(engine);
}

bool DesktopRuntime::startFirstScene() {
    std::string scene = options_.scene;
    if (scene.empty()) scene = engine_->scenes().hasScene("Boot") ? "Boot" : "DesktopDemo";
    if (!engine_->scenes().hasScene(scene)) {
        std::fprintf(stderr, "brindlecove: unknown scene %s\n", scene.c_str());
        return false;
    }
    if (!engine_->loadSceneNow(scene)) {
        std::fprintf(stderr, "brindlecove: the scene %s could not be built (see the log above)\n", scene.c_str());
        return false;
    }
    return true;
}

void DesktopRuntime::frame() {
    const double began = FrameTiming::wallSeconds();
    pollEvents();
    input_->setWindowSize(window_.width(), window_.height());
    input_->update(static_cast<float>(stepSeconds_ > 0 ? stepSeconds_ : kFixedFrame));
    touch_.update(*engine_);
    if (pad_) pad_->update(static_cast<float>(stepSeconds_ > 0 ? stepSeconds_ : kFixedFrame), input_->stickShownNow());
    if (const bool held = input_->runHeld(); held != runHeld_ && options_.holdRun) {
        runHeld_ = held;
        options_.holdRun(*engine_, held);
    }
    presses_.deliver(*engine_, [this](const std::string& onClick) { audio_->pressed(onClick); });

    const double seconds = fixedStep() || framesRun_ == 0 ? kFixedFrame
                                                            : std::clamp(began - lastFrameBegan_, 0.0, kLongestFrame);
    lastFrameBegan_ = began;
    stepSeconds_ = seconds;
    sinceDrawn_ += seconds;
    // The draw hook notes its own time; the rest of the step is the game's.
    drawCpu_ = drawWall_ = drawThread_ = 0;
    drawing_ = drawsThisFrame();
    const double cpu0 = FrameTiming::processSeconds(), wall0 = FrameTiming::wallSeconds();
    engine_->step(seconds);
    goalCues_.update(*engine_);
    if (!goalCues_.reached().empty()) audio_->goalReached();
    audio_->update(ads_.covers());
    const double cpu1 = FrameTiming::processSeconds(), wall1 = FrameTiming::wallSeconds();
    const double thread1 = FrameTiming::threadSeconds();
    if (drawing_) window_.swap();
    drewLast_ = drawing_;
    const double cpu2 = FrameTiming::processSeconds(), wall2 = FrameTiming::wallSeconds();
    const double thread2 = FrameTiming::threadSeconds();
    if (options_.reportTiming)
        timing_.add({cpu1 - cpu0 - drawCpu_, drawCpu_ + (cpu2 - cpu1), wall1 - wall0 - drawWall_, drawWall_ + (wall2 - wall1),
                     drawThread_ + (thread2 - thread1), static_cast<double>(renderer_.drawCalls())});

    ++framesRun_;
    if (fixedFrames() && framesRun_ >= options_.frames) running_ = false;
    if (engine_->quitRequested()) running_ = false;
    if (running_ && !fixedStep() && !options_.pacedByHost) capFrameRate(began);
    // Sound recorded to a file (SDL's disk driver) is written in real
    // time, so a fixed-step run keeps real time too while it records.
    if (running_ && fixedStep() && audio_->recordsToFile()) {
        const double left = began + seconds - FrameTiming::wallSeconds();
        if (left > 0.001) SDL_Delay(static_cast<Uint32>(left * 1000));
    }
}

namespace {

// Whether one of ImGui's windows (an ad, the consent form, the inspector)
// was drawn at the point in the last frame, so that a press there is its.
// Asked at the press's own position: ImGui's hover state is a frame old,
// and a quick hand (or a slow frame) moves and presses within one frame,
// which left the press on the game ignored when the pointer had last been
// over an ad (the pause panel's Home needed a second click).
bool overlayWindowAt(ImVec2 point) {
    for (ImGuiWindow* w : GImGui->Windows)
        if (w->WasActive && !w->Hidden && !(w->Flags & ImGuiWindowFlags_NoMouseInputs) && w->Rect().Contains(point))
            return true;
    return false;
}

}  // namespace

void DesktopRuntime::pollEvents() {
    ImGuiIO& io = ImGui::GetIO();
    input_->setMouseCaptured(io.WantCaptureMouse);
    input_->setKeyboardCaptured(io.WantCaptureKeyboard);
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        ImGui_ImplSDL2_ProcessEvent(&event);
        if (event.type == SDL_QUIT) running_ = false;
        if (preferences_.handleKey(event)) continue;
        padOrFocus(event);
        if (event.type == SDL_KEYDOWN && !event.key.repeat) {
            if (event.key.keysym.sym == SDLK_F11) window_.toggleFullScreen();
            // The horn, heard while a car is driven.
            if (event.key.keysym.sym == SDLK_h && !ImGui::GetIO().WantCaptureKeyboard) audio_->honk();
            if (event.key.keysym.sym == SDLK_F1) inspector_.toggle();
            // F9 is the screenshot key everywhere; where the scene has the
            // game's own screenshot aid, that aid answers it.
            if (event.key.keysym.sym == SDLK_F9 && !engine_->findComponentByTypeName("TakeScreenshot", false))
                screenshots_->captureNextFree();
            if (event.key.keysym.sym == SDLK_ESCAPE && !io.WantCaptureKeyboard) goBack();
        }
        if (event.type == SDL_MOUSEBUTTONDOWN)
            input_->setMouseCaptured(overlayWindowAt({static_cast<float>(event.button.x), static_cast<float>(event.button.y)}));
        if (event.type == SDL_WINDOWEVENT) windowFocus(event.window.event);
        touch_.handle(*engine_, event, presses_);
        const bool wasTouching = input_->touching();
        input_->handle(event);
        if (!wasTouching && input_->touching()) presses_.pointerDown(*engine_, input_->pointer());
        if (wasTouching && !input_->touching()) presses_.pointerUp(*engine_, input_->pointer());
    }
}

// The pad's buttons, and the arrow keys and Enter while no stick is shown:
// the focus on screen moves and presses; the mouse hides it.
void DesktopRuntime::padOrFocus(const SDL_Event& event) {
    using Action = PadInput::Action;
    Action action = pad_ ? pad_->handle(event) : Action::None;
    if (event.type == SDL_MOUSEBUTTONDOWN) focus_.hide();
    if (event.type == SDL_KEYDOWN && !event.key.repeat && !input_->stickShownNow() && !ImGui::GetIO().WantCaptureKeyboard) {
        switch (event.key.keysym.sym) {
            case SDLK_UP: action = Action::FocusUp; break;
            case SDLK_DOWN: action = Action::FocusDown; break;
            case SDLK_LEFT: action = Action::FocusLeft; break;
            case SDLK_RIGHT: action = Action::FocusRight; break;
            case SDLK_RETURN: case SDLK_KP_ENTER: action = Action::Press; break;
            default: break;
        }
    }
    switch (action) {
        case Action::None: break;
        case Action::Press:
            if (!focus_.press(*engine_)) focus_.move(*engine_, {0, 0});
            break;
        case Action::Back: goBack(); break;
        case Action::Pause:
            if (!options_.focusLost || !options_.focusLost(*engine_)) goBack();
            break;
        case Action::FocusUp: focus_.move(*engine_, {0, -1}); break;
        case Action::FocusDown: focus_.move(*engine_, {0, 1}); break;
        case Action::FocusLeft: focus_.move(*engine_, {-1, 0}); break;
        case Action::FocusRight: focus_.move(*engine_, {1, 0}); break;
    }
}

// Between frames, as a click runs: the full-screen ad's Close, or the game's back.
void DesktopRuntime::goBack() {
    if (ads_.pressClose()) return;
    if (!ConsentPanel::showing(*engine_) && options_.back) options_.back(*engine_);
}

// A window without the focus is a phone put down: the stage pauses and the
// sound stops until the player comes back.
void DesktopRuntime::windowFocus(std::uint8_t change) {
    if (change == SDL_WINDOWEVENT_FOCUS_LOST) {
        if (options_.focusLost) options_.focusLost(*engine_);
        pauseSound(true);
    } else if (change == SDL_WINDOWEVENT_FOCUS_GAINED) {
        pauseSound(false);
    }
}

// The one place the window silences and resumes its sound (the focus went
// away or came back).
void DesktopRuntime::pauseSound(bool paused) {
    if (!audio_) return;
    if (paused)
        audio_->pauseAll();
    else
        audio_->resumeAll();
}

void DesktopRuntime::draw() {
    if (!drawing_) return;
    const double cpu0 = FrameTiming::processSeconds(), wall0 = FrameTiming::wallSeconds();
    const double thread0 = FrameTiming::threadSeconds();
    ImGui_ImplOpenGL3_NewFrame();
    ImGui_ImplSDL2_NewFrame();
    touch_.feedImGui(ImGui::GetIO(), {window_.width() / ScreenRect::kReferenceWidth, window_.height() / ScreenRect::kReferenceHeight});
    ImGui::NewFrame();

    const int width = window_.pixelWidth(), height = window_.pixelHeight();
    modelScene_.update(*engine_, static_cast<float>(sinceDrawn_));
    sinceDrawn_ = 0;
    collectWorld(*engine_, world_, &modelScene_, &goalCues_.markersLeftOut());
    goalCues_.addTo(world_, engine_->time().time);
    View view = cameraView(*engine_, width, height);
    const ImGuiIO& io = ImGui::GetIO();
    UiFrame ui;
    ui.width = io.DisplaySize.x;
    ui.height = io.DisplaySize.y;
    ui.framebufferScale = io.DisplayFramebufferScale.x;
    ui.pointer = input_->pointer();
    ui.pressing = input_->touching();
    ui.stickKnob = options_.stickKnob ? options_.stickKnob(*engine_) : nullptr;
    ui.stick = engine_->input().stick();
    focus_.follow(*engine_);
    ui.focused = focus_.shown(*engine_);
    // A pop-up's dimming of the whole screen goes into the world's picture,
    // which at low quality is a quarter of the window's pixels.
    const std::optional<BackdropShade> shade = UiDrawer::backdropShade(*engine_, ui);
    std::optional<glm::vec4> shadeColour;
    if (shade) shadeColour = glm::vec4(shade->colour.r, shade->colour.g, shade->colour.b, shade->colour.a);
    renderer_.resetDrawCalls();
    if (renderer_.drawWorld(world_, &modelScene_, view, quality_, shadeColour)) {
        ui.shadedWithWorld = shade->object;
        ui.shadeAlpha = shade->colour.a;
    }
    // Hands the world's commands to a threaded GL now (Mesa's glthread):
    // the UI's backend reads GL state back, and a read-back runs whatever
    // is still queued on this thread.
    glFlush();

    ui_->draw(*engine_, view, *ImGui::GetBackgroundDrawList(), ui);
    presses_.setWorldLabels(ui_->worldLabels());
    inspector_.draw(*engine_);
    preferences_.draw(ui);
    // What the outside services put over the game comes last, on top.
    ads_.draw(*engine_, ui, stepSeconds_);
    consent_.draw(*engine_, ui);

    glFlush();  // the minimap's commands, likewise
    ImGui::Render();
    glViewport(0, 0, width, height);
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());

    screenshots_->writePending(width, height);
    if (lastFrame() && !options_.screenshotPath.empty())
        if (!screenshots_->writeNow(options_.screenshotPath, width, height)) exitCode_ = 1;
    drawCpu_ = FrameTiming::processSeconds() - cpu0;
    drawWall_ = FrameTiming::wallSeconds() - wall0;
    drawThread_ = FrameTiming::threadSeconds() - thread0;
}

void DesktopRuntime::capFrameRate(double frameBegan) const {
    // With working vsync the swap has already taken the frame's time and
    // this waits for nothing; without it this keeps the game at the
    // display's rate instead of spinning a core.
    const int cap = preferences_.frameCap();
    const double period = 1.0 / std::max(30, cap > 0 ? cap : window_.refreshRate());
    const double left = frameBegan + period - FrameTiming::wallSeconds();
    if (left > 0.001) SDL_Delay(static_cast<Uint32>(left * 1000));
}

}  // namespace bc::desktop
