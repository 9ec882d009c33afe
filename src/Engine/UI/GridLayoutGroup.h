#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Data/TypeBuilderFwd.h"
#include "Engine/Math/Vector2.h"

namespace Engine::UI {

// Places the active children of its rectangle in a grid of equal cells, in child order, rows from
// the top left: each child takes the cell's size and is anchored at the parent's top-left corner.
// `constraintCount` fixes the number of columns; 0 fits as many as the rectangle's width holds
// (at least one). Children added, removed, shown or hidden are placed again in the same frame's late
// update; a child already in its cell is not touched.
class GridLayoutGroup : public Component {
public:
    Vector2 CellSize() const noexcept { return _cellSize; }
    void SetCellSize(Vector2 size) noexcept { _cellSize = size; }
    Vector2 Spacing() const noexcept { return _spacing; }
    void SetSpacing(Vector2 spacing) noexcept { _spacing = spacing; }
    // Left and top margins.
    Vector2 Padding() const noexcept { return _padding; }
    void SetPadding(Vector2 padding) noexcept { _padding = padding; }
    int ConstraintCount() const noexcept { return _constraintCount; }
    void SetConstraintCount(int columns) noexcept { _constraintCount = columns; }

    // The columns the grid has now.
    int Columns() const;
    // Places the children now.
    void Arrange();

    void LateUpdate() override { Arrange(); }

    static void Register(Engine::TypeBuilder<GridLayoutGroup> type);

private:
    Vector2 _cellSize{100.0f, 100.0f};
    Vector2 _spacing{0.0f, 0.0f};
    Vector2 _padding{0.0f, 0.0f};
    int _constraintCount = 0;
};

} // namespace Engine::UI
