/*
 * Declares the view of one hero slot in the squad strip, whose setters take the progress, the icon
 * and the disabled, locked and empty states one by one. Wire hands over the widgets through Parts.
 */
#pragma once

#include <memory>

#include "Engine/Core/GameObject.h"
#include "Engine/Data/TypeBuilderFwd.h"
#include "Engine/Rendering/Sprite.h"
#include "Engine/UI/Image.h"
#include "Modules/BaseUI/BaseUIView.h"
#include "Modules/BaseUI/ProgressBars/ProgressBar.h"
#include "Modules/BaseUI/Selectable/SelectableComponent.h"

namespace Game::Meta {

// One hero of the map's squad strip.
class WorldMapSquadHeroView : public Modules::BaseUI::BaseUIView {
public:
    void SetProgress(float progress);
    void SetIcon(std::shared_ptr<Engine::Sprite> sprite);
    void SetDisableHero(bool disabled);
    void SetLocked(bool locked);
    void SetIsEmpty(bool empty);

    struct Parts {
        std::shared_ptr<Modules::BaseUI::ProgressBar> HealthBar;
        std::shared_ptr<Modules::BaseUI::Selectable::SelectableComponent> DisableHeroComponent, EmptyComponent;
        std::shared_ptr<Engine::GameObject> LockedObject;
        std::shared_ptr<Engine::UI::Image> Icon;
    };
    void Wire(const Parts& parts);

    static void Register(Engine::TypeBuilder<WorldMapSquadHeroView> type);

private:
    // Parts carries shared pointers but only weak ones are kept, so something else has to own the
    // widgets, and each must be locked and tested before use.
    std::weak_ptr<Modules::BaseUI::ProgressBar> _healthBar;
    std::weak_ptr<Modules::BaseUI::Selectable::SelectableComponent> _disableHeroComponent;
    std::weak_ptr<Modules::BaseUI::Selectable::SelectableComponent> _emptyComponent;
    std::weak_ptr<Engine::GameObject> _lockedObject;
    std::weak_ptr<Engine::UI::Image> _icon;
};

} // namespace Game::Meta
