/*
 * Lets the player browse up to four vehicles and buy the ones that cost coins. The next and back
 * operations move p, with q and count kept in step, then set the buttons from the owned flags and
 * swap the visible model, while update steers the camera to the position for count. Choosing to
 * buy compares the balance with the price and replaces the main canvas with the confirmation or
 * the not enough coins canvas; the answers bring the main canvas back. Purchases pass through
 * markOwned, which updates the settings store and the flags in memory together.
 */
#include "frontend/GameplayShowroom.h"

#include <algorithm>

#include "platform/AudioSource.h"
#include "platform/ui/Canvas.h"
#include "platform/Engine.h"
#include "platform/ui/Text.h"
#include "settings/SettingsKeys.h"

int gameplay::count = 0;

namespace {

// The amount charged and the text shown are separate fields, so a price change has to be made in
// both.
struct VehicleOffer {
    const char* key;
    int price;
    const char* priceText;
    const char* unlockText;  // null: the tag shows the price only
};

// Vehicles 1..3; vehicle 0 is free.
constexpr VehicleOffer kOffers[] = {
    {"car1", 1500, "1,500", "This item will automatically unlocked after level 3"},
    {"car2", 2000, "2,000", "This item will automatically unlocked after level 6"},
    {"car3", 2500, "2,500", nullptr},
};

// Vehicle 2 maps to entry 1, price 2000. Vehicle 0 gives null, so a caller must rule it out before
// dereferencing the result.
const VehicleOffer* offerFor(int vehicle) {
    return vehicle >= 1 && vehicle <= 3 ? &kOffers[vehicle - 1] : nullptr;
}

}  // namespace

void gameplay::inspect(bc::FieldList& in) {
    in.refs("bikes", bikes);
    in.ref("prices", prices);
    in.ref("score", score);
    in.ref("unlocktext", unlocktext);
    in.ref("carprice", carprice);
    in.ref("buycar", buycar);
    in.ref("maincanvas", maincanvas);
    in.ref("popup", popup);
    in.ref("notEnoughscr", notEnoughscr);
    in.ref("unlockpanel", unlockpanel);
    in.ref("buy", buy);
    in.ref("play", play);
    in.ref("next", next);
    in.ref("back", back);
    in.field("sound_touch", sound_touch);
    in.field("speed", speed);
    in.field("startTime", startTime);
    in.field("journeyLength", journeyLength);
    in.field("scorecount", scorecount);
    in.field("p", p);
    in.field("q", q);
    in.field("count", count);
}

const bc::OperationTable& gameplay::operations() const {
    static const auto table = bc::makeOperations<gameplay>({
        {"nextteam", &gameplay::nextteam},
        {"backteam", &gameplay::backteam},
        {"bikeselect", &gameplay::bikeselect},
        {"BUYCAR", &gameplay::BUYCAR},
        {"ifVideoWatched", &gameplay::ifVideoWatched},
        {"ifVideoNotWatched", &gameplay::ifVideoNotWatched},
        {"buyflycar", &gameplay::buyflycar},
        {"popupok", &gameplay::popupok},
        {"Unlock", &gameplay::Unlock},
        {"Notwatch", &gameplay::Notwatch},
        {"DNTBUYCAR", &gameplay::DNTBUYCAR},
        {"OK", &gameplay::OK},
        {"playlevel", &gameplay::playlevel},
        {"watchVideo", &gameplay::watchVideo},
    });
    return table;
}

int gameplay::ownedFlag(int vehicle) const {
    switch (vehicle) {
        case 1: return purchasedcar1;
        case 2: return purchasedcar2;
        case 3: return purchasedcar3;
        default: return 0;
    }
}

