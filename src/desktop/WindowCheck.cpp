/*
 * Plays a scenario file against the game running in a desktop window. ScenarioCheck hands each
 * command to WindowCommands, which runs time and the window's own events itself and passes the
 * rest to the engine's command handler. Input is pushed into SDL's event queue and then a frame is
 * run, so it travels the same way as a player's. Bad arguments and a closed window are thrown as
 * CommandError, while a wait that runs out comes back as a failure response. The runtime must be
 * destroyed before SDL is shut down.
 */
#include "desktop/WindowCheck.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <ostream>

#include "desktop/DesktopRuntime.h"
#include "desktop/GraphicsQuality.h"
#include "driver/AdsDriverCommands.h"
#include "driver/DriverCommand.h"
#include "driver/EngineCommandHandler.h"
#include "driver/ScenarioCheck.h"
#include "driver/WalkDriverCommands.h"
#include "platform/Camera.h"
#include "platform/OrbitCamera.h"

namespace bc {
namespace {

constexpr double kFrame = 1.0 / 60.0;
// 36000 frames, ten minutes of game time at 60 a second: the most one frames command may ask for.
constexpr int kMostFrames = 60 * 600;
// Frames a click on the settings screen waits for the pointer to show over
// its control (a display under load moves it late, never this late).
constexpr int kPointerFrames = 600;

// The driver's commands on the window's game, with time and the window's
// own events taken by the window.
class WindowCommands final : public CommandHandler {
public:
    // The extra command sets are registered on the inner handler, so they are reached through the
    // fall-through at the end of handle().
    explicit WindowCommands(desktop::DesktopRuntime& runtime) : runtime_(runtime), engine_(runtime.engine()) {
        registerAdsCommands(engine_);
        registerWalkCommands(engine_);
    }

    // The time commands are caught here because the window has to run the frames, with events and
    // drawing, rather than the engine alone. A time command with the wrong number of words is not
    // caught and goes on to the engine's handler, whereas everything that begins with window stays
    // here.
    Response handle(const std::vector<std::string>& words, const std::string& rawLine) override {
        const std::string& verb = words.front();
        if (verb == "frames" && words.size() == 2) return runFor(count(words[1]));
        // Rounded to the nearest whole frame: 0.5 s is 30 frames, and 0.01 s (0.6 of a frame) is
        // 1.
        if (verb == "seconds" && words.size() == 2) return runFor(static_cast<int>(std::lround(number(words[1]) * 60)));
        if (verb == "until" && (words.size() == 2 || words.size() == 3)) return until(words);
        if (verb == "window") return window(words);
        return engine_.handle(words, rawLine);
    }

private:
    // Takes whole numbers from 0 to kMostFrames; 2.5 and -1 are refused before the cast to int.
    static int count(const std::string& text) {
        const double n = number(text);
        if (n < 0 || n > kMostFrames || n != std::floor(n)) throw CommandError("not a frame count: " + text);
        return static_cast<int>(n);
    }
    static double number(const std::string& text) {
        try {
            std::size_t used = 0;
            const double n = std::stod(text, &used);
            // stod stops at the first character it cannot use, so the whole text must have been
            // consumed: "12x" parses as 12 with used at 2 of 3 and is refused. It also accepts
            // "inf" and "nan", which isfinite turns away. What stod throws is swallowed, so every
            // bad text ends in the one CommandError below.
            if (used == text.size() && std::isfinite(n)) return n;
        } catch (const std::exception&) {
        }
        throw CommandError("not a number: " + text);
    }

