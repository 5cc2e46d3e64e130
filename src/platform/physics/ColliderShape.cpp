/*
 * Answers the geometric questions of physics about posed shapes: whether two overlap, where a ray
 * enters one, and which box bounds it. The public functions at the end pick a helper by shape
 * kind. Spheres and capsules reduce to the distance from a segment compared with a radius, while
 * boxes are handled in their own axes. Distances stay squared where they are only compared, which
 * saves the root.
 */
#include "platform/physics/ColliderShape.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace bc {

namespace {

// Against squared lengths this treats a segment up to 0.001 long as a point; elsewhere it keeps
// divisors away from zero and absorbs rounding.
constexpr float kEpsilon = 1e-6f;

// Squared distance between the segments p1..q1 and p2..q2 (the closest
// points of two segments, after Ericson, Real-Time Collision Detection 5.1.9).
float segmentSegmentDistance2(const Vec3& p1, const Vec3& q1, const Vec3& p2, const Vec3& q2) {
    Vec3 d1 = q1 - p1, d2 = q2 - p2, r = p1 - p2;
    float a = glm::dot(d1, d1), e = glm::dot(d2, d2), f = glm::dot(d2, r);
    float s = 0, t = 0;
    if (a <= kEpsilon && e <= kEpsilon) return glm::dot(r, r);
    // The first segment is a point, so s stays 0 and only the nearest place on the second is
    // sought. rayRound relies on this by passing its origin twice.
    if (a <= kEpsilon) {
        t = std::clamp(f / e, 0.0f, 1.0f);
    } else {
        float c = glm::dot(d1, r);
        if (e <= kEpsilon) {
            s = std::clamp(-c / a, 0.0f, 1.0f);
        } else {
            float b = glm::dot(d1, d2), denom = a * e - b * b;
            // Parallel segments have no single closest pair, so s starts at 0 and the steps below
            // settle t, then s again if t had to be clamped.
            s = denom > kEpsilon ? std::clamp((b * f - c * e) / denom, 0.0f, 1.0f) : 0.0f;
            t = (b * s + f) / e;
            // Clamping t moves the point on the second segment, so the s found for the old t no
            // longer fits and is solved again for that end.
            if (t < 0) {
                t = 0;
                s = std::clamp(-c / a, 0.0f, 1.0f);
            } else if (t > 1) {
                t = 1;
                s = std::clamp((b - c) / a, 0.0f, 1.0f);
            }
        }
    }
    Vec3 diff = (p1 + d1 * s) - (p2 + d2 * t);
    return glm::dot(diff, diff);
}

float pointBoxDistance2(const Vec3& p, const Vec3& half) {
    // An axis on which the point lies between the two faces adds nothing, so a point inside the
    // box has distance 0.
    Vec3 outside = glm::max(glm::abs(p) - half, Vec3(0));
    return glm::dot(outside, outside);
}

// Squared distance from the segment a..b to a box centred at the origin.
// Along the segment the distance is a sum of squares of linear terms that
// switch on and off where the point crosses a face plane; between those
// crossings it is one quadratic, minimised exactly.
float segmentBoxDistance2(const Vec3& a, const Vec3& b, const Vec3& half) {
    float best = std::min(pointBoxDistance2(a, half), pointBoxDistance2(b, half));
    Vec3 d = b - a;
    if (best == 0 || glm::dot(d, d) <= kEpsilon) return best;
    // Room for the two ends and at most two face crossings on each of three axes.
    float cuts[8];
    int n = 0;
    cuts[n++] = 0;
    for (int i = 0; i < 3; ++i) {
        if (std::abs(d[i]) <= kEpsilon) continue;
        for (float face : {-half[i], half[i]}) {
            // For a from (-2, 2, 0) to (2, 2, 0) and half size 1, the X faces are crossed at 0.25
            // and 0.75. Y and Z do not change along the way and add no cuts.
            float t = (face - a[i]) / d[i];
            if (t > 0 && t < 1) cuts[n++] = t;
        }
    }
    cuts[n++] = 1;
    for (int i = 1; i < n; ++i)  // at most eight: insertion sort
        for (int j = i; j > 0 && cuts[j - 1] > cuts[j]; --j) std::swap(cuts[j - 1], cuts[j]);
    for (int k = 0; k + 1 < n; ++k) {
        float lo = cuts[k], hi = cuts[k + 1];
        if (hi - lo <= 0) continue;
        // No face plane is crossed within a piece, so its midpoint tells which axes are outside
        // for the whole of it.
        Vec3 mid = a + d * ((lo + hi) * 0.5f);
        // The terms outside the box on this piece: (a_i + d_i t - face_i)².
        float num = 0, den = 0;
        bool outside = false;
        for (int i = 0; i < 3; ++i) {
            if (std::abs(mid[i]) <= half[i]) continue;
            float face = mid[i] > 0 ? half[i] : -half[i];
            outside = true;
            num += (a[i] - face) * d[i];
            den += d[i] * d[i];
        }
        if (!outside) return 0;  // the piece runs inside the box
        // The quadratic is lowest at -num / den, held to this piece because the terms differ
        // beyond it. With den 0 the distance is constant here and the midpoint serves as well as
        // any other.
        float t = den > 0 ? std::clamp(-num / den, lo, hi) : (lo + hi) * 0.5f;
        best = std::min(best, pointBoxDistance2(a + d * t, half));
    }
    return best;
}

bool roundOverlapsBox(const ColliderShape& round, const ColliderShape& box) {
    // The conjugate undoes the rotation only for a unit quaternion. In the box's frame its faces
    // line up with the axes, and distances are unchanged.
    Quat inv = glm::conjugate(box.rotation);
    Vec3 a = inv * (round.a - box.center), b = inv * (round.b - box.center);
    return segmentBoxDistance2(a, b, box.halfExtents) <= round.radius * round.radius;
}

// Separating-axis test of two oriented boxes (Ericson 4.4.1).
bool boxesOverlap(const ColliderShape& s, const ColliderShape& t) {
    glm::mat3 A = glm::mat3_cast(s.rotation), B = glm::mat3_cast(t.rotation);
    const Vec3& ea = s.halfExtents;
    const Vec3& eb = t.halfExtents;
    float R[3][3], AbsR[3][3];
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            R[i][j] = glm::dot(A[i], B[j]);
            // The cross product of nearly parallel edges is almost zero, and rounding could then
            // pass for a gap; the small addition prevents that, at the cost of a slightly generous
            // test.
            AbsR[i][j] = std::abs(R[i][j]) + kEpsilon;
        }
    Vec3 d = t.center - s.center;
    // The offset between the centres in the axes of s, in which all the tests below are written.
    Vec3 tr(glm::dot(d, A[0]), glm::dot(d, A[1]), glm::dot(d, A[2]));
    // The face axes of s, then those of t, then the nine cross products of their edges: one axis
    // with a gap proves the boxes apart.
    for (int i = 0; i < 3; ++i) {
        float rb = eb[0] * AbsR[i][0] + eb[1] * AbsR[i][1] + eb[2] * AbsR[i][2];
        if (std::abs(tr[i]) > ea[i] + rb) return false;
    }
    for (int j = 0; j < 3; ++j) {
        float ra = ea[0] * AbsR[0][j] + ea[1] * AbsR[1][j] + ea[2] * AbsR[2][j];
        float proj = tr[0] * R[0][j] + tr[1] * R[1][j] + tr[2] * R[2][j];
        if (std::abs(proj) > ra + eb[j]) return false;
    }
    for (int i = 0; i < 3; ++i) {
        int i1 = (i + 1) % 3, i2 = (i + 2) % 3;
        for (int j = 0; j < 3; ++j) {
            int j1 = (j + 1) % 3, j2 = (j + 2) % 3;
            float ra = ea[i1] * AbsR[i2][j] + ea[i2] * AbsR[i1][j];
            float rb = eb[j1] * AbsR[i][j2] + eb[j2] * AbsR[i][j1];
            float proj = tr[i2] * R[i1][j] - tr[i1] * R[i2][j];
            if (std::abs(proj) > ra + rb) return false;
        }
    }
    return true;
}

