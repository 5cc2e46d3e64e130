#pragma once
// The main menu ("MainMenu"). On the first start it waits for the privacy
// policy to be accepted; then a loading bar fills at a quarter per second
// of game time, after which the menu panel, the timed-reward panel and the
// top banner show. Its operations are the menu's buttons; every one of them
// except SendActionButtonPressedEvent and Play_ButtonClickSound plays the
// click sound first.
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Sequence.h"
#include "platform/ui/Sprite.h"

namespace bc {
class AudioSource;
class GameObject;
class Image;
class Text;
}  // namespace bc

class mainmenu : public bc::Behaviour {
public:
    BC_COMPONENT(mainmenu, bc::Behaviour)
    unsigned hooks() const override { return kStart; }
    void inspect(bc::FieldList& in) override;
    const bc::OperationTable& operations() const override;

    // Shared by every menu and kept across scene loads. `Score` is the coin
    // label of the menu created last (the rewards write into it); it is
    // cleared when that menu goes, so a writer finds null instead of a label
    // that no longer exists.
    static bc::Text* Score;
    static bool soundOn;  // as the sound button last set it

    bc::GameObject* sound = nullptr;      // the sound button: an image and an animator
    std::vector<bc::Sprite> soundImg;     // 0: sound off, 1: sound on
    bc::AudioSource* BgSound = nullptr;   // the menu's background sound
    bc::GameObject* exitScreen = nullptr;
    bc::GameObject* resetPanel = nullptr;
    bc::GameObject* SettingPanel = nullptr;
    std::string sound_touch;              // the click clip
    bc::Text* scoretxt = nullptr;
    bc::GameObject* RateusPanel = nullptr;
    bc::GameObject* LoadingPanel = nullptr;
    bc::GameObject* privacyPolicy = nullptr;
    bc::Image* loadingBar = nullptr;      // filled from its scene value up to 1
    bc::GameObject* MainMenu = nullptr;   // the menu panel
    bc::GameObject* timeReward = nullptr; // the timed-reward panel
    std::string mailto = "feedback@brindlecove.example";
    std::string subject = "Brindlecove feedback";
    std::string body;

    void AcceptPolicy();
    void mute();
    void PlayLevel();
    void OpenSetting();
    void CloseSetting();
    void OpenReset();
    void CloseReset();
    void ResetGame();
    void Exiitscreen();
    void noexit();
    void Exit();
    void OpenRateus();
    void HideRateus();
    void RateUs();
    void SendEmail();
    void ShowManageConsent();
    void SendActionButtonPressedEvent(const std::string& buttonName);
    void Play_ButtonClickSound();

    bc::Sequence Loading();

protected:
    void awake() override;
    void start() override;
    void onDestroy() override;

private:
    void startLoading();
};
