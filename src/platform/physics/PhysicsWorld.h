#pragma once
// The 2D physics world of a scene, on Box2D. Nodes take part by getting colliders and, when they move under
// physics, a rigid body; the world owns both and forgets them when their node is destroyed. A deactivated
// node's body is disabled and comes back when the node is active again.
//
// Everything here speaks design units (positions, sizes, velocities per second), world space, y up.
//
// A step: static and kinematic bodies, and any body whose node game code moved since the last step, take
// their node's world transform; Box2D advances 0.02 s; dynamic and kinematic bodies write their node's world
// position (and rotation unless frozen); then the contacts of the step are told to the nodes' listeners.
// Listeners may create, change and destroy bodies and nodes freely: Box2D is idle by then.
#include <cstddef>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "platform/Node.h"
#include "platform/Units.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CircleCollider.h"
#include "platform/physics/Contact.h"
#include "platform/physics/ContactRecorder.h"
#include "platform/physics/EdgeCollider.h"
#include "platform/physics/PhysicsLayers.h"
#include "platform/physics/ReportOnlyContacts.h"
#include "platform/physics/Rigidbody.h"

class b2World;

namespace hexpop {

struct PhysicsBody;

/// The first shape a ray or a moving circle meets.
struct RaycastHit {
    Node* node = nullptr;
    Collider* collider = nullptr;
    /// Where it touches, and the surface normal there (pointing back towards the caster).
    Vec2 point;
    Vec2 normal;
    /// How far along the cast it touches: fraction of the distance asked, and design units.
    float fraction = 0;
    float distance = 0;
};

class PhysicsWorld final : private NodeObserver {
public:
    static constexpr float kFixedStep = 0.02f;
    /// Earth's gravity in the game's world units, as a scene is laid out: 9.81 world units/s² downwards.
    static constexpr Vec2 kDefaultGravity{0, units::worldToDesign(-9.81f)};

    explicit PhysicsWorld(Vec2 gravity = kDefaultGravity);
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    /// The world most recently created and still alive (the current scene's).
    static PhysicsWorld* instance() { return instance_; }

    PhysicsLayers& layers() { return layers_; }
    const PhysicsLayers& layers() const { return layers_; }
    Vec2 gravity() const;
    void setGravity(Vec2 gravity);

    /// Advances the simulation by one step and then tells the listeners about its contacts.
    void step(float dt = kFixedStep);
    /// Brings bodies in line with nodes moved, re-layered or (re)activated since the last step, as a
    /// step does first. Queries see the bodies as they stand: call this before probing a scene that moved.
    void syncTransforms();

    /// The node's rigid body, made dynamic, kinematic or static; an existing one just changes type.
    Rigidbody& addRigidbody(Node& node, BodyType type = BodyType::Dynamic);
    Rigidbody* rigidbody(const Node& node) const;
    /// The node keeps its colliders, which stand still again.
    void removeRigidbody(Node& node);

    CircleCollider& addCircleCollider(Node& node, float radius, Vec2 offset = {});
    BoxCollider& addBoxCollider(Node& node, Vec2 size, Vec2 offset = {});
    EdgeCollider& addEdgeCollider(Node& node, Vec2 from, Vec2 to);
    /// The node's first collider, or first circle collider.
    Collider* collider(const Node& node) const;
    CircleCollider* circleCollider(const Node& node) const;
    void removeCollider(Collider& collider);
    /// Removes the node's rigid body and colliders.
    void remove(Node& node);

    /// Who hears the node's contacts instead of the node itself (null silences it).
    void setContactListener(Node& node, ContactListener* listener);

    /// The nodes of the mask's layers whose enabled colliders overlap the circle, each once.
    std::vector<Node*> overlapCircle(Vec2 center, float radius, LayerMask mask = kAllLayers) const;
    /// The same into `found`, which keeps its memory: for queries made many times a frame.
    void overlapCircle(Vec2 center, float radius, LayerMask mask, std::vector<Node*>& found) const;
    /// The first collider of the mask's layers along the ray. A ray that starts inside a shape does not
    /// hit that shape.
    std::optional<RaycastHit> raycast(Vec2 origin, Vec2 direction, float distance,
                                      LayerMask mask = kAllLayers) const;
    /// The first collider of the mask's layers that a circle moving along the line touches. A shape the
    /// circle already overlaps at the start is hit at fraction 0, with the normal against the direction.
    std::optional<RaycastHit> circleCast(Vec2 origin, float radius, Vec2 direction, float distance,
                                         LayerMask mask = kAllLayers) const;

