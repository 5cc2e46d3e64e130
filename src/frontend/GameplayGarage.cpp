// Car mode of the selection screen: the garage with the two cars and their
// colours, priced by carPrices and owned by purchaseCar.
#include "frontend/Gameplay.h"

#include "platform/Engine.h"
#include "platform/OperationGuard.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "settings/SettingsKeys.h"

void Gameplay::ShowCar(int CarNo) {
    bc::OperationGuard guard(engine().log(), "Gameplay.ShowCar");
    if (!guard.index(CarNo, car.size(), "car")) return;
    playButtonSound();
    gerage->setActive(true);
    modeCounter = 1;
    carCounter = CarNo;
    for (bc::GameObject* c : car) c->setActive(false);
    for (bc::GameObject* p : players) p->setActive(false);
    car[carCounter]->setActive(true);
    carColor = 0;
    showColourButtons();
    for (bc::Image* button : colorBtn) button->gameObject().child(0)->setActive(false);
    colorBtn[0]->gameObject().child(0)->setActive(true);
    showPrice();
    paintShowroomCar();
    MainPanel->setActive(false);
    carPanel->setActive(true);
    showCarButtons();
}

void Gameplay::NextCar(int color) {
    bc::OperationGuard guard(engine().log(), "Gameplay.NextCar");
    if (!guard.index(color, colorBtn.size(), "car colour")) return;
    playArrowSound();
    carColor = color;
    for (bc::Image* button : colorBtn) button->gameObject().child(0)->setActive(false);
    colorBtn[carColor]->gameObject().child(0)->setActive(true);
    showPrice();
    paintShowroomCar();
    showCarButtons();
}

void Gameplay::PrviousCar() {
    playArrowSound();
    showPrice();
    paintShowroomCar();
    showCarButtons();
}

// Confirms the car and colour: the car as driven in the game takes it.
void Gameplay::ShowMainPlayer() {
    playButtonSound();
    modeCounter = 0;
    carMainTexture[carCounter]->setColor(carColors[carCounter].Color[carColor]);
    engine().settings().setInt(keys::carNo, carCounter);
}

// Back to the avatar choice. The mode value stays as it was, so a purchase
// from here is still priced as the car on show.
void Gameplay::ingameBack() {
    gerage->setActive(false);
    playButtonSound();
    for (bc::GameObject* c : car) c->setActive(false);
    players[0]->setActive(true);
    MainPanel->setActive(true);
    carPanel->setActive(false);
    count = 0;
    next->setActive(true);
    prev->setActive(false);
    purchase->setActive(false);
}

void Gameplay::showColourButtons() {
    for (std::size_t i = 0; i < colorBtn.size(); ++i) colorBtn[i]->setColor(carColors[carCounter].Color[i]);
}

void Gameplay::showPrice() {
    PriceText->setText("Price: " + std::to_string(carPrices[carCounter][carColor]) + "$");
}

void Gameplay::paintShowroomCar() { carTexture[carCounter]->setColor(carColors[carCounter].Color[carColor]); }

void Gameplay::showCarButtons() {
    const bool owned = purchaseCar[carCounter][carColor] == 1;
    carPlay->setActive(owned);
    carBuy->setActive(!owned);
    PriceBg->setActive(!owned);
}
