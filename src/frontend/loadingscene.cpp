#include "frontend/loadingscene.h"

#include "platform/Engine.h"
#include "platform/ui/Image.h"

void loadingscene::inspect(bc::FieldList& in) { in.ref("loadingbarslider", loadingbarslider); }

void loadingscene::start() { load_ = engine().scenes().loadSceneAsync("MainScene"); }

void loadingscene::update() {
    if (!load_ || load_->isDone) return;
    loadingbarslider->setFillAmount(load_->progress);
    // The last stretch of a load is the switch itself; show it as done.
    if (loadingbarslider->fillAmount() > kShowFullAbove) loadingbarslider->setFillAmount(1);
}
