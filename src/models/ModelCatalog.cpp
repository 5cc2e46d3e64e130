/*
 * Holds the fixed tables of clips, models and joints, and the lookups over them. Each table is a
 * function-local static, built on first use and never changed, so the pointers and references
 * handed out stay valid for the rest of the run. Lookups are linear and give null for an unknown
 * name. groundSpeed joins the two sides, a clip's stride and a model's hip height.
 */
#include "models/ModelCatalog.h"

namespace bc::models {

// Walk and run strides: a step of a leg of length L swinging by a half
// angle a covers 2 L sin(a); a cycle is two steps. The generator swings the
// legs by the angle that gives these strides.
const std::vector<ClipSpec>& clipsOf(Rig rig) {
    // Strides are per metre of hip height, so one table serves adults and children: walk's 1.55
    // carries hips at 0.86 m about 1.33 m a cycle, and hips at 0.54 m about 0.84 m.
    static const std::vector<ClipSpec> human = {
        {"idle", 3.0f, true, 0, false},       {"walk", 1.0f, true, 1.55f, false},
        {"run", 0.7f, true, 2.8f, false},     {"sit_down", 0.8f, false, 0, false},
        {"sit_idle", 3.0f, true, 0, false},   {"stand_up", 0.8f, false, 0, false},
        {"talk", 2.4f, true, 0, false},       {"phone_call", 3.0f, true, 0, true},
        {"pick_up", 1.2f, false, 0, false},   {"carry", 1.0f, true, 0, true},
        {"give", 1.2f, false, 0, true},       {"calculate", 2.0f, true, 0, true},
        {"pass", 1.2f, false, 0, true},       {"push", 1.0f, true, 0, true},
        {"drive", 2.0f, true, 0, false},      {"kick", 0.8f, false, 0, false},
        {"wave", 1.2f, true, 0, true},        {"celebrate", 1.2f, true, 0, false},
        {"hammer", 0.8f, true, 0, true},      {"sad", 3.0f, true, 0, false},
    };
    static const std::vector<ClipSpec> dog = {
        {"idle", 2.0f, true, 0, false},
        {"walk", 0.6f, true, 2.4f, false},
        {"run", 0.4f, true, 4.0f, false},
        {"sit_idle", 2.0f, true, 0, false},
    };
    static const std::vector<ClipSpec> none;
    switch (rig) {
        case Rig::Human: return human;
        case Rig::Dog: return dog;
        case Rig::Car: return none;
    }
    // Reached only by a value outside the enum; the empty list keeps callers' loops valid.
    return none;
}

// The rig matters as well as the name: "talk" is found for a human but gives null for a dog, and a
// car has no clips at all.
const ClipSpec* findClipSpec(Rig rig, std::string_view name) {
    for (const ClipSpec& c : clipsOf(rig))
        if (name == c.name) return &c;
    return nullptr;
}

// Adults about 1.7-1.8 m with the hips at about half their height; children
// 1.1-1.3 m with shorter legs and bigger heads.
const std::vector<ModelSpec>& modelSpecs() {
    static const std::vector<ModelSpec> catalogue = {
        {"wife_a", Rig::Human, 1.68f, 0.86f},        {"husband_a", Rig::Human, 1.80f, 0.93f},
        {"wife_b", Rig::Human, 1.72f, 0.88f},        {"husband_b", Rig::Human, 1.77f, 0.91f},
        {"dealer", Rig::Human, 1.82f, 0.94f},        {"child", Rig::Human, 1.20f, 0.54f},
        {"child_girl", Rig::Human, 1.14f, 0.51f},    {"child_boy", Rig::Human, 1.26f, 0.57f},
        {"old_man", Rig::Human, 1.70f, 0.86f},       {"ice_cream_man", Rig::Human, 1.76f, 0.90f},
        {"shop_staff", Rig::Human, 1.70f, 0.87f},    {"bank_staff", Rig::Human, 1.74f, 0.89f},
        {"townsman", Rig::Human, 1.78f, 0.92f},      {"townswoman", Rig::Human, 1.65f, 0.85f},
        {"worker", Rig::Human, 1.79f, 0.92f},        {"dog", Rig::Dog, 0.70f, 0.34f},
        {"car_family", Rig::Car, 4.2f, 0.0f},        {"car_new", Rig::Car, 4.6f, 0.0f},
    };
    return catalogue;
}

const ModelSpec* findModelSpec(std::string_view name) {
    for (const ModelSpec& m : modelSpecs())
        if (name == m.name) return &m;
    return nullptr;
}

// For wife_a, walk gives 1.55 * 0.86 / 1.0 = 1.33 m/s and run 2.8 * 0.86 / 0.7 = 3.44 m/s. Clips
// played in place have stride 0 and so give 0, which a caller must not divide by.
float groundSpeed(const ClipSpec& clip, const ModelSpec& model) {
    return clip.seconds > 0 ? clip.stride * model.hipHeight / clip.seconds : 0.0f;
}

// A parent is a position in this same list, so inserting or moving a joint means renumbering the
// parents after it: hand.L is entry 8 and hangs from entry 7, forearm.L.
const std::vector<JointSpec>& humanJoints() {
    static const std::vector<JointSpec> joints = {
        {"hips", -1},         {"spine", 0},        {"chest", 1},        {"neck", 2},         {"head", 3},
        {"shoulder.L", 2},    {"upper_arm.L", 5},  {"forearm.L", 6},    {"hand.L", 7},       {"shoulder.R", 2},
        {"upper_arm.R", 9},   {"forearm.R", 10},   {"hand.R", 11},      {"thigh.L", 0},      {"shin.L", 13},
        {"foot.L", 14},       {"thigh.R", 0},      {"shin.R", 16},      {"foot.R", 17},
    };
    return joints;
}

// Same numbering rule as the human list: head is entry 2 under neck, entry 1; the tail and legs
// hang straight from the body.
const std::vector<JointSpec>& dogJoints() {
    static const std::vector<JointSpec> joints = {
        {"body", -1},   {"neck", 0},     {"head", 1},     {"tail", 0},
        {"leg.FL", 0},  {"leg.FR", 0},   {"leg.BL", 0},   {"leg.BR", 0},
    };
    return joints;
}

}  // namespace bc::models
