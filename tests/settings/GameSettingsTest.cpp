/*
 * Checks the helpers that map game settings to stored values: key names, the choice of car pair,
 * the coin total and the flags. Each test uses its own in-memory store.
 */
#include "settings/GameSettings.h"

#include <gtest/gtest.h>

#include "platform/store/MemoryStore.h"
#include "settings/SettingsKeys.h"

namespace {

TEST(GameSettings, UnlockCarKeysAreTheCarThenTheColourDigit) {
    EXPECT_EQ(unlockCarKey(0, 1), keys::UnlockCar01);
    EXPECT_EQ(unlockCarKey(0, 2), keys::UnlockCar02);
    EXPECT_EQ(unlockCarKey(1, 0), keys::UnlockCar10);
    EXPECT_EQ(unlockCarKey(1, 2), "UnlockCar12");
}

TEST(GameSettings, PairComesFromExactlyOneOfTheTwoFlags) {
    struct Case {
        int car1, car2, current, pair;
    };
    // Car1 alone gives pair 0 and car2 alone gives pair 1. In the last case 2 does not count as
    // set, so the current pair 1 stays.
    const Case cases[] = {
        {1, 0, 1, 0}, {0, 1, 0, 1},
        {0, 0, 0, 0}, {0, 0, 1, 1},  // neither: keeps what it had
        {1, 1, 0, 0}, {2, 0, 1, 1},  // both, or a value other than 1
    };
    for (const Case& c : cases) {
        // A new store for each case keeps flags from carrying over.
        bc::MemoryStore store;
        store.setInt(keys::car1, c.car1);
        store.setInt(keys::car2, c.car2);
        EXPECT_EQ(pairFromSettings(store, c.current), c.pair) << c.car1 << "," << c.car2 << " from " << c.current;
    }
}

TEST(GameSettings, CoinsAreStoredAtOnceAndMayGoBelowZero) {
    bc::MemoryStore store;
    int score = 300;
    // 300 - 1000 = -700, with no stop at zero, in both the caller's variable and the store.
    addCoins(store, score, -1000);
    EXPECT_EQ(score, -700);
    EXPECT_EQ(store.getInt(keys::TotalScore), -700);
}

TEST(GameSettings, FlagsCountByPresence) {
    bc::MemoryStore store;
    setFlag(store, keys::BgSound, true);
    EXPECT_TRUE(store.hasKey(keys::BgSound));
    EXPECT_EQ(store.getInt(keys::BgSound), 1);
    // Clearing removes the key instead of storing 0, since readers may test for presence alone.
    setFlag(store, keys::BgSound, false);
    EXPECT_FALSE(store.hasKey(keys::BgSound));
}

}  // namespace
