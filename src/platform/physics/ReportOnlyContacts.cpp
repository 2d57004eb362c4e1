/*
 * Works out begin and end events for contacts that involve a report-only collider, from the
 * shapes' geometry rather than from Box2D's contacts. beforeStep must run first: it notes where
 * each dynamic body starts, and afterStep adds where it ended and sweeps its colliders along that
 * path. The result is compared with touching_, the pairs carried over from step to step, so that
 * only changes become events in events_. A collider can also be taken out between steps, which
 * closes its pairs.
 */
#include "platform/physics/ReportOnlyContacts.h"

#include <box2d/b2_body.h>
#include <box2d/b2_collision.h>
#include <box2d/b2_distance.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_world.h>

#include <algorithm>

#include "platform/Node.h"
#include "platform/physics/Box2dMath.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsBody.h"
#include "platform/physics/PhysicsLayers.h"

namespace hexpop {
namespace {

// Relies on the body's user data holding its PhysicsBody. The const is cast away only to reach the
// accessor.
PhysicsBody* recordOf(const b2Body* b) {
    return reinterpret_cast<PhysicsBody*>(const_cast<b2Body*>(b)->GetUserData().pointer);
}

// The result's pointA lies on the other shape and pointB on the mover, which record depends on for
// the direction of its normal. Without radii the shapes shrink to their cores, a circle to its
// centre.
b2DistanceOutput separation(const b2Fixture* other, const b2Transform& xfOther, const b2Fixture* mover,
                            const b2Transform& xfMover, bool useRadii) {
    b2DistanceInput in;
    in.proxyA.Set(other->GetShape(), 0);
    in.proxyB.Set(mover->GetShape(), 0);
    in.transformA = xfOther;
    in.transformB = xfMover;
    in.useRadii = useRadii;
    b2SimplexCache cache;
    // An empty cache makes b2Distance start afresh; otherwise it would read uninitialized indices.
    cache.count = 0;
    b2DistanceOutput out;
    b2Distance(&out, &cache, &in);
    return out;
}

// Shapes closer than one slop count as touching, as Box2D's own contacts do.
bool touching(const b2Fixture* other, const b2Fixture* mover, const b2Transform& xfMover) {
    return separation(other, other->GetBody()->GetTransform(), mover, xfMover, true).distance < b2_linearSlop;
}

// A time of 1.25 means one corner passed and a quarter of the second leg done; the position is the
// mover's body origin at that moment, in metres.
struct Sweep {
    bool touched = false;
    float time = 0;  // path corners passed, plus the fraction of the next leg
    b2Vec2 at;
};

// Follows the path leg by leg and stops at the first touch. The other shape stands where the step
// left it, and the mover keeps one angle throughout.
Sweep sweep(const b2Fixture* other, const b2Fixture* mover, const std::vector<Vec2>& path, float angle) {
    b2ShapeCastInput in;
    in.proxyA.Set(other->GetShape(), 0);
    in.proxyB.Set(mover->GetShape(), 0);
    // The cast aims a slop inside its target and is unreliable near a tangent; two slops more radius make
    // it aim at our touching distance (within one slop) and catch the barest graze.
    in.proxyB.m_radius += 2 * b2_linearSlop;
    in.transformA = other->GetBody()->GetTransform();
    for (std::size_t k = 0; k < path.size(); ++k) {
        b2Transform xf(physics::toB2(path[k]), b2Rot(angle));
        // Each corner is tested before its leg is cast, because the cast reports no hit for shapes
        // that overlap at its start. This is also the whole test for a body that did not move,
        // whose path is a single point.
        if (touching(other, mover, xf)) return {true, static_cast<float>(k), xf.p};
        if (k + 1 == path.size()) break;
        b2Vec2 leg = physics::toB2(path[k + 1]) - xf.p;
        if (leg.LengthSquared() == 0) continue;
        in.transformB = xf;
        in.translationB = leg;
        b2ShapeCastOutput out;
        if (b2ShapeCast(&out, &in))
            return {true, static_cast<float>(k) + out.lambda, xf.p + out.lambda * leg};
    }
    return {};
}

}  // namespace

// One report-only side is enough, but a sensor on either side rules the pair out.
bool ReportOnlyContacts::handles(const b2Fixture* a, const b2Fixture* b) {
    if (a->IsSensor() || b->IsSensor()) return false;
    return colliderOf(a)->reportOnly() || colliderOf(b)->reportOnly();
}

// Only dynamic bodies get a starting point; afterStep skips a body whose path is empty.
void ReportOnlyContacts::beforeStep(const std::vector<PhysicsBody*>& bodies) {
    for (PhysicsBody* record : bodies) {
        record->path.clear();
        if (record->body->GetType() == b2_dynamicBody)
            record->path.push_back(physics::fromB2(record->body->GetPosition()));
    }
}

void ReportOnlyContacts::afterStep(const b2World& world, const std::vector<PhysicsBody*>& bodies) {
    // Pairs must be confirmed again in this step; those still unseen after the sweeps have ended.
    // This also ends pairs whose body was disabled or whose layers no longer collide.
    for (Touch& t : touching_)
        t.seen = false;
    struct Began {
        float time;
        Collider* mover;
        Collider* other;
        Vec2 at;
    };
    std::vector<Began> began;
    for (PhysicsBody* record : bodies) {
        b2Body* body = record->body;
        if (body->GetType() != b2_dynamicBody || !body->IsEnabled() || record->path.empty()) continue;
        std::vector<Vec2>& path = record->path;
        Vec2 end = physics::fromB2(body->GetPosition());
        // A resting body adds no second point, so no leg of zero length is made.
        if (path.back() != end) path.push_back(end);
        for (auto& mover : record->colliders) {
            b2Fixture* fm = mover->fixture_;
            if (!fm || fm->IsSensor()) continue;
            b2AABB box;
            // Uniting the shape's box at each corner covers the straight legs too, so a fast mover
            // still finds what it passed between its ends.
            for (std::size_t k = 0; k < path.size(); ++k) {
                b2AABB at;
                fm->GetShape()->ComputeAABB(&at, b2Transform(physics::toB2(path[k]), body->GetTransform().q),
                                            0);
                if (k == 0)
                    box = at;
                else
                    box.Combine(at);
            }
            struct Visit final : b2QueryCallback {
                bool ReportFixture(b2Fixture* f) override {
                    found.push_back(f);
                    return true;
                }
                std::vector<b2Fixture*> found;
            } visit;
            world.QueryAABB(&visit, box);
            for (b2Fixture* fo : visit.found) {
                const b2Body* otherBody = fo->GetBody();
                if (otherBody == body || !handles(fm, fo)) continue;
                // Two moving bodies: the older one sweeps, against the younger where it ended.
                if (otherBody->GetType() == b2_dynamicBody && recordOf(otherBody)->serial < record->serial)
                    continue;
                Collider* other = colliderOf(fo);
                if (!layers_.collides(mover->node().layer(), other->node().layer())) continue;
                Sweep s = sweep(fo, fm, path, body->GetAngle());
                // The pair may have been stored with the roles the other way round, so both orders
                // match.
                auto it = std::find_if(touching_.begin(), touching_.end(), [&](const Touch& t) {
                    return (t.mover == mover.get() && t.other == other) ||
                           (t.mover == other && t.other == mover.get());
                });
                if (it != touching_.end()) {
                    // A known pair gets no second begin. The path's start counts as well, so a
                    // mover leaving a still shape in this step ends the contact in a later one.
                    it->seen = it->seen || s.touched;
                } else if (s.touched) {
                    began.push_back({s.time, mover.get(), other, physics::fromB2(s.at)});
                    // Stored as seen, or the loop below would end it at once. A shape passed right
                    // through thus begins now and ends in a later step that does not meet it.
                    touching_.push_back({mover.get(), other, true});
                }
            }
        }
    }
    // Ends are recorded before begins. Both fixtures must still exist here, as record reads them
    // unchecked.
    for (auto it = touching_.begin(); it != touching_.end();) {
        if (it->seen) {
            ++it;
            continue;
        }
        record(false, *it->mover, *it->other, physics::fromB2(it->mover->fixture_->GetBody()->GetPosition()));
        it = touching_.erase(it);
    }
    // Begins found body by body are put in order of touch: times 1.5, 0.2, 0.2 become 0.2, 0.2,
    // 1.5, and equal times keep the order they were found in.
    std::stable_sort(began.begin(), began.end(),
                     [](const Began& a, const Began& b) { return a.time < b.time; });
    for (const Began& b : began)
        record(true, *b.mover, *b.other, b.at);
}

// Drops all pairs of the collider, on either side. The end event needs both shapes and bodies, so
// a pair that has lost a fixture goes without one.
void ReportOnlyContacts::end(const Collider& collider) {
    for (auto it = touching_.begin(); it != touching_.end();) {
        if (it->mover != &collider && it->other != &collider) {
            ++it;
            continue;
        }
        if (it->mover->fixture_ && it->other->fixture_)
            record(false, *it->mover, *it->other,
                   physics::fromB2(it->mover->fixture_->GetBody()->GetPosition()));
        it = touching_.erase(it);
    }
}

// The other collider becomes side A and the mover side B. The mover is placed at the given
// position rather than where its body ended, so a begin describes the moment of touch.
void ReportOnlyContacts::record(bool begin, const Collider& mover, const Collider& other, Vec2 moverAt) {
    const b2Fixture* fm = mover.fixture_;
    const b2Fixture* fo = other.fixture_;
    b2Transform xfOther = fo->GetBody()->GetTransform();
    b2Transform xfMover(physics::toB2(moverAt), fm->GetBody()->GetTransform().q);
    ContactEvent e;
    e.begin = begin;
    e.a = const_cast<Collider*>(&other);
    e.b = const_cast<Collider*>(&mover);
    e.nodeA = &other.node();
    e.nodeB = &mover.node();
    e.touchA = physics::fromB2(xfOther.p);
    e.touchB = moverAt;
    // The closest points of the shapes' cores give the normal even while the shapes overlap.
    b2DistanceOutput cores = separation(fo, xfOther, fm, xfMover, false);
    b2Vec2 n = cores.pointB - cores.pointA;
    // Cores that meet or cross leave no direction between them, so the line between the body
    // origins stands in.
    if (n.Normalize() < b2_epsilon) {
        n = xfMover.p - xfOther.p;
        n.Normalize();
    }
    e.normal = {n.x, n.y};
    // Steps from the core out to A's surface: a circle of radius 0.5 m at x = 0 with the mover at
    // x = 2 gives normal (1, 0) and a point at x = 0.5 m, then converted to design units.
    e.point = physics::fromB2(cores.pointA + fo->GetShape()->m_radius * n);
    events_.push_back(e);
}

}  // namespace hexpop
