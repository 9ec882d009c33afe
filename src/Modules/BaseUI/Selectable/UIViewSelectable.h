/*
 * Keeps a weak list of views and overrides the selection pair, so one selection change can act on
 * several views.
 */
#pragma once

#include <memory>
#include <vector>

#include "Engine/Data/TypeBuilderFwd.h"
#include "Modules/BaseUI/BaseUIView.h"
#include "Modules/BaseUI/Selectable/ISelectable.h"

namespace Modules::BaseUI::Selectable {

// Shows views when selected and hides them when unselected.
class UIViewSelectable : public ISelectable {
public:
    void Select() override;
    void Unselect() override;

    // Swaps the whole list without showing or hiding a view in either the old or the new one.
    void SetViews(std::vector<std::weak_ptr<BaseUIView>> views) { _uiViews = std::move(views); }

    static void Register(Engine::TypeBuilder<UIViewSelectable> type);

private:
    std::vector<std::weak_ptr<BaseUIView>> _uiViews;
};

} // namespace Modules::BaseUI::Selectable
