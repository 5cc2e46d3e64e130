#pragma once
// A rate-us panel with a row of star buttons: the player taps a star to give
// 1 to 5 stars; a rating of at least `numberOfStarsToAcceptReview` offers the
// store page, a lower one the feedback mail. A lit star is fully opaque, an
// unlit one fully transparent.
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Sequence.h"

namespace bc {
class GameObject;
}

class RateUsStarManager : public bc::Behaviour {
public:
    BC_COMPONENT(RateUsStarManager, bc::Behaviour)
    unsigned hooks() const override { return 0; }
    void inspect(bc::FieldList& in) override;
    const bc::OperationTable& operations() const override;

    float numberOfStarsToAcceptReview = 2.5f;
    std::vector<bc::GameObject*> stars;  // star 1 first, each with an image
    bc::GameObject* buttonRateUs = nullptr;
    bc::GameObject* buttonWriteUs = nullptr;
    std::string mailto = "feedback@brindlecove.example";
    std::string subject = "Brindlecove feedback";
    std::string body;
    // The store's web site, where the game's page is /store/apps/details.
    std::string storeHost = "https://play.google.com";

    void OnClicked(int num);  // star `num` (0 for the first): rates num + 1 stars
    void Rateus();
    void SendEmail();
    void test();              // plays the star animation

    void SetColorAlpha(bc::GameObject* obj, float alpha);
    bc::Sequence starAnimation();

protected:
    void awake() override;
};
