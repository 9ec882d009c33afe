/*
 * Keeps the object hierarchy and converts between local and world space. The owning reference to a
 * game object sits in its parent's _children or, for a root, in the scene's _roots; _parent and
 * _childTransforms are plain pointers beside it. Local values are the source of truth, and world
 * values are computed from them on demand and kept until MarkStale drops them. World setters
 * convert to local space and go through the local setters, so a change takes one path to
 * invalidation.
 */
#include "Engine/Core/Transform.h"

#include <algorithm>

#include "Engine/Core/Exceptions.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/RectTransform.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Scene/Scene.h"

namespace Engine {
namespace {

// A zero scale has no inverse, so the axis collapses to 0 instead of spreading infinity or NaN
// into local values.
float DivideOrZero(float a, float b) { return b == 0.0f ? 0.0f : a / b; }

Vector3 DivideOrZero(Vector3 a, Vector3 b) {
    return {DivideOrZero(a.x, b.x), DivideOrZero(a.y, b.y), DivideOrZero(a.z, b.z)};
}

} // namespace

Transform::Transform() : Transform(false) {}

Transform::Transform(bool isRect) : _isRect(isRect) { _ticks = false; }

std::shared_ptr<Transform> Transform::Parent() const {
    return _parent != nullptr ? std::static_pointer_cast<Transform>(_parent->shared_from_this()) : nullptr;
}

std::shared_ptr<Transform> Transform::Root() const {
    const Transform* t = this;
    while (t->_parent != nullptr) t = t->_parent;
    return std::static_pointer_cast<Transform>(const_cast<Transform*>(t)->shared_from_this());
}

// The walk starts at this transform, so it counts as a child of itself; SetParent relies on that
// to refuse both self-parenting and cycles with one test.
bool Transform::IsChildOf(const Transform& ancestor) const noexcept {
    for (const Transform* t = this; t != nullptr; t = t->_parent)
        if (t == &ancestor) return true;
    return false;
}

std::shared_ptr<Transform> Transform::GetChild(int index) const {
    if (index < 0 || index >= ChildCount()) throw ArgumentOutOfRangeException("index");
    return _children[static_cast<std::size_t>(index)]->Transform();
}

// The 0 returned without a game object, or when the list lacks it, looks the same as a real first
// place.
int Transform::GetSiblingIndex() const {
    Engine::GameObject* self = _gameObject;
    if (self == nullptr) return 0;
    const auto& list = _parent != nullptr ? _parent->_children : self->_scene->_roots;
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& o) { return o.get() == self; });
    return it == list.end() ? 0 : static_cast<int>(it - list.begin());
}

void Transform::SetSiblingIndex(int index) {
    Engine::GameObject* self = _gameObject;
    if (self == nullptr || (_parent == nullptr && self->_scene == nullptr)) return;
    auto& list = _parent != nullptr ? _parent->_children : self->_scene->_roots;
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& o) { return o.get() == self; });
    if (it == list.end()) return;
    const int last = static_cast<int>(list.size()) - 1;
    const int target = std::clamp(index, 0, last);
    const int current = static_cast<int>(it - list.begin());
    // Rotating shifts only the entries between the two places. In [A, B, C, D], moving A to 2
    // gives [B, C, A, D], and moving D to 1 gives [A, D, B, C].
    auto move = [&](auto& order) {
        auto at = order.begin() + current;
        if (target > current)
            std::rotate(at, at + 1, order.begin() + target + 1);
        else if (target < current)
            std::rotate(order.begin() + target, at, at + 1);
    };
    move(list);
    // _childTransforms matches _children index by index, so both take the same move; scene roots
    // have no second list.
    if (_parent != nullptr) move(_parent->_childTransforms);
}

// The huge index is clamped to the last place.
void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

