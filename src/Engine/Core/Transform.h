#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Math/Quaternion.h"
#include "Engine/Math/Vector3.h"

namespace Engine {

class RectTransform;

// Position, rotation and scale of a scene object, and its place in the hierarchy. Every scene
// object has exactly one (its first component); it cannot be destroyed on its own. World values
// are computed from the parents on each read, so they are always current.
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
    void SetLocalRotation(Quaternion rotation) noexcept { _localRotation = rotation; }
    Vector3 LocalScale() const noexcept { return _localScale; }
    void SetLocalScale(Vector3 scale) noexcept { _localScale = scale; }
    Vector3 LocalEulerAngles() const { return _localRotation.EulerAngles(); }
    void SetLocalEulerAngles(Vector3 euler) { _localRotation = Quaternion::Euler(euler); }

    Vector3 Position() const;
    void SetPosition(Vector3 position);
    Quaternion Rotation() const;
    void SetRotation(Quaternion rotation);
    Vector3 EulerAngles() const { return Rotation().EulerAngles(); }
    void SetEulerAngles(Vector3 euler) { SetRotation(Quaternion::Euler(euler)); }
    // The product of the local scales up to the root (exact without rotated, non-uniform parents).
    Vector3 LossyScale() const;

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

private:
    friend class Runtime;
    friend class GameObject;
    friend class RectTransform;

    bool _isRect = false;
};

} // namespace Engine
