#pragma once
// A progress mirror for watching the game while it runs: every frame it
// copies "Quest", "RanOnce", "Toturial", "SavedQuest" and the second
// chapter's "SavedQuest2" into its fields.
// It survives scene loads. Only the first copy stays: a copy made by a later
// load of its scene destroys itself, so the copies do not pile up over a
// long session.
#include "platform/Component.h"

class test : public bc::Behaviour {
public:
    BC_COMPONENT(test, bc::Behaviour)
    unsigned hooks() const override { return kStart | kUpdate; }
    void inspect(bc::FieldList& in) override;

    static test* instance;  // the copy that stays

    int Quest = 0;
    int RanOnce = 0;
    int Tutorial = 0;
    int SavedQuest = 0;
    int SavedQuest2 = 0;

    void start() override;
    void update() override;

protected:
    void onDestroy() override;
};
