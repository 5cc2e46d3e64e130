#pragma once
// The driving arrow: it points at the current car goal marked "CheckPoint"
// while that is shown, then at the destination car park's "Parking" sign,
// then at an "otherParking" sign; with none of them left it hides itself.
// The three are looked up once, when the arrow first runs.
#include "platform/Component.h"

namespace bc {
class GameObject;
}

class Arrow : public bc::Behaviour {
public:
    BC_COMPONENT(Arrow, bc::Behaviour)
    unsigned hooks() const override { return kStart | kUpdate; }
    void inspect(bc::FieldList& in) override;

    bc::GameObject* CheckPoint = nullptr;
    bc::GameObject* park = nullptr;
    bc::GameObject* otherpark = nullptr;

    void start() override;
    void update() override;

    // What the arrow points at now, in its order of preference; nullptr when
    // nothing qualifies.
    bc::GameObject* pointee() const;
};