void gameplay::start() {
    // Measured once, from the camera's first place to pos2, and then used to time the glide to
    // whichever vehicle is on show.
    journeyLength = bc::distance(cam->position(), pos2->position());
    startTime = static_cast<float>(engine().time().time);
    engine().setTimeScale(1);
    unlockpanel->setActive(false);
    count = 0;
    // The source may be absent; click tests for it too, and the showroom then works without sound.
    audio = gameObject().getComponent<bc::AudioSource>();
    if (audio) {
        audio->setVolume(1);
        defaultClip = audio->clip();
    }
    buycar->setEnabled(false);
    popup->setEnabled(false);
    notEnoughscr->setEnabled(false);
    const bc::SettingsStore& store = engine().settings();
    scorecount = store.getInt(keys::TotalScore);
    // The flags are read from the store only here; later changes reach these copies through
    // markOwned.
    purchasedcar1 = store.getInt(keys::car1);
    purchasedcar2 = store.getInt(keys::car2);
    purchasedcar3 = store.getInt(keys::car3);
    show(back, false);
    score->setText(std::to_string(scorecount));
    bikes[0]->setActive(true);
    carprice->setText("FREE");
    show(buy, false);
    show(prices, false);
}

// The glide's fraction counts from the scene start, so once it reaches 1
// the camera jumps to each newly shown vehicle in one frame.
void gameplay::update() {
    if (engine().input().getKey("escape")) engine().scenes().loadScene("MainMenu");
    bc::Transform* targets[] = {pos1, pos2, pos3, pos4};
    // The clamp keeps the index within the four positions whatever the public static count holds.
    bc::Transform* target = targets[std::clamp(count, 0, 3)];
    const float travelled = (static_cast<float>(engine().time().time) - startTime) * speed;
    // With a length of 10 and a speed of 2 the fraction is 0.2 after one second and 1 after five.
    // A zero length would divide by zero, so it counts as arrived.
    const float f = journeyLength > 0 ? std::clamp(travelled / journeyLength, 0.0f, 1.0f) : 1.0f;
    const bc::Vec3 from = cam->position();
    // The fraction is applied to what is left from the current position, not from the starting
    // point, so the camera closes in by a share of the remaining way in each frame.
    cam->setPosition(from + f * (target->position() - from));
}

void gameplay::nextteam() {
    click();
    if (p >= 3) return;
    // Only a default: for a vehicle not yet owned, showPriceTag overwrites it with the price.
    carprice->setText("Free");
    ++p;
    show(back, true);
    // Remembers the vehicle being left, for swapShownVehicle. Going from 1 to 2 gives p = 2 and q
    // = 1, so model 2 is switched on and model 1 off.
    q = p - 1;
    ++count;
    showNextVehicle();
    swapShownVehicle();
}

void gameplay::showNextVehicle() {
    // Safe to dereference only because nextteam has just raised p to a value from 1 to 3.
    const VehicleOffer& offer = *offerFor(p);
    const bool owned = ownedFlag(p) != 0;
    if (owned) {
        show(prices, false);
        show(buy, false);
        show(next, p == 2);
        show(play, true);
        if (p == 1) engine().log().info("Desert");
        return;
    }
    showPriceTag(offer.priceText, offer.unlockText);
    show(next, p == 2);
    show(buy, true);
    show(play, false);
}

void gameplay::backteam() {
    click();
    if (p <= 0) return;
    // Taken before p drops, so that q names the vehicle being left.
    q = p;
    --p;
    --count;
    carprice->setText("Free");
    showPreviousVehicle();
    swapShownVehicle();
}

void gameplay::showPreviousVehicle() {
    // Vehicle 0 has no entry in the offers and must return here, before the null from offerFor
    // would be dereferenced below.
    if (p == 0) {
        show(prices, false);
        show(back, false);
        show(buy, false);
        show(play, true);
        show(next, true);
        return;
    }
    const VehicleOffer& offer = *offerFor(p);
    const bool owned = ownedFlag(p) != 0;
    if (owned) {
        if (p == 2) engine().log().info(std::to_string(purchasedcar1));
        show(prices, false);
        show(buy, false);
        show(play, true);
        show(next, true);
        return;
    }
    showPriceTag(offer.priceText, offer.unlockText);
    show(buy, true);
    show(play, false);
    show(next, true);
    if (p == 2) engine().log().info("a");
}

void gameplay::showPriceTag(const char* price, const char* unlockText) {
    show(prices, true);
    carprice->setText(price);
    if (unlockText) unlocktext->setText(unlockText);
}

