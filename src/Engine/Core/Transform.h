#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Math/Quaternion.h"
#include "Engine/Math/Vector3.h"

namespace Engine {

class RectTransform;

// Position, rotation and scale of a scene object, and its place in the hierarchy. Every scene
// object has exactly one (its first component); it cannot be destroyed on its own.
// World position, rotation and lossy scale are computed from the parents on first read and kept
// until this transform or an ancestor changes a local value or its parent; a kept value is the
// same, bit for bit, as a fresh walk up the chain. Transforms are main-thread only, so the cache
// is plain mutable state behind the const reads.
// Euler angles are degrees in 0..360, applied z, then x, then y.
class Transform : public Component {
public:
    Transform();
    ~Transform() override = default;

    // --- hierarchy ---
    std::shared_ptr<Transform> Parent() const;
    // worldPositionStays keeps the world position, rotation and (approximately) scale; otherwise the
    // local values are kept. A parent that is this transform or one of its descendants is refused
    // with an error log. Null makes this a root of its current scene.
    void SetParent(const std::shared_ptr<Transform>& parent, bool worldPositionStays = true);
    std::shared_ptr<Transform> Root() const;
    bool IsChildOf(const Transform& ancestor) const noexcept; // true for itself too

    int ChildCount() const noexcept { return static_cast<int>(_children.size()); }
    // Throws ArgumentOutOfRangeException outside 0..ChildCount()-1.
    std::shared_ptr<Transform> GetChild(int index) const;
    // The child objects in order.
    const std::vector<std::shared_ptr<Engine::GameObject>>& Children() const noexcept { return _children; }
    // Place among the parent's children (or the scene's roots).
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index); // clamped to the valid range
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    // Visits this transform, then its descendants depth first in child order. The visitor must not
    // change the hierarchy it walks.
    template <class F>
    void WalkDepthFirst(F&& visit) {
        visit(*this);
        for (std::size_t i = 0; i < _children.size(); ++i) _children[i]->Transform()->WalkDepthFirst(visit);
    }

    // --- space ---
    Vector3 LocalPosition() const noexcept { return _localPosition; }
    void SetLocalPosition(Vector3 position);
    Quaternion LocalRotation() const noexcept { return _localRotation; }
    void SetLocalRotation(Quaternion rotation) noexcept {
        if (SameBits(rotation, _localRotation)) return;
        _localRotation = rotation;
        WorldChanged();
    }
    Vector3 LocalScale() const noexcept { return _localScale; }
    void SetLocalScale(Vector3 scale) noexcept {
        if (SameBits(scale, _localScale)) return;
        _localScale = scale;
        WorldChanged();
    }
    Vector3 LocalEulerAngles() const { return _localRotation.EulerAngles(); }
    void SetLocalEulerAngles(Vector3 euler) { SetLocalRotation(Quaternion::Euler(euler)); }

    Vector3 Position() const { return (_worldKnown & kKnowsPosition) != 0 ? _worldPosition : ComputePosition(); }
    void SetPosition(Vector3 position);
    Quaternion Rotation() const { return (_worldKnown & kKnowsRotation) != 0 ? _worldRotation : ComputeRotation(); }
    void SetRotation(Quaternion rotation);
    Vector3 EulerAngles() const { return Rotation().EulerAngles(); }
    void SetEulerAngles(Vector3 euler) { SetRotation(Quaternion::Euler(euler)); }
    // The product of the local scales up to the root (exact without rotated, non-uniform parents).
    Vector3 LossyScale() const { return (_worldKnown & kKnowsScale) != 0 ? _worldScale : ComputeScale(); }

    // Changes each time the world pose may have changed (a local value or the parent of this
    // transform or of an ancestor), so an observer that keeps the version it saw can skip reading
    // an unchanged pose. Never 0.
    std::uint32_t WorldVersion() const noexcept {
        if (_worldStale) Freshen();
        return _worldVersion;
    }

    Vector3 Right() const { return Rotation() * Vector3::Right(); }
    Vector3 Up() const { return Rotation() * Vector3::Up(); }
    Vector3 Forward() const { return Rotation() * Vector3::Forward(); }

    // Local point to world point (scale, rotation and position of every level).
    Vector3 TransformPoint(Vector3 point) const;
    // World point to local point; a zero scale axis gives 0 on that axis.
    Vector3 InverseTransformPoint(Vector3 point) const;
    // Rotation only.
    Vector3 TransformDirection(Vector3 direction) const { return Rotation() * direction; }
    Vector3 InverseTransformDirection(Vector3 direction) const {
        return Quaternion::Inverse(Rotation()) * direction;
    }

    bool IsRectTransform() const noexcept { return _isRect; }

protected:
    explicit Transform(bool isRect);

    Vector3 _localPosition = Vector3::Zero();
    Quaternion _localRotation = Quaternion::Identity();
    Vector3 _localScale = Vector3::One();
    Transform* _parent = nullptr;
    std::vector<std::shared_ptr<Engine::GameObject>> _children;
    // The children's transforms in the same order, so a change reaches them without their objects.
    std::vector<Transform*> _childTransforms;

    // After a local value or the parent changed: drops the kept world values here and below.
    void WorldChanged() const noexcept {
        if (!_worldStale) MarkStale();
    }
    static bool SameBits(Vector3 a, Vector3 b) noexcept {
        return std::bit_cast<std::uint32_t>(a.x) == std::bit_cast<std::uint32_t>(b.x) &&
               std::bit_cast<std::uint32_t>(a.y) == std::bit_cast<std::uint32_t>(b.y) &&
               std::bit_cast<std::uint32_t>(a.z) == std::bit_cast<std::uint32_t>(b.z);
    }
    static bool SameBits(Quaternion a, Quaternion b) noexcept {
        return std::bit_cast<std::uint32_t>(a.x) == std::bit_cast<std::uint32_t>(b.x) &&
               std::bit_cast<std::uint32_t>(a.y) == std::bit_cast<std::uint32_t>(b.y) &&
               std::bit_cast<std::uint32_t>(a.z) == std::bit_cast<std::uint32_t>(b.z) &&
               std::bit_cast<std::uint32_t>(a.w) == std::bit_cast<std::uint32_t>(b.w);
    }

private:
    friend class Runtime;
    friend class GameObject;
    friend class RectTransform;

    static constexpr std::uint8_t kKnowsPosition = 1;
    static constexpr std::uint8_t kKnowsRotation = 2;
    static constexpr std::uint8_t kKnowsScale = 4;

    Vector3 ComputePosition() const;
    Quaternion ComputeRotation() const;
    Vector3 ComputeScale() const;
    void MarkStale() const noexcept;
    void Freshen() const noexcept;

    // The world cache. Stale means nothing is kept here nor in any descendant, so marking stops at
    // a stale transform; a transform that is not stale has no stale ancestor.
    mutable Vector3 _worldPosition;
    mutable Quaternion _worldRotation;
    mutable Vector3 _worldScale;
    mutable std::uint32_t _worldVersion = 1;
    mutable std::uint8_t _worldKnown = 0; // kKnows* bits
    mutable bool _worldStale = true;
    bool _isRect = false;
};

} // namespace Engine
