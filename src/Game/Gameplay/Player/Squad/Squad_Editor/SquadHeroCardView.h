/*
 * Declares a clickable, selectable card that carries the id of the hero it shows. A click goes
 * through OnSelfClicked, which raises the signal with that id, so a listener needs no pointer to
 * the card. The UI parts are weak pointers and have to be locked before use.
 */
#pragma once

#include <memory>
#include <string>

#include "Engine/Core/Signal.h"
#include "Engine/Data/TypeBuilderFwd.h"
#include "Engine/Math/Vector2.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Game/Configs/HeroPrefabConfig.h"
#include "Game/Gameplay/Player/Squad/HeroData.h"
#include "Modules/BaseUI/ProgressBars/IconsColorProgressBar.h"
#include "Modules/BaseUI/Selectable/ISelectable.h"
#include "Modules/BaseUI/Selectable/SelectableComponent.h"
#include "Modules/BaseUI/SimpleButton.h"

namespace Game::Gameplay {

// A card of the squad editor for a hero that can join the squad; a click raises OnCardClicked
// with its hero id. Selected, it stands out to the right by a few units.
class SquadHeroCardView : public Modules::BaseUI::SimpleButton, public virtual Modules::BaseUI::Selectable::ISelectable {
public:
    static constexpr float DEFAULT_SELECT_DISTANCE = 10.0f;

    Engine::Signal<std::string> OnCardClicked;
    // Read at the moment of the click, not when a listener subscribes. If a card showing "a" is
    // later given "b", the next click reports "b", so a reused card needs its new id before it can
    // be clicked again.
    std::string HeroId;

    void SetHero(const std::shared_ptr<HeroPrefabConfig>& config, const std::shared_ptr<HeroData>& heroData);
    void Select() override;
    void Unselect() override;

    // Shared pointers serve the handover only: the card's matching fields are weak, so a part
    // lives on just as long as something else owns it.
    struct Parts {
        std::shared_ptr<Engine::UI::Text> heroName, heroTypeText, lvlText, healthStatText;
        std::shared_ptr<Engine::UI::Image> heroIcon, heroTypeIcon;
        std::shared_ptr<Modules::BaseUI::IconsColorProgressBar> rankBar;
        std::shared_ptr<Modules::BaseUI::Selectable::SelectableComponent> selectable;
    };
    void SetParts(const Parts& parts);

    static void Register(Engine::TypeBuilder<SquadHeroCardView> type);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnSelfClicked() { OnCardClicked.Invoke(HeroId); }

    std::weak_ptr<Engine::UI::Text> _heroName;
    std::weak_ptr<Engine::UI::Text> _heroTypeText;
    std::weak_ptr<Engine::UI::Text> _lvlText;
    std::weak_ptr<Engine::UI::Text> _healthStatText;
    std::weak_ptr<Engine::UI::Image> _heroIcon;
    std::weak_ptr<Engine::UI::Image> _heroTypeIcon;
    std::weak_ptr<Modules::BaseUI::IconsColorProgressBar> _rankBar;
    std::weak_ptr<Modules::BaseUI::Selectable::SelectableComponent> _selectable;
    float _selectDistance = DEFAULT_SELECT_DISTANCE;
    Engine::Vector2 _initUnselectPosition;
};

} // namespace Game::Gameplay
