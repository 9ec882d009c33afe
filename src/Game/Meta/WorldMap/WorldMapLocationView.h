/*
 * Gives its user the texts, button signals and icon slot of a card without owning any of the
 * widgets. Wire takes them as shared pointers and the class keeps weak ones, so the widgets live
 * only as long as something else owns them. Clicks are exposed as signals, which keeps the buttons
 * themselves out of the interface.
 */
#pragma once

#include <memory>

#include "Engine/Core/Signal.h"
#include "Engine/Data/TypeBuilderFwd.h"
#include "Engine/Rendering/Sprite.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Modules/BaseUI/BaseButton.h"
#include "Modules/BaseUI/BaseUIView.h"

namespace Game::Meta {

// The card of the selected location, with the travel button.
class WorldMapLocationView : public Modules::BaseUI::BaseUIView {
public:
    // The four text getters lock on every call and return null before wiring or after the widget
    // is gone, so check the result each time.
    std::shared_ptr<Engine::UI::Text> TitleText() const { return _titleText.lock(); }
    std::shared_ptr<Engine::UI::Text> DescriptionText() const { return _descriptionText.lock(); }
    std::shared_ptr<Engine::UI::Text> LevelValueText() const { return _levelValueText.lock(); }
    std::shared_ptr<Engine::UI::Text> DurationText() const { return _durationText.lock(); }
    // A mutable signal comes out of a const method, so a subscriber needs no more than a const
    // view.
    Engine::Signal<>& OnTravelClicked() const;
    Engine::Signal<>& OnCloseClicked() const;
    void SetIcon(std::shared_ptr<Engine::Sprite> sprite);

    struct Parts {
        std::shared_ptr<Engine::UI::Text> Title, Description, LevelValue, Duration;
        std::shared_ptr<Modules::BaseUI::BaseButton> TravelButton, CloseButton;
        std::shared_ptr<Engine::UI::Image> MapIcon;
    };
    void Wire(const Parts& parts);

    static void Register(Engine::TypeBuilder<WorldMapLocationView> type);

private:
    std::weak_ptr<Engine::UI::Text> _titleText;
    std::weak_ptr<Engine::UI::Text> _descriptionText;
    std::weak_ptr<Engine::UI::Text> _levelValueText;
    std::weak_ptr<Engine::UI::Text> _durationText;
    std::weak_ptr<Modules::BaseUI::BaseButton> _travelButton;
    std::weak_ptr<Modules::BaseUI::BaseButton> _closeButton;
    std::weak_ptr<Engine::UI::Image> _mapIcon;
};

} // namespace Game::Meta
