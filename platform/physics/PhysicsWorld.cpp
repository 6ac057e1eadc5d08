/*
 * Runs the rigid-body simulation through Bullet and reports new contacts. Components enter and
 * leave through Add and Remove, which group colliders into bodies and have Rebuild derive the
 * Bullet state from the components. A fixed step copies moved transforms into Bullet, steps,
 * copies dynamic poses back and then delivers the contacts that began. The synced pose kept in
 * each body tells moves by game code from the simulation's own writes. Layer rules live in one
 * matrix, which the broadphase filter reads when pairs form.
 */
#include "platform/physics/PhysicsWorld.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "platform/base/Assert.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/LayerMask.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/PhysicsBody.h"
#include "platform/physics/Rigidbody.h"

namespace platform {
namespace {

constexpr int kLayers = LayerMask::kCount;
constexpr float kGravity = 9.81f;
using LayerMatrix = std::array<std::uint32_t, kLayers>;
using PairKey = std::pair<std::uint64_t, std::uint64_t>;

// Raw pointers: DeleteBody drops the pairs of a body from `touching` before it frees the body.
struct BodyPair {
    PhysicsBody* a;
    PhysicsBody* b;
};

// The argument must point to a btCollisionObject, as a proxy's m_clientObject does here; the cast
// from void* cannot check it. The user pointer was set by PhysicsBody's constructor.
PhysicsBody* BodyOf(const void* collisionObject) {
    return collisionObject ? static_cast<PhysicsBody*>(
                                 static_cast<const btCollisionObject*>(collisionObject)->getUserPointer())
                           : nullptr;
}

void RequireLayers(int a, int b) {
    PLATFORM_ASSERT(a >= 0 && a < kLayers && b >= 0 && b < kLayers,
                    "Physics: no layer pair (" + std::to_string(a) + ", " + std::to_string(b) + ")");
}

/// Lets a pair of bodies meet when at least one of them moves under the simulation (static and
/// kinematic bodies pass through each other) and the layer matrix lets their layers collide.
class PairFilter final : public btOverlapFilterCallback {
public:
    explicit PairFilter(const LayerMatrix& matrix) : matrix_(matrix) {}
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
        const PhysicsBody* a = BodyOf(p0->m_clientObject);
        const PhysicsBody* b = BodyOf(p1->m_clientObject);
        if (!a || !b || (!a->dynamic() && !b->dynamic())) return false;
        // One lookup is enough because IgnoreLayerCollision keeps the matrix symmetric: for layers
        // 3 and 5, bit 5 of row 3 equals bit 3 of row 5.
        return (matrix_[a->layer] >> b->layer) & 1u;
    }

private:
    const LayerMatrix& matrix_;
};

/// The closest hit on a body of the mask's layers, with the identifiers that name its collider.
class MaskedRayCallback final : public btCollisionWorld::ClosestRayResultCallback {
public:
    MaskedRayCallback(const btVector3& from, const btVector3& to, std::uint32_t mask)
        : ClosestRayResultCallback(from, to), mask_(mask) {}
    // Replaces Bullet's group and mask test with the caller's layer mask: with mask 0b100, only
    // bodies on layer 2 are tested.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const PhysicsBody* body = BodyOf(proxy->m_clientObject);
        return body && ((mask_ >> body->layer) & 1u);
    }
    // Bullet reports a hit here only if it is no farther than the closest so far, so the last
    // identifiers stored belong to the hit that the base class keeps. A shape outside a compound
    // brings no shape info; -1 for both then makes ColliderAt return the first collider.
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
        shapePart = result.m_localShapeInfo ? result.m_localShapeInfo->m_shapePart : -1;
        shapeIndex = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
        return ClosestRayResultCallback::addSingleResult(result, normalInWorldSpace);
    }

    int shapePart = -1;
    int shapeIndex = -1;

private:
    std::uint32_t mask_;
};

/// One side of a pair that began touching, kept by handle: the calls may disable or destroy
/// what the later ones refer to.
struct ContactBegin {
    Ref<Collider> self;
    Ref<Rigidbody> selfBody;
    Ref<Collider> other;
    Ref<Rigidbody> otherBody;
    std::vector<ContactPoint> contacts;
};

