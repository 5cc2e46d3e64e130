#include "frontend/RateUsStarManager.h"

#include "ads/Idspack.h"
#include "platform/Engine.h"
#include "platform/OperationGuard.h"
#include "platform/ui/Image.h"

void RateUsStarManager::inspect(bc::FieldList& in) {
    in.field("numberOfStarsToAcceptReview", numberOfStarsToAcceptReview);
    in.refs("stars", stars);
    in.ref("buttonRateUs", buttonRateUs);
    in.ref("buttonWriteUs", buttonWriteUs);
    in.field("mailto", mailto);
    in.field("subject", subject);
    in.field("body", body);
    in.field("storeHost", storeHost);
}

const bc::OperationTable& RateUsStarManager::operations() const {
    static const auto table = bc::makeOperations<RateUsStarManager>({
        {"OnClicked", &RateUsStarManager::OnClicked},
        {"Rateus", &RateUsStarManager::Rateus},
        {"SendEmail", &RateUsStarManager::SendEmail},
        {"test", &RateUsStarManager::test},
    });
    return table;
}

// The panel opens with five stars and the store button offered.
void RateUsStarManager::awake() {
    buttonWriteUs->setActive(false);
    OnClicked(4);
}

void RateUsStarManager::OnClicked(int num) {
    bc::OperationGuard guard(engine().log(), "RateUsStarManager.OnClicked");
    if (!guard.index(num, stars.size(), "star")) return;
    for (int i = 0; i < static_cast<int>(stars.size()); ++i) SetColorAlpha(stars[i], i <= num ? 1.0f : 0.0f);
    const float rating = static_cast<float>(num + 1);
    buttonRateUs->setActive(numberOfStarsToAcceptReview <= rating);
    buttonWriteUs->setActive(rating < numberOfStarsToAcceptReview);
}

void RateUsStarManager::SetColorAlpha(bc::GameObject* obj, float alpha) {
    if (auto* image = obj->getComponent<bc::Image>()) image->setAlpha(alpha);
}

void RateUsStarManager::Rateus() {
    engine().links().open(storeHost + "/store/apps/details?id=" + Idspack::PACKAGE_NAME + "&hl=en_US&gl=US");
    engine().analytics().logEvent("Rate_Us");
}

// The parts are joined as they are: the mail client gets them unescaped.
void RateUsStarManager::SendEmail() {
    engine().links().open("mailto:" + mailto + "?subject=" + subject + "&body=" + body);
}

void RateUsStarManager::test() { startSequence(starAnimation()); }

// Fills the row one star at a time, then unlights the stars from the fifth
// on, ending with four lit and the store offered.
bc::Sequence RateUsStarManager::starAnimation() {
    for (int i = 0; i < static_cast<int>(stars.size()); ++i) {
        OnClicked(i);
        co_await bc::wait(0.3);
    }
    co_await bc::wait(1);
    for (int i = 4; i < static_cast<int>(stars.size()); ++i) {
        engine().log().info("t2");
        SetColorAlpha(stars[i], 0);
        co_await bc::wait(0.7);
    }
}
