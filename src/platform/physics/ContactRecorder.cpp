/*
 * Turns Box2D's callbacks into ContactEvents, appended to a list that the world empties after the
 * step. As contact filter it also decides which pairs may touch at all, and before each solve it
 * notes the path of dynamic bodies. An end can arrive outside a step too, when the world destroys
 * or disables a touching body.
 */
#include "platform/physics/ContactRecorder.h"

#include <box2d/b2_body.h>
#include <box2d/b2_contact.h>
#include <box2d/b2_fixture.h>

#include "platform/Node.h"
#include "platform/physics/Box2dMath.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsBody.h"
#include "platform/physics/PhysicsLayers.h"
#include "platform/physics/ReportOnlyContacts.h"

namespace hexpop {
namespace {

int layerOf(b2Fixture* f) {
    return colliderOf(f)->node().layer();
}

}  // namespace

// Box2D keeps the answer for an existing contact until its fixture is refiltered, so the world
// refilters after a change of layer or matrix.
bool ContactRecorder::ShouldCollide(b2Fixture* fixtureA, b2Fixture* fixtureB) {
    if (ReportOnlyContacts::handles(fixtureA, fixtureB)) return false;
    return layers_.collides(layerOf(fixtureA), layerOf(fixtureB));
}

void ContactRecorder::BeginContact(b2Contact* contact) {
    record(contact, true);
}

void ContactRecorder::EndContact(b2Contact* contact) {
    record(contact, false);
}

void ContactRecorder::PreSolve(b2Contact* contact, const b2Manifold* /*oldManifold*/) {
    for (b2Body* body : {contact->GetFixtureA()->GetBody(), contact->GetFixtureB()->GetBody()}) {
        if (body->GetType() != b2_dynamicBody) continue;
        auto* record = reinterpret_cast<PhysicsBody*>(body->GetUserData().pointer);
        Vec2 at = physics::fromB2(body->GetPosition());
        // A body with several contacts comes here once for each; the check keeps the same pose
        // from being stored twice in a row.
        if (record->path.empty() || record->path.back() != at) record->path.push_back(at);
    }
}

void ContactRecorder::record(b2Contact* contact, bool begin) {
    b2Fixture* fa = contact->GetFixtureA();
    b2Fixture* fb = contact->GetFixtureB();
    ContactEvent e;
    e.begin = begin;
    e.trigger = fa->IsSensor() || fb->IsSensor();
    e.a = colliderOf(fa);
    e.b = colliderOf(fb);
    // Nodes are noted now, while both colliders exist; forgetEvents clears a removed side later.
    e.nodeA = &e.a->node();
    e.nodeB = &e.b->node();
    // During a continuous sub-step the bodies stand where they first touch, which is what touchA/B keep.
    e.touchA = physics::fromB2(fa->GetBody()->GetPosition());
    e.touchB = physics::fromB2(fb->GetBody()->GetPosition());
    b2WorldManifold wm;
    // Shapes that have just separated have no points left, so their end takes the fallback below.
    int count = contact->GetManifold()->pointCount;
    if (!e.trigger && count > 0) {
        contact->GetWorldManifold(&wm);
        e.normal = {wm.normal.x, wm.normal.y};
        Vec2 sum;
        for (int i = 0; i < count; ++i)
            sum += physics::fromB2(wm.points[i]);
        // With two points this is the middle of the touching stretch: x of 10 and 30 gives 20.
        e.point = sum / static_cast<float>(count);
    } else {
        // Sensors have no manifold: the line between the two bodies is the best direction there is.
        e.normal = (e.touchB - e.touchA).normalized();
        e.point = (e.touchA + e.touchB) * 0.5f;
    }
    events_.push_back(e);
}

}  // namespace hexpop
