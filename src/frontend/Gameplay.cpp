/*
 * Sets up the avatar and car selection screen, pages through the avatars and turns the cars. On
 * start the stored car is checked, the static page state goes back to its beginning and the owned
 * flags are copied from the settings. Paging moves count through players with one entry active at
 * a time, and setBuyButtons reads the copied flag to choose between the purchase and car buttons.
 * Each physics step gives both cars the same torque, whichever is on show.
 */
#include "frontend/Gameplay.h"

#include "ads/MediationManager.h"
#include "frontend/ClickSound.h"
#include "frontend/OnBoardIn.h"
#include "platform/AudioSource.h"
#include "platform/Engine.h"
#include "platform/ui/Image.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/Text.h"
#include "settings/GameSettings.h"
#include "settings/SettingsKeys.h"

int Gameplay::modeCounter = 0;
int Gameplay::count = 0;
int Gameplay::carColor = 0;
int Gameplay::carCounter = 0;
// A reference, so assigning CoinText in start changes the ads' own pointer and not a copy of it.
bc::Text*& Gameplay::CoinText = MediationManager::coinLabel;

void Gameplay::inspect(bc::FieldList& in) {
    in.field("rotateSpeedModifier", rotateSpeedModifier);
    in.ref("rbCar1", rbCar1);
    in.ref("rbCar2", rbCar2);
    in.ref("rbPlayer1", rbPlayer1);
    in.ref("rbPlayer2", rbPlayer2);
    in.ref("MainCanvas", MainCanvas);
    in.ref("MainPanel", MainPanel);
    in.ref("carPanel", carPanel);
    in.refs("colorBtn", colorBtn);
    in.ref("PriceBg", PriceBg);
    in.ref("PriceText", PriceText);
    in.ref("carNext", carNext);
    in.ref("carPrev", carPrev);
    in.ref("carPlay", carPlay);
    in.ref("carBuy", carBuy);
    in.refs("players", players);
    in.refs("car", car);
    in.ref("next", next);
    in.ref("prev", prev);
    in.ref("select", select);
    in.ref("purchase", purchase);
    in.ref("unlock", unlock);
    in.ref("gerage", gerage);
    in.field("soundtouch", soundtouch);
    in.field("btnSound", btnSound);
    in.ref("sManager", sManager);
    in.ref("coins", coins);
    in.ref("CarButton", CarButton);
    in.field("modeCounter", modeCounter);
    in.field("count", count);
    in.field("carColor", carColor);
    in.field("carCounter", carCounter);
    in.ref("CoinText", CoinText);
}

const bc::OperationTable& Gameplay::operations() const {
    static const auto table = bc::makeOperations<Gameplay>({
        {"Next_player", &Gameplay::Next_player},
        {"Preterm", &Gameplay::Preterm},
        {"ShowCar", &Gameplay::ShowCar},
        {"NextCar", &Gameplay::NextCar},
        {"PrviousCar", &Gameplay::PrviousCar},
        {"ShowMainPlayer", &Gameplay::ShowMainPlayer},
        {"Hideunlok", &Gameplay::Hideunlok},
        {"WatchVideo", &Gameplay::WatchVideo},
        {"NoUnLock", &Gameplay::NoUnLock},
        {"Playlevel", &Gameplay::Playlevel},
        {"Back", &Gameplay::Back},
        {"ingameBack", &Gameplay::ingameBack},
    });
    return table;
}

