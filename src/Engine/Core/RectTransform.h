#pragma once

#include <array>

#include "Engine/Core/Transform.h"
#include "Engine/Math/Vector2.h"

namespace Engine {

// The transform of a UI element: a rectangle placed by anchors (fractions of the parent's
// rectangle), a pivot (fraction of its own) and offsets. Its anchored position (the pivot relative
// to the anchor point) and size delta are kept when anchors, pivot or the parent's rectangle
// change; its local x and y follow from them. Added to an object it replaces the plain transform.
// Without a rect parent the anchors span nothing: the size is the size delta.
class RectTransform final : public Transform {
public:
    RectTransform();

    Vector2 AnchorMin() const noexcept { return _anchorMin; }
    void SetAnchorMin(Vector2 value);
    Vector2 AnchorMax() const noexcept { return _anchorMax; }
    void SetAnchorMax(Vector2 value);
    Vector2 Pivot() const noexcept { return _pivot; }
    void SetPivot(Vector2 value);
    Vector2 SizeDelta() const noexcept { return _sizeDelta; }
    void SetSizeDelta(Vector2 value);
    Vector2 AnchoredPosition() const noexcept { return _anchoredPosition; }
    void SetAnchoredPosition(Vector2 value);

    // Lower-left and upper-right corners relative to the anchors.
    Vector2 OffsetMin() const noexcept { return _anchoredPosition - Vector2::Scale(_sizeDelta, _pivot); }
    void SetOffsetMin(Vector2 value);
    Vector2 OffsetMax() const noexcept {
        return _anchoredPosition + Vector2::Scale(_sizeDelta, Vector2::One() - _pivot);
    }
    void SetOffsetMax(Vector2 value);

    // The rectangle in local space: lower-left corner and size.
    Vector2 RectPosition() const;
    Vector2 RectSize() const;

    // World corners: lower-left, upper-left, upper-right, lower-right.
    std::array<Vector3, 4> GetWorldCorners() const;

private:
    friend class Transform;
    friend class Runtime;

    const RectTransform* RectParent() const noexcept;
    Vector2 AnchorReference() const;
    // Re-places this rectangle and every rect below it from their anchored positions.
    void ApplyLayout();
    // After a change of the local position from outside: derive the anchored position from it.
    void SyncAnchoredPosition();

    Vector2 _anchorMin{0.5f, 0.5f};
    Vector2 _anchorMax{0.5f, 0.5f};
    Vector2 _pivot{0.5f, 0.5f};
    Vector2 _sizeDelta{100.0f, 100.0f};
    Vector2 _anchoredPosition{0.0f, 0.0f};
};

} // namespace Engine
