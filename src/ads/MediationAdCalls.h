#pragma once
// The game scene's ad calls (director/AdCalls.h), forwarded to the ad
// mediation singleton. The singleton sets one on the engine when it is
// created; a call made while no singleton exists does nothing.
#include "director/AdCalls.h"

class MediationAdCalls final : public AdCalls {
public:
    void ShowNativeBanner() override;
    void HideNativeBanner() override;
    void ShowAdmobInterstial() override;
    void HideTopBanner() override;
};
