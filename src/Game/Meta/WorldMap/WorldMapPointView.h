/*
 * Declares a button that stands on screen for one spawned map point and shows its title, level,
 * icon and fixed heroes. Wire connects the widgets, then Construct binds the marker to a camera
 * and a point. The points manager spawns point and marker as a pair and keeps both, while the
 * marker refers to its point only weakly.
 */
#pragma once

#include <memory>
#include <vector>

#include "Engine/Data/TypeBuilderFwd.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Modules/BaseUI/ImageUIView.h"
#include "Modules/BaseUI/Selectable/SelectableComponent.h"
#include "Modules/BaseUI/SimpleButton.h"

namespace Game::Meta {

class WorldMapPointObject;

// The screen marker of a map point: it follows its point through the camera every late frame; a
// click selects the point.
class WorldMapPointView : public Modules::BaseUI::SimpleButton {
public:
    void Construct(const std::shared_ptr<Engine::Rendering::Camera>& camera, const std::shared_ptr<WorldMapPointObject>& pointObject);

    // Null before Construct, and again once the point object has been destroyed.
    std::shared_ptr<WorldMapPointObject> PointObject() const { return _worldMapPointObject.lock(); }

    struct Parts {
        std::shared_ptr<Engine::UI::Text> LocationTitle, LocationLevelText;
        // These are already weak in Parts, unlike the other widgets, so Parts does not keep the
        // hero views alive.
        std::vector<std::weak_ptr<Modules::BaseUI::ImageUIView>> HeroesViews;
        std::shared_ptr<Modules::BaseUI::Selectable::SelectableComponent> LockedHeroesComponent;
        std::shared_ptr<Engine::UI::Image> MissionIcon;
    };
    void Wire(const Parts& parts);

    static void Register(Engine::TypeBuilder<WorldMapPointView> type);

protected:
    // Late update runs after the regular updates of the frame, so the marker can use the camera
    // position already set for that frame.
    void LateUpdate() override;
    void OnButtonClick() override;

private:
    void ShowLockedHeroes(const std::vector<std::string>& heroIds);

    std::weak_ptr<Engine::UI::Text> _locationTitle;
    std::weak_ptr<Engine::UI::Text> _locationLevelText;
    std::vector<std::weak_ptr<Modules::BaseUI::ImageUIView>> _heroesViews;
    std::weak_ptr<Modules::BaseUI::Selectable::SelectableComponent> _lockedHeroesComponent;
    std::weak_ptr<Engine::UI::Image> _missionIcon;
    // Weak, so a marker does not keep a camera alive; lock it before each use.
    std::weak_ptr<Engine::Rendering::Camera> _targetCamera;
    Engine::Vector3 _targetPosition;
    std::weak_ptr<WorldMapPointObject> _worldMapPointObject;
};

} // namespace Game::Meta
