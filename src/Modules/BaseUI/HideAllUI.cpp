#include "Modules/BaseUI/HideAllUI.h"

#include <algorithm>

#include "Engine/Data/TypeRegistration.h"
#include "Modules/BaseUI/Wired.h"

using Modules::BaseUI::AliveOrNull;
using Modules::BaseUI::BaseUIView;
using Modules::BaseUI::Wired;

std::shared_ptr<HideAllUI> HideAllUI::Current() { return AliveOrNull(_currentUI); }

std::vector<std::shared_ptr<HideAllUI>> HideAllUI::All() {
    std::vector<std::shared_ptr<HideAllUI>> all;
    all.reserve(_allUI.size());
    for (const auto& entry : _allUI)
        if (auto alive = entry.lock()) all.push_back(std::move(alive));
    return all;
}

void HideAllUI::Awake() {
    std::shared_ptr<BaseUIView> view = Wired(_view, "view");
    auto self = std::dynamic_pointer_cast<HideAllUI>(shared_from_this());
    _allUI.push_back(self);
    // Not undone on destruction: the view may outlive this entry.
    view->OnShow.Subscribe(Engine::Action<>::Bind<&HideAllUI::OnViewShown>(self));
    view->OnHide.Subscribe(Engine::Action<>::Bind<&HideAllUI::OnViewHidden>(self));
}

void HideAllUI::OnDestroy() {
    std::erase_if(_allUI, [this](const std::weak_ptr<HideAllUI>& entry) {
        auto alive = entry.lock();
        return !alive || alive.get() == this;
    });
}

void HideAllUI::OnViewShown() {
    _currentUI = std::dynamic_pointer_cast<HideAllUI>(shared_from_this());
    // Shows and hides below re-enter these handlers; walk the entries as they were.
    for (const std::shared_ptr<HideAllUI>& entry : All()) {
        if (entry.get() == this) {
            for (const auto& view : _additionalViews) Wired(view, "additionalViews")->Show();
            continue;
        }
        std::shared_ptr<BaseUIView> other = AliveOrNull(entry->_view);
        if (!other || !other->IsShow()) continue;
        other->Hide();
        for (const auto& view : entry->_additionalViews) Wired(view, "additionalViews")->Hide();
    }
}

void HideAllUI::OnViewHidden() {
    if (Current().get() != this) return;
    _currentUI.reset();
    for (const std::shared_ptr<HideAllUI>& entry : All()) {
        if (entry.get() == this) continue;
        if (!Current() && entry->_showWhenAllHided) Wired(entry->_view, "view")->Show();
    }
}

void HideAllUI::Register(Engine::TypeBuilder<HideAllUI> type) {
    type.Field("view", &HideAllUI::_view)
        .Field("additionalViews", &HideAllUI::_additionalViews)
        .Field("showWhenAllHided", &HideAllUI::_showWhenAllHided);
}

static const Engine::TypeRegistration<HideAllUI> s_type{"HideAllUI"};
