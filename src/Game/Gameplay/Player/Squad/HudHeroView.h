#pragma once

#include <memory>

#include "Engine/Core/Signal.h"
#include "Engine/Data/TypeBuilderFwd.h"
#include "Engine/Rendering/Sprite.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Game/Gameplay/Player/Squad/HeroAbilityView.h"
#include "Game/Gameplay/Player/Squad/HeroData.h"
#include "Game/Gameplay/Player/Squad/SquadHero.h"
#include "Modules/BaseUI/BaseButton.h"
#include "Modules/BaseUI/BaseUIView.h"
#include "Modules/BaseUI/ProgressBars/TextProgressBar.h"
#include "Modules/BaseUI/Selectable/SelectableComponent.h"
#include "Plugins/Corvel/Elements/Time/Timer.h"

namespace Game::Gameplay {

// One portrait of the HUD's squad strip: avatar, level, hit points from the hero record, the
// ability cooldown and a dead look. A click raises OnViewClicked with the view.
class HudHeroView : public Modules::BaseUI::BaseUIView {
public:
    Engine::Signal<HudHeroView*> OnViewClicked;

    std::weak_ptr<Engine::UI::Text> LevelText;
    std::weak_ptr<Modules::BaseUI::TextProgressBar> HealthBar;
    std::weak_ptr<HeroAbilityView> AbilityView;
    std::weak_ptr<Modules::BaseUI::BaseButton> Button;

    // Follows the record's hit points and level from now on (and no longer the previous one's).
    void SetHero(const std::shared_ptr<SquadHero>& squadHero, const std::shared_ptr<HeroData>& heroData);
    void SetAbility(const std::shared_ptr<Corvel::Elements::Timer>& timer, const std::shared_ptr<Engine::Sprite>& icon);
    void SetIcon(const std::shared_ptr<Engine::Sprite>& sprite);
    // The text is the hit points rounded down, at least 1.
    void SetHealth(float hitPoints, float maxHitPoints);
    void SetLevel(int level);
    void SetDeadState(bool isDead);

    const std::shared_ptr<SquadHero>& ShownSquadHero() const noexcept { return _squadHero; }
    void SetDieComponent(const std::shared_ptr<Modules::BaseUI::Selectable::SelectableComponent>& component) { _dieComponent = component; }
    void SetHeroIcon(const std::shared_ptr<Engine::UI::Image>& icon) { _heroIcon = icon; }

    static void Register(Engine::TypeBuilder<HudHeroView> type);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnButtonClicked() { OnViewClicked.Invoke(this); }
    void OnHitPointsChanged(float hitPoints);
    void OnLevelChanged(int level) { SetLevel(level); }
    void Unfollow();
    float MaxHitPoints() const;

    std::weak_ptr<Modules::BaseUI::Selectable::SelectableComponent> _dieComponent;
    std::weak_ptr<Engine::UI::Image> _heroIcon;
    std::shared_ptr<SquadHero> _squadHero;
    std::weak_ptr<HeroData> _heroData;
    std::weak_ptr<Modules::BaseUI::BaseButton> _listenedButton;
};

} // namespace Game::Gameplay
