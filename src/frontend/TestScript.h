#pragma once
// The status log of the internet check: every physics step while the
// internet checker has no connection it writes "Checking internet
// connection" (a network, no answer yet) or "No Internet".
//
// It marks its object to survive scene loads when its scene starts. A copy
// that finds one already there destroys its object instead, so a scene
// that carries one and is loaded again and again keeps a single log.
#include "platform/Component.h"

class TestScript : public bc::Behaviour {
public:
    ~TestScript() override;

    BC_COMPONENT(TestScript, bc::Behaviour)
    unsigned hooks() const override { return kStart | kFixedUpdate; }

    void start() override;
    void fixedUpdate() override;

protected:
    void onDestroy() override;

private:
    static TestScript* survivor_;
};