bool raySphere(const Vec3& o, const Vec3& d, const Vec3& c, float r, float* t) {
    Vec3 oc = o - c;
    float b = glm::dot(oc, d), cc = glm::dot(oc, oc) - r * r;
    // The callers need the entry point, so an origin inside or on the sphere hits at once.
    if (cc <= 0) {
        *t = 0;
        return true;
    }
    float disc = b * b - cc;
    // The origin is outside here, so a positive b means the ray leads away from the sphere. The
    // roots below assume a unit direction.
    if (b > 0 || disc < 0) return false;
    *t = -b - std::sqrt(disc);
    return true;
}

// Entry of a ray into a capsule: the side of its cylinder or one of its
// end spheres, whichever comes first.
bool rayRound(const ColliderShape& s, const Vec3& o, const Vec3& d, float* t, Vec3* n) {
    // Starting inside leaves no surface to take a normal from, so the normal faces back along the
    // ray.
    if (segmentSegmentDistance2(o, o, s.a, s.b) <= s.radius * s.radius) {
        *t = 0;
        *n = -d;
        return true;
    }
    bool found = false;
    float best = 0;
    auto take = [&](float candidate, const Vec3& normal) {
        if (!found || candidate < best) {
            found = true;
            best = candidate;
            *n = normal;
        }
    };
    Vec3 axis = s.b - s.a;
    float len = glm::length(axis);
    if (len > kEpsilon) {
        Vec3 u = axis / len, w = o - s.a;
        // Without their parts along the axis, ray and offset reduce the endless cylinder to a
        // circle in a plane.
        Vec3 dp = d - u * glm::dot(d, u), wp = w - u * glm::dot(w, u);
        float A = glm::dot(dp, dp), B = glm::dot(wp, dp), C = glm::dot(wp, wp) - s.radius * s.radius;
        float disc = B * B - A * C;
        // A ray parallel to the axis cannot enter through the side, so only the end spheres count.
        if (A > kEpsilon && disc >= 0) {
            float tc = (-B - std::sqrt(disc)) / A;
            float along = glm::dot(w + d * tc, u);
            // A hit on the endless cylinder beyond either end of the segment is not on the
            // capsule; the spheres cover those ends.
            if (tc >= 0 && along >= 0 && along <= len) {
                Vec3 p = o + d * tc;
                take(tc, glm::normalize(p - (s.a + u * along)));
            }
        }
    }
    for (const Vec3& c : {s.a, s.b}) {
        float ts;
        if (raySphere(o, d, c, s.radius, &ts)) take(ts, glm::normalize(o + d * ts - c));
    }
    *t = best;
    return found;
}