    // Every frame of a scenario goes through here, so closing the window ends the running command
    // at once instead of leaving a loop waiting on a game that has stopped.
    void frame() {
        runtime_.frame();
        if (!runtime_.running()) throw CommandError("the window was closed");
    }
    Response runFor(int frames) {
        for (int i = 0; i < frames; ++i) frame();
        // The value is the game's clock after the frames, which a scenario can compare.
        return Response::success(engine_.engine().time().time);
    }
    Response until(const std::vector<std::string>& words) {
        const double limit = words.size() == 3 ? number(words[2]) : 60;
        // The state is tested before each frame and once more after the last. With a limit of 1 s
        // there are up to 61 tests and 60 frames, and something already active answers 0 without
        // running any.
        for (int frames = 0; frames <= limit * 60; ++frames) {
            const Response active = engine_.handle({"active", words[1]}, "active " + words[1]);
            // A failure of the query itself is passed on at once; waiting longer is kept for an
            // answer other than true.
            if (active.isFailure()) return active;
            // The time waited is counted in frames, not by a clock: 30 frames give 0.5 s however
            // long they took to draw.
            if (active.value() == true) return Response::success(frames * kFrame);
            frame();
        }
        return Response::failure("timeout after " + words[words.size() == 3 ? 2 : 1] + " s: " + words[1] +
                                 " is not active");
    }

    // Each subcommand is matched together with its number of words, so a known name with too few
    // or too many falls through to the usage error at the end. The branches that push an event run
    // a frame before they answer, so the next line of the scenario sees its effect.
    Response window(const std::vector<std::string>& words) {
        const std::string what = words.size() > 1 ? words[1] : "";
        if ((what == "key" || what == "hold" || what == "release") && words.size() >= 3) {
            std::string name = words[2];
            // The line was split at spaces, so a name such as Left Shift is put together again
            // with single spaces.
            for (std::size_t i = 3; i < words.size(); ++i) name += " " + words[i];
            const SDL_Keycode key = SDL_GetKeyFromName(name.c_str());
            if (key == SDLK_UNKNOWN) throw CommandError("window: no key called " + name);
            // The three verbs share these steps: key sends down, a frame, up, a frame; hold sends
            // down and a frame; release sends up and a frame. The frame between down and up lets
            // the game see the key held.
            if (what != "release") pushKey(key, true);
            if (what == "key") {
                frame();
                pushKey(key, false);
            }
            if (what == "release") pushKey(key, false);
            frame();
            return Response::success();
        }
        if (what == "focus" && words.size() == 3 && (words[2] == "lost" || words[2] == "gained")) {
            SDL_Event event{};
            event.type = SDL_WINDOWEVENT;
            // The event carries the window's own id, as one from the display would.
            event.window.windowID = SDL_GetWindowID(runtime_.window().sdl());
            event.window.event = words[2] == "lost" ? SDL_WINDOWEVENT_FOCUS_LOST : SDL_WINDOWEVENT_FOCUS_GAINED;
            SDL_PushEvent(&event);
            frame();
            return Response::success();
        }
        if (what == "screenshot" && words.size() == 3) {
            // The picture is asked for first, so that the drawn frame which follows can fulfil it.
            runtime_.engine().screenshots().capture(words[2]);
            drawnFrame();
            return Response::success();
        }
        if (what == "size" && words.size() == 4) {
            // A phone-sized window, say: what the HUD and the map look like there.
            SDL_SetWindowSize(runtime_.window().sdl(), static_cast<int>(number(words[2])), static_cast<int>(number(words[3])));
            // Lets the game meet the new size before the next command looks at it.
            frame();
            return Response::success();
        }
        if (what == "setting" && words.size() >= 3) {
            std::string label = words[2];
            for (std::size_t i = 3; i < words.size(); ++i) label += " " + words[i];
            return clickSetting(label);
        }
        if (what == "pad") return pad(words);
        if (what == "drag" && words.size() == 4) return drag(static_cast<int>(number(words[2])), static_cast<int>(number(words[3])));
        if (what == "view" && words.size() == 2) {
            // Null is a successful answer here, for no active camera as well as for one without an
            // OrbitCamera, so a scenario can test for it.
            const Camera* camera = Camera::activeCamera(runtime_.engine());
            const OrbitCamera* orbit = camera ? camera->gameObject().getComponent<OrbitCamera>() : nullptr;
            if (!orbit) return Response::success(nullptr);
            // Yaw is rounded to whole degrees and zoom to hundredths (1.234 becomes 1.23), so a
            // scenario can compare them exactly.
            return Response::success(nlohmann::json{{"yaw", std::lround(orbit->yaw())}, {"zoom", std::round(orbit->zoom() * 100) / 100}});
        }
        if ((what == "mark" || what == "moved") && words.size() == 3) {
            // The position is asked for through the engine's pos command, so an object it cannot
            // report fails here in the same way as there.
            const Response pos = engine_.handle({"pos", words[2]}, "pos " + words[2]);
            if (pos.isFailure()) return pos;
            const Vec3 at{pos.value()[0].get<float>(), pos.value()[1].get<float>(), pos.value()[2].get<float>()};
            if (what == "mark") {
                // Marking the same name again replaces the old position.
                marks_[words[2]] = at;
                return Response::success();
            }
            auto it = marks_.find(words[2]);
            if (it == marks_.end()) throw CommandError("window moved: mark " + words[2] + " first");
            // The straight-line distance from the mark, with height counted. A move of 0.4 along x
            // and 0.4 along z is about 0.57 and counts; 0.3 and 0.3, about 0.42, does not. The
            // mark stays as it was, so slow movement adds up over several questions.
            return Response::success(glm::length(at - it->second) > kMovedFar);
        }
        if (what == "focused" && words.size() == 2) {
            const GameObject* focused = runtime_.focus().shown(runtime_.engine());
            return Response::success(focused ? nlohmann::json(focused->name()) : nlohmann::json(nullptr));
        }
        if (what == "stick" && words.size() == 2) {
            const Vec2 stick = runtime_.engine().input().stick();
            return Response::success(nlohmann::json::array({stick.x, stick.y}));
        }
        throw CommandError("window: key|hold|release NAME, focus lost|gained, screenshot FILE, setting LABEL, stick");
    }

