/*
 * Ties nodes to Box2D bodies and runs the step. Each step carries node changes into the bodies,
 * lets Box2D move them, writes the results back to the nodes and then tells the listeners what
 * touched. Records in `bodies_` own the colliders and rigid bodies, while `byNode_` finds them by
 * node. Revision counters and the nodes' clocks tell the world what it can skip, so code that
 * changes a body or the set of bodies must bump the matching counter.
 */
#include "platform/physics/PhysicsWorld.h"

#include <box2d/b2_body.h>
#include <box2d/b2_circle_shape.h>
#include <box2d/b2_edge_shape.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_polygon_shape.h>
#include <box2d/b2_world.h>

#include <algorithm>

#include "platform/Log.h"
#include "platform/physics/Box2dMath.h"
#include "platform/physics/PhysicsBody.h"

namespace hexpop {
namespace {

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

int validLayer(int layer) {
    return layer >= 0 && layer < PhysicsLayers::kCount ? layer : PhysicsLayers::kDefault;
}

}  // namespace

// The recorder keeps references to `layers_` and `events_`, so what it records lands in the list
// that dispatch() reads.
PhysicsWorld::PhysicsWorld(Vec2 gravity)
    : layersRevision_(layers_.revision()),
      revision_(++revisionClock_),
      recorder_(layers_, events_),
      reportOnly_(layers_, events_),
      world_(std::make_unique<b2World>(physics::toB2(gravity))) {
    world_->SetContactListener(&recorder_);
    world_->SetContactFilter(&recorder_);
    // Game code teleports bodies and sets velocities at will; a sleeping body would miss some of that.
    world_->SetAllowSleeping(false);
    Node::addObserver(this);
    instance_ = this;
}

PhysicsWorld::~PhysicsWorld() {
    Node::removeObserver(this);
    // A world made later has taken over `instance_` and must keep it.
    if (instance_ == this) instance_ = nullptr;
    world_->SetContactListener(nullptr);
    world_.reset();
}

Vec2 PhysicsWorld::gravity() const {
    return physics::fromB2(world_->GetGravity());
}

void PhysicsWorld::setGravity(Vec2 gravity) {
    world_->SetGravity(physics::toB2(gravity));
}

// The order matters: nodes are read before the bodies move, and written back before any listener
// runs, so listeners see the nodes where the step left them.
void PhysicsWorld::step(float dt) {
    // A nested step would move bodies and dispatch events while the outer call is still working
    // through its own.
    if (stepping_ || dispatching_) {
        log::error("PhysicsWorld::step called from a contact listener; ignored");
        return;
    }
    syncTransforms();
    reportOnly_.beforeStep(moving_);
    stepping_ = true;
    // Bodies without a rigid body move only when their nodes move them: with none, and nothing moved,
    // made, removed or changed since the last step, a step would change nothing (it would still visit
    // every body of the board, twice).
    if (!moving_.empty() || revision_ != steppedRevision_) {
        world_->Step(dt, kVelocityIterations, kPositionIterations);
        steppedRevision_ = revision_;
    }
    stepping_ = false;
    // Runs ahead of dispatch(), so events it adds are told in the same step.
    reportOnly_.afterStep(*world_, moving_);
    for (PhysicsBody* record : moving_)
        syncAfterStep(*record);
    dispatch();
}

// Takes one of two routes. A changed layer matrix, a changed hierarchy or a changed set of bodies
// makes it visit every body and regroup them; otherwise it visits just the groups in which
// something may have moved.
void PhysicsWorld::syncTransforms() {
    bool refilter = layers_.revision() != layersRevision_;
    layersRevision_ = layers_.revision();
    // No node switched on or off, or moved to another parent, since the last sync: every body's
    // node is as active as it was.
    const bool activityMayDiffer = Node::hierarchyClock() != syncedHierarchyClock_;
    syncedHierarchyClock_ = Node::hierarchyClock();
    if (refilter || activityMayDiffer || groupedBodies_ != bodiesRevision_) {
        syncEveryBody(refilter, activityMayDiffer);
        groupBodies();
        return;
    }
    // Whether anything changed among the bodies under a parent is asked of the parent: the bodies of a
    // board at rest, their records and their nodes, are not visited at all.
    const std::uint64_t now = Node::transformClock();
    for (SyncGroup& group : groups_) {
        // A body without a parent has a group of its own that counts as changed each time; moved()
        // then settles it cheaply.
        group.changed = !group.parent || group.parent->childChangedSince(group.clock) ||
                        group.parent->worldTransformChangedSince(group.clock);
        group.clock = now;
    }
    // The cached list is still right here, because a change to the set of bodies takes the full
    // route above.
    moving_ = rigid_;
    ParentAnswer asked;
    for (std::size_t i = 0; i < bodies_.size(); ++i) {
        // `groupOf_` runs parallel to `bodies_`: entry i is the group of body i.
        if (!groups_[groupOf_[i]].changed) continue;
        PhysicsBody& record = *bodies_[i];
        syncBeforeStep(record, moved(record, asked), false, false);
    }
}

// Tells whether the node may have moved since its record was synced, by its own transform or one
// further up the chain. The parent's answer is kept in `asked`, so siblings in a row with the same
// clock share one walk up the chain.
bool PhysicsWorld::moved(const PhysicsBody& record, ParentAnswer& asked) {
    const Node& node = *record.node;
    if (node.ownTransformChangedSince(record.syncedClock)) return true;
    if (!node.parent()) return false;
    if (node.parent() != asked.parent || record.syncedClock != asked.clock) {
        asked = {node.parent(), record.syncedClock,
                 node.parent()->worldTransformChangedSince(record.syncedClock)};
    }
    return asked.moved;
}

void PhysicsWorld::groupBodies() {
    groups_.clear();
    groupOf_.clear();
    rigid_.clear();
    // Parents P, none, none, P give groups 0, 1, 2 and 0: the second P finds its old entry, while
    // each parentless body overwrites the shared null entry with a fresh group.
    std::unordered_map<const Node*, std::size_t> byParent;
    const std::uint64_t now = Node::transformClock();
    for (const auto& record : bodies_) {
        if (record->rigidbody) rigid_.push_back(record.get());
        const Node* parent = record->node->parent();
        // Bodies without a parent are each asked on their own.
        auto [it, added] = byParent.try_emplace(parent, groups_.size());
        if (added || !parent) {
            it->second = groups_.size();
            groups_.push_back({parent, now, false});
        }
        groupOf_.push_back(it->second);
    }
    // Marks the groups as matching the current set of bodies; the next bump of `bodiesRevision_`
    // makes them stale.
    groupedBodies_ = bodiesRevision_;
}

void PhysicsWorld::syncEveryBody(bool refilter, bool activityMayDiffer) {
    ParentAnswer asked;
    // Only bodies with a rigidbody can move in a step: the rest (most of a board) need not be
    // visited again before the next one.
    moving_.clear();
    for (auto& record : bodies_) {
        if (record->rigidbody) moving_.push_back(record.get());
        syncBeforeStep(*record, moved(*record, asked), refilter, activityMayDiffer);
    }
}

void PhysicsWorld::syncBeforeStep(PhysicsBody& record, bool moved, bool refilter, bool activityMayDiffer) {
    Node& node = *record.node;
    if (moved) {
        Vec2 position = node.position().xy();
        float rotation = node.rotation();
        // `moved` is a hint, so the values decide. A node that was moved and put back skips
        // SetTransform, but its clock is still brought up to date so it is not computed again.
        if (position != record.syncedPosition || rotation != record.syncedRotation) {
            record.body->SetTransform(physics::toB2(position), rotation * kDegToRad);
            touch();
            record.syncedPosition = position;
            record.syncedRotation = rotation;
        }
        record.syncedClock = Node::transformClock();
    }
    int layer = validLayer(node.layer());
    // Refiltering makes Box2D ask ShouldCollide again about contacts that already exist; without
    // it they would go on under the old layer rules.
    if (layer != record.layer || refilter) {
        record.layer = layer;
        touch();
        for (auto& c : record.colliders)
            if (c->fixture_) c->fixture_->Refilter();
    }
    // Switching off is also handled at once by onNodeDeactivated; a node switched on again gets
    // its body back here, at the next sync.
    if (!activityMayDiffer) return;
    bool active = node.isActive();
    if (active != record.nodeActive) {
        record.nodeActive = active;
        updateEnabled(record);
    }
}

// Writes the body's pose to its node, keeping the node's z, which Box2D does not know. With fixed
// rotation the node's own angle is left alone.
void PhysicsWorld::syncAfterStep(PhysicsBody& record) {
    b2Body* body = record.body;
    if (body->GetType() == b2_staticBody || !body->IsEnabled()) return;
    Node& node = *record.node;
    Vec2 p = physics::fromB2(body->GetPosition());
    node.setPosition({p.x, p.y, node.position().z});
    if (!body->IsFixedRotation()) node.setRotation(body->GetAngle() * kRadToDeg);
    // Read back: the node's own arithmetic decides what "unchanged" means at the next step.
    if (node.position().xy() != record.syncedPosition || node.rotation() != record.syncedRotation) touch();
    record.syncedPosition = node.position().xy();
    record.syncedRotation = node.rotation();
    record.syncedClock = Node::transformClock();
}

// A body is enabled while its node is active and its rigid body, if it has one, is enabled too.
// Box2D ends its own contacts when a body is disabled, but the report-only touches lie outside it
// and must be ended by hand.
void PhysicsWorld::updateEnabled(PhysicsBody& record) {
    bool enabled = record.nodeActive && (!record.rigidbody || record.rigidbody->enabled_);
    if (record.body->IsEnabled() == enabled) return;
    touch();
    if (!enabled)
        for (auto& c : record.colliders)
            reportOnly_.end(*c);
    record.body->SetEnabled(enabled);
}

PhysicsBody* PhysicsWorld::find(const Node& node) const {
    auto it = byNode_.find(&node);
    return it == byNode_.end() ? nullptr : it->second;
}

// Returns the node's record, making it with a static body on first use. The synced values are
// taken from the node as it stands, so the next sync does not mistake its starting pose for a
// move.
PhysicsBody& PhysicsWorld::bodyFor(Node& node) {
    if (PhysicsBody* existing = find(node)) return *existing;
    auto record = std::make_unique<PhysicsBody>(node);
    record->syncedPosition = node.position().xy();
    record->syncedRotation = node.rotation();
    record->syncedClock = Node::transformClock();
    record->layer = validLayer(node.layer());
    record->nodeActive = node.isActive();
    record->serial = nextSerial_++;
    b2BodyDef def;
    def.type = b2_staticBody;
    def.position = physics::toB2(record->syncedPosition);
    def.angle = record->syncedRotation * kDegToRad;
    def.enabled = record->nodeActive;
    def.userData.pointer = reinterpret_cast<std::uintptr_t>(record.get());
    record->body = world_->CreateBody(&def);
    touch();
    ++bodiesRevision_;
    // The reference stays good after the move into `bodies_`, since the vector holds pointers and
    // the record itself does not shift.
    PhysicsBody& raw = *record;
    byNode_[&node] = &raw;
    bodies_.push_back(std::move(record));
    return raw;
}

void PhysicsWorld::destroyBody(PhysicsBody& record) {
    // The ends of the body's touches are recorded here; the survivors hear of them, the body does not.
    for (auto& c : record.colliders)
        reportOnly_.end(*c);
    // Box2D reports the ends from inside this call, and recording them reads the colliders and
    // their nodes, so both must still be alive.
    world_->DestroyBody(record.body);
    touch();
    // Makes the next sync rebuild `moving_` and `rigid_`, which hold raw pointers to records.
    ++bodiesRevision_;
    for (auto& c : record.colliders) {
        c->fixture_ = nullptr;
        forgetEvents(*c);
    }
    byNode_.erase(record.node);
    auto it = std::find_if(bodies_.begin(), bodies_.end(), [&](const auto& b) { return b.get() == &record; });
    // Frees the record with its colliders and rigid body; `record` is dangling from here on.
    bodies_.erase(it);
}

// Calling it again for the same node keeps the rigid body and changes its type.
Rigidbody& PhysicsWorld::addRigidbody(Node& node, BodyType type) {
    PhysicsBody& record = bodyFor(node);
    if (!record.rigidbody) {
        record.rigidbody.reset(new Rigidbody(*this, record));
        ++bodiesRevision_;
    }
    record.rigidbody->setType(type);
    updateEnabled(record);
    return *record.rigidbody;
}

Rigidbody* PhysicsWorld::rigidbody(const Node& node) const {
    PhysicsBody* record = find(node);
    return record ? record->rigidbody.get() : nullptr;
}

// The Box2D body stays for the node's colliders, so everything the rigid body may have set is put
// back to the state of a plain static body.
void PhysicsWorld::removeRigidbody(Node& node) {
    PhysicsBody* record = find(node);
    if (!record || !record->rigidbody) return;
    b2Body* body = record->body;
    body->SetLinearVelocity({0, 0});
    body->SetAngularVelocity(0);
    body->SetType(b2_staticBody);
    body->SetBullet(false);
    body->SetFixedRotation(false);
    body->SetGravityScale(1);
    record->rigidbody.reset();
    ++bodiesRevision_;
    // A disabled rigid body had switched the body off; with it gone, an active node's body comes
    // back on.
    updateEnabled(*record);
}

template <typename T>
T& PhysicsWorld::adoptCollider(PhysicsBody& record, std::unique_ptr<T> collider) {
    // Taken before the move; the collider stays at the same address when the vector grows.
    T& raw = *collider;
    record.colliders.push_back(std::move(collider));
    attachFixture(raw);
    return raw;
}

CircleCollider& PhysicsWorld::addCircleCollider(Node& node, float radius, Vec2 offset) {
    PhysicsBody& record = bodyFor(node);
    return adoptCollider(record,
                         std::unique_ptr<CircleCollider>(new CircleCollider(*this, record, radius, offset)));
}

BoxCollider& PhysicsWorld::addBoxCollider(Node& node, Vec2 size, Vec2 offset) {
    PhysicsBody& record = bodyFor(node);
    return adoptCollider(record, std::unique_ptr<BoxCollider>(new BoxCollider(*this, record, size, offset)));
}

EdgeCollider& PhysicsWorld::addEdgeCollider(Node& node, Vec2 from, Vec2 to) {
    PhysicsBody& record = bodyFor(node);
    return adoptCollider(record, std::unique_ptr<EdgeCollider>(new EdgeCollider(*this, record, from, to)));
}

Collider* PhysicsWorld::collider(const Node& node) const {
    PhysicsBody* record = find(node);
    return record && !record->colliders.empty() ? record->colliders.front().get() : nullptr;
}

CircleCollider* PhysicsWorld::circleCollider(const Node& node) const {
    PhysicsBody* record = find(node);
    if (!record) return nullptr;
    for (auto& c : record->colliders)
        if (auto* circle = dynamic_cast<CircleCollider*>(c.get())) return circle;
    return nullptr;
}

void PhysicsWorld::removeCollider(Collider& collider) {
    PhysicsBody& record = *collider.owner_;
    // Detaching comes first, as it records the ends of touches through the live collider. Then the
    // collider's side is wiped from the waiting events, and only then is it freed.
    detachFixture(collider);
    forgetEvents(collider);
    auto it = std::find_if(record.colliders.begin(), record.colliders.end(),
                           [&](const auto& c) { return c.get() == &collider; });
    record.colliders.erase(it);
}

void PhysicsWorld::remove(Node& node) {
    if (PhysicsBody* record = find(node)) destroyBody(*record);
}

// Null is a real choice here: it silences a node that is itself a listener, because listenerOf
// stops at the explicit flag. A node without a record gets one.
void PhysicsWorld::setContactListener(Node& node, ContactListener* listener) {
    PhysicsBody& record = bodyFor(node);
    record.listener = listener;
    record.explicitListener = true;
}

// Does nothing for a disabled collider or one that has its fixture, so callers need not check.
// Box2D copies the shape, so the local one may go at the end.
void PhysicsWorld::attachFixture(Collider& collider) {
    if (collider.fixture_ || !collider.enabled_) return;
    std::unique_ptr<b2Shape> shape = collider.makeShape();
    b2FixtureDef def;
    def.shape = shape.get();
    // A common density, so shapes share the mass by area; updateMass then scales it to the rigid
    // body's mass.
    def.density = 1;
    def.friction = collider.friction_;
    def.restitution = collider.restitution_;
    def.isSensor = collider.trigger_;
    def.userData.pointer = reinterpret_cast<std::uintptr_t>(&collider);
    collider.fixture_ = collider.owner_->body->CreateFixture(&def);
    touch();
    updateMass(*collider.owner_);
}

void PhysicsWorld::detachFixture(Collider& collider) {
    if (!collider.fixture_) return;
    // Report-only touches are not Box2D contacts, so destroying the fixture would not end them.
    reportOnly_.end(collider);
    collider.owner_->body->DestroyFixture(collider.fixture_);
    touch();
    collider.fixture_ = nullptr;
    updateMass(*collider.owner_);
}

void PhysicsWorld::reshape(Collider& collider) {
    if (!collider.fixture_) return;
    // Changed in place, not rebuilt: a rebuilt fixture would end its touches and begin them again.
    std::unique_ptr<b2Shape> fresh = collider.makeShape();
    touch();
    b2Shape* shape = collider.fixture_->GetShape();
    // The casts hold because each collider class makes the same shape type every time.
    switch (shape->GetType()) {
        case b2Shape::e_circle:
            *static_cast<b2CircleShape*>(shape) = *static_cast<b2CircleShape*>(fresh.get());
            break;
        case b2Shape::e_polygon:
            *static_cast<b2PolygonShape*>(shape) = *static_cast<b2PolygonShape*>(fresh.get());
            break;
        case b2Shape::e_edge:
            *static_cast<b2EdgeShape*>(shape) = *static_cast<b2EdgeShape*>(fresh.get());
            break;
        default:
            break;
    }
    b2Body* body = collider.owner_->body;
    updateMass(*collider.owner_);
    // Setting the same transform refreshes the broad-phase boxes to the new size.
    body->SetTransform(body->GetPosition(), body->GetAngle());
}

// Must follow each change of fixtures, since Box2D recomputes the mass from density when one is
// added or removed. If the shapes weigh 2 and the rigid body 3, the ratio is 1.5: the inertia
// grows by half and the mass becomes 3.
void PhysicsWorld::updateMass(PhysicsBody& record) {
    b2Body* body = record.body;
    if (!record.rigidbody || body->GetType() != b2_dynamicBody) return;
    // The shapes decide how the mass spreads (the inertia); the rigid body decides how much there is.
    body->ResetMassData();
    b2MassData data;
    body->GetMassData(&data);
    float ratio = data.mass > 0 ? record.rigidbody->mass_ / data.mass : 0;
    data.I *= ratio;
    data.mass = record.rigidbody->mass_;
    body->SetMassData(&data);
}

// Ends the touches made under the old setting and has Box2D filter the pairs afresh, because
// ShouldCollide answers differently now.
void PhysicsWorld::reportOnlyChanged(Collider& collider) {
    reportOnly_.end(collider);
    touch();
    if (collider.fixture_) collider.fixture_->Refilter();
}

// Clears the collider's side but keeps the event, so the other side still hears of it.
void PhysicsWorld::forgetEvents(const Collider& collider) {
    for (ContactEvent& e : events_) {
        if (e.a == &collider) {
            e.a = nullptr;
            e.nodeA = nullptr;
        }
        if (e.b == &collider) {
            e.b = nullptr;
            e.nodeB = nullptr;
        }
    }
}

void PhysicsWorld::onNodeDeactivated(Node& node) {
    PhysicsBody* record = find(node);
    if (!record || !record->nodeActive) return;
    record->nodeActive = false;
    updateEnabled(*record);
}

void PhysicsWorld::onNodeDestroyed(Node& node) {
    if (PhysicsBody* record = find(node)) destroyBody(*record);
}

void PhysicsWorld::dispatch() {
    dispatching_ = true;
    // By index and by copy: listeners add events (the ends their changes cause) and forget colliders.
    for (std::size_t i = 0; i < events_.size(); ++i) {
        tell(ContactEvent(events_[i]), true);
        tell(ContactEvent(events_[i]), false);
    }
    events_.clear();
    dispatching_ = false;
}

void PhysicsWorld::tell(const ContactEvent& e, bool sideA) {
    Collider* self = sideA ? e.a : e.b;
    // A collider that has just been disabled does not hear its own touches end; the other side
    // does.
    if (!self || !self->enabled_) return;
    Node& node = self->node();
    if (!node.isActive()) return;
    ContactListener* listener = listenerOf(node);
    if (!listener) return;
    Contact contact;
    contact.collider = self;
    contact.other = sideA ? e.nodeB : e.nodeA;
    contact.otherCollider = sideA ? e.b : e.a;
    // The recorded normal runs from a to b, and each side wants it pointing towards itself. With a
    // to the left of b it is (1, 0): a is told (-1, 0) and b is told (1, 0).
    contact.normal = sideA ? -e.normal : e.normal;
    contact.point = e.point;
    contact.touchPosition = sideA ? e.touchA : e.touchB;
    if (e.trigger) {
        if (e.begin)
            listener->onTriggerEnter(contact);
        else
            listener->onTriggerExit(contact);
    } else {
        if (e.begin)
            listener->onContactBegin(contact);
        else
            listener->onContactEnd(contact);
    }
}

ContactListener* PhysicsWorld::listenerOf(const Node& node) const {
    PhysicsBody* record = find(node);
    if (record && record->explicitListener) return record->listener;
    return dynamic_cast<ContactListener*>(const_cast<Node*>(&node));
}

}  // namespace hexpop