bool rayBox(const ColliderShape& s, const Vec3& o, const Vec3& d, float* t, Vec3* n) {
    Quat inv = glm::conjugate(s.rotation);
    Vec3 lo = inv * (o - s.center), ld = inv * d;
    // Starting at 0 drops what lies behind the origin: a box wholly behind has a negative tmax and
    // fails the last test.
    float tmin = 0, tmax = std::numeric_limits<float>::infinity();
    int axis = -1;
    float sign = 0;
    for (int i = 0; i < 3; ++i) {
        // A ray parallel to this pair of faces either stays between them throughout or misses;
        // dividing would give infinities.
        if (std::abs(ld[i]) < kEpsilon) {
            if (std::abs(lo[i]) > s.halfExtents[i]) return false;
            continue;
        }
        float inv_d = 1.0f / ld[i];
        float t1 = (-s.halfExtents[i] - lo[i]) * inv_d, t2 = (s.halfExtents[i] - lo[i]) * inv_d;
        float enterSign = -1;
        if (t1 > t2) {
            std::swap(t1, t2);
            enterSign = 1;
        }
        // The ray is inside only once it is past the entry face of each axis, so the latest entry
        // counts. From -3 towards a half size of 1, entry is at 2, exit at 4, and the normal is
        // -1.
        if (t1 > tmin) {
            tmin = t1;
            axis = i;
            sign = enterSign;
        }
        tmax = std::min(tmax, t2);
        if (tmin > tmax) return false;
    }
    *t = tmin;
    Vec3 local(0);
    // No axis was chosen when the ray starts inside, and the normal then faces back along the ray.
    if (axis >= 0) local[axis] = sign;
    *n = axis >= 0 ? s.rotation * local : -d;
    return true;
}

}  // namespace

