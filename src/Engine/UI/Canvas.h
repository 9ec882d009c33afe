#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Data/TypeBuilder.h"

namespace Engine::UI {

// The root of a UI tree; canvases draw in sorting order.
class Canvas : public Component {
public:
    int SortingOrder() const noexcept { return _sortingOrder; }
    void SetSortingOrder(int order) noexcept { _sortingOrder = order; }

    static void Register(Engine::TypeBuilder<Canvas> type) { type.Field("sortingOrder", &Canvas::_sortingOrder); }

private:
    int _sortingOrder = 0;
};

} // namespace Engine::UI
