/*
 * Carries the player's settings between the store, the settings screen and the live window and
 * keys. load() must come first, since it supplies the pointers that apply() uses without checking.
 * After that, a change made on the screen or by binding a key is saved by keep() and then put to
 * work by apply().
 */
#include "desktop/PlayerPreferences.h"

#include <SDL.h>

#include "desktop/DesktopInput.h"
#include "desktop/Window.h"
#include "platform/Engine.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/StringTable.h"

namespace bc::desktop {

void PlayerPreferences::load(Engine& engine, Window& window, DesktopInput& input, bool placeWindow) {
    engine_ = &engine;
    SettingsStore& store = engine.settings();
    window_ = &window;
    input_ = &input;
    placeWindow_ = placeWindow;
    settings_ = DesktopSettings::load(store);
    keys_.load(store);
    if (placeWindow_ && settings_.window) {
        const WindowPlace& w = *settings_.window;
        SDL_SetWindowSize(window.sdl(), w.width, w.height);
        SDL_SetWindowPosition(window.sdl(), w.x, w.y);
    }
    apply();
}

void PlayerPreferences::apply() {
    input_->setBindings(keys_);
    StringTable::setLook(*engine_, {settings_.language, Controls::Keys});
    // Key bindings and language are already in place by here; only the window's own state is left
    // alone.
    if (!placeWindow_) return;
    window_->setFullScreen(settings_.fullScreen);
    window_->setVsync(settings_.vsync);
}

void PlayerPreferences::keep() {
    if (!engine_) return;
    settings_.save(engine_->settings());
    keys_.save(engine_->settings());
}

bool PlayerPreferences::handleKey(const SDL_Event& event) {
    if (event.type != SDL_KEYDOWN && event.type != SDL_KEYUP) return false;
    const SDL_Keycode key = event.key.keysym.sym;
    const bool down = event.type == SDL_KEYDOWN && !event.key.repeat;
    // Capturing is tested first, so F10 and Escape reach the screen as candidate keys instead of
    // toggling or closing it. Releases and repeats are swallowed too, but only a fresh press can
    // bind.
    if (screen_.capturing()) {
        if (down && screen_.keyPressed(key)) {
            keep();
            apply();
        }
        return true;
    }
    if (down && key == SDLK_F10) {
        screen_.toggle();
        return true;
    }
    if (down && key == SDLK_ESCAPE && screen_.isOpen()) {
        screen_.setOpen(false);
        return true;
    }
    // F11 flips full screen outside the screen too; the screen shows it.
    if (down && key == SDLK_F11 && window_) {
        settings_.fullScreen = !window_->fullScreen();
        keep();
    }
    // F11 ends here as well, so the caller still gets the event.
    return false;
}

void PlayerPreferences::draw(const UiFrame& frame) {
    if (screen_.draw(settings_, keys_, frame, StringTable::languages())) {
        keep();
        apply();
    }
}

void PlayerPreferences::rememberWindow() {
    // Full screen returns early so that the last windowed place and size stay stored.
    if (!placeWindow_ || !window_ || !window_->sdl() || window_->fullScreen()) return;
    WindowPlace w;
    SDL_GetWindowPosition(window_->sdl(), &w.x, &w.y);
    SDL_GetWindowSize(window_->sdl(), &w.width, &w.height);
    settings_.window = w;
    keep();
}

}  // namespace bc::desktop
