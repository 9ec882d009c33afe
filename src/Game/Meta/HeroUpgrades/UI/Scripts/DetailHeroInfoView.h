/*
 * Declares a window that remembers which hero it shows, so it can be refreshed without the caller
 * naming the hero again. Its widgets are held weakly, while the stat adapters are owned here.
 */
#pragma once

#include <map>
#include <memory>
#include <string>

#include "Engine/Data/TypeBuilderFwd.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Game/Meta/HeroUpgrades/UI/Scripts/HeroLevelProgressBar.h"
#include "Game/Meta/HeroUpgrades/UI/Scripts/HeroStatsView.h"
#include "Game/Meta/HeroUpgrades/UI/Scripts/IHeroStatAdapter.h"
#include "Modules/BaseUI/BaseButton.h"
#include "Modules/BaseUI/CanvasGroupUIView.h"
#include "Modules/BaseUI/ProgressBars/IconsColorProgressBar.h"

// Declared in the global namespace on purpose of lookup: inside Game::Meta::HeroUpgrades the same
// line would name a different type.
class UpgradeHeroLevelView;

namespace Game::Meta::HeroUpgrades {

// One hero's window: texts, level bar, rank pips, common stats and, for heroes with an adapter,
// the ability stats. Opens the level-up window.
class DetailHeroInfoView : public Modules::BaseUI::CanvasGroupUIView {
public:
    void ShowDetailInfo(const std::string& heroId);
    // The argument is a reference to _heroId itself, so ShowDetailInfo must not clear or change
    // that field while it still needs the parameter.
    void UpdateInfo() { ShowDetailInfo(_heroId); }
    // The result is an owning pointer, so a caller that stores it extends the life of a view this
    // window holds only weakly.
    std::shared_ptr<UpgradeHeroLevelView> GetUpgradeHeroLevelView() const;

    static void Register(Engine::TypeBuilder<DetailHeroInfoView> type);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OpenUpgradeWindow();
    void OnUpgradeHeroLevelViewHide();
    void HideSelf() { Hide(); }

    // None of these references keeps its widget alive; lock each one and test the result before
    // use.
    std::weak_ptr<Modules::BaseUI::BaseButton> _backButton;
    std::weak_ptr<Engine::UI::Text> _nameText;
    std::weak_ptr<Engine::UI::Text> _shortCharacteristicText;
    std::weak_ptr<Engine::UI::Text> _classText;
    std::weak_ptr<Engine::UI::Text> _skillNameText;
    std::weak_ptr<Engine::UI::Text> _skillDescriptionText;
    std::weak_ptr<Engine::UI::Image> _classIcon;
    std::weak_ptr<HeroLevelProgressBar> _levelProgressBar;
    std::weak_ptr<Modules::BaseUI::IconsColorProgressBar> _rankProgressBar;
    std::weak_ptr<HeroStatsView> _commonStatsView;
    std::weak_ptr<HeroStatsView> _abilityStatsView;
    std::weak_ptr<UpgradeHeroLevelView> _upgradeHeroLevelView;
    std::weak_ptr<Modules::BaseUI::BaseButton> _openUpgradeViewButton;

    // Look heroes up with find: operator[] would insert a null adapter for a hero that has none.
    std::map<std::string, std::shared_ptr<IHeroStatAdapter>> _heroStatAdapters;
    // Empty until a hero is set, and UpdateInfo passes it on as it stands.
    std::string _heroId;
    // What OnEnable and Awake bound, so the undo matches.
    std::weak_ptr<Modules::BaseUI::BaseButton> _listenedBack;
    // If _upgradeHeroLevelView moved from view A to view B after the binding, this would still
    // lead to A, where the handler has to be removed.
    std::weak_ptr<UpgradeHeroLevelView> _listenedLevelView;
    std::weak_ptr<Modules::BaseUI::BaseButton> _listenedOpen;
};

} // namespace Game::Meta::HeroUpgrades
