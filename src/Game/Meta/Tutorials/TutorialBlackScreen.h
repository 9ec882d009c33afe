/*
 * Places the hole of the overlay at a screen position and, on request, keeps it over a moving
 * scene object. Showing sets the hole's position and size; SetTrackWorldPoint then turns on a
 * per-frame update that moves the hole but keeps its size. Hiding turns the tracking off, so it
 * has to be requested again after the next show.
 */
#pragma once

#include <memory>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/RectTransform.h"
#include "Engine/Core/Transform.h"
#include "Engine/Math/Vector2.h"
#include "Engine/Math/Vector3.h"
#include "Modules/BaseUI/FadeScaleUIView.h"

namespace Game::Meta {

// The darkening overlay with a lit, touchable hole; the hole may follow a scene object.
class TutorialBlackScreen : public Modules::BaseUI::FadeScaleUIView {
public:
    void ShowBlackScreen(Engine::Vector3 position, Engine::Vector2 size, bool blockAllScreen);
    void ShowBlackScreen(const std::shared_ptr<Engine::RectTransform>& rect, bool blockAllScreen);
    void HideBlackScreen();
    void SetTrackWorldPoint(const std::shared_ptr<Engine::Transform>& point);
    // Switches only the flag; Update also needs a living point from SetTrackWorldPoint before it
    // moves anything.
    void SetUpdateTip(bool update) noexcept { _isUpdatePosition = update; }
    bool IsTracking() const noexcept { return _isUpdatePosition; }

    // Wiring done in code instead of the scene data.
    void SetZone(const std::shared_ptr<Engine::RectTransform>& zone, const std::shared_ptr<Engine::GameObject>& blockScreen) {
        _blackScreenTouchableZone = zone;
        _blockScreen = blockScreen;
    }

    static void Register(Engine::TypeBuilder<TutorialBlackScreen> type);

protected:
    void Update() override;

private:
    std::weak_ptr<Engine::RectTransform> _blackScreenTouchableZone;
    std::weak_ptr<Engine::GameObject> _blockScreen;
    Engine::Vector3 _position{};
    bool _isUpdatePosition = false;
    std::weak_ptr<Engine::Transform> _followPoint;
};

} // namespace Game::Meta