    // A virtual game controller, as SDL offers one for tests: plugged in,
    // its sticks pushed and its buttons pressed, pulled out.
    Response pad(const std::vector<std::string>& words) {
        // One pad at a time: padIndex_ tells whether a device is attached, and joystick_ is the
        // open handle through which its sticks and buttons are set. Attaching has to come before
        // axis and button.
        const std::string what = words.size() > 2 ? words[2] : "";
        if (what == "attach" && words.size() == 3) {
            if (padIndex_ >= 0) throw CommandError("window pad: one is attached already");
            SDL_VirtualJoystickDesc desc{};
            desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
            desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
            // The virtual device gets as many axes and buttons as SDL's controller enums have, so
            // those enum values serve directly as its axis and button numbers below.
            desc.naxes = SDL_CONTROLLER_AXIS_MAX;
            desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
            desc.name = "window-check pad";
            padIndex_ = SDL_JoystickAttachVirtualEx(&desc);
            if (padIndex_ < 0) throw CommandError(std::string("window pad: ") + SDL_GetError());
            joystick_ = SDL_JoystickOpen(padIndex_);
            // The new device is announced through SDL's events, so a frame is run before the
            // connected pads are counted.
            frame();
            return Response::success(runtime_.padsConnected());
        }
        if (what == "detach" && words.size() == 3) {
            if (padIndex_ < 0) throw CommandError("window pad: none is attached");
            // The handle is closed while its device still exists, and both fields are reset so
            // that another pad can be attached later.
            if (joystick_) SDL_JoystickClose(joystick_);
            joystick_ = nullptr;
            SDL_JoystickDetachVirtual(padIndex_);
            padIndex_ = -1;
            frame();
            return Response::success(runtime_.padsConnected());
        }
        if (!joystick_) throw CommandError("window pad: attach one first");
        if (what == "axis" && words.size() == 5) {
            const SDL_GameControllerAxis axis = SDL_GameControllerGetAxisFromString(words[3].c_str());
            if (axis == SDL_CONTROLLER_AXIS_INVALID) throw CommandError("window pad: no axis " + words[3]);
            const double v = std::clamp(number(words[4]), -1.0, 1.0);
            // A value from -1 to 1 is scaled by 32767, which fits Sint16 at both ends: -1 gives
            // -32767 and 0.5 gives 16384. The axis keeps its place until another command moves it.
            SDL_JoystickSetVirtualAxis(joystick_, axis, static_cast<Sint16>(std::lround(v * 32767)));
            frame();
            return Response::success();
        }
        if (what == "button" && words.size() == 4) {
            const SDL_GameControllerButton button = SDL_GameControllerGetButtonFromString(words[3].c_str());
            if (button == SDL_CONTROLLER_BUTTON_INVALID) throw CommandError("window pad: no button " + words[3]);
            // Down for one frame and up for the next, so that the press and the release are seen
            // as separate states.
            SDL_JoystickSetVirtualButton(joystick_, button, SDL_PRESSED);
            frame();
            SDL_JoystickSetVirtualButton(joystick_, button, SDL_RELEASED);
            frame();
            return Response::success();
        }
        throw CommandError("window pad: attach, detach, axis NAME VALUE, button NAME");
    }

