/*
 * Builds the humanoid skeleton and samples its clips into keyframes. Proportions become joint
 * places in model space, and these become nodes with offsets from their parents. A clip is a
 * function from a phase of 0 to 1 to a pose of Euler turns, sampled at even steps and stored as
 * quaternions. The skeleton must be added before the clips, since they find their nodes by joint
 * name and take the hips from the draft's skin. Angles are relative to a rest pose that stands
 * with the arms hanging straight down.
 */
#include "HumanRig.h"

#include <cmath>
#include <functional>
#include <map>

namespace bc::modelgen {
namespace {

constexpr float kTau = 6.2831853f;

// A pose: Euler angles in degrees per joint (glTF axes: +X the model's
// left, so a negative X turn swings a limb forward), and how far the hips
// move from their rest place.
struct Pose {
    // Joints missing here stay at their rest turn. Adding to a missing joint starts from zero, so
    // poses use += to build on an earlier turn and = to replace it.
    std::map<std::string, Vec3> turn;
    Vec3 hips{0.0f};
};
using PoseAt = std::function<Pose(float phase)>;

// The product applies Z first, then X, then Y, so a limb is spread sideways before it is swung
// forward. Another order would change the poses that turn a joint about two axes.
Quat fromEuler(Vec3 degrees) {
    return glm::angleAxis(glm::radians(degrees.y), Vec3(0, 1, 0)) * glm::angleAxis(glm::radians(degrees.x), Vec3(1, 0, 0)) *
           glm::angleAxis(glm::radians(degrees.z), Vec3(0, 0, 1));
}

// One full sine per unit of phase. Multiplying the phase by a whole number still ends where it
// began, which looping clips depend on; a shift of 0.25 starts at the peak.
float wave(float phase, float shift = 0.0f) { return std::sin(kTau * (phase + shift)); }
// Expects 0 to 1 and is flat at both ends: 0.25 gives about 0.156, 0.5 gives 0.5.
float ease(float t) { return t * t * (3 - 2 * t); }

// The swing of a thigh that gives the catalogue's stride: a cycle of two
// steps covers 4 L sin(a).
float swingFor(const char* clip) {
    // Stride counts in units of L, so L drops out: a stride of 2 gives asin(0.5), or 30 degrees.
    // The cap of 0.95 keeps asin in its domain and the swing below about 72 degrees. The clip must
    // exist in the catalogue, since its entry is read directly.
    const models::ClipSpec* kind = models::findClipSpec(models::Rig::Human, clip);
    return glm::degrees(std::asin(std::min(0.95f, kind->stride / 4.0f)));
}

void armsDown(Pose& p, float out = 6) {
    p.turn["upper_arm.L"] += Vec3(0, 0, out);
    p.turn["upper_arm.R"] += Vec3(0, 0, -out);
}

Pose idle(float t) {
    Pose p;
    armsDown(p);
    p.turn["chest"] = {1.5f * wave(t), 0, 0};
    p.turn["head"] = {0, 8 * wave(t, 0.25f), 0};
    p.turn["forearm.L"] = p.turn["forearm.R"] = {-8, 0, 0};
    return p;
}

// At phase 0.25 the left thigh is furthest forward and the right furthest back, while each arm
// swings against the leg on its own side and the chest twists against the spine.
Pose locomotion(float t, float swing, float knee, float arm, float elbow, float lean, float bob, float hipY) {
    Pose p;
    armsDown(p, 5);
    const float s = wave(t);
    p.turn["thigh.L"] = {-swing * s - lean * 0.3f, 0, 0};
    p.turn["thigh.R"] = {swing * s - lean * 0.3f, 0, 0};
    // The knee bends while its leg swings through, not while it carries.
    p.turn["shin.L"] = {knee * std::max(0.0f, wave(t, 0.4f)) + 5, 0, 0};
    // Half a cycle after the left: the left knee bends from phase 0.6 through 1 to 0.1 and peaks
    // at 0.85, the right bends from 0.1 to 0.6 and peaks at 0.35. The added 5 degrees keep a
    // slight bend in the leg that carries.
    p.turn["shin.R"] = {knee * std::max(0.0f, wave(t, 0.9f)) + 5, 0, 0};
    p.turn["foot.L"] = {-10 * s, 0, 0};
    p.turn["foot.R"] = {10 * s, 0, 0};
    p.turn["upper_arm.L"] += Vec3(arm * s, 0, 0);
    p.turn["upper_arm.R"] += Vec3(-arm * s, 0, 0);
    p.turn["forearm.L"] = p.turn["forearm.R"] = {-elbow, 0, 0};
    p.turn["spine"] = {lean, 6 * s, 0};
    p.turn["chest"] = {0, -8 * s, 0};
    // The hips sink twice a cycle and never rise above rest. With bob 0.04 and hipY 1 the offset
    // is 0 at phase 0 and -0.04 at 0.25, when the legs are widest apart.
    p.hips = {0, bob * (std::cos(2 * kTau * t) - 1) * 0.5f * hipY, 0};
    return p;
}

// Seated on a seat at knee height: thighs level, shins down.
Pose seated(const Body& b) {
    Pose p;
    p.turn["thigh.L"] = p.turn["thigh.R"] = {-90, 0, 0};
    // A shin inherits its thigh's turn, so +90 cancels the -90 and leaves it vertical.
    p.turn["shin.L"] = p.turn["shin.R"] = {90, 0, 0};
    p.turn["upper_arm.L"] = p.turn["upper_arm.R"] = {-25, 0, 0};
    p.turn["forearm.L"] = p.turn["forearm.R"] = {-45, 0, 0};
    const float thigh = b.hip * 0.46f;
    p.hips = {0, -thigh + 0.04f, -thigh * 0.55f};
    return p;
}

// Mixes angles joint by joint; a joint named by only one pose fades to or from zero. `a` must go
// first, as its loop assigns and the second adds. A thigh at -90 in `b` alone stands at -22.5 when
// f is 0.25.
Pose blend(const Pose& a, const Pose& b, float f) {
    Pose p;
    for (const auto& [j, v] : a.turn) p.turn[j] = v * (1 - f);
    for (const auto& [j, v] : b.turn) p.turn[j] += v * f;
    p.hips = a.hips * (1 - f) + b.hips * f;
    return p;
}

Pose withBreath(Pose p, float t) {
    p.turn["chest"] += Vec3(1.5f * wave(t), 0, 0);
    return p;
}

Pose talk(float t) {
    Pose p = idle(t);
    p.turn["upper_arm.L"] += Vec3(-20 - 15 * wave(t), 0, 10);
    p.turn["upper_arm.R"] += Vec3(-20 - 15 * wave(t, 0.5f), 0, -10);
    p.turn["forearm.L"] = {-60 - 25 * wave(t, 0.2f), 0, 0};
    p.turn["forearm.R"] = {-60 - 25 * wave(t, 0.7f), 0, 0};
    p.turn["head"] = {5 * wave(2 * t), 10 * wave(t, 0.3f), 0};
    p.turn["chest"] += Vec3(0, 6 * wave(t), 0);
    return p;
}

Pose phoneCall(float t) {
    Pose p = idle(t);
    p.turn["upper_arm.R"] = {-35, 0, -35};
    p.turn["forearm.R"] = {-135, 0, 0};
    p.turn["hand.R"] = {0, 0, 0};
    p.turn["head"] = {4 * wave(t), 6 * wave(t, 0.4f), -8};
    p.turn["upper_arm.L"] = {-10, 0, 20};
    p.turn["forearm.L"] = {-40 - 20 * wave(t), 0, 0};
    return p;
}

Pose carryArms(float t) {
    Pose p;
    p.turn["upper_arm.L"] = {-35 + 2 * wave(t), 0, -4};
    p.turn["upper_arm.R"] = {-35 + 2 * wave(t), 0, 4};
    p.turn["forearm.L"] = p.turn["forearm.R"] = {-55, 0, 0};
    p.turn["chest"] = {-3, 0, 0};
    return p;
}

Pose pickUp(float t, const Body& b) {
    // Down and up again: 0 at both ends, 1 at the middle of the clip.
    const float down = ease(t < 0.5f ? t * 2 : (1 - t) * 2);
    Pose p;
    p.turn["spine"] = {35 * down, 0, 0};
    p.turn["chest"] = {20 * down, 0, 0};
    p.turn["thigh.L"] = p.turn["thigh.R"] = {-55 * down, 0, 0};
    p.turn["shin.L"] = p.turn["shin.R"] = {85 * down, 0, 0};
    p.turn["foot.L"] = p.turn["foot.R"] = {-30 * down, 0, 0};
    const Pose arms = carryArms(0);
    // Going down, the arms only reach; coming up, they pass over to the carrying pose, so the clip
    // ends with the arms of carryArms(0). At phase 0.75 `down` is 0.5, and an upper arm is at -60
    // * 0.25 - 35 * 0.5 = -32.5 degrees.
    for (const char* j : {"upper_arm.L", "upper_arm.R", "forearm.L", "forearm.R"})
        p.turn[j] = Vec3(-60 * down, 0, 0) * (t < 0.5f ? 1.0f : down) + arms.turn.at(j) * (t < 0.5f ? 0.0f : 1 - down);
    p.hips = {0, -b.hip * 0.28f * down, -0.05f * down};
    return p;
}

Pose reach(float t, bool both) {
    const float out = std::sin(3.14159f * std::clamp(t, 0.0f, 1.0f));
    Pose p = idle(t);
    p.turn["upper_arm.R"] = {-25 - 55 * out, 0, 0};
    p.turn["forearm.R"] = {-60 + 45 * out, 0, 0};
    if (both) {
        p.turn["upper_arm.L"] = {-25 - 55 * out, 0, 0};
        p.turn["forearm.L"] = {-60 + 45 * out, 0, 0};
    }
    p.turn["chest"] += Vec3(8 * out, 0, 0);
    return p;
}

Pose calculate(float t) {
    Pose p = idle(t);
    p.turn["upper_arm.L"] = {-20, 0, -8};
    p.turn["upper_arm.R"] = {-20, 0, 8};
    p.turn["forearm.L"] = {-80, 0, 0};
    // The absolute value turns two sine periods into four dips of the forearm per cycle.
    p.turn["forearm.R"] = {-80 - 12 * std::abs(wave(2 * t)), 0, 0};
    p.turn["hand.R"] = {0, 0, 15 * wave(4 * t)};
    p.turn["head"] = {22, 0, 0};
    return p;
}

Pose push(float t) {
    Pose p;
    p.turn["upper_arm.L"] = p.turn["upper_arm.R"] = {-62 + 3 * wave(t), 0, 0};
    p.turn["forearm.L"] = p.turn["forearm.R"] = {-22, 0, 0};
    p.turn["chest"] = {8, 0, 0};
    return p;
}

Pose drive(float t, const Body& b) {
    Pose p = seated(b);
    p.turn["upper_arm.L"] = p.turn["upper_arm.R"] = {-55, 0, 0};
    p.turn["forearm.L"] = {-35 + 6 * wave(t), 0, 0};
    p.turn["forearm.R"] = {-35 - 6 * wave(t), 0, 0};
    p.turn["chest"] = {0, 5 * wave(t), 0};
    p.turn["thigh.L"] = p.turn["thigh.R"] = {-75, 0, 0};
    p.turn["shin.L"] = p.turn["shin.R"] = {60, 0, 0};
    return p;
}

Pose kick(float t) {
    Pose p;
    armsDown(p, 15);
    // Back-swing, strike, follow through, back to standing.
    const float k = t < 0.35f ? -ease(t / 0.35f) : t < 0.6f ? -1 + 2.6f * ease((t - 0.35f) / 0.25f)
                                                            : 1.6f * (1 - ease((t - 0.6f) / 0.4f));
    // k runs from 0 to -1 for the back-swing, up to 1.6 for the strike and back to 0, so the thigh
    // goes from 45 degrees back to 72 forward. The knee folds deeply only while k is negative.
    p.turn["thigh.R"] = {-45 * k, 0, 0};
    p.turn["shin.R"] = {k < 0 ? -70 * k : 10, 0, 0};
    p.turn["upper_arm.L"] += Vec3(-30 * k, 0, 0);
    p.turn["upper_arm.R"] += Vec3(30 * k, 0, 0);
    p.turn["spine"] = {-6 * std::max(0.0f, k), 0, 0};
    return p;
}

Pose waveHand(float t) {
    Pose p = idle(t);
    p.turn["upper_arm.R"] = {-10, 0, -150};
    p.turn["forearm.R"] = {0, 0, 25 * wave(2 * t)};
    return p;
}

Pose celebrate(float t, const Body& b) {
    Pose p;
    const float hop = std::max(0.0f, std::sin(kTau * t));
    p.turn["upper_arm.L"] = {0, 0, 150 + 15 * hop};
    p.turn["upper_arm.R"] = {0, 0, -150 - 15 * hop};
    p.turn["forearm.L"] = p.turn["forearm.R"] = {-20, 0, 0};
    const float crouch = std::max(0.0f, -std::sin(kTau * t));
    p.turn["thigh.L"] = p.turn["thigh.R"] = {-30 * crouch, 0, 0};
    p.turn["shin.L"] = p.turn["shin.R"] = {55 * crouch, 0, 0};
    p.turn["head"] = {-12 * hop, 0, 0};
    // Hop and crouch are the two halves of one sine, so they never act together: the hips rise by
    // up to 0.18 of the hip height in the first half and dip by up to 0.1 in the second.
    p.hips = {0, 0.18f * b.hip * hop - 0.1f * b.hip * crouch, 0};
    return p;
}

Pose hammer(float t) {
    Pose p = idle(t);
    const float up = 0.5f + 0.5f * wave(t);
    p.turn["upper_arm.R"] = {-60 - 50 * up, 0, -10};
    p.turn["forearm.R"] = {-70 + 50 * (1 - up), 0, 0};
    p.turn["upper_arm.L"] = {-70, 0, 5};
    p.turn["forearm.L"] = {-10, 0, 0};
    return p;
}

Pose sad(float t) {
    Pose p = idle(t);
    p.turn["head"] = {25, 5 * wave(t), 0};
    p.turn["chest"] += Vec3(10, 0, 0);
    p.turn["shoulder.L"] = {8, 0, 0};
    p.turn["shoulder.R"] = {8, 0, 0};
    return p;
}

// An unknown name falls through to idle, so a clip new to the catalogue plays as standing until it
// gets a line here. The lambdas copy the body, so the returned function doesn't depend on the
// caller's reference.
PoseAt poseFor(const std::string& clip, const Body& b) {
    if (clip == "walk") return [](float t) { return locomotion(t, swingFor("walk"), 35, 22, 15, 3, 0.04f, 1); };
    if (clip == "run") return [b](float t) { return locomotion(t, swingFor("run") * 0.85f, 85, 45, 80, 12, 0.08f, 1); };
    if (clip == "sit_down") return [b](float t) { return blend(idle(0), seated(b), ease(t)); };
    if (clip == "sit_idle") return [b](float t) { return withBreath(seated(b), t); };
    if (clip == "stand_up") return [b](float t) { return blend(seated(b), idle(0), ease(t)); };
    if (clip == "talk") return talk;
    if (clip == "phone_call") return phoneCall;
    if (clip == "pick_up") return [b](float t) { return pickUp(t, b); };
    if (clip == "carry") return carryArms;
    if (clip == "give") return [](float t) { return reach(t, false); };
    if (clip == "pass") return [](float t) { return reach(t, true); };
    if (clip == "calculate") return calculate;
    if (clip == "push") return push;
    if (clip == "drive") return [b](float t) { return drive(t, b); };
    if (clip == "kick") return kick;
    if (clip == "wave") return waveHand;
    if (clip == "celebrate") return [b](float t) { return celebrate(t, b); };
    if (clip == "hammer") return hammer;
    if (clip == "sad") return sad;
    return idle;
}

}  // namespace

Body bodyFor(const models::ModelSpec& kind, float build, float hipsWide) {
    Body b;
    b.height = kind.height;
    b.hip = kind.hipHeight;
    const bool child = kind.height < 1.4f;
    // Heads a little large for an adult (a sixth of the height), larger on a child.
    b.head = child ? kind.height / 4.6f : kind.height / 6.0f;
    // For a height of 1.8 with the hips at 0.9, the head is 0.3 and the torso 0.6, giving a
    // shoulder half-width of 0.216 at build 1. The neck still counts as torso here; jointPlaces()
    // takes it out of its own.
    const float torso = kind.height - b.head - kind.hipHeight;
    b.shoulderHalf = (child ? 0.4f : 0.36f) * torso * build;
    b.hipHalf = 0.16f * torso * hipsWide;
    b.chestDepth = 0.38f * torso * (0.8f + 0.2f * build);
    b.armLength = child ? 0.62f * torso + 0.15f : 1.05f * torso;
    return b;
}

JointPlaces jointPlaces(const Body& b) {
    JointPlaces j;
    const float neckLength = b.height * 0.035f;
    // Measured down from the crown, so the head joint plus the head height comes to the body's
    // full height.
    const float neckBase = b.height - b.head - neckLength;
    const float torso = neckBase - b.hip;
    j.hips = {0, b.hip, 0};
    j.spine = {0, b.hip + 0.15f * torso, 0};
    j.chest = {0, b.hip + 0.5f * torso, 0};
    j.neck = {0, neckBase, 0};
    j.head = {0, neckBase + neckLength, 0};
    const float upper = b.armLength * 0.52f, fore = b.armLength * 0.48f;
    for (int s = 0; s < 2; ++s) {
        const float x = s == 0 ? 1.0f : -1.0f;
        j.shoulder[s] = {x * b.shoulderHalf * 0.35f, neckBase - 0.03f, 0};
        j.upperArm[s] = {x * b.shoulderHalf, neckBase - 0.05f, 0};
        j.forearm[s] = j.upperArm[s] - Vec3(0, upper, 0);
        j.hand[s] = j.forearm[s] - Vec3(0, fore, 0);
        j.thigh[s] = {x * b.hipHalf, b.hip, 0};
        j.shin[s] = {x * b.hipHalf, b.hip * 0.52f, 0};
        j.foot[s] = {x * b.hipHalf, b.hip * 0.08f, 0};
    }
    return j;
}

std::vector<int> addHumanSkeleton(Draft& d, const Body& body) {
    const JointPlaces j = jointPlaces(body);
    // Places in model space, 19 in all, in the order of humanJoints(); a change to that list must
    // be repeated here.
    std::vector<Vec3> world = {j.hips, j.spine, j.chest, j.neck, j.head};
    for (int s = 0; s < 2; ++s)
        for (Vec3 v : {j.shoulder[s], j.upperArm[s], j.forearm[s], j.hand[s]}) world.push_back(v);
    for (int s = 0; s < 2; ++s)
        for (Vec3 v : {j.thigh[s], j.shin[s], j.foot[s]}) world.push_back(v);
    // humanJoints() lists the left arm, the right arm, then the left and
    // right legs, which is the order built above.
    std::vector<int> nodes;
    const auto& joints = models::humanJoints();
    for (std::size_t i = 0; i < joints.size(); ++i) {
        const int parent = joints[i].parent;
        // A plain difference is enough because no joint is turned at rest. Parents must precede
        // children in the list, since the parent's node is read on the next line.
        const Vec3 local = parent < 0 ? world[i] : world[i] - world[static_cast<std::size_t>(parent)];
        nodes.push_back(d.addNode(joints[i].name, parent < 0 ? -1 : nodes[static_cast<std::size_t>(parent)], local));
    }
    d.skinJoints = nodes;
    return nodes;
}

void addHumanClips(Draft& d, const Body& body) {
    const Vec3 hipsRest = d.nodes[d.skinJoints[0]].translation;
    for (const models::ClipSpec& kind : models::clipsOf(models::Rig::Human)) {
        const PoseAt pose = poseFor(kind.name, body);
        // The last key falls on phase 1, so a loop closes on the pose it began with: 13 keys give
        // steps of a twelfth, 9 give steps of an eighth.
        const int keys = kind.loops ? 13 : 9;
        DraftClip clip;
        clip.name = kind.name;
        std::map<std::string, DraftChannel> rotations;
        DraftChannel hips;
        hips.node = d.skinJoints[0];
        hips.path = models::Path::Translation;
        for (int k = 0; k < keys; ++k) {
            const float phase = static_cast<float>(k) / static_cast<float>(keys - 1);
            const Pose p = pose(phase);
            const float time = phase * kind.seconds;
            for (const models::JointSpec& joint : models::humanJoints()) {
                DraftChannel& c = rotations[joint.name];
                c.node = d.findNode(joint.name);
                auto it = p.turn.find(joint.name);
                const Quat q = fromEuler(it == p.turn.end() ? Vec3(0.0f) : it->second);
                c.times.push_back(time);
                c.values.push_back({q.x, q.y, q.z, q.w});
            }
            hips.times.push_back(time);
            // An animated translation replaces the node's own, so the rest place has to be added
            // in.
            hips.values.push_back(glm::vec4(hipsRest + p.hips, 0));
        }
        for (auto& [name, channel] : rotations) clip.channels.push_back(std::move(channel));
        clip.channels.push_back(std::move(hips));
        d.clips.push_back(std::move(clip));
    }
}

}  // namespace bc::modelgen