ColliderShape ColliderShape::box(const Vec3& center, const Quat& rotation, const Vec3& halfExtents) {
    ColliderShape s;
    s.kind = Kind::Box;
    s.center = center;
    s.rotation = rotation;
    s.halfExtents = halfExtents;
    s.a = s.b = center;
    return s;
}

ColliderShape ColliderShape::round(const Vec3& a, const Vec3& b, float radius) {
    ColliderShape s;
    s.kind = Kind::Round;
    s.center = (a + b) * 0.5f;
    s.a = a;
    s.b = b;
    s.radius = radius;
    return s;
}

Bounds ColliderShape::bounds() const {
    if (kind == Kind::Round) return {glm::min(a, b) - Vec3(radius), glm::max(a, b) + Vec3(radius)};
    glm::mat3 R = glm::mat3_cast(rotation);
    Vec3 extent(0);
    // Each box axis adds its absolute reach to each world axis: half size 1 turned 45 degrees
    // about Y reaches about 1.41 along X and Z.
    for (int j = 0; j < 3; ++j) extent += glm::abs(R[j]) * halfExtents[j];
    return {center - extent, center + extent};
}

ColliderShape ColliderShape::translated(const Vec3& delta) const {
    ColliderShape s = *this;
    // Both forms' positions move regardless of kind, so the copy stays consistent for either.
    s.center += delta;
    s.a += delta;
    s.b += delta;
    return s;
}

ColliderShape ColliderShape::inflated(float amount) const {
    ColliderShape s = *this;
    // Shrinking past the middle stops at zero, since negative sizes would break the overlap tests.
    s.halfExtents = glm::max(halfExtents + Vec3(amount), Vec3(0));
    s.radius = std::max(0.0f, radius + amount);
    return s;
}

bool shapesOverlap(const ColliderShape& s, const ColliderShape& t) {
    using K = ColliderShape::Kind;
    if (s.kind == K::Round && t.kind == K::Round) {
        // Two round shapes meet when their core segments are no further apart than both radii
        // together; exact touching counts.
        float r = s.radius + t.radius;
        return segmentSegmentDistance2(s.a, s.b, t.a, t.b) <= r * r;
    }
    if (s.kind == K::Round) return roundOverlapsBox(s, t);
    if (t.kind == K::Round) return roundOverlapsBox(t, s);
    return boxesOverlap(s, t);
}

bool rayHitsShape(const ColliderShape& shape, const Vec3& origin, const Vec3& direction, float maxDistance,
                  float* distance, Vec3* normal) {
    float t = 0;
    Vec3 n(0);
    bool hit = shape.kind == ColliderShape::Kind::Box ? rayBox(shape, origin, direction, &t, &n)
                                                      : rayRound(shape, origin, direction, &t, &n);
    // On a miss the caller's distance and normal stay untouched. A hit at exactly maxDistance
    // counts, which lets rayTestPlaced compare equal distances by slot.
    if (!hit || t > maxDistance) return false;
    *distance = t;
    *normal = n;
    return true;
}

}  // namespace bc