    // A drag with the right mouse button from the middle of the window.
    Response drag(int dx, int dy) {
        // Measured in the units of mouse events, not in drawable pixels, which can differ on a
        // scaled display.
        const int x = runtime_.window().width() / 2, y = runtime_.window().height() / 2;
        pushMouse(SDL_MOUSEBUTTONDOWN, x, y, SDL_BUTTON_RIGHT);
        frame();
        // The whole distance is covered by one motion event, and the button comes up at that same
        // point.
        pushMouse(SDL_MOUSEMOTION, x + dx, y + dy);
        frame();
        pushMouse(SDL_MOUSEBUTTONUP, x + dx, y + dy, SDL_BUTTON_RIGHT);
        frame();
        return Response::success();
    }

    // A click of the mouse on a control of the settings screen, where it was
    // drawn. Each step waits on what the screen itself saw in a drawn frame,
    // never on time: the pointer over the control, then the button down and
    // up on it, however slowly the machine draws and the display moves the
    // pointer.
    Response clickSetting(const std::string& label) {
        desktop::SettingsScreen& screen = runtime_.preferences().screen();
        ScreenRect at = settingRect(label);
        pointTo(at);
        // Both halves are needed: what the screen calls hovered is fresh just when the last frame
        // was drawn. The count of waited frames bounds the loop, so a pointer that does not arrive
        // ends in a failure that names what it was over.
        for (int waited = 0; !(runtime_.drewLastFrame() && screen.hovered() == label); ++waited) {
            if (waited >= kPointerFrames)
                return Response::failure("window setting: the pointer never came over " + label + " (over \"" +
                                         screen.hovered() + "\")");
            // The screen laid out again (a control drawn where it was not): follow it.
            if (const ScreenRect now = settingRect(label); now.center() != at.center()) pointTo(at = now);
            frame();
        }
        // The count from before the click is the yardstick: the press is proved by a change in it,
        // not assumed because the events were sent.
        const int clicks = screen.clicks(label);
        const Vec2 c = at.center();
        pushMouse(SDL_MOUSEBUTTONDOWN, static_cast<int>(c.x), static_cast<int>(c.y));
        // Button down and button up each get a drawn frame of their own; sent together, they could
        // both fall between two looks at the mouse.
        drawnFrame();
        pushMouse(SDL_MOUSEBUTTONUP, static_cast<int>(c.x), static_cast<int>(c.y));
        drawnFrame();
        if (screen.clicks(label) == clicks) return Response::failure("window setting: the click on " + label + " did not press it");
        return Response::success();
    }

    ScreenRect settingRect(const std::string& label) const {
        const std::optional<ScreenRect> rect = runtime_.preferences().screen().controlRect(label);
        // A label that is not on the screen, or a settings screen that is not showing it now, ends
        // the command with an error instead of a click at a made-up place.
        if (!rect) throw CommandError("window: the settings screen shows no " + label);
        return *rect;
    }

