/*
 * Turns each active child's running index into a column and row, and writes the matching place to
 * its rect transform. The setters only store values; the late update runs the whole pass again and
 * so picks them up. Each write follows a comparison, so a settled grid costs only reads.
 */
#include "Engine/UI/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/RectTransform.h"
#include "Engine/Data/TypeRegistration.h"

namespace Engine::UI {

namespace {

const Vector2 TOP_LEFT{0.0f, 1.0f};

bool Same(Vector2 a, Vector2 b) { return a.x == b.x && a.y == b.y; }

// The object's rect transform, without a cast search (each late update reads it).
RectTransform* RectOf(const Engine::GameObject& object) {
    const auto& transform = object.Transform();
    return transform && transform->IsRectTransform() ? static_cast<RectTransform*>(transform.get()) : nullptr;
}

} // namespace

int GridLayoutGroup::Columns() const {
    if (_constraintCount > 0) return _constraintCount;
    const auto object = GameObject();
    const RectTransform* rect = object ? RectOf(*object) : nullptr;
    // Padding is taken off once, for the left margin; no right margin is kept.
    const float width = rect ? rect->RectSize().x - _padding.x : 0.0f;
    const float step = _cellSize.x + _spacing.x;
    // Written as negated tests so that a NaN also gives one column; the step test also keeps the
    // division below from dividing by zero.
    if (!(step > 0.0f) || !(width > _cellSize.x)) return 1;
    // The last column needs no spacing after it, so one spacing is added to the width first: width
    // 320, cells of 100 and spacing 10 give 330 / 110 = 3 columns, where 320 / 110 would give 2.
    return std::max(1, static_cast<int>(std::floor((width + _spacing.x) / step)));
}

void GridLayoutGroup::Arrange() {
    const auto transform = Transform();
    if (!transform) return;
    // At least 1 on every path, which the division and remainder below rely on.
    const int columns = Columns();
    int index = 0;
    for (const auto& child : transform->Children()) {
        if (!child || !child->ActiveSelf()) continue;
        RectTransform* rect = RectOf(*child);
        if (rect == nullptr) continue;
        const int column = index % columns;
        const int row = index / columns;
        // Advanced only for a child that is placed, so hidden children leave no gap.
        ++index;
        // Rows go down as y falls: with 3 columns, cells of 100 and spacing 10, index 4 is column
        // 1, row 1, at (110, -110).
        const Vector2 position{_padding.x + static_cast<float>(column) * (_cellSize.x + _spacing.x),
                               -(_padding.y + static_cast<float>(row) * (_cellSize.y + _spacing.y))};
        if (!Same(rect->AnchorMin(), TOP_LEFT)) rect->SetAnchorMin(TOP_LEFT);
        if (!Same(rect->AnchorMax(), TOP_LEFT)) rect->SetAnchorMax(TOP_LEFT);
        if (!Same(rect->Pivot(), TOP_LEFT)) rect->SetPivot(TOP_LEFT);
        if (!Same(rect->SizeDelta(), _cellSize)) rect->SetSizeDelta(_cellSize);
        if (!Same(rect->AnchoredPosition(), position)) rect->SetAnchoredPosition(position);
    }
}

void GridLayoutGroup::Register(Engine::TypeBuilder<GridLayoutGroup> type) {
    type.Field("cellSize", &GridLayoutGroup::_cellSize)
        .Field("spacing", &GridLayoutGroup::_spacing)
        .Field("padding", &GridLayoutGroup::_padding)
        .Field("constraintCount", &GridLayoutGroup::_constraintCount);
}

static const Engine::TypeRegistration<GridLayoutGroup> s_type{"Engine::UI::GridLayoutGroup"};

} // namespace Engine::UI
