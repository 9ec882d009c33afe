#pragma once

#include <memory>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Data/TypeBuilderFwd.h"
#include "Modules/BaseUI/BaseUIView.h"

// Makes its view exclusive: when the view shows, every other exclusive view that is shown hides
// (with its additional views) and this one's additional views show; when the current one hides,
// the first other entry marked to show when all are hidden comes back. The registry is
// process-wide and survives scene loads; an entry leaves it when destroyed.
class HideAllUI : public Engine::Component {
public:
    void SetView(const std::shared_ptr<Modules::BaseUI::BaseUIView>& view) { _view = view; }
    void SetAdditionalViews(std::vector<std::weak_ptr<Modules::BaseUI::BaseUIView>> views) {
        _additionalViews = std::move(views);
    }
    void SetShowWhenAllHided(bool show) noexcept { _showWhenAllHided = show; }

    // The entry whose view is the current exclusive view, or null.
    static std::shared_ptr<HideAllUI> Current();
    // Every live entry, in creation order.
    static std::vector<std::shared_ptr<HideAllUI>> All();

    static void Register(Engine::TypeBuilder<HideAllUI> type);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnViewShown();
    void OnViewHidden();

    static inline std::vector<std::weak_ptr<HideAllUI>> _allUI;
    static inline std::weak_ptr<HideAllUI> _currentUI;

    std::weak_ptr<Modules::BaseUI::BaseUIView> _view;
    std::vector<std::weak_ptr<Modules::BaseUI::BaseUIView>> _additionalViews;
    bool _showWhenAllHided = false;
};