void Gameplay::start() {
    bc::SettingsStore& store = engine().settings();
    carCounter = store.getInt(keys::carNo);
    // carCounter indexes car, carTexture and carColors further on, so a stored number out of range
    // must be replaced before any of them is used.
    if (carCounter < 0 || carCounter >= static_cast<int>(car.size())) {
        engine().log().warning("Gameplay: stored carNo " + std::to_string(carCounter) + " names no car; showing car 0.");
        carCounter = 0;
    }
    // The scene has to supply at least two cars and two players, since both entries are read
    // without a size check.
    rbCar1 = car[0]->getComponent<bc::Rigidbody>();
    rbCar2 = car[1]->getComponent<bc::Rigidbody>();
    rbPlayer1 = players[0]->getComponent<bc::Rigidbody>();
    rbPlayer2 = players[1]->getComponent<bc::Rigidbody>();
    CoinText = coins;
    CoinText->setText(std::to_string(store.getInt(keys::TotalScore)) + "$");
    carColor = 0;
    if (!store.hasKey(keys::OnBoardIn))
        if (auto* overlay = gameObject().getComponent<OnBoardIn>()) overlay->OnBoardingIn();
    // The mere presence of the key switches the music source off; its value is not read.
    if (store.hasKey(keys::BgSound)) sManager->setEnabled(false);
    count = 0;
    modeCounter = 0;
    players[0]->setActive(true);
    // Uses colour 0 to agree with the carColor reset above, since the last visit may have left
    // another colour on show.
    carTexture[carCounter]->setColor(carColors[carCounter].Color[0]);
    showColourButtons();
    fillOwnedFlags();
    engine().setTimeScale(1);
}

void Gameplay::onDestroy() {
    // Clears the label only while it is still this screen's own; if another screen has already put
    // its label there, that one stays.
    if (CoinText == coins) CoinText = nullptr;
}

void Gameplay::fillOwnedFlags() {
    const bc::SettingsStore& store = engine().settings();
    purchasePlayer[0] = 1;
    purchasePlayer[1] = store.getInt(keys::UnLockPlayer);
    // Colour 0 of car 0 is owned from the beginning; the other five combinations are read from
    // their keys.
    for (int c = 0; c < 2; ++c)
        for (int k = 0; k < 3; ++k) purchaseCar[c][k] = (c == 0 && k == 0) ? 1 : store.getInt(unlockCarKey(c, k));
}

// The turntable: with no finger down the cars turn slowly by themselves; a
// moving finger spins them by its horizontal travel.
void Gameplay::fixedUpdate() {
    const bc::Input& input = engine().input();
    if (input.touchCount() == 0) {
        addTorque(1);
        return;
    }
    touch = input.touches()[0];
    // A finger held still adds no torque. Travel of 10 in a step of 0.02 seconds gives 10 * 500 *
    // 0.02 = 100, against 1 for the idle turn.
    if (touch.phase == bc::Input::TouchPhase::Moved)
        addTorque(touch.delta.x * rotateSpeedModifier * engine().deltaTime());
}

void Gameplay::addTorque(float amount) {
    const bc::Vec3 torque = bc::Vec3(0, -1, 0) * amount;
    rbCar1->addTorque(torque);
    rbCar2->addTorque(torque);
}

void Gameplay::Next_player() {
    playArrowSound();
    const int last = static_cast<int>(players.size()) - 1;
    if (count < last) {
        // The old entry is hidden before count moves, because count is the only record of which
        // one is showing.
        players[count]->setActive(false);
        ++count;
        players[count]->setActive(true);
        prev->setActive(true);
        next->setActive(true);
        PriceText->setText("Price: 2000$");
        setBuyButtons(purchasePlayer[count]);
    }
    // Tested after the step, so it hides the arrow that was just shown: with two entries, count
    // goes from 0 to 1 and next disappears.
    if (count == last) next->setActive(false);
}

void Gameplay::Preterm() {
    playArrowSound();
    if (count > 0) {
        players[count]->setActive(false);
        --count;
        players[count]->setActive(true);
        // Paging back clears the price that Next_player wrote.
        PriceText->setText("");
        next->setActive(true);
        prev->setActive(true);
        setBuyButtons(purchasePlayer[count]);
    }
    if (count == 0) prev->setActive(false);
}

void Gameplay::setBuyButtons(int owned) {
    // A flag of 0 shows the purchase button and price background; a positive one shows the car
    // button instead.
    purchase->setActive(owned == 0);
    PriceBg->setActive(owned == 0);
    CarButton->setActive(owned > 0);
}

void Gameplay::playButtonSound() { playOnOwnSource(*this, btnSound, 0.7f); }
void Gameplay::playArrowSound() { playOnOwnSource(*this, soundtouch, 0.7f); }