// Gathers handles before the first call, since a behaviour may add or remove components and so
// change the list being walked.
void CallRunningBehaviours(GameObject& object, const Collision& collision) {
    std::vector<Ref<Behaviour>> receivers;
    for (const auto& component : object.components())
        if (auto* b = dynamic_cast<Behaviour*>(component.get())) receivers.emplace_back(b);
    // Checked again right before each call: an earlier receiver may have destroyed or disabled
    // this one.
    for (const Ref<Behaviour>& ref : receivers)
        if (Behaviour* b = ref.get(); b && b->isActiveAndEnabled()) b->OnCollisionEnter(collision);
}

// Calls the behaviours on the collider's own object, then those on its Rigidbody's object if that
// is a different one, so a Rigidbody on a parent hears of contacts of its children and no object
// is called twice.
void Deliver(const ContactBegin& begin) {
    Collider* self = begin.self.get();
    Collider* other = begin.other.get();
    // An earlier delivery in the same step may have destroyed either collider.
    if (!self || !other) return;
    const Collision collision{other, &other->gameObject(), begin.otherBody.get(), begin.contacts};
    GameObject& first = self->gameObject();
    CallRunningBehaviours(first, collision);
    if (Rigidbody* body = begin.selfBody.get(); body && &body->gameObject() != &first)
        CallRunningBehaviours(body->gameObject(), collision);
}

/// Bullet's damping keeps (1 - d)^dt of the velocity per step; drag keeps (1 - drag × dt).
float Damping(float drag, float step) {
    // Solves (1 - d)^step = kept for d. With drag 0.5 and step 0.02, kept is 0.99 and d = 1 -
    // 0.99^50, about 0.395; Bullet's 0.605^0.02 then gives 0.99 again. At drag 60 kept would be
    // -0.2, so the damping is 1 and the velocity is gone after one step.
    const float kept = 1.f - drag * step;
    return kept <= 0.f ? 1.f : 1.f - std::pow(kept, 1.f / step);
}

}  // namespace

struct PhysicsWorld::Impl {
    explicit Impl(Engine& e)
        : engine(e), dispatcher(&config), world(&dispatcher, &broadphase, &solver, &config), filter(matrix) {
        world.setGravity(btVector3(0.f, -kGravity, 0.f));
        world.getPairCache()->setOverlapFilterCallback(&filter);
    }

    // Clears the back pointers as well, so a component that outlives the world does not reach for
    // a freed body in its destructor.
    ~Impl() {
        for (const auto& body : bodies) {
            world.removeRigidBody(body->native.get());
            for (Collider* c : body->colliders) c->body_ = nullptr;
            if (body->rigidbody) body->rigidbody->body_ = nullptr;
        }
    }

    PhysicsBody& NewBody(PhysicsWorld& owner, GameObject& object, Rigidbody* rigidbody) {
        // Held by unique_ptr so that addresses survive growth of the vector; Bullet, the
        // components and `touching` all point at the body. Ids are not reused, so a pair key
        // cannot match a later body.
        bodies.push_back(std::make_unique<PhysicsBody>(owner, object, rigidbody, nextId++));
        return *bodies.back();
    }

    void DeleteBody(PhysicsBody& body) {
        // Bullet holds a plain pointer to the native body, so it must let go before the last line
        // frees it.
        world.removeRigidBody(body.native.get());
        std::erase_if(touching,
                      [&](const auto& entry) { return entry.second.a == &body || entry.second.b == &body; });
        std::erase_if(bodies, [&](const auto& b) { return b.get() == &body; });
    }

    void AddToWorld(PhysicsBody& body) {
        // Both masks are fully open, which leaves the choice to PairFilter and MaskedRayCallback.
        world.addRigidBody(body.native.get(), btBroadphaseProxy::AllFilter, btBroadphaseProxy::AllFilter);
    }

