/*
 * Holds the text and marker components of one reward row through weak references, so the row does
 * not keep them alive. The upgrade presenter spawns such rows from a pool and fills in each one on
 * every refresh.
 */
#pragma once

#include <memory>
#include <string>

#include "Engine/Data/TypeBuilderFwd.h"
#include "Engine/UI/Text.h"
#include "Modules/BaseUI/BaseUIView.h"
#include "Modules/BaseUI/Selectable/SelectableComponent.h"

namespace Game::Meta {

// One reward line of the upgrade window: title, value now and after the upgrade.
class BuildingUpgradeTextView : public Modules::BaseUI::BaseUIView {
public:
    void SetTitle(const std::string& text);
    void SetCurrentValue(const std::string& text);
    void SetNextValue(const std::string& text);
    // The new-reward highlight.
    void Select();
    // Called on a spawned row before any Select, because a pooled row may still carry the
    // highlight of its last use.
    void Unselect();
    void SetMaxLevelState(bool isMaxLevel);

    // Shared pointers are only the way in here; the fields below are weak.
    struct Parts {
        std::shared_ptr<Engine::UI::Text> TitleText, CurrentValueText, ImproveValueText;
        std::shared_ptr<Modules::BaseUI::Selectable::SelectableComponent> SelectableComponent, MaxLevelComponent;
    };
    void Wire(const Parts& parts);

    static void Register(Engine::TypeBuilder<BuildingUpgradeTextView> type);

private:
    std::weak_ptr<Engine::UI::Text> _titleText;
    std::weak_ptr<Engine::UI::Text> _currentValueText;
    std::weak_ptr<Engine::UI::Text> _improveValueText;
    std::weak_ptr<Modules::BaseUI::Selectable::SelectableComponent> _selectableComponent;
    std::weak_ptr<Modules::BaseUI::Selectable::SelectableComponent> _maxLevelComponent;
};

} // namespace Game::Meta
