#pragma once
// `gameplay`: a showroom of up to four vehicles, browsed with next and back
// while the camera glides to the vehicle on show. It keeps its owned flags
// in "car1", "car2" and "car3", the keys that also hold the avatar choice
// of the selection screen, so it is kept out of the game's scenes.
// (The file is not named after the class: "gameplay.h" would differ from
// the selection screen's "Gameplay.h" only by case.)
#include <string>
#include <vector>

#include "platform/Component.h"

namespace bc {
class AudioSource;
class Canvas;
class GameObject;
class Text;
class Transform;
}  // namespace bc

class gameplay : public bc::Behaviour {
public:
    BC_COMPONENT(gameplay, bc::Behaviour)
    unsigned hooks() const override { return kStart | kUpdate; }
    void inspect(bc::FieldList& in) override;
    const bc::OperationTable& operations() const override;

    static int count;  // mirrors p

    std::vector<bc::GameObject*> bikes;
    bc::Transform* cam = nullptr;
    bc::Transform* pos1 = nullptr;
    bc::Transform* pos2 = nullptr;
    bc::Transform* pos3 = nullptr;
    bc::Transform* pos4 = nullptr;
    bc::GameObject* prices = nullptr;  // the price tag
    bc::Text* score = nullptr;
    bc::Text* unlocktext = nullptr;
    bc::Text* carprice = nullptr;
    bc::Canvas* buycar = nullptr;        // purchase confirmation
    bc::Canvas* maincanvas = nullptr;
    bc::Canvas* popup = nullptr;
    bc::Canvas* notEnoughscr = nullptr;  // not enough coins
    bc::GameObject* unlockpanel = nullptr;
    bc::GameObject* buy = nullptr;
    bc::GameObject* play = nullptr;
    bc::GameObject* next = nullptr;
    bc::GameObject* back = nullptr;
    std::string sound_touch;
    float speed = 2;
    float startTime = 0;
    float journeyLength = 0;
    int scorecount = 0;
    int i = 0;
    int p = 0;  // the vehicle on show
    int q = 0;  // the one shown before

    void nextteam();
    void backteam();
    void bikeselect();
    void BUYCAR();
    void ifVideoWatched();
    void ifVideoNotWatched();
    void buyflycar();
    void popupok();
    void Unlock();
    void Notwatch();
    void DNTBUYCAR();
    void OK();
    void playlevel();
    void watchVideo();
    void ShowAd(const std::string& zone);

    void start() override;
    void update() override;

    // Read-only views of the owned flags (1..3 are used).
    int ownedFlag(int vehicle) const;

private:
    void click();
    void showNextVehicle();
    void showPreviousVehicle();
    void showPriceTag(const char* price, const char* unlockText);
    void markOwned(int owned, bool charge);
    void swapShownVehicle();
    void refreshScore();

    std::string car1, car2, car3, car4;
    int purchasedcar1 = 0, purchasedcar2 = 0, purchasedcar3 = 0, purchasedcar4 = 0, purchasedcar5 = 0,
        purchasedcar6 = 0, purchasedcar7 = 0, purchasedcar8 = 0, purchasedcar9 = 0;
    bc::AudioSource* audio = nullptr;
    std::string defaultClip;
};