// A null parent makes the object a root of its current scene. Setting the present parent again
// returns early and leaves the sibling order alone; a real move appends at the end.
void Transform::SetParent(const std::shared_ptr<Transform>& parent, bool worldPositionStays) {
    Engine::GameObject* self = _gameObject;
    if (self == nullptr || IsDestroyed()) return;
    Transform* next = parent.get();
    if (next == _parent) return;
    if (next != nullptr && (next->IsDestroyed() || next->_gameObject == nullptr)) {
        Log::Error("Cannot set a destroyed transform as parent.", self);
        return;
    }
    if (next != nullptr && next->IsChildOf(*this)) {
        Log::Error("Cannot make a transform a child of itself or of its descendants.", self);
        return;
    }
    // World values must be read while the old parent chain is still linked.
    Vector3 worldPosition;
    Quaternion worldRotation;
    Vector3 worldScale;
    if (worldPositionStays) {
        worldPosition = Position();
        worldRotation = Rotation();
        worldScale = LossyScale();
    }
    const bool wasActive = self->_activeInHierarchy;

    // Move the owning reference from the old place to the new one.
    auto& from = _parent != nullptr ? _parent->_children : self->_scene->_roots;
    auto it = std::find_if(from.begin(), from.end(), [&](const auto& o) { return o.get() == self; });
    // The local reference keeps the object alive while its old slot is erased and until the new
    // list takes it over.
    std::shared_ptr<Engine::GameObject> owner =
        it != from.end() ? std::move(*it) : std::static_pointer_cast<Engine::GameObject>(self->shared_from_this());
    if (it != from.end()) {
        // Erased before the owning entry, because the index comes from an iterator that from.erase
        // invalidates.
        if (_parent != nullptr) _parent->_childTransforms.erase(_parent->_childTransforms.begin() + (it - from.begin()));
        from.erase(it);
    }
    Scene* scene = self->_scene;
    _parent = next;
    WorldChanged();
    if (next != nullptr) {
        scene = next->_gameObject->_scene;
        next->_children.push_back(std::move(owner));
        next->_childTransforms.push_back(this);
    } else {
        scene->_roots.push_back(std::move(owner));
    }
    if (scene != self->_scene) WalkDepthFirst([&](Transform& t) { t._gameObject->_scene = scene; });

    if (worldPositionStays) {
        // Each local value undoes the new parent's share: a world scale of 6 under a parent scale
        // of 2 becomes 3, and under 0 becomes 0.
        SetLocalPosition(next != nullptr ? next->InverseTransformPoint(worldPosition) : worldPosition);
        SetLocalRotation(next != nullptr ? Quaternion::Inverse(next->Rotation()) * worldRotation : worldRotation);
        SetLocalScale(next != nullptr ? DivideOrZero(worldScale, next->LossyScale()) : worldScale);
    } else if (_isRect) {
        static_cast<RectTransform*>(this)->ApplyLayout();
    }
    // Comes last, so the parent link, scene and local values are settled before activity is
    // compared with the state before the move.
    Runtime::HierarchyChanged(*self, wasActive);
}

void Transform::SetLocalPosition(Vector3 position) {
    if (!SameBits(position, _localPosition)) {
        _localPosition = position;
        WorldChanged();
    }
    // Runs even when the position did not change.
    if (_isRect) static_cast<RectTransform*>(this)->SyncAnchoredPosition();
}

// The kept values are made by the same operations, in the same order, as a walk up the chain:
// rotation and scale fold the parent's world value in, the position takes the point through each
// level's TransformPoint (which does not factor into "parent position + parent rotation * ...").
Vector3 Transform::ComputePosition() const {
    _worldPosition = _parent != nullptr ? _parent->TransformPoint(_localPosition) : _localPosition;
    // TransformPoint reads only local values and leaves the ancestors' stale flags set, so they
    // must be cleared here before a value is kept.
    Freshen();
    _worldKnown |= kKnowsPosition;
    return _worldPosition;
}

Quaternion Transform::ComputeRotation() const {
    _worldRotation = _parent != nullptr ? _parent->Rotation() * _localRotation : _localRotation;
    Freshen();
    _worldKnown |= kKnowsRotation;
    return _worldRotation;
}

Vector3 Transform::ComputeScale() const {
    _worldScale = _parent != nullptr ? Vector3::Scale(_parent->LossyScale(), _localScale) : _localScale;
    Freshen();
    _worldKnown |= kKnowsScale;
    return _worldScale;
}

void Transform::MarkStale() const noexcept {
    _worldStale = true;
    _worldKnown = 0;
    // Zero is skipped when the counter wraps, so a bumped version is never 0.
    if (++_worldVersion == 0) _worldVersion = 1;
    for (const Transform* t : _childTransforms)
        if (!t->_worldStale) t->MarkStale();
}

// Something below is about to keep a value: no ancestor may stay stale, or its next change would
// not reach down.
void Transform::Freshen() const noexcept {
    // Stops at the first fresh transform, counting on its ancestors being fresh too. With A over B
    // over C all stale, reading C's position clears all three, so a later change to A reaches C
    // again.
    for (const Transform* t = this; t != nullptr && t->_worldStale; t = t->_parent) t->_worldStale = false;
}

void Transform::SetPosition(Vector3 position) {
    SetLocalPosition(_parent != nullptr ? _parent->InverseTransformPoint(position) : position);
}

void Transform::SetRotation(Quaternion rotation) {
    SetLocalRotation(_parent != nullptr ? Quaternion::Inverse(_parent->Rotation()) * rotation : rotation);
}

// Innermost level first, as a recursion up the parents would apply them.
Vector3 Transform::TransformPoint(Vector3 point) const {
    for (const Transform* t = this; t != nullptr; t = t->_parent)
        point = t->_localRotation * Vector3::Scale(t->_localScale, point) + t->_localPosition;
    return point;
}

Vector3 Transform::InverseTransformPoint(Vector3 point) const {
    // Recursion undoes the outermost level first, the reverse of TransformPoint: 23 becomes 13 in
    // the parent, then (13 - 3) / 2 = 5. An axis with zero scale gives 0, so the round trip is
    // lost there.
    const Vector3 inParent = _parent != nullptr ? _parent->InverseTransformPoint(point) : point;
    return DivideOrZero(Quaternion::Inverse(_localRotation) * (inParent - _localPosition), _localScale);
}

} // namespace Engine