    /// Re-adding makes the broadphase filter the body's pairs again.
    void Readd(PhysicsBody& body) {
        world.removeRigidBody(body.native.get());
        AddToWorld(body);
    }

    /// Static and kinematic bodies follow their transforms; a dynamic body whose transform was
    /// moved by game code is put there.
    void SyncTransforms() {
        for (const auto& body : bodies) {
            const int layer = body->object.layer();
            if (layer != body->layer) {
                // Set before Readd, because adding the body already runs PairFilter, which reads
                // this field.
                body->layer = layer;
                Readd(*body);
            }
            const Transform& t = body->object.transform();
            const Vector3 position = t.position();
            const Quaternion rotation = t.rotation();
            // An exact comparison: WriteTransforms stores what it wrote, so a pose that came from
            // the simulation is not pushed back into Bullet.
            if (position == body->syncedPosition && rotation == body->syncedRotation) continue;
            body->syncedPosition = position;
            body->syncedRotation = rotation;
            btRigidBody& native = *body->native;
            native.setWorldTransform(ToBullet(position, rotation));
            // A dynamic body is teleported: both poses are set alike, and it is woken so that it
            // reacts at its new place. A kinematic body keeps its old interpolation pose, from
            // which Bullet derives its velocity in the step: 0.1 m in 0.02 s counts as 5 m/s when
            // it pushes others.
            if (body->dynamic()) {
                native.setInterpolationWorldTransform(native.getWorldTransform());
                native.activate(true);
            }
            // Refreshes the broadphase bounds now, so that a ray cast between steps finds the body
            // at its new place.
            world.updateSingleAabb(&native);
        }
    }

    void WriteTransforms() {
        for (const auto& body : bodies) {
            // Static and kinematic bodies take their pose from the transform, not the other way
            // round; a sleeping body has not moved.
            if (!body->dynamic() || !body->native->isActive()) continue;
            const btTransform& pose = body->native->getWorldTransform();
            const btQuaternion q = pose.getRotation();
            Transform& t = body->object.transform();
            t.SetPositionAndRotation(FromBullet(pose.getOrigin()), Quaternion(q.w(), q.x(), q.y(), q.z()));
            // Read back from the transform instead of kept from the Bullet pose, so that rounding
            // inside the transform does not look like a move by game code in SyncTransforms.
            body->syncedPosition = t.position();
            body->syncedRotation = t.rotation();
        }
    }

