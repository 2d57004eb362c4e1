// The PhysicsWorld's queries: overlap, ray and moving-circle tests against a layer mask.
#include <box2d/b2_body.h>
#include <box2d/b2_circle_shape.h>
#include <box2d/b2_collision.h>
#include <box2d/b2_distance.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_world.h>

#include <algorithm>

#include "platform/physics/Box2dMath.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"

namespace hexpop {
namespace {

// Lets a plain callable serve as Box2D's query callback. ReportFixture returns true without
// looking at the result, so the query runs through all its candidates and the callable can't stop
// it early.
template <typename F>
struct QueryAdapter final : b2QueryCallback {
    explicit QueryAdapter(F f) : onFixture(std::move(f)) {}
    bool ReportFixture(b2Fixture* fixture) override {
        onFixture(fixture);
        return true;
    }
    F onFixture;
};

template <typename F>
void queryAabb(const b2World& world, const b2AABB& box, F f) {
    QueryAdapter<F> adapter(std::move(f));
    world.QueryAABB(&adapter, box);
}

// Tests the bit of the layer the collider's node is on now; a mask of 0 matches nothing.
bool inMask(b2Fixture* f, LayerMask mask) {
    return (mask & layerBit(colliderOf(f)->node().layer())) != 0;
}

// A negative radius becomes 0, so the query then probes a single point. The radius is converted
// here because Box2D works in metres.
b2CircleShape circleShape(float radius) {
    b2CircleShape circle;
    circle.m_radius = units::designToMetres(std::max(radius, 0.f));
    return circle;
}

b2Transform at(Vec2 design) {
    return b2Transform(physics::toB2(design), b2Rot(0));
}

RaycastHit makeHit(b2Fixture* f, Vec2 point, Vec2 normal, float fraction, float distance) {
    Collider* c = colliderOf(f);
    return {&c->node(), c, point, normal, fraction, fraction * distance};
}

// Box2D reports fixtures along the ray in no particular order. Returning the fraction clips the
// ray there, so a later report can only be as near or nearer, and the last hit stored is the
// closest.
struct RayAdapter final : b2RayCastCallback {
    RayAdapter(LayerMask m, float d) : mask(m), distance(d) {}
    float ReportFixture(b2Fixture* f, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
        if (!inMask(f, mask)) return -1;  // not there: the ray goes on unclipped
        hit = makeHit(f, physics::fromB2(point), {normal.x, normal.y}, fraction, distance);
        return fraction;
    }
    LayerMask mask;
    float distance;
    std::optional<RaycastHit> hit;
};

}  // namespace

std::vector<Node*> PhysicsWorld::overlapCircle(Vec2 center, float radius, LayerMask mask) const {
    std::vector<Node*> found;
    overlapCircle(center, radius, mask, found);
    return found;
}

void PhysicsWorld::overlapCircle(Vec2 center, float radius, LayerMask mask, std::vector<Node*>& found) const {
    found.clear();
    b2CircleShape circle = circleShape(radius);
    b2Transform xf = at(center);
    b2AABB box;
    circle.ComputeAABB(&box, xf, 0);
    // The tree query compares bounding boxes only, so the exact shape test below still has to
    // reject near misses such as a circle beside a box's corner.
    queryAabb(*world_, box, [&](b2Fixture* f) {
        if (!inMask(f, mask)) return;
        if (!b2TestOverlap(&circle, 0, f->GetShape(), 0, xf, f->GetBody()->GetTransform())) return;
        Node* node = &colliderOf(f)->node();
        // A node with several colliders arrives once per fixture; the search keeps it single.
        if (std::find(found.begin(), found.end(), node) == found.end()) found.push_back(node);
    });
}

std::optional<RaycastHit> PhysicsWorld::raycast(Vec2 origin, Vec2 direction, float distance,
                                                LayerMask mask) const {
    Vec2 dir = direction.normalized();
    // Box2D needs a ray of some length, so a distance of 0 or a direction without length finds
    // nothing.
    if (distance <= 0 || dir == Vec2{}) return std::nullopt;
    RayAdapter adapter(mask, distance);
    world_->RayCast(&adapter, physics::toB2(origin), physics::toB2(origin + dir * distance));
    return adapter.hit;
}

std::optional<RaycastHit> PhysicsWorld::circleCast(Vec2 origin, float radius, Vec2 direction, float distance,
                                                   LayerMask mask) const {
    Vec2 dir = direction.normalized();
    // Unlike a ray, a distance of 0 passes, so shapes overlapping the start are still found.
    if (distance < 0 || dir == Vec2{}) return std::nullopt;
    b2CircleShape circle = circleShape(radius);
    b2Transform start = at(origin);
    b2AABB box, end;
    circle.ComputeAABB(&box, start, 0);
    circle.ComputeAABB(&end, at(origin + dir * distance), 0);
    // The circle moves straight, so the box around its start and end holds all places between.
    box.Combine(end);
    b2Vec2 translation = physics::toB2(dir * distance);
    std::optional<RaycastHit> best;
    queryAabb(*world_, box, [&](b2Fixture* f) {
        if (!inMask(f, mask)) return;
        const b2Transform& xf = f->GetBody()->GetTransform();
        // Overlap is tested first because b2ShapeCast reports no hit for shapes that already
        // overlap at the start. The first such shape found stays, since nothing beats fraction 0.
        if (b2TestOverlap(&circle, 0, f->GetShape(), 0, start, xf)) {
            if (!best || best->fraction > 0) best = makeHit(f, origin, -dir, 0, distance);
            return;
        }
        // The found shape stands still as A and the circle moves as B, so lambda is the fraction
        // of the whole translation.
        b2ShapeCastInput in;
        in.proxyA.Set(f->GetShape(), 0);
        in.proxyB.Set(&circle, 0);
        in.transformA = xf;
        in.transformB = start;
        in.translationB = translation;
        b2ShapeCastOutput out;
        if (!b2ShapeCast(&out, &in)) return;
        // Candidates come unordered, so only a smaller fraction replaces the best. With distance
        // 200, a hit at 0.6 gives way to one at 0.4, reported as distance 80; a tie keeps the
        // earlier find.
        if (best && best->fraction <= out.lambda) return;
        best = makeHit(f, physics::fromB2(out.point), {out.normal.x, out.normal.y}, out.lambda, distance);
    });
    return best;
}

}  // namespace hexpop
