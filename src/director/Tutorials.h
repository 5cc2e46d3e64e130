#pragma once
// The tutorial pages of stage 0's first start, on the director's scene
// object. Each tutorialOk() moves one page on; the call after the last page
// closes the panel and leaves the cutscene skip button, relabelled
// "Continue", which leads on into the stage.
#include "platform/Component.h"

namespace bc {
class GameObject;
class Image;
}  // namespace bc

class Tutorials : public bc::Behaviour {
public:
    BC_COMPONENT(Tutorials, bc::Behaviour)
    unsigned hooks() const override { return 0; }
    void inspect(bc::FieldList& in) override;
    const bc::OperationTable& operations() const override;

    bc::Image* tutorialPanel = nullptr;  // its object's children are the pages, in order
    int progress = 0;                    // the next page to show
    bc::GameObject* camera = nullptr;    // shown while the pages are up

    void tutorialOk();

private:
    static void showContinueButton(bc::GameObject& skip);
};