    /// Pairs that began touching in this step. A pair keeps touching while it has contact
    /// points or, having lost them, while its bounds still meet: a body that settles exactly
    /// onto a surface flickers in and out of contact and must not report again.
    std::vector<ContactBegin> CollectContactBegins() {
        std::map<PairKey, BodyPair> now;
        std::vector<ContactBegin> begins;
        for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
            const btPersistentManifold& m = *dispatcher.getManifoldByIndexInternal(i);
            // A manifold can outlive its contact points; such a pair is handled by the loop over
            // `touching` below.
            if (m.getNumContacts() == 0) continue;
            PhysicsBody* a = BodyOf(m.getBody0());
            PhysicsBody* b = BodyOf(m.getBody1());
            if (!a || !b) continue;
            // Ordered ids give one key whichever body Bullet lists first: 7 and 3 become (3, 7).
            const PairKey key = std::minmax(a->id, b->id);
            // The pair is recorded as touching even when it is not reported. A further manifold of
            // the same pair, or a pair known from the previous step, adds no report.
            if (!now.emplace(key, BodyPair{a, b}).second || touching.count(key)) continue;
            // The first contact point names the collider of each side for the whole report.
            const btManifoldPoint& first = m.getContactPoint(0);
            Collider* ca = a->ColliderAt(first.m_partId0, first.m_index0);
            Collider* cb = b->ColliderAt(first.m_partId1, first.m_index1);
            if (!ca || !cb) continue;
            ContactBegin forA{ca, a->rigidbody, cb, b->rigidbody, {}};
            ContactBegin forB{cb, b->rigidbody, ca, a->rigidbody, {}};
            for (int j = 0; j < m.getNumContacts(); ++j) {
                const btManifoldPoint& p = m.getContactPoint(j);
                // Bullet's normal points from B towards A, so B's report gets it negated. Each
                // side receives the point on the other body's surface; a negative distance is the
                // depth of overlap.
                const Vector3 normalTowardsA = FromBullet(p.m_normalWorldOnB);
                forA.contacts.push_back(
                    {FromBullet(p.getPositionWorldOnB()), normalTowardsA, p.getDistance()});
                forB.contacts.push_back(
                    {FromBullet(p.getPositionWorldOnA()), -normalTowardsA, p.getDistance()});
            }
            begins.push_back(std::move(forA));
            begins.push_back(std::move(forB));
        }
        btOverlappingPairCache& pairs = *world.getPairCache();
        // Carries over pairs that have no contact points now but are still in the broadphase's
        // pair cache. Those found above are already in `now`, and emplace leaves them as they are.
        for (const auto& [key, pair] : touching) {
            btBroadphaseProxy* pa = pair.a->native->getBroadphaseHandle();
            btBroadphaseProxy* pb = pair.b->native->getBroadphaseHandle();
            if (pa && pb && pairs.findPair(pa, pb)) now.emplace(key, pair);
        }
        // Replaced only after both loops, which compare against the previous step's pairs.
        touching = std::move(now);
        return begins;
    }

    Engine& engine;
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher;
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    // Declared after the configuration, dispatcher, broadphase and solver it points to, so it is
    // built after them and destroyed before them.
    btDiscreteDynamicsWorld world;
    // Row a, bit b is set while layers a and b collide; all bits start set.
    LayerMatrix matrix = [] {
        LayerMatrix all;
        all.fill(~0u);
        return all;
    }();
    PairFilter filter;
    std::vector<std::unique_ptr<PhysicsBody>> bodies;
    std::map<PairKey, BodyPair> touching;
    std::uint64_t nextId = 1;
};

PhysicsWorld::PhysicsWorld(Engine& engine) : impl_(std::make_unique<Impl>(engine)) {}

PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::OnFixedStep(float fixedDeltaTime) {
    impl_->SyncTransforms();
    // With 0 substeps Bullet takes one step of exactly the given time instead of collecting time
    // for steps of its own.
    impl_->world.stepSimulation(fixedDeltaTime, 0, fixedDeltaTime);
    impl_->WriteTransforms();
    // The list is complete before the first call, so behaviours may add or remove bodies without
    // disturbing a walk over Bullet's manifolds or `touching`.
    for (const ContactBegin& begin : impl_->CollectContactBegins()) Deliver(begin);
}

bool PhysicsWorld::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, std::uint32_t layerMask) {
    // Turns the default infinite distance into a finite end point, which the ray's arithmetic
    // needs.
    const float length = std::min(maxDistance, kMaxRayLength);
    // Written as a negation so that NaN is refused along with zero and negative lengths.
    if (!(length > 0.f)) return false;
    impl_->SyncTransforms();
    const btVector3 from = ToBullet(ray.origin);
    const btVector3 to = ToBullet(ray.GetPoint(length));
    MaskedRayCallback result(from, to, layerMask);
    impl_->world.rayTest(from, to, result);
    if (!result.hasHit()) return false;
    const PhysicsBody* body = BodyOf(result.m_collisionObject);
    Collider* collider = body ? body->ColliderAt(result.shapePart, result.shapeIndex) : nullptr;
    if (!collider) return false;
    // `hit` is written only from here on; a cast that returns false leaves it as it was.
    hit.point = FromBullet(result.m_hitPointWorld);
    hit.normal = Normalize(FromBullet(result.m_hitNormalWorld));
    // The fraction is relative to the clamped length: 0.25 on a 100 m ray is 25 m.
    hit.distance = result.m_closestHitFraction * length;
    hit.collider = collider;
    return true;
}

