// The window's settings and key bindings as kept in the settings store.
#include <gtest/gtest.h>

#include <SDL.h>

#include "desktop/DesktopSettings.h"
#include "desktop/KeyBindings.h"
#include "platform/store/MemoryStore.h"

namespace bc::desktop {
namespace {

// The volumes are checked in the store by key as well as through load(). A key renamed in both
// save() and load() would pass the round trip but lose the settings players already have.
TEST(DesktopSettings, KeptUnderDesktopKeysAndReadBack) {
    MemoryStore store;
    DesktopSettings s;
    s.masterVolume = 35;
    s.musicVolume = 0;
    s.effectsVolume = 70;
    s.fullScreen = true;
    s.vsync = false;
    s.frameCap = 120;
    s.language = 1;
    s.window = WindowPlace{40, 60, 1600, 900};
    s.save(store);
    EXPECT_EQ(store.getInt("DesktopVolumeMaster"), 35);
    EXPECT_EQ(store.getInt("DesktopVolumeMusic"), 0);
    EXPECT_EQ(store.getInt("DesktopVolumeEffects"), 70);

    const DesktopSettings back = DesktopSettings::load(store);
    EXPECT_EQ(back.masterVolume, 35);
    EXPECT_EQ(back.musicVolume, 0);
    EXPECT_EQ(back.effectsVolume, 70);
    EXPECT_TRUE(back.fullScreen);
    EXPECT_FALSE(back.vsync);
    EXPECT_EQ(back.frameCap, 120);
    EXPECT_EQ(back.language, 1);
    // The window place is optional; ASSERT stops the test before an empty one is dereferenced
    // below.
    ASSERT_TRUE(back.window);
    EXPECT_EQ(back.window->width, 1600);
    EXPECT_EQ(back.window->y, 60);
}

// A value out of range is replaced by its default, not clamped: a stored volume of 250 does not
// become the loudest one. The window place has no default to fall back to, so a width of 10 leaves
// it empty although the height of 720 would do.
TEST(DesktopSettings, ValuesOutOfRangeFallBackToTheDefaults) {
    MemoryStore store;
    store.setInt("DesktopVolumeMaster", 250);
    store.setInt("DesktopVolumeMusic", -3);
    store.setInt("DesktopFrameCap", 77);
    store.setInt("DesktopVsync", 5);
    store.setInt("DesktopWindowWidth", 10);  // too small to be a window
    store.setInt("DesktopWindowHeight", 720);
    const DesktopSettings s = DesktopSettings::load(store);
    // The defaults are taken from a fresh object, so the test still holds when they are changed.
    const DesktopSettings d;
    EXPECT_EQ(s.masterVolume, d.masterVolume);
    EXPECT_EQ(s.musicVolume, d.musicVolume);
    EXPECT_EQ(s.frameCap, d.frameCap);
    EXPECT_EQ(s.vsync, d.vsync);
    EXPECT_FALSE(s.window);
    EXPECT_FALSE(DesktopSettings::load(MemoryStore()).window) << "no place until the window was placed once";
}

// bind() replaces the action's key instead of adding a second one, which is why W then has no
// action at all. The arrows lie outside the bindings and keep working whatever is bound.
TEST(KeyBindings, ReboundKeysActAndSurviveAStore) {
    MemoryStore store;
    KeyBindings keys;
    EXPECT_EQ(keys.actionOf(SDLK_w), KeyAction::Forward);
    keys.bind(KeyAction::Forward, SDLK_i);
    EXPECT_EQ(keys.actionOf(SDLK_i), KeyAction::Forward);
    EXPECT_EQ(keys.actionOf(SDLK_w), std::nullopt) << "W no longer walks";
    EXPECT_EQ(keys.actionOf(SDLK_UP), KeyAction::Forward) << "the arrows always walk";
    keys.save(store);
    EXPECT_EQ(store.getInt("DesktopKeyForward"), SDLK_i);

    KeyBindings again;
    again.load(store);
    EXPECT_EQ(again.key(KeyAction::Forward), SDLK_i);
    EXPECT_EQ(again.key(KeyAction::Back), SDLK_s);
}

// bind() does not take the key away from its earlier owner: with TurnLeft put on W, Forward keeps
// W too. Each of the two then names the other, never itself, so a caller can mark both.
TEST(KeyBindings, AKeyBoundTwiceIsAConflictOfBoth) {
    KeyBindings keys;
    EXPECT_TRUE(keys.conflicts(KeyAction::Run).empty());
    keys.bind(KeyAction::TurnLeft, SDLK_w);
    EXPECT_EQ(keys.conflicts(KeyAction::TurnLeft), std::vector<KeyAction>{KeyAction::Forward});
    EXPECT_EQ(keys.conflicts(KeyAction::Forward), std::vector<KeyAction>{KeyAction::TurnLeft});
    keys.resetToDefaults();
    EXPECT_TRUE(keys.conflicts(KeyAction::Forward).empty());
}

// Each stored key is judged alone, and a refused one leaves that action on its default: W, S and A
// here. Taking Escape or F10 would put walking on a key the window needs for itself.
TEST(KeyBindings, KeysTheWindowKeepsOrNoKeyAreNotTakenFromAStore) {
    MemoryStore store;
    store.setInt("DesktopKeyForward", SDLK_ESCAPE);
    store.setInt("DesktopKeyBack", SDLK_F10);
    store.setInt("DesktopKeyLeft", SDLK_UNKNOWN);
    KeyBindings keys;
    keys.load(store);
    EXPECT_EQ(keys.key(KeyAction::Forward), SDLK_w);
    EXPECT_EQ(keys.key(KeyAction::Back), SDLK_s);
    EXPECT_EQ(keys.key(KeyAction::Left), SDLK_a);
}

}  // namespace
}  // namespace bc::desktop
