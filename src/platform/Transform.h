#pragma once
#include <cstdint>

#include "platform/Math.h"

namespace bc {

class GameObject;

// Position, rotation and scale of an object relative to its parent. World
// values are composed through the parents on demand and kept until the
// transform or a parent changes; every change bumps version() (here and in
// every child), which is what tells a kept world value is stale, and lets
// physics tell which colliders moved since its last step.
class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(owner) {}

    Vec3 localPosition() const { return localPosition_; }
    Quat localRotation() const { return localRotation_; }
    Vec3 localScale() const { return localScale_; }
    void setLocalPosition(const Vec3& p);
    void setLocalRotation(const Quat& q);
    void setLocalScale(const Vec3& s);

    Vec3 position() const;
    Quat rotation() const;
    Vec3 eulerAngles() const { return eulerFromQuat(rotation()); }
    Vec3 lossyScale() const;
    void setPosition(const Vec3& world);
    void setRotation(const Quat& world);
    void setEulerAngles(const Vec3& degrees) { setRotation(quatFromEuler(degrees)); }

    Vec3 forward() const { return rotation() * Vec3(0, 0, 1); }
    Vec3 right() const { return rotation() * Vec3(1, 0, 0); }
    Vec3 up() const { return rotation() * Vec3(0, 1, 0); }
    // Turns the object so its forward axis points at the target (upright).
    void lookAt(const Vec3& target);
    void translate(const Vec3& worldDelta) { setPosition(position() + worldDelta); }
    // Copies the world position and rotation of another transform.
    void copyPose(const Transform& from);

    Vec3 transformPoint(const Vec3& local) const;
    Vec3 inverseTransformPoint(const Vec3& world) const;

    std::uint64_t version() const { return version_; }
    // From now on each change is noted with the engine (Engine::takeMoved).
    void watchMoves() { watched_ = true; }
    GameObject& gameObject() const { return owner_; }

private:
    friend class GameObject;
    friend class Engine;
    void touch();
    // Drops the kept world values (the object left its parent without a change of version).
    void forgetWorld() const { world_ = Kept{}; }

    // The world values as last composed, each with the version it is for.
    static constexpr std::uint64_t kNotYet = ~std::uint64_t{0};
    struct Kept {
        std::uint64_t positionAt = kNotYet, rotationAt = kNotYet, scaleAt = kNotYet;
        Vec3 position{0, 0, 0};
        Quat rotation{1, 0, 0, 0};
        Vec3 scale{1, 1, 1};
    };

    GameObject& owner_;
    mutable Kept world_;
    Vec3 localPosition_{0, 0, 0};
    Quat localRotation_{1, 0, 0, 0};
    Vec3 localScale_{1, 1, 1};
    std::uint64_t version_ = 0;
    bool watched_ = false;
    bool movedNoted_ = false;  // in the engine's list of moved transforms
};

}  // namespace bc
