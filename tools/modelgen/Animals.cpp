/*
 * Builds a dog out of boxes as one skinned mesh over eight joints, then bakes its clips as
 * keyframes. buildDog lays the joints out in model space, turns them into parent-relative nodes,
 * ties each box to the joint that moves it and passes the draft to addDogClips. The joints are
 * added first, so a DogJoint value, a node index and a skin joint index are the same number
 * throughout.
 */
#include "Animals.h"

#include <cmath>

#include "Shapes.h"
#include "models/ModelCatalog.h"

namespace bc::modelgen {
namespace {

// The order must match models::dogJoints(), and the legs must stay together because buildDog loops
// from LegFL to LegBR.
enum DogJoint { DogBody, DogNeck, DogHead, DogTail, LegFL, LegFR, LegBL, LegBR };

// Angles are in degrees. The product applies z first, then x, then y.
Quat turn(float x, float y = 0, float z = 0) {
    return glm::angleAxis(glm::radians(y), Vec3(0, 1, 0)) * glm::angleAxis(glm::radians(x), Vec3(1, 0, 0)) *
           glm::angleAxis(glm::radians(z), Vec3(0, 0, 1));
}

void addDogClips(Draft& d, float leg) {
    const Vec3 bodyRest = d.nodes[0].translation;
    for (const models::ClipSpec& kind : models::clipsOf(models::Rig::Dog)) {
        const std::string name = kind.name;
        // A stride of 1.2 gives asin(0.3), about 17.5 degrees each way. The 0.9 cap keeps asin
        // within its domain and the swing near 64 degrees at most.
        const float swing = kind.stride > 0 ? glm::degrees(std::asin(std::min(0.9f, kind.stride / 4.0f))) : 0.0f;
        DraftClip clip;
        clip.name = name;
        DraftChannel channels[8], body;
        body.node = 0;
        body.path = models::Path::Translation;
        // Thirteen keys make twelve intervals with both ends keyed. The waves below run whole
        // cycles, or a half sine that is zero at both ends, so the last pose meets the first when
        // the clip loops.
        const int keys = 13;
        for (int k = 0; k < keys; ++k) {
            const float t = static_cast<float>(k) / (keys - 1);
            const float s = std::sin(6.2831853f * t);
            Quat q[8];
            for (Quat& r : q) r = Quat(1, 0, 0, 0);
            Vec3 offset(0.0f);
            q[DogTail] = turn(-40, 25 * std::sin(6.2831853f * t * (name == "idle" ? 2 : 3)));
            if (kind.stride > 0) {  // diagonal pairs swing together
                q[LegFL] = q[LegBR] = turn(-swing * s);
                q[LegFR] = q[LegBL] = turn(swing * s);
                q[DogHead] = turn(4 * s);
                offset.y = 0.015f * std::cos(2 * 6.2831853f * t);
            } else if (name == "sit_idle") {
                // Negative pitch raises the +Z end, where the head is; the front legs take the
                // opposite 30 degrees.
                q[DogBody] = turn(-30);
                q[LegBL] = q[LegBR] = turn(-60);
                q[LegFL] = q[LegFR] = turn(30);
                offset = {0, -leg * 0.35f, -0.05f};
                q[DogHead] = turn(10, 10 * s);
            } else {
                q[DogHead] = turn(5 * s, 15 * std::sin(3.14159f * t));
            }
            for (int j = 0; j < 8; ++j) {
                channels[j].node = j;
                channels[j].times.push_back(t * kind.seconds);
                // Quat's constructor takes w first, but the keys store it last.
                channels[j].values.push_back({q[j].x, q[j].y, q[j].z, q[j].w});
            }
            body.times.push_back(t * kind.seconds);
            // The key holds the body's whole translation, so the rest position is added to the
            // offset.
            body.values.push_back(glm::vec4(bodyRest + offset, 0));
        }
        for (auto& c : channels) clip.channels.push_back(std::move(c));
        clip.channels.push_back(std::move(body));
        d.clips.push_back(std::move(clip));
    }
}

}  // namespace

Draft buildDog() {
    const models::ModelSpec& kind = *models::findModelSpec("dog");
    const float leg = kind.hipHeight, length = 0.7f, bodyHigh = 0.2f;
    Draft d;
    d.name = "dog";
    const Vec3 bodyAt(0, leg + bodyHigh * 0.5f, 0);
    const Vec3 places[] = {bodyAt,
                           bodyAt + Vec3(0, 0.05f, length * 0.45f),
                           bodyAt + Vec3(0, 0.14f, length * 0.55f),
                           bodyAt + Vec3(0, 0.06f, -length * 0.5f),
                           {0.09f, leg, length * 0.38f},
                           {-0.09f, leg, length * 0.38f},
                           {0.09f, leg, -length * 0.38f},
                           {-0.09f, leg, -length * 0.38f}};
    const auto& joints = models::dogJoints();
    for (std::size_t i = 0; i < joints.size(); ++i) {
        const int parent = joints[i].parent;
        // Places are in model space, so a child subtracts its parent's place.
        d.addNode(joints[i].name, parent, parent < 0 ? places[i] : places[i] - places[static_cast<std::size_t>(parent)]);
        d.skinJoints.push_back(static_cast<int>(i));
    }
    d.meshes.emplace_back();
    // Added after the joints so that it does not shift their indices.
    const int mesh = d.addNode("dog body", -1, Vec3(0.0f));
    d.nodes[mesh].mesh = 0;
    d.nodes[mesh].skinned = true;
    DraftPrimitive& p = d.meshes[0].primitive("plain");
    const glm::vec4 coat = rgb(170, 110, 60), patch = rgb(240, 225, 200), dark = rgb(40, 30, 25);
    box({&p, coat, DogBody}, bodyAt, {0.26f, bodyHigh, length});
    box({&p, patch, DogBody}, bodyAt + Vec3(0, -0.06f, 0.1f), {0.2f, 0.1f, 0.4f});
    box({&p, coat, DogNeck}, places[DogNeck] + Vec3(0, 0.03f, 0), {0.14f, 0.18f, 0.14f});
    const Vec3 head = places[DogHead];
    box({&p, coat, DogHead}, head, {0.18f, 0.16f, 0.2f});
    box({&p, patch, DogHead}, head + Vec3(0, -0.03f, 0.14f), {0.11f, 0.09f, 0.12f});
    box({&p, dark, DogHead}, head + Vec3(0, 0.0f, 0.205f), {0.05f, 0.04f, 0.03f});
    for (float x : {0.05f, -0.05f}) {
        box({&p, dark, DogHead}, head + Vec3(x, 0.04f, 0.1f), {0.03f, 0.03f, 0.01f});
        box({&p, rgb(110, 60, 30), DogHead}, head + Vec3(x * 1.7f, 0.06f, -0.03f), {0.04f, 0.14f, 0.07f});
    }
    box({&p, coat, DogTail}, places[DogTail] + Vec3(0, 0, -0.1f), {0.05f, 0.05f, 0.2f});
    for (int leg4 = LegFL; leg4 <= LegBR; ++leg4) {
        // Centred half a leg below the hip, the box runs from the joint down to y 0.
        box({&p, coat, leg4}, places[leg4] - Vec3(0, leg * 0.5f, 0), {0.07f, leg, 0.08f});
        box({&p, patch, leg4}, Vec3(places[leg4].x, 0.02f, places[leg4].z + 0.02f), {0.08f, 0.04f, 0.11f});
    }
    addDogClips(d, leg);
    return d;
}

}  // namespace bc::modelgen
