#pragma once
// The scene "Loading": loads the game scene "MainScene" in the background
// and shows the load's progress on a filled bar, full once it passes 0.8.
// The engine switches to "MainScene" as soon as the load completes.
#include <memory>

#include "platform/Component.h"

namespace bc {
class Image;
struct AsyncLoad;
}  // namespace bc

class loadingscene : public bc::Behaviour {
public:
    static constexpr float kShowFullAbove = 0.8f;

    BC_COMPONENT(loadingscene, bc::Behaviour)
    unsigned hooks() const override { return kStart | kUpdate; }
    void inspect(bc::FieldList& in) override;

    bc::Image* loadingbarslider = nullptr;  // filled

    void start() override;
    void update() override;

private:
    std::shared_ptr<bc::AsyncLoad> load_;
};
