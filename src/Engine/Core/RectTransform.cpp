#include "Engine/Core/RectTransform.h"

#include "Engine/Core/GameObject.h"

namespace Engine {

RectTransform::RectTransform() : Transform(true) {}

const RectTransform* RectTransform::RectParent() const noexcept {
    return _parent != nullptr && _parent->_isRect ? static_cast<const RectTransform*>(_parent) : nullptr;
}

Vector2 RectTransform::RectSize() const {
    const RectTransform* parent = RectParent();
    const Vector2 parentSize = parent != nullptr ? parent->RectSize() : Vector2::Zero();
    return parentSize * (_anchorMax - _anchorMin) + _sizeDelta;
}

Vector2 RectTransform::RectPosition() const { return -(_pivot * RectSize()); }

Vector2 RectTransform::AnchorReference() const {
    const RectTransform* parent = RectParent();
    if (parent == nullptr) return Vector2::Zero();
    return parent->RectPosition() + parent->RectSize() * (_anchorMin + (_anchorMax - _anchorMin) * _pivot);
}

void RectTransform::ApplyLayout() {
    const Vector2 reference = AnchorReference();
    const Vector3 before = _localPosition;
    _localPosition.x = reference.x + _anchoredPosition.x;
    _localPosition.y = reference.y + _anchoredPosition.y;
    if (!SameBits(before, _localPosition)) WorldChanged();
    for (const auto& child : _children) {
        Transform* t = child->Transform().get();
        if (t != nullptr && t->IsRectTransform()) static_cast<RectTransform*>(t)->ApplyLayout();
    }
}

void RectTransform::SyncAnchoredPosition() {
    const Vector2 reference = AnchorReference();
    _anchoredPosition = Vector2(_localPosition.x - reference.x, _localPosition.y - reference.y);
}

void RectTransform::SetAnchorMin(Vector2 value) {
    _anchorMin = value;
    ApplyLayout();
}

void RectTransform::SetAnchorMax(Vector2 value) {
    _anchorMax = value;
    ApplyLayout();
}

void RectTransform::SetPivot(Vector2 value) {
    _pivot = value;
    ApplyLayout();
}

void RectTransform::SetSizeDelta(Vector2 value) {
    _sizeDelta = value;
    ApplyLayout();
}

void RectTransform::SetAnchoredPosition(Vector2 value) {
    _anchoredPosition = value;
    ApplyLayout();
}

void RectTransform::SetOffsetMin(Vector2 value) {
    const Vector2 offset = value - OffsetMin();
    _sizeDelta -= offset;
    _anchoredPosition += Vector2::Scale(offset, Vector2::One() - _pivot);
    ApplyLayout();
}

void RectTransform::SetOffsetMax(Vector2 value) {
    const Vector2 offset = value - OffsetMax();
    _sizeDelta += offset;
    _anchoredPosition += Vector2::Scale(offset, _pivot);
    ApplyLayout();
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    const Vector2 p = RectPosition();
    const Vector2 s = RectSize();
    return {TransformPoint(Vector3(p.x, p.y, 0.0f)), TransformPoint(Vector3(p.x, p.y + s.y, 0.0f)),
            TransformPoint(Vector3(p.x + s.x, p.y + s.y, 0.0f)), TransformPoint(Vector3(p.x + s.x, p.y, 0.0f))};
}

} // namespace Engine
