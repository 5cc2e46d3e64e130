/*
 * Looks up MediationManager::Instance on every call and stores no pointer, so one forwarder can
 * outlive a manager and later reach whichever manager has become the singleton.
 */
#include "ads/MediationAdCalls.h"

#include "ads/MediationManager.h"

void MediationAdCalls::ShowNativeBanner() {
    if (MediationManager* manager = MediationManager::Instance) manager->ShowNativeBanner();
}

void MediationAdCalls::HideNativeBanner() {
    if (MediationManager* manager = MediationManager::Instance) manager->HideNativeBanner();
}

void MediationAdCalls::ShowAdmobInterstial() {
    if (MediationManager* manager = MediationManager::Instance) manager->ShowAdmobInterstial();
}

void MediationAdCalls::HideTopBanner() {
    if (MediationManager* manager = MediationManager::Instance) manager->HideTopBanner();
}