void PhysicsWorld::IgnoreLayerCollision(int a, int b, bool ignore) {
    // Checked before the shifts and row accesses below, which are undefined for a layer out of
    // range.
    RequireLayers(a, b);
    // Run for both orders to keep the matrix symmetric. Ignoring 3 and 5 clears bit 5 of row 3 and
    // bit 3 of row 5; for a == b the second call changes nothing.
    auto set = [&](int row, int column) {
        if (ignore)
            impl_->matrix[row] &= ~(1u << column);
        else
            impl_->matrix[row] |= 1u << column;
    };
    set(a, b);
    set(b, a);
    // Pairs formed under the old matrix would otherwise stay, since the filter runs when a pair is
    // created. This re-adds all bodies, so the cost grows with the world.
    for (const auto& body : impl_->bodies) impl_->Readd(*body);
}

bool PhysicsWorld::GetIgnoreLayerCollision(int a, int b) const {
    RequireLayers(a, b);
    return !((impl_->matrix[a] >> b) & 1u);
}

namespace {
/// The nearest Rigidbody on the object or an ancestor that is in the world.
Rigidbody* BodyAbove(GameObject& object) {
    // Starts at the object itself. A disabled Rigidbody is passed over and the search goes on
    // upwards.
    for (Transform* t = &object.transform(); t; t = t->parent())
        if (auto* rb = t->gameObject().GetComponent<Rigidbody>(); rb && rb->isActiveAndEnabled()) return rb;
    return nullptr;
}
}  // namespace

void PhysicsWorld::Add(Collider& collider) {
    Rigidbody* rb = BodyAbove(collider.gameObject());
    // A Rigidbody can be enabled before it has its body. The collider then gets a static body of
    // its own for now, and Add(Rigidbody&) moves it over later.
    PhysicsBody& body = rb && rb->body_ ? *rb->body_ : impl_->NewBody(*this, collider.gameObject(), nullptr);
    body.colliders.push_back(&collider);
    collider.body_ = &body;
    Rebuild(body);
}

// The collider must be in the world: body_ is used without a check. A static body goes with its
// last collider, while a Rigidbody's body stays even without colliders.
void PhysicsWorld::Remove(Collider& collider) {
    PhysicsBody& body = *collider.body_;
    collider.body_ = nullptr;
    std::erase(body.colliders, &collider);
    if (!body.rigidbody && body.colliders.empty())
        impl_->DeleteBody(body);
    else
        Rebuild(body);
}

void PhysicsWorld::Add(Rigidbody& rigidbody) {
    PhysicsBody& body = impl_->NewBody(*this, rigidbody.gameObject(), &rigidbody);
    rigidbody.body_ = &body;
    // Colliders below that were static or carried by a body higher up now ride on this one.
    for (Collider* c : rigidbody.gameObject().GetComponentsInChildren<Collider>()) {
        // Skips colliders not in the world, whose own Add will find this body, and those that a
        // nearer Rigidbody carries.
        if (!c->body_ || BodyAbove(c->gameObject()) != &rigidbody) continue;
        // Takes the collider off its old body, which is deleted or rebuilt. It also clears body_,
        // so the new body is set afterwards.
        Remove(*c);
        c->body_ = &body;
        body.colliders.push_back(c);
    }
    Rebuild(body);
}

void PhysicsWorld::Remove(Rigidbody& rigidbody) {
    PhysicsBody& body = *rigidbody.body_;
    // Cleared first, so that Add below cannot attach a collider to the body being deleted even if
    // BodyAbove still finds this Rigidbody.
    rigidbody.body_ = nullptr;
    // A copy, because DeleteBody frees the body and its list.
    const std::vector<Collider*> colliders = body.colliders;
    impl_->DeleteBody(body);
    for (Collider* c : colliders) {
        c->body_ = nullptr;
        // The collider joins the next running Rigidbody above it or becomes static again; a
        // disabled one stays out.
        if (c->isActiveAndEnabled()) Add(*c);
    }
}

