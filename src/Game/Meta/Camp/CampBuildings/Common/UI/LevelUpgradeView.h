/*
 * Combines a text label with a selectable part and separate locked and unlocked objects, so one
 * strip marker can show whether its level is current, reached or still closed.
 */
#pragma once

#include <memory>

#include "Engine/Core/GameObject.h"
#include "Engine/Data/TypeBuilderFwd.h"
#include "Modules/BaseUI/Selectable/SelectableComponent.h"
#include "Modules/BaseUI/TextView/TextBaseUIView.h"

namespace Game::Meta {

// One marker of the upgrade window's level strip.
class LevelUpgradeView : public Modules::BaseUI::TextView::TextBaseUIView {
public:
    // The current level's look: highlighted, neither locked nor unlocked.
    void Select();
    void Unselect();
    void SetUnlockState(bool isUnlock);

    // All three parts are kept as weak references: the caller must make sure something else owns
    // them, or they expire and the marker loses them.
    void Wire(const std::shared_ptr<Modules::BaseUI::Selectable::SelectableComponent>& selectable,
              const std::shared_ptr<Engine::GameObject>& lockView, const std::shared_ptr<Engine::GameObject>& unlockView) {
        _selectableComponent = selectable;
        _lockView = lockView;
        _unlockView = unlockView;
    }

    static void Register(Engine::TypeBuilder<LevelUpgradeView> type);

private:
    std::weak_ptr<Modules::BaseUI::Selectable::SelectableComponent> _selectableComponent;
    std::weak_ptr<Engine::GameObject> _lockView;
    std::weak_ptr<Engine::GameObject> _unlockView;
};

} // namespace Game::Meta
