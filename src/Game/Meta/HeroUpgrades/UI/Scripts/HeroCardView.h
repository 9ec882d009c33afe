/*
 * Declares a card that is filled piece by piece through its setters and announces clicks with a
 * signal carrying the card itself. Hero id and lock state stay in the card, so a listener can read
 * them from the pointer it receives. Widgets are held weakly, and the card does not keep them
 * alive.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/RectTransform.h"
#include "Engine/Core/Signal.h"
#include "Engine/Data/TypeBuilderFwd.h"
#include "Engine/Rendering/Sprite.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Modules/BaseUI/BaseUIView.h"
#include "Modules/BaseUI/ProgressBars/IconsColorProgressBar.h"
#include "Modules/BaseUI/Selectable/SelectableComponent.h"

namespace Game::Meta::HeroUpgrades {

// One hero of the roster strip, or an empty placeholder. A locked card is a dark "???" and
// ignores clicks. Tape and smudge are placed at random on every refill.
class HeroCardView : public Modules::BaseUI::BaseUIView {
public:
    using Ptr = std::shared_ptr<HeroCardView>;

    // The signal passes an owning pointer, so a listener that stores it keeps the card alive after
    // the strip lets go of it.
    Engine::Signal<Ptr> OnClicked;

    // This refers to the card's own string, which a refill can change; copy it if the id must
    // outlast the card or its present hero.
    const std::string& HeroId() const noexcept { return _heroId; }
    bool IsLocked() const noexcept { return _isLocked; }

    void SetHeroId(const std::string& heroId);
    void SetIcon(const std::shared_ptr<Engine::Sprite>& sprite);
    // Expects a localization key, not the finished text.
    void SetNameText(const std::string& localizationKey);
    void SetClassIcon(const std::shared_ptr<Engine::Sprite>& sprite);
    void SetRankProgress(int rank);
    void SetLockState(bool isLocked);
    void SetEmptyColor(bool isEmpty);
    void SetVisualRandom();
    void Select();
    void Unselect();
    void Highlight();
    void Unhighlight();
    // The engine's pointer click on the card.
    void OnPointerClick();

    static void Register(Engine::TypeBuilder<HeroCardView> type);

private:
    void SetSelected(bool selected);

    std::weak_ptr<Engine::UI::Image> _icon;
    std::weak_ptr<Engine::UI::Text> _nameText;
    std::weak_ptr<Engine::UI::Image> _classIcon;
    std::weak_ptr<Modules::BaseUI::IconsColorProgressBar> _rankProgressBar;
    // Each group can hold several views, and each entry is a separate weak reference, so one
    // expired view says nothing about the others; lock them one by one.
    std::vector<std::weak_ptr<Modules::BaseUI::BaseUIView>> _lockedView;
    std::vector<std::weak_ptr<Modules::BaseUI::BaseUIView>> _selectedView;
    std::vector<std::weak_ptr<Modules::BaseUI::BaseUIView>> _unselectedView;
    std::weak_ptr<Engine::Component> _selectedMask;
    std::weak_ptr<Engine::Component> _unselectedMask;
    std::weak_ptr<Engine::UI::Image> _selectedImage;
    std::weak_ptr<Engine::UI::Image> _unselectedImage;
    std::weak_ptr<Engine::RectTransform> _selectionTransform;
    // Both widths start at 0, so they need real values before being applied to a transform, or it
    // would collapse to nothing.
    float _selectedWidth = 0.0f;
    float _unselectedWidth = 0.0f;
    std::weak_ptr<Engine::RectTransform> _scotch;
    std::weak_ptr<Engine::RectTransform> _dirt;
    std::weak_ptr<Modules::BaseUI::Selectable::SelectableComponent> _highlightSelectable;
    std::string _heroId;
    // A new card counts as unlocked until its lock state is set.
    bool _isLocked = false;
};

} // namespace Game::Meta::HeroUpgrades
