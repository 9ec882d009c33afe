/*
 * Holds weak links to the parts of the magazine counter and passes icon changes on to them. The
 * texts and the reload button are handed out for others to fill and follow, while the two icons
 * have no getter and change only through the view's own methods. Links come from the registered
 * fields or from the setters.
 */
#pragma once

#include <memory>

#include "Engine/Core/GameObject.h"
#include "Engine/Data/TypeBuilder.h"
#include "Engine/Rendering/Sprite.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Modules/BaseUI/BaseButton.h"
#include "Modules/BaseUI/LockedUIView.h"
#include "Modules/BaseUI/Wired.h"

namespace Game::Gameplay {

// The magazine counter: count and capacity texts, the weapon icon and the reload icon.
class PatronView : public Modules::BaseUI::LockedUIView {
public:
    // The three getters give null for a part that is unset or destroyed, so callers must check.
    std::shared_ptr<Engine::UI::Text> CurrentValueText() const { return Modules::BaseUI::AliveOrNull(_currentValueText); }
    void SetCurrentValueText(const std::shared_ptr<Engine::UI::Text>& text) { _currentValueText = text; }
    std::shared_ptr<Engine::UI::Text> AllValueText() const { return Modules::BaseUI::AliveOrNull(_allValueText); }
    void SetAllValueText(const std::shared_ptr<Engine::UI::Text>& text) { _allValueText = text; }
    std::shared_ptr<Modules::BaseUI::BaseButton> ReloadButton() const { return Modules::BaseUI::AliveOrNull(_reloadButton); }
    void SetReloadButton(const std::shared_ptr<Modules::BaseUI::BaseButton>& button) { _reloadButton = button; }
    void SetWeaponIconImage(const std::shared_ptr<Engine::UI::Image>& image) { _weaponIcon = image; }
    void SetReloadIcon(const std::shared_ptr<Engine::GameObject>& icon) { _reloadIcon = icon; }

    // Unlike the getters, this uses the icon without a null check, so weaponIcon has to be wired
    // before the call. The sprite is taken by value and moved on, which spares a second reference
    // count change.
    void SetWeaponIcon(std::shared_ptr<Engine::Sprite> sprite) {
        Modules::BaseUI::Wired(_weaponIcon, "weaponIcon")->SetSprite(std::move(sprite));
    }
    // Needs reloadIcon wired, for the same reason as the weapon icon.
    void SetActiveReloadIcon(bool isActive) { Modules::BaseUI::Wired(_reloadIcon, "reloadIcon")->SetActive(isActive); }

    static void Register(Engine::TypeBuilder<PatronView> type) {
        // The field names differ in case, three starting with a capital and two not; keep each
        // spelling, as the name identifies the field.
        type.Base<Modules::BaseUI::LockedUIView>()
            .Field("CurrentValueText", &PatronView::_currentValueText)
            .Field("AllValueText", &PatronView::_allValueText)
            .Field("ReloadButton", &PatronView::_reloadButton)
            .Field("weaponIcon", &PatronView::_weaponIcon)
            .Field("reloadIcon", &PatronView::_reloadIcon);
    }

private:
    std::weak_ptr<Engine::UI::Text> _currentValueText;
    std::weak_ptr<Engine::UI::Text> _allValueText;
    std::weak_ptr<Modules::BaseUI::BaseButton> _reloadButton;
    std::weak_ptr<Engine::UI::Image> _weaponIcon;
    std::weak_ptr<Engine::GameObject> _reloadIcon;
};

} // namespace Game::Gameplay
