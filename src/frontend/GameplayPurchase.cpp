// The selection screen's purchases, the coin video, play and back.
#include "frontend/Gameplay.h"

#include "ads/MediationManager.h"
#include "platform/Engine.h"
#include "settings/GameSettings.h"
#include "settings/SettingsKeys.h"

namespace {
constexpr int kSecondPairPrice = 2000;
}

// A purchase reloads the screen, which redraws everything from the stored
// flags and opens again in player mode with pair 0.
void Gameplay::Hideunlok() {
    // Both panels are hidden before the balance is checked, so a refused purchase leaves only the
    // unlock panel to act on until reopenModePanel() runs.
    playButtonSound();
    MainPanel->setActive(false);
    carPanel->setActive(false);
    bc::SettingsStore& store = engine().settings();
    const int coinsNow = store.getInt(keys::TotalScore);
    if (modeCounter == 0) {
        // An equal balance is enough: 2000 coins buy the second pair and leave 0.
        if (coinsNow >= kSecondPairPrice) {
            store.setInt(keys::UnLockPlayer, 1);
            store.setInt(keys::TotalScore, coinsNow - kSecondPairPrice);
            engine().scenes().loadScene("Inappurchase");
            return;
        }
    } else {
        // Price and flag key use the same car and colour indices, so the flag that is set belongs
        // to the item charged for.
        const int price = carPrices[carCounter][carColor];
        if (coinsNow >= price) {
            store.setInt(unlockCarKey(carCounter, carColor), 1);
            store.setInt(keys::TotalScore, coinsNow - price);
            engine().scenes().loadScene("Inappurchase");
            return;
        }
    }
    // Reached only when the coins fall short, since both successful purchases return above.
    unlock->setActive(true);
}

void Gameplay::WatchVideo() {
    playButtonSound();
    reopenModePanel();
    unlock->setActive(false);
    // Without a mediation manager no video is requested, but the panels still switch back.
    if (MediationManager::Instance) MediationManager::Instance->ShowAdmobRewardedVideo();
}

// The scene's own binding closes `unlock` on this button.
void Gameplay::NoUnLock() {
    playButtonSound();
    reopenModePanel();
}

// Hideunlok() hides both panels; this shows just the one of the current mode.
void Gameplay::reopenModePanel() {
    if (modeCounter == 0)
        MainPanel->setActive(true);
    else
        carPanel->setActive(true);
}

void Gameplay::Playlevel() {
    playButtonSound();
    bc::SettingsStore& store = engine().settings();
    // Exactly one of the two flags ends up 1 for pair 0 or 1; another count leaves the stored
    // choice as it was.
    if (count == 0) {
        store.setInt(keys::car1, 1);
        store.setInt(keys::car2, 0);
    } else if (count == 1) {
        store.setInt(keys::car1, 0);
        store.setInt(keys::car2, 1);
    }
    store.setInt(keys::carNo, carCounter);
    engine().scenes().loadScene("CrazylevelScene");
    engine().setTimeScale(1);
    if (MediationManager::Instance) MediationManager::Instance->ShowAdmobInterstial();
    bc::DebugLog& log = engine().log();
    bc::Analytics& analytics = engine().analytics();
    // Events tell index 0 from the rest, so any nonzero carCounter is reported as car 2.
    if (carCounter != 0) {
        log.info("select car  2");
        analytics.logEvent("Selected_Car_2");
    } else {
        log.info("select car  1");
        analytics.logEvent("Selected_Car_1");
    }
    if (count != 0) {
        log.info("select playe 2");
        analytics.logEvent("Selected_Player_2");
    } else {
        log.info("select player  1");
        analytics.logEvent("Selected_Player_1");
    }
}

void Gameplay::Back() {
    playButtonSound();
    engine().scenes().loadScene("MainMenu");
}
