/*
 * Copies five progress values one way, from the settings store into plain fields, so a value
 * written to a field lasts only until the next update.
 */
#include "frontend/test.h"

#include "platform/Engine.h"
#include "settings/SettingsKeys.h"

test* test::instance = nullptr;

void test::inspect(bc::FieldList& in) {
    in.field("Quest", Quest);
    in.field("RanOnce", RanOnce);
    in.field("Tutorial", Tutorial);
    in.field("SavedQuest", SavedQuest);
    in.field("SavedQuest2", SavedQuest2);
}

void test::start() {
    // A holder already marked for destruction does not count; this copy then takes its place.
    if (instance && instance != this && !instance->isPendingDestroy()) {
        engine().destroy(&gameObject());
        return;
    }
    instance = this;
    gameObject().dontDestroyOnLoad();
}

void test::update() {
    const bc::SettingsStore& store = engine().settings();
    Tutorial = store.getInt(keys::Toturial);
    SavedQuest = store.getInt(keys::SavedQuest);
    SavedQuest2 = store.getInt(keys::SavedQuest2);
    Quest = store.getInt(keys::Quest);
    RanOnce = store.getInt(keys::RanOnce);
}

void test::onDestroy() {
    // A duplicate that goes must not clear the pointer to the copy that stays.
    if (instance == this) instance = nullptr;
}
