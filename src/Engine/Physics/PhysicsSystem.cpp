/*
 * Couples scene components to the physics world: it carries poses, layers and listener flags from
 * transforms and colliders into world objects, steps the simulation, and brings the results back
 * as transforms and signals. Components register through Add and Remove, which keep dense arrays
 * whose indices are stored in the components themselves. FixedStep pushes poses, simulates, writes
 * dynamic bodies back and then finds contacts; Dispatch later raises the events recorded there.
 * Changes to the hierarchy only set a dirty flag, and the next step or SyncTransforms resolves the
 * attachments before using them.
 */
#include "Engine/Physics/PhysicsSystem.h"

#include <exception>
#include <optional>
#include <type_traits>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/Transform.h"
#include "Engine/Physics/CharacterController.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Rigidbody.h"

namespace Engine::Physics {

namespace {

// Exact comparison on purpose: it asks whether a value was changed at all, not whether it is
// close. A NaN component never equals itself, so such a pose counts as changed.
bool Same(Vector3 a, Vector3 b) { return a.x == b.x && a.y == b.y && a.z == b.z; }
bool Same(Quaternion a, Quaternion b) { return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w; }

template <class T>
std::shared_ptr<T> Shared(T* component)
{
    if (!component) return nullptr;
    // The lock yields null once the last owner has let go, so a component that is being destroyed
    // comes back as null instead of as a pointer about to dangle.
    return std::static_pointer_cast<T>(component->weak_from_this().lock());
}

template <class... Args, class... CallArgs>
void RaiseSafely(const Signal<Args...>& signal, CallArgs&&... args)
{
    // An exception from a listener is logged here so that the remaining events of the frame are
    // still raised. Exceptions not derived from std::exception pass through.
    try {
        signal(std::forward<CallArgs>(args)...);
    } catch (const std::exception& e) {
        Log::Error(e.what());
    }
}

// The runtime's service once Current has found it; cleared when it is destroyed.
PhysicsSystem* s_current = nullptr;

} // namespace

// Maps a world object back to its component. A body stands for the collider that gives it its
// shape, so the result is null for a body without one.
Collider* PhysicsSystem::ColliderOf(WorldObject* object)
{
    if (!object) return nullptr;
    if (object->GetKind() == WorldObject::Kind::Collider) return static_cast<Collider*>(object->UserData());
    auto* body = static_cast<Rigidbody*>(object->UserData());
    return body ? body->_shapeCollider : nullptr;
}

// The counterpart of ColliderOf: for a collider's world object this is the body it moves with, or
// null when it is attached to none.
Rigidbody* PhysicsSystem::BodyOf(WorldObject* object)
{
    if (!object) return nullptr;
    if (object->GetKind() == WorldObject::Kind::Body) return static_cast<Rigidbody*>(object->UserData());
    auto* collider = static_cast<Collider*>(object->UserData());
    return collider ? collider->_attached : nullptr;
}

PhysicsSystem::PhysicsSystem()
{
    // Sized for the widest result spans game code asks for, so a first wide query allocates nothing.
    hitScratch.resize(QUERY_SCRATCH);
    colliderScratch.resize(QUERY_SCRATCH);
    FrameHooks& hooks = Runtime::Hooks();
    hooks.OnPhysics.Subscribe(Delegate<void(float)>::Bind<&PhysicsSystem::FixedStep>(this));
    hooks.OnPhysicsCallbacks.Subscribe(Delegate<void()>::Bind<&PhysicsSystem::Dispatch>(this));
}

PhysicsSystem::~PhysicsSystem()
{
    if (s_current == this) s_current = nullptr;
    // Components that outlive the service (the runtime drops services last) just lose their world side.
    for (const Entry& e : _entries) e.collider->_world = nullptr;
    for (Rigidbody* b : _bodies) b->_body = nullptr;
}

std::shared_ptr<PhysicsSystem> PhysicsSystem::Get() { return Runtime::GetService<PhysicsSystem>(); }

PhysicsSystem& PhysicsSystem::Current()
{
    if (!s_current) s_current = Get().get();
    return *s_current;
}

void PhysicsSystem::Add(Collider& collider)
{
    collider._index = _entries.size();
    // The zeros and the two -1 values mean "not read yet", so the first SyncAt hands over the
    // layer, the listener flag and the pose whatever they are.
    _entries.push_back({collider.GameObject().get(), collider.Transform().get(), &collider, collider._world,
                        collider._attached, 0, 0, 0, Engine::GameObject::TransformReplacements(), -1, -1,
                        collider._world && collider._world->Enabled()});
    // _poses must grow and shrink together with _entries, since one index addresses both.
    _poses.emplace_back();
    _attachmentsDirty = true;
}

void PhysicsSystem::Remove(Collider& collider)
{
    std::size_t i = collider._index;
    // A collider that is not registered, or was already removed, fails this test and nothing
    // happens.
    if (i >= _entries.size() || _entries[i].collider != &collider) return;
    // The last entry fills the gap, so removal takes constant time but changes the order. Removing
    // index 1 of 4 moves entry 3 to index 1, and its collider must learn the new index or its
    // later Sync and Remove calls would be ignored.
    _entries[i] = _entries.back();
    _entries[i].collider->_index = i;
    _entries.pop_back();
    _poses[i] = _poses.back();
    _poses.pop_back();
    for (Rigidbody* b : _bodies)
        if (b->_shapeCollider == &collider) b->_shapeCollider = nullptr;
    _attachmentsDirty = true;
}

void PhysicsSystem::Add(Rigidbody& body)
{
    body._index = _bodies.size();
    _bodies.push_back(&body);
    _attachmentsDirty = true;
}

void PhysicsSystem::Remove(Rigidbody& body)
{
    std::size_t i = body._index;
    if (i >= _bodies.size() || _bodies[i] != &body) return;
    _bodies[i] = _bodies.back();
    _bodies[i]->_index = i;
    _bodies.pop_back();
    // Colliders that moved with this body must drop their pointer now; the resolve that finds them
    // a new owner only runs at the next step or sync.
    for (std::size_t c = 0; c < _entries.size(); ++c)
        if (_entries[c].attached == &body) SetAttached(c, nullptr);
    _attachmentsDirty = true;
}

void PhysicsSystem::SetEnabled(Collider& collider, bool enabled)
{
    // The collider must have its world object here. The copy in the entry is updated along with it
    // because the step loops read that copy.
    collider._world->SetEnabled(enabled);
    std::size_t index = collider._index;
    if (index < _entries.size() && _entries[index].collider == &collider) _entries[index].enabled = enabled;
}

void PhysicsSystem::SetAttached(std::size_t index, Rigidbody* body)
{
    _entries[index].attached = body;
    _entries[index].collider->_attached = body;
}

void PhysicsSystem::Sync(Collider& collider)
{
    if (!collider._world) return;
    std::size_t index = collider._index;
    if (index >= _entries.size() || _entries[index].collider != &collider) return;
    SyncAt(index);
}

void PhysicsSystem::SyncAt(std::size_t index)
{
    Entry& e = _entries[index];
    // The count is shared by all objects, so a replacement anywhere makes this entry fetch its
    // transform again. Clearing syncedVersion then forces a pose compare, as the new transform's
    // version says nothing about the old one.
    if (const std::uint32_t replacements = Engine::GameObject::TransformReplacements();
        e.transformReplacements != replacements) {
        // The old transform may be gone: the object's current one, compared afresh.
        e.transformReplacements = replacements;
        e.transform = e.object->Transform().get();
        e.syncedVersion = 0;
    }
    const Engine::Transform* transform = e.transform;
    if (!transform) return;
    // The object's and the collider's lines are touched only after a change anywhere.
    const std::uint32_t layerChanges = Engine::GameObject::LayerChanges();
    // Layer and listeners are handled before the version test below, because they can change while
    // the pose stays still and would be missed after its early return.
    if (e.syncedLayer < 0 || e.layerChanges != layerChanges) {
        e.layerChanges = layerChanges;
        int layer = e.object->Layer();
        if (layer != e.syncedLayer) {
            e.world->SetLayer(layer);
            e.syncedLayer = static_cast<std::int8_t>(layer);
        }
    }
    using TriggerSignal = decltype(Collider::OnTriggerEnter);
    static_assert(std::is_same_v<TriggerSignal, decltype(Collider::OnTriggerStay)> &&
                  std::is_same_v<TriggerSignal, decltype(Collider::OnTriggerExit)>); // one count covers the three
    const std::uint32_t listenerChanges = TriggerSignal::Changes();
    if (e.listened < 0 || e.listenerChanges != listenerChanges) {
        e.listenerChanges = listenerChanges;
        const Collider& c = *e.collider;
        const bool listened = !c.OnTriggerEnter.Empty() || !c.OnTriggerStay.Empty() || !c.OnTriggerExit.Empty();
        if (e.listened != static_cast<std::int8_t>(listened)) {
            e.world->SetListened(listened);
            e.listened = static_cast<std::int8_t>(listened);
        }
    }
    // The pose cannot differ from the one compared last while the world version is the same.
    const std::uint32_t version = transform->WorldVersion();
    if (version == e.syncedVersion) return;
    e.syncedVersion = version;
    Vector3 position = transform->Position();
    Quaternion rotation = transform->Rotation();
    Vector3 scale = transform->LossyScale();
    SyncedPose& synced = _poses[index];
    // The version can move while the resulting pose is the same, for instance when a value is set
    // and set back; the world object is then left alone.
    if (Same(position, synced.position) && Same(rotation, synced.rotation) && Same(scale, synced.scale)) return;
    e.world->SetPose(position, rotation, scale);
    synced.position = position;
    synced.rotation = rotation;
    synced.scale = scale;
}

// Which body each collider moves with and which objects form one group: the nearest object, from
// the collider's own up through its parents, that holds an active body or a character controller.
void PhysicsSystem::ResolveAttachments()
{
    _attachmentsDirty = false;
    for (std::size_t i = 0; i < _entries.size(); ++i) {
        Collider* c = _entries[i].collider;
        Rigidbody* attached = nullptr;
        const Engine::GameObject* owner = nullptr;
        // The search starts at the collider's own object and stops at the first match. An inactive
        // body is passed over, so a collider below it can still attach to an active body further
        // up. On one object a body wins over a controller, and a controller gives a group but no
        // attached body.
        for (const Engine::GameObject* o = c->GameObject().get(); o; o = o->ParentObject()) {
            auto body = o->GetComponent<Rigidbody>();
            if (body && body->_body && body->IsActiveAndEnabled()) {
                attached = body.get();
                owner = o;
                break;
            }
            auto controller = o->GetComponent<CharacterController>();
            if (controller && controller->IsActiveAndEnabled()) {
                owner = o;
                break;
            }
        }
        SetAttached(i, attached);
        if (c->_world) {
            c->_world->SetGroup(reinterpret_cast<std::uintptr_t>(owner));
            // A collider with a body is not solid by itself, because the body carries the shape in
            // the simulation.
            c->_world->SetSolid(attached == nullptr);
        }
    }
    for (Rigidbody* b : _bodies) {
        b->_shapeCollider = nullptr;
        if (!b->_body) continue;
        auto object = b->GameObject();
        b->_body->SetGroup(reinterpret_cast<std::uintptr_t>(object.get()));
        // The body takes the first active non-trigger collider on its own object. Colliders on
        // child objects join its group and follow it, but do not shape it.
        for (const auto& component : object->Components()) {
            auto* c = dynamic_cast<Collider*>(component.get());
            if (c && c->_world && !c->IsTrigger() && c->IsActiveAndEnabled()) {
                b->_shapeCollider = c;
                break;
            }
        }
        b->_shapeDirty = true;
    }
}

void PhysicsSystem::SyncTransforms()
{
    if (_attachmentsDirty) ResolveAttachments();
    for (std::size_t i = 0; i < _entries.size(); ++i)
        if (_entries[i].world && _entries[i].enabled) SyncAt(i);
    for (Rigidbody* b : _bodies) {
        // Dynamic bodies are skipped here: a move by code reaches them in the next FixedStep,
        // which also wakes them.
        if (!b->_body || !b->_body->Enabled() || !b->_isKinematic) continue;
        auto transform = b->Transform();
        b->_body->SetPose(transform->Position(), transform->Rotation());
    }
}

void PhysicsSystem::FixedStep(float step)
{
    if (_attachmentsDirty) ResolveAttachments();

    for (Rigidbody* b : _bodies) {
        if (!b->_body || !b->_body->Enabled()) continue;
        WorldBody& body = *b->_body;
        Collider* shape = b->_shapeCollider;
        Vector3 scale = shape ? shape->Transform()->LossyScale() : Vector3::One();
        std::uint32_t version = shape ? shape->_shapeVersion : 0;
        // The shape is rebuilt only when the chosen collider, its shape version or its scale
        // differs from what the body was last given.
        if (b->_shapeDirty || version != b->_shapeVersion || !Same(scale, b->_shapeScale)) {
            body.SetShape(shape ? std::optional<ColliderShape>(shape->MakeShape()) : std::nullopt, scale);
            b->_shapeVersion = version;
            b->_shapeScale = scale;
            b->_shapeDirty = false;
        }
        auto transform = b->Transform();
        Vector3 position = transform->Position();
        Quaternion rotation = transform->Rotation();
        if (b->_isKinematic) {
            body.SetPose(position, rotation);
        } else if (!Same(position, b->_writtenPosition) || !Same(rotation, b->_writtenRotation)) {
            // Moved by code since the last step: the body is placed there.
            body.SetPose(position, rotation);
            body.WakeUp();
            b->_writtenPosition = position;
            b->_writtenRotation = rotation;
        }
    }
    // Colliders of dynamic bodies wait until the simulation has moved their body; syncing them
    // here would use the pose from before the step.
    _bodyMoved.clear();
    for (std::size_t i = 0; i < _entries.size(); ++i) {
        const Entry& e = _entries[i];
        if (!e.world || !e.enabled) continue;
        if (e.attached && !e.attached->_isKinematic) {
            _bodyMoved.push_back(e.collider); // moved by its body below
            continue;
        }
        SyncAt(i);
    }

    _world.Simulate(step);

    for (Rigidbody* b : _bodies) {
        // A sleeping body has not moved, so its transform and the recorded pose stay valid as they
        // are.
        if (!b->_body || !b->_body->Enabled() || b->_isKinematic || b->_body->IsSleeping()) continue;
        auto transform = b->Transform();
        transform->SetPosition(b->_body->Position());
        transform->SetRotation(b->_body->Rotation());
        // Read back from the transform rather than from the body, because the next step compares
        // exactly with what the transform returns. Any rounding on the way through would otherwise
        // look like a move by code.
        b->_writtenPosition = transform->Position();
        b->_writtenRotation = transform->Rotation();
    }
    for (Collider* c : _bodyMoved)
        if (c->_world && c->_world->Enabled()) Sync(*c);

    // This comes after the colliders have followed their bodies, so trigger tests see the poses at
    // the end of the step.
    _world.FindContacts();
}

void PhysicsSystem::Dispatch()
{
    // References are resolved again at each use because a callback may destroy or disable either
    // side. The id in the reference keeps a reused slot from passing for the old object.
    auto live = [this](ObjectRef ref) {
        WorldObject* o = _world.Resolve(ref);
        return o && o->Enabled();
    };
    for (const ContactEvent& e : _world.TriggerEvents()) {
        if (!live(e.a) || !live(e.b)) continue;
        auto signal = e.phase == ContactPhase::Enter  ? &Collider::OnTriggerEnter
                      : e.phase == ContactPhase::Stay ? &Collider::OnTriggerStay
                                                      : &Collider::OnTriggerExit;
        Collider* rawA = ColliderOf(_world.Resolve(e.a));
        Collider* rawB = ColliderOf(_world.Resolve(e.b));
        // Most pairs (hit boxes among themselves) have no listener: nothing to hold or raise.
        if (rawA && rawB && (rawA->*signal).Empty() && (rawB->*signal).Empty()) continue;
        // The shared pointers keep both components alive through both calls, even if the first
        // listener destroys one of them.
        auto a = Shared(rawA);
        auto b = Shared(rawB);
        if (!a || !b) continue;
        RaiseSafely((*a).*signal, b);
        if (live(e.a) && live(e.b)) RaiseSafely((*b).*signal, a);
    }
    for (const ContactEvent& e : _world.CollisionEvents()) {
        if (!live(e.a) || !live(e.b)) continue;
        WorldObject* oa = _world.Resolve(e.a);
        WorldObject* ob = _world.Resolve(e.b);
        auto a = Shared(ColliderOf(oa));
        auto b = Shared(ColliderOf(ob));
        if (!a || !b) continue;
        // Both bodies are fetched before the first signal, so the second side still receives bodyA
        // if the first listener detaches it.
        auto bodyA = Shared(BodyOf(oa));
        auto bodyB = Shared(BodyOf(ob));
        RaiseSafely(a->OnCollisionEnter, Collision{b, bodyB, e.point, e.normal});
        // The normal is flipped for the second side, so each collider receives it pointing from
        // the other one towards itself.
        if (live(e.a) && live(e.b)) RaiseSafely(b->OnCollisionEnter, Collision{a, bodyA, e.point, -e.normal});
    }
}

} // namespace Engine::Physics
