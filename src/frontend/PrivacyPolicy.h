#pragma once
// A privacy-policy panel (the component's own scene object): accepting it
// once is stored, and later starts go straight to the loading canvas.
// Declining, or the back key held on the panel, quits the app.
#include "platform/Component.h"

namespace bc {
class GameObject;
}

class PrivacyPolicy : public bc::Behaviour {
public:
    BC_COMPONENT(PrivacyPolicy, bc::Behaviour)
    unsigned hooks() const override { return kUpdate; }
    void inspect(bc::FieldList& in) override { in.ref("LoadingCanvas", LoadingCanvas); }
    const bc::OperationTable& operations() const override;

    bc::GameObject* LoadingCanvas = nullptr;

    void AcceptPolicy();
    void Exit();

    void update() override;

protected:
    void awake() override;

private:
    void goOn();
};
