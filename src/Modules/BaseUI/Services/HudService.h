#pragma once

#include <map>
#include <memory>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Signal.h"
#include "Engine/Data/TypeBuilderFwd.h"
#include "Modules/BaseUI/Services/HudType.h"
#include "Modules/BaseUI/Services/HudView.h"

namespace Modules::BaseUI {

// Opens and closes the wired HUD panels by type and keeps the open ones in opening order (a
// panel opened twice stands there twice). Registers and hides every wired panel when created.
// Misuse is logged as a warning and ignored.
class HudService : public Engine::Component {
public:
    Engine::Signal<HudType> HudOpened;
    Engine::Signal<HudType> HudClosed;

    void RegisterHudView(const std::shared_ptr<HudView>& view);
    void Show(HudType type);
    void Hide(HudType hudType);
    bool HudViewExist(HudType type) const;
    std::shared_ptr<HudView> GetView(HudType type) const;
    // The wired panels (not the open ones).
    std::vector<std::shared_ptr<HudView>> GetAll() const;
    // The open panels, in opening order.
    const std::vector<std::shared_ptr<HudView>>& OpenedHudViews() const noexcept { return _openedHudViews; }

    void SetHudViews(std::vector<std::weak_ptr<HudView>> views) { _hudViews = std::move(views); }
    void SetIsLogWarning(bool log) noexcept { _isLogWarning = log; }

    static void Register(Engine::TypeBuilder<HudService> type);

protected:
    void Awake() override;

private:
    void RegisterAllView();

    std::vector<std::weak_ptr<HudView>> _hudViews;
    bool _isLogWarning = true;
    std::vector<std::shared_ptr<HudView>> _openedHudViews;
    std::map<HudType, std::shared_ptr<HudView>> _menuTable;
};

} // namespace Modules::BaseUI
