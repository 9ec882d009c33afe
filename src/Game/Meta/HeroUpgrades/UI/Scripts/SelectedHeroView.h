#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Signal.h"
#include "Engine/Data/TypeBuilderFwd.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Modules/BaseUI/BaseButton.h"
#include "Modules/BaseUI/BaseUIView.h"
#include "Modules/BaseUI/ProgressBars/IconsColorProgressBar.h"
#include "Modules/BaseUI/Selectable/SelectableComponent.h"

namespace Game::Meta::HeroUpgrades {

class DetailHeroInfoView;

// The panel of the selected hero: name, short characteristic, class, avatars and rank pips, and
// the button that opens the hero's detail window.
class SelectedHeroView : public Modules::BaseUI::BaseUIView {
public:
    Engine::Signal<> OnDetailedInfoShow;
    Engine::Signal<> OnHeroShow;

    void ShowHero(const std::string& heroId);
    const std::string& HeroId() const noexcept { return _heroId; }
    void HighlightDetailButton();
    void UnHighlightDetailButton();
    std::shared_ptr<DetailHeroInfoView> GetDetailHeroInfoView() const { return _detailHeroInfoView.lock(); }

    static void Register(Engine::TypeBuilder<SelectedHeroView> type);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnOpenDetailClicked();
    void OnCloseDetailClicked();

    std::weak_ptr<Engine::UI::Text> _nameText;
    std::weak_ptr<Engine::UI::Text> _shortCharacteristicText;
    std::weak_ptr<Engine::UI::Image> _classImage;
    std::weak_ptr<Engine::UI::Text> _classText;
    std::weak_ptr<Modules::BaseUI::IconsColorProgressBar> _rankProgressBar;
    std::weak_ptr<Modules::BaseUI::BaseButton> _openDetailInfoButton;
    std::weak_ptr<Modules::BaseUI::BaseButton> _closeDetailInfoButton;
    std::weak_ptr<Modules::BaseUI::BaseUIView> _previewHeroInfoView;
    std::weak_ptr<Modules::BaseUI::BaseUIView> _chooseHeroInfoView;
    std::weak_ptr<DetailHeroInfoView> _detailHeroInfoView;
    std::weak_ptr<Modules::BaseUI::Selectable::SelectableComponent> _openDetailInfoHighlight;
    std::vector<std::weak_ptr<Engine::UI::Image>> _heroAvatarsImages;
    std::string _heroId;
    std::weak_ptr<Modules::BaseUI::BaseButton> _listenedOpen;
    std::weak_ptr<Modules::BaseUI::BaseButton> _listenedClose;
};

} // namespace Game::Meta::HeroUpgrades