// Works on the same Bullet body each time, so a dynamic body keeps its velocities when a setting
// or collider changes.
void PhysicsWorld::Rebuild(PhysicsBody& body) {
    btDiscreteDynamicsWorld& world = impl_->world;
    btRigidBody& native = *body.native;
    // Bullet sorts a body by its flags and computes its bounds on adding, so the changes are made
    // outside the world.
    if (native.isInWorld()) world.removeRigidBody(&native);

    const Transform& t = body.object.transform();
    const Vector3 position = t.position();
    const Quaternion rotation = t.rotation();
    const Quaternion toBody = glm::inverse(rotation);
    const bool dynamic = body.dynamic();

    auto compound = std::make_unique<btCompoundShape>();
    std::vector<std::unique_ptr<btCollisionShape>> shapes;
    body.children.clear();
    for (Collider* c : body.colliders) {
        const Transform& ct = c->transform();
        std::unique_ptr<btCollisionShape> shape = c->MakeShape(ct.lossyScale(), dynamic);
        // Skipped before the three lists grow, so index i means the same collider in the compound,
        // `shapes` and `children`; ColliderAt relies on that.
        if (!shape) continue;
        // World offset turned into the body's axes but not divided by its scale, since the scale
        // is already in the shape. For a body at (10, 0, 0) without rotation, a center at (12, 0,
        // 0) gives (2, 0, 0).
        const Vector3 offset = toBody * (ct.TransformPoint(c->center()) - position);
        compound->addChildShape(ToBullet(offset, toBody * ct.rotation()), shape.get());
        shapes.push_back(std::move(shape));
        body.children.push_back(c);
    }
    // A lone collider at the body's own origin is the body's shape itself: pairs of such
    // bodies then meet in Bullet's convex algorithms instead of the compound-compound one. The
    // compound stays for the inertia, so the mass properties are those of any other body.
    const bool alone = body.children.size() == 1 && &body.children.front()->transform() == &t &&
                       body.children.front()->center() == axis::zero;
    // The native body switches to the new shape before the lines below free the one it used.
    native.setCollisionShape(alone ? shapes.front().get() : compound.get());
    body.compound = std::move(compound);  // the old compound goes before the shapes it holds
    body.shapes = std::move(shapes);

    // Both bits are cleared first because a body can change between kinematic and dynamic.
    int flags = native.getCollisionFlags() &
                ~(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT);
    const Rigidbody* rb = body.rigidbody;
    if (!rb)
        flags |= btCollisionObject::CF_STATIC_OBJECT;
    else if (rb->isKinematic())
        flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    native.setCollisionFlags(flags);
    if (dynamic) {
        btVector3 inertia(0.f, 0.f, 0.f);
        // Without children the inertia stays zero, which Bullet reads as no turning under torque;
        // the body still falls.
        if (!body.children.empty()) body.compound->calculateLocalInertia(rb->mass(), inertia);
        native.setMassProps(rb->mass(), inertia);
        // The damping is fixed for this step length until the next Rebuild.
        const float step = impl_->engine.clock().fixedDeltaTime;
        native.setDamping(Damping(rb->drag(), step), Damping(rb->angularDrag(), step));
        // The flag keeps AddToWorld from applying the world's gravity again; the zero below clears
        // what an earlier add had set.
        native.setFlags(rb->useGravity() ? 0 : BT_DISABLE_WORLD_GRAVITY);
        if (!rb->useGravity()) native.setGravity(btVector3(0.f, 0.f, 0.f));
        // Forced, because the plain setter does not leave DISABLE_DEACTIVATION, the state a body
        // has after being kinematic.
        native.forceActivationState(ACTIVE_TAG);
    } else {
        native.setMassProps(0.f, btVector3(0.f, 0.f, 0.f));
        // Bullet does not update the velocity of a sleeping kinematic body, so this one is kept
        // awake.
        if (rb) native.forceActivationState(DISABLE_DEACTIVATION);
    }
    native.updateInertiaTensor();
    native.setWorldTransform(ToBullet(position, rotation));
    // Equal poses keep a rebuild from counting as motion of a kinematic body.
    native.setInterpolationWorldTransform(native.getWorldTransform());
    body.syncedPosition = position;
    body.syncedRotation = rotation;
    // Must precede AddToWorld, whose pair filtering reads the layer.
    body.layer = body.object.layer();
    impl_->AddToWorld(body);
}

}  // namespace platform
