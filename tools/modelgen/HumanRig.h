#pragma once
// The one humanoid rig: its joints placed by a person's proportions, and
// the keyframed clips every person shares.
#include "Draft.h"
#include "models/ModelCatalog.h"

namespace bc::modelgen {

struct Body {
    float height = 1.75f, hip = 0.9f;
    float head = 0.29f;          // head height
    float shoulderHalf = 0.2f;   // half the shoulder width
    float hipHalf = 0.1f;        // half the distance between the thighs
    float chestDepth = 0.22f;
    float armLength = 0.6f;      // shoulder to wrist
};

// Proportions for a model of the catalogue; `build` widens the shoulders
// and chest (1 average), `hipsWide` the hips.
Body bodyFor(const models::ModelSpec& kind, float build, float hipsWide);

// Adds the rig's joints (named as models::humanJoints()) and returns
// their node indices in that order; they become the draft's skin.
std::vector<int> addHumanSkeleton(Draft& draft, const Body& body);

// Adds every clip of models::clipsOf(Rig::Human).
void addHumanClips(Draft& draft, const Body& body);

// The rest position of each joint (model space, glTF axes).
struct JointPlaces {
    Vec3 hips, spine, chest, neck, head;
    Vec3 shoulder[2], upperArm[2], forearm[2], hand[2], thigh[2], shin[2], foot[2];  // [0] left (+X), [1] right
};
JointPlaces jointPlaces(const Body& body);

}  // namespace bc::modelgen