void gameplay::swapShownVehicle() {
    // p and q must differ, as they do after each step; if they were equal the second call would
    // hide the model just shown.
    bikes[p]->setActive(true);
    bikes[q]->setActive(false);
}

void gameplay::bikeselect() {
    click();
    if (p == 0) {
        show(buy, false);
        show(play, true);
        return;
    }
    const VehicleOffer* offer = offerFor(p);
    // Compares the balance held in memory. With 1800 coins, vehicle 1 at 1500 opens the
    // confirmation and vehicle 2 at 2000 opens the not enough coins canvas.
    if (offer && scorecount >= offer->price) {
        buycar->setEnabled(true);
        maincanvas->setEnabled(false);
        if (p == 1) engine().log().info("Ye chez");
    } else {
        notEnoughscr->setEnabled(true);
        maincanvas->setEnabled(false);
    }
}

// The confirmation does not compare the balance with the price again.
void gameplay::BUYCAR() {
    click();
    // Read afresh because markOwned subtracts the price from scorecount: 1800 coins less 1500 for
    // vehicle 1 stores 300.
    scorecount = engine().settings().getInt(keys::TotalScore);
    buycar->setEnabled(false);
    markOwned(1, true);
    maincanvas->setEnabled(true);
    show(prices, false);
}

void gameplay::ifVideoWatched() {
    scorecount = engine().settings().getInt(keys::TotalScore);
    buycar->setEnabled(false);
    // Grants the vehicle on show without a charge, so the balance stays as it was.
    markOwned(1, false);
    notEnoughscr->setEnabled(false);
    maincanvas->setEnabled(true);
}

void gameplay::ifVideoNotWatched() {
    scorecount = engine().settings().getInt(keys::TotalScore);
    buycar->setEnabled(false);
    markOwned(0, false);
    notEnoughscr->setEnabled(false);
    maincanvas->setEnabled(true);
}

// Stores the shown vehicle's flag (vehicles 1..3), charging its price when
// asked, then shows the play button.
void gameplay::markOwned(int owned, bool charge) {
    // For vehicle 0 there is nothing to store; only the score and the buttons are brought up to
    // date.
    if (const VehicleOffer* offer = offerFor(p)) {
        bc::SettingsStore& store = engine().settings();
        // The key and the flag in memory change together, so browsing away and back shows the new
        // state without reloading the scene.
        store.setInt(offer->key, owned);
        (p == 1 ? purchasedcar1 : p == 2 ? purchasedcar2 : purchasedcar3) = owned;
        if (charge) store.setInt(keys::TotalScore, scorecount - offer->price);
    }
    // Has to follow the charge, since it reads the balance back from the store for both scorecount
    // and the label.
    refreshScore();
    show(buy, false);
    show(play, true);
}

void gameplay::refreshScore() {
    scorecount = engine().settings().getInt(keys::TotalScore);
    score->setText(std::to_string(scorecount));
}

void gameplay::buyflycar() {
    notEnoughscr->setEnabled(true);
    maincanvas->setEnabled(false);
}

void gameplay::popupok() {
    notEnoughscr->setEnabled(false);
    popup->setEnabled(false);
    maincanvas->setEnabled(true);
}

void gameplay::Unlock() {
    click();
    // The panel opens with the main canvas still enabled, unlike the purchase canvases, which take
    // its place.
    unlockpanel->setActive(true);
}

void gameplay::Notwatch() {
    click();
    unlockpanel->setActive(false);
}

void gameplay::DNTBUYCAR() {
    click();
    // Declining writes nothing to the store; it only swaps the canvases back.
    buycar->setEnabled(false);
    maincanvas->setEnabled(true);
}

void gameplay::OK() {
    click();
    // Closes both canvases, so it serves as the way out of either one.
    notEnoughscr->setEnabled(false);
    buycar->setEnabled(false);
    maincanvas->setEnabled(true);
}

void gameplay::playlevel() {
    click();
    engine().scenes().loadScene("CrazylevelScene");
    engine().setTimeScale(1);
}

void gameplay::watchVideo() { click(); }

void gameplay::ShowAd(const std::string&) {}

void gameplay::click() {
    if (audio) audio->playOneShot(sound_touch, 0.7f);
}