    // The pointer goes to the middle of the rectangle: the display's pointer,
    // which ImGui reads while no button is down, and the motion the game reads.
    void pointTo(const ScreenRect& rect) {
        const Vec2 c = rect.center();
        const int x = static_cast<int>(c.x), y = static_cast<int>(c.y);
        SDL_WarpMouseInWindow(runtime_.window().sdl(), x, y);
        pushMouse(SDL_MOUSEMOTION, x, y);
    }

    // Runs frames up to and including one that is drawn (the UI reads its
    // mouse only in drawn frames).
    void drawnFrame() {
        // The frame comes before the test, so at least one runs even when the last one was drawn.
        do frame();
        while (!runtime_.drewLastFrame());
    }

    // Motion and button events use different members of SDL's event union, so the type decides
    // which is filled. For motion the button argument has no effect.
    void pushMouse(std::uint32_t type, int x, int y, std::uint8_t button = SDL_BUTTON_LEFT) {
        SDL_Event event{};
        event.type = type;
        const std::uint32_t id = SDL_GetWindowID(runtime_.window().sdl());
        if (type == SDL_MOUSEMOTION) {
            event.motion.windowID = id;
            event.motion.x = x;
            event.motion.y = y;
        } else {
            event.button.windowID = id;
            event.button.button = button;
            event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
            event.button.clicks = 1;
            event.button.x = x;
            event.button.y = y;
        }
        SDL_PushEvent(&event);
    }

    void pushKey(SDL_Keycode key, bool down) {
        SDL_Event event{};
        event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        event.key.windowID = SDL_GetWindowID(runtime_.window().sdl());
        event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
        event.key.keysym.sym = key;
        // The scancode is worked out from the keycode under the current keyboard layout, so a
        // reader of either field finds the same key.
        event.key.keysym.scancode = SDL_GetScancodeFromKey(key);
        SDL_PushEvent(&event);
    }

    desktop::DesktopRuntime& runtime_;
    EngineCommandHandler engine_;
    // -1 while no pad is attached.
    int padIndex_ = -1;
    SDL_Joystick* joystick_ = nullptr;
    // Positions noted by window mark, under the reference exactly as the scenario wrote it.
    std::map<std::string, Vec3> marks_;
    static constexpr float kMovedFar = 0.5f;  // metres
};

}  // namespace

int runWindowCheck(const std::string& path, DesktopOptions desktop, std::ostream& out, std::ostream& err) {
    // The quality and the scenario file are checked before the display is touched, so a mistake on
    // the command line answers 2 without a window appearing.
    if (!desktop::GraphicsQuality::named(desktop.quality)) {
        err << "brindlecove window-check: --quality is low, medium or high, not '" << desktop.quality << "'\n";
        return 2;
    }
    std::ifstream file(path);
    if (!file) {
        err << "brindlecove window-check: cannot read " << path << '\n';
        return 2;
    }
    // Without a store path the game keeps its store in memory, so a check leaves no save behind.
    desktop.storeInMemory = desktop.storePath.empty();
    desktop.fixedStep = true;
    if (const std::string problem = startDisplay(); !problem.empty()) {
        err << "brindlecove window-check: no display: " << problem << '\n';
        return kDesktopNoDisplay;
    }
    int code = kDesktopNoDisplay;
    {
        // The commands hold references into the runtime, so they are made after it and go before
        // it. The block ends ahead of SDL_Quit, so the window is destroyed while SDL still runs.
        desktop::DesktopRuntime runtime(desktop);
        if (runtime.open()) {
            WindowCommands commands(runtime);
            ScenarioCheck check(commands, path, out);
            const ScenarioResult result = check.run(file);
            printScenarioSummary(result, out);
            code = result.exitStatus();
        }
    }
    SDL_Quit();
    return code;
}

}  // namespace bc
