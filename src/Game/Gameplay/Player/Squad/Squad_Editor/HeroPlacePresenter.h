/*
 * Declares a squad place that shows either a hero's details or a plus and reports presses by its
 * index. SetHero fills the look, and SetIndex then marks the place as filled. The parts are held
 * weakly and checked before use, while the button is listened to between OnEnable and OnDisable.
 */
#pragma once

#include <memory>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Signal.h"
#include "Engine/Data/TypeBuilderFwd.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Game/Configs/HeroPrefabConfig.h"
#include "Game/Gameplay/Player/Squad/HeroData.h"
#include "Modules/BaseUI/BaseButton.h"
#include "Modules/BaseUI/Selectable/ISelectable.h"
#include "Modules/BaseUI/StatUIView.h"

namespace Game::Gameplay {

// One squad place of the camp's squad editor: the hero chosen for it (portrait, class icon,
// level, health and strength rows) or the plus of a free place; a press raises OnClicked with
// the place's index.
class HeroPlacePresenter : public Engine::Component, public virtual Modules::BaseUI::Selectable::ISelectable {
public:
    Engine::Signal<int> OnClicked;
    // Set by SetIndex and reset by Clear; the cards presenter also resets it directly when it sets
    // up the places.
    bool IsFill = false;
    int Index = 0;

    void SetHero(const std::shared_ptr<HeroPrefabConfig>& config, const std::shared_ptr<HeroData>& heroData);
    void ShowHeroInfo();
    void HideHeroInfo();
    void Select() override;
    void Unselect() override;
    void Clear();
    void SetIndex(int index);

    // Strong pointers just for the hand-over: SetParts stores them weakly, so something else must
    // keep the parts alive.
    struct Parts {
        std::shared_ptr<Engine::UI::Image> heroIcon, heroTypeIcon, plusIcon;
        std::shared_ptr<Engine::UI::Text> lvlText;
        std::shared_ptr<Modules::BaseUI::BaseButton> selectedButton;
        std::vector<std::shared_ptr<Engine::GameObject>> selectedObjects;
        std::shared_ptr<Modules::BaseUI::StatUIView> healthStatView, strengthStatView;
    };
    void SetParts(const Parts& parts);

    static void Register(Engine::TypeBuilder<HeroPlacePresenter> type);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnSelectedButtonClicked() { OnClicked.Invoke(Index); }
    void SetSelectedObjectsActive(bool active) const;

    std::weak_ptr<Engine::UI::Image> _heroIcon;
    std::weak_ptr<Engine::UI::Image> _heroTypeIcon;
    std::weak_ptr<Engine::UI::Text> _lvlText;
    std::weak_ptr<Engine::UI::Image> _plusIcon;
    std::weak_ptr<Modules::BaseUI::BaseButton> _selectedButton;
    std::vector<std::weak_ptr<Engine::GameObject>> _selectedObjects;
    std::weak_ptr<Modules::BaseUI::StatUIView> _healthStatView;
    std::weak_ptr<Modules::BaseUI::StatUIView> _strengthStatView;
    // The button subscribed to in OnEnable, so that OnDisable leaves that one even if SetParts has
    // replaced _selectedButton since.
    std::weak_ptr<Modules::BaseUI::BaseButton> _listened;
};

} // namespace Game::Gameplay
