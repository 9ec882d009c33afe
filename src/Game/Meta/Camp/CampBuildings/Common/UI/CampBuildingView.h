/*
 * Declares a passive panel: setters push text, colours, progress and visibility into child
 * widgets, and accessors hand out the buttons for others to bind. It holds its widgets weakly and
 * keeps no building state of its own.
 */
#pragma once

#include <memory>
#include <string>

#include "Engine/Core/GameObject.h"
#include "Engine/Data/TypeBuilderFwd.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Game/Meta/Camp/CampBuildings/Common/UI/IconButtonView.h"
#include "Modules/BaseUI/BaseUIView.h"
#include "Modules/BaseUI/ProgressBars/BaseProgressBar.h"
#include "Modules/BaseUI/SimpleButton.h"

namespace Game::Meta {

// The world-space panel above a building: name, level, build progress and its buttons.
class CampBuildingView : public Modules::BaseUI::BaseUIView {
public:
    std::shared_ptr<Modules::BaseUI::SimpleButton> OpenButton() const;
    std::shared_ptr<IconButtonView> UpgradeButton() const;
    std::shared_ptr<Modules::BaseUI::SimpleButton> AdsButton() const;
    // May be null, since the shine is optional; the three button accessors go through the
    // required-field lookup instead.
    std::shared_ptr<Engine::UI::Image> UpgradeShine() const;

    void SetProgress(float progress);
    void SetUpgradeText(const std::string& text);
    void SetTitle(const std::string& text);
    void SetLevelText(const std::string& text);
    void SetUpgradeIconColor(Engine::Color color);
    void SetUpgradeIcon(std::shared_ptr<Engine::Sprite> sprite);
    // Does nothing when the text is not wired.
    void ShowMaxLevelText(bool show);
    void EnableUpgradeIcon(bool enable);
    // Switches the objects of both icons, while SetProcessIcon chooses between them through their
    // enabled flags. The two settings are independent, so changing one leaves the other as it was.
    void ShowProcessIcons(bool show);
    // The upgrade variant when true, the build variant when false.
    void SetProcessIcon(bool isUpgrade);
    void EnableShine(bool enable);
    void SetShineColor(Engine::Color color);
    // Does nothing when the completed object is not wired.
    void ActivateCompletedView(bool active);

    // Wiring done in code instead of the scene data.
    struct Parts {
        // Strong only while the struct lives; the panel keeps weak copies, so something else must
        // own the widgets.
        std::shared_ptr<Modules::BaseUI::SimpleButton> OpenButton;
        std::shared_ptr<IconButtonView> UpgradeButton;
        std::shared_ptr<Modules::BaseUI::BaseProgressBar> ProgressBar;
        std::shared_ptr<Engine::UI::Text> UpgradeText, TitleText, LvlText, MaxLevelText;
        std::shared_ptr<Engine::UI::Image> UpgradeProcessIcon, BuildProcessIcon, UpgradeShine;
        std::shared_ptr<Engine::GameObject> CompletedView;
        std::shared_ptr<Modules::BaseUI::SimpleButton> AdsButton;
    };
    // Replaces the whole set, including with null for parts left empty.
    void Wire(const Parts& parts);

    static void Register(Engine::TypeBuilder<CampBuildingView> type);

private:
    std::weak_ptr<Modules::BaseUI::SimpleButton> _openButton;
    std::weak_ptr<IconButtonView> _upgradeButton;
    std::weak_ptr<Modules::BaseUI::BaseProgressBar> _progressBar;
    std::weak_ptr<Engine::UI::Text> _upgradeText;
    std::weak_ptr<Engine::UI::Text> _titleText;
    std::weak_ptr<Engine::UI::Text> _lvlText;
    std::weak_ptr<Engine::UI::Text> _maxLevelText;
    std::weak_ptr<Engine::UI::Image> _upgradeProcessIcon;
    std::weak_ptr<Engine::UI::Image> _buildProcessIcon;
    std::weak_ptr<Engine::UI::Image> _upgradeShine;
    std::weak_ptr<Engine::GameObject> _completedView;
    std::weak_ptr<Modules::BaseUI::SimpleButton> _adsButton;
};

} // namespace Game::Meta
