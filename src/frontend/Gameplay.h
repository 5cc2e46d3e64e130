#pragma once
// The player and car selection screen ("Inappurchase"). In player mode the
// player pages through the two avatar pairs (the second costs 2000 coins);
// in car mode a garage shows the two cars in three colours each, priced by
// `carPrices`. A purchase with coins reloads the screen; a rewarded video
// earns 50 coins towards one. The play button stores the choices and goes
// to the level selection. The shown cars turn on a turntable every physics
// step, by themselves or under a moving finger.
//
// The operations are split over files by role:
//   Gameplay.cpp          start-up, turntable, avatar choice
//   GameplayGarage.cpp    car mode
//   GameplayPurchase.cpp  purchases, the video, play and back
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Input.h"
#include "platform/Material.h"
#include "platform/Math.h"

namespace bc {
class AudioSource;
class GameObject;
class Image;
class Rigidbody;
class Text;
}  // namespace bc

class Gameplay : public bc::Behaviour {
public:
    // The three colours of one car, by colour number.
    struct Car {
        std::vector<bc::Color> Color;
    };

    BC_COMPONENT(Gameplay, bc::Behaviour)
    unsigned hooks() const override { return kStart | kFixedUpdate; }
    void inspect(bc::FieldList& in) override;
    const bc::OperationTable& operations() const override;

    // Kept in memory across scene loads; the screen resets carColor, count
    // and modeCounter each time it opens. The game scene paints the
    // player's car in carColor.
    static int modeCounter;  // 0: player mode, 1: car mode
    static int count;        // the avatar pair on show
    static int carColor;     // the colour on show, 0..2
    static int carCounter;   // the car on show
    // The coin label of the current screen (the rewarded video's coins are
    // written into it); cleared when that screen goes. It is the ads'
    // MediationManager::coinLabel, so the ads need not know this screen.
    static bc::Text*& CoinText;

    bc::Input::Touch touch;
    float rotateSpeedModifier = 500;
    bc::Rigidbody* rbCar1 = nullptr;
    bc::Rigidbody* rbCar2 = nullptr;
    bc::Rigidbody* rbPlayer1 = nullptr;
    bc::Rigidbody* rbPlayer2 = nullptr;
    bc::GameObject* MainCanvas = nullptr;
    bc::GameObject* MainPanel = nullptr;
    bc::GameObject* carPanel = nullptr;
    std::vector<bc::MaterialRef> carMainTexture;  // per car: as driven in the game scene
    std::vector<bc::MaterialRef> carTexture;      // per car: the showroom car
    std::vector<Car> carColors;
    std::vector<bc::Image*> colorBtn;             // each with its selection marker as child 0
    int purchaseCar[2][3] = {};
    int carPrices[2][3] = {{0, 500, 1000}, {1000, 2000, 3000}};
    bc::GameObject* PriceBg = nullptr;
    bc::Text* PriceText = nullptr;
    bc::GameObject* carNext = nullptr;
    bc::GameObject* carPrev = nullptr;
    bc::GameObject* carPlay = nullptr;
    bc::GameObject* carBuy = nullptr;
    std::vector<bc::GameObject*> players;
    std::vector<bc::GameObject*> car;
    bc::GameObject* next = nullptr;
    bc::GameObject* prev = nullptr;
    bc::GameObject* select = nullptr;
    bc::GameObject* purchase = nullptr;
    bc::GameObject* unlock = nullptr;   // not enough coins: offers the video
    bc::GameObject* gerage = nullptr;
    std::string soundtouch;             // arrows and colour buttons
    std::string btnSound;               // every other button
    int purchasePlayer[2] = {};
    bc::AudioSource* sManager = nullptr;
    bc::Text* coins = nullptr;
    bc::GameObject* CarButton = nullptr;

    void Next_player();
    void Preterm();
    void ShowCar(int CarNo);
    void NextCar(int color);
    void PrviousCar();
    void ShowMainPlayer();
    void Hideunlok();
    void WatchVideo();
    void NoUnLock();
    void Playlevel();
    void Back();
    void ingameBack();

    void start() override;
    void fixedUpdate() override;

protected:
    void onDestroy() override;

private:
    void playButtonSound();
    void playArrowSound();
    void setBuyButtons(int owned);
    void showColourButtons();
    void showPrice();
    void paintShowroomCar();
    void showCarButtons();
    void fillOwnedFlags();
    void addTorque(float amount);
    void reopenModePanel();
};