    /// Nodes that have a body in this world.
    std::size_t bodyCount() const { return bodies_.size(); }
    /// Moves whenever a query may answer otherwise than before: a body made or removed, moved (by
    /// its node, seen at a sync, or by a step), switched on or off, re-layered or reshaped. Callers
    /// that probe the same place frame after frame ask again only when it moved.
    std::uint64_t revision() const { return revision_; }

private:
    friend class Collider;
    friend class CircleCollider;
    friend class Rigidbody;

    void onNodeDeactivated(Node& node) override;
    void onNodeDestroyed(Node& node) override;

    PhysicsBody* find(const Node& node) const;
    PhysicsBody& bodyFor(Node& node);
    void destroyBody(PhysicsBody& record);
    /// `moved`: the node's world transform may have changed since the body was last synced.
    void syncBeforeStep(PhysicsBody& record, bool moved, bool refilter, bool activityMayDiffer);
    /// Syncs every body, as after a change of the hierarchy, of the layers or of the bodies.
    void syncEveryBody(bool refilter, bool activityMayDiffer);
    /// Notes which bodies share a parent, and which have a rigid body, for the syncs to come.
    void groupBodies();
    /// The parent last asked whether its chain moved since a clock, and its answer: the bodies of a
    /// board share their parent, which is asked once for all of them in a pass.
    struct ParentAnswer {
        const Node* parent = nullptr;
        std::uint64_t clock = 0;
        bool moved = false;
    };
    /// Whether the record's node may have moved since the body was synced.
    static bool moved(const PhysicsBody& record, ParentAnswer& asked);
    void syncAfterStep(PhysicsBody& record);
    void updateEnabled(PhysicsBody& record);
    void touch() { revision_ = ++revisionClock_; }
    template <typename T>
    T& adoptCollider(PhysicsBody& record, std::unique_ptr<T> collider);

    // Called by the colliders and rigid bodies when they change.
    void attachFixture(Collider& collider);
    void detachFixture(Collider& collider);
    void reshape(Collider& collider);
    void updateMass(PhysicsBody& record);
    void reportOnlyChanged(Collider& collider);
    void forgetEvents(const Collider& collider);

    void dispatch();
    void tell(const ContactEvent& e, bool sideA);
    ContactListener* listenerOf(const Node& node) const;

    inline static PhysicsWorld* instance_ = nullptr;

    PhysicsLayers layers_;
    std::uint32_t layersRevision_;
    /// Drawn from one clock for all worlds, so that a world made later never repeats an earlier one's.
    std::uint64_t revision_;
    inline static std::uint64_t revisionClock_ = 0;
    std::uint64_t syncedHierarchyClock_ = ~std::uint64_t{0};
    std::vector<ContactEvent> events_;
    ContactRecorder recorder_;
    ReportOnlyContacts reportOnly_;
    std::unique_ptr<b2World> world_;
    // Creation order, so every run steps and reports in the same order.
    std::vector<std::unique_ptr<PhysicsBody>> bodies_;
    std::vector<PhysicsBody*> moving_;  ///< this step's bodies with a rigidbody, in the order of bodies_
    /// Bodies that share a parent, as they were when last grouped: whether one of them may have
    /// moved (or changed layer) since `clock`, asked of the parent at each sync.
    struct SyncGroup {
        const Node* parent;
        std::uint64_t clock;
        bool changed;
    };
    std::vector<SyncGroup> groups_;
    std::vector<std::size_t> groupOf_;  ///< each body's group, in the order of bodies_
    std::vector<PhysicsBody*> rigid_;   ///< the bodies with a rigidbody when grouped, in that order
    /// Moves when a body is made or destroyed, or gains or loses its rigidbody.
    std::uint64_t bodiesRevision_ = 0;
    std::uint64_t groupedBodies_ = ~std::uint64_t{0};
    std::uint64_t steppedRevision_ = 0;  ///< revision() after the last step that ran
    std::unordered_map<const Node*, PhysicsBody*> byNode_;
    std::uint64_t nextSerial_ = 0;
    bool stepping_ = false;
    bool dispatching_ = false;
};

}  // namespace hexpop
